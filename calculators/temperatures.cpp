#include "calculators/temperatures.h"

#include "toolkit/convert.h"

namespace calc {

std::optional<double> EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin,
                                    const fw::TextField& entry) {
    const std::optional<double> typed = fw::Number(entry.Text());
    if (!typed) return std::nullopt;
    double T = 0.0;
    if (celsius.Value()) T = *typed + 273.15;
    if (kelvin.Value()) T = *typed;
    return T;
}

}  // namespace calc
