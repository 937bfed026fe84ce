#include "calculators/temperatures.h"

#include "toolkit/convert.h"

namespace calc {

double EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin, const fw::TextField& entry) {
    double T = 0.0;
    if (celsius.Value()) T = fw::Val(entry.Text()) + 273.15;
    if (kelvin.Value()) T = fw::Val(entry.Text());
    return T;
}

}  // namespace calc
