#include "calculators/temperatures.h"

#include "engine/ternary/temperatures.h"
#include "toolkit/convert.h"

namespace calc {

std::optional<double> CelsiusInKelvin(const fw::TextField& entry) {
    return engine::ternary::Kelvin(fw::Number(entry.Text()));
}

std::optional<double> EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin,
                                    const fw::TextField& entry) {
    if (kelvin.Value()) return fw::Number(entry.Text());
    if (celsius.Value()) return CelsiusInKelvin(entry);
    // Neither unit chosen: 0, unless there is no number at all.
    return fw::Number(entry.Text()) ? std::optional<double>(0.0) : std::nullopt;
}

}  // namespace calc
