#pragma once
// Reading a temperature the way the calculator windows do, and naming a
// bound so that it reads back on its own side.

#include "toolkit/controls.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// A temperature typed in degrees Celsius, in kelvin; none where the text
// holds no number.
std::optional<double> CelsiusInKelvin(QStringView typed);
std::optional<double> CelsiusInKelvin(const fw::TextField& entry);

// The typed temperature in kelvin: the entry read as degrees Celsius or as
// kelvin, by whichever unit button is on; 0 with neither on. None where the
// entry holds no number: a temperature left out is no temperature, not 0.
std::optional<double> EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin,
                                    const fw::TextField& entry);

// Which side of a bound a reading must keep to.
enum class Bound { Maximum, Minimum };

// A bound (K) that a message names, in degrees Celsius by the default
// conversion, rounded inward at its last shown digit: the text, typed as
// shown, is a reading the calculation takes. A text that reads back within
// the calculations' round-off of the bound (a typed -2.3 at 270.85 K) is
// kept, as such bounds take a reading at them to round-off. A strict
// maximum (code 5's sinjarite) refuses a reading at it: its text is taken
// only because it reads back below it (102.7862 degC, 3.1e-5 K below).
QString CelsiusBound(double kelvin, Bound bound);

}  // namespace calc
