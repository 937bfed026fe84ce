#pragma once
// Reading a temperature the way the calculator windows do.

#include "toolkit/controls.h"

#include <optional>

namespace calc {

// A temperature typed in degrees Celsius, in kelvin; none where the entry
// holds no number.
std::optional<double> CelsiusInKelvin(const fw::TextField& entry);

// The typed temperature in kelvin: the entry read as degrees Celsius or as
// kelvin, by whichever unit button is on; 0 with neither on. None where the
// entry holds no number: a temperature left out is no temperature, not 0.
std::optional<double> EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin,
                                    const fw::TextField& entry);

}  // namespace calc
