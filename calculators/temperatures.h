#pragma once
// Reading and showing temperatures the way the calculator windows do.

#include "toolkit/controls.h"

#include <QString>

namespace calc {

// The typed temperature in kelvin: the entry read as degrees Celsius or as
// kelvin, by whichever unit button is on; 0 with neither on.
double EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin, const fw::TextField& entry);

// t (degrees Celsius) to two decimals ("-#.##" below zero, "#.##" from it
// on; from 1e7 on, the default conversion), followed by the suffix.
QString CelsiusText(double t, const char* suffix);

// T (K) in degrees Celsius, as CelsiusText. A failed search's 0 K shows as
// it is, -273.15: a window that means to say more checks for it first.
QString KelvinText(double T, const char* suffix);

}  // namespace calc
