#pragma once
// Reading and showing temperatures the way the calculator windows do. Not
// tied to H2O - KCl: the other one-salt windows read and show theirs alike.

#include "toolkit/controls.h"

#include <QString>

namespace kcl {

// The typed temperature in kelvin: the entry read as degrees Celsius or as
// kelvin, by whichever unit button is on; 0 with neither on.
double EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin, const fw::TextField& entry);

// T (K) in degrees Celsius to two decimals ("-#.##" below the ice point,
// "#.##" from it on), followed by the suffix.
QString CelsiusText(double kelvin, const char* suffix);

}  // namespace kcl
