#include "calculators/temperatures.h"

#include "engine/entry_outcome.h"
#include "engine/ternary/temperatures.h"
#include "toolkit/convert.h"

#include <cmath>

namespace calc {

std::optional<double> CelsiusInKelvin(QStringView typed) { return engine::ternary::Kelvin(fw::Number(typed)); }

std::optional<double> CelsiusInKelvin(const fw::TextField& entry) { return CelsiusInKelvin(entry.Text()); }

std::optional<double> EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin,
                                    const fw::TextField& entry) {
    if (kelvin.Value()) return fw::Number(entry.Text());
    if (celsius.Value()) return CelsiusInKelvin(entry);
    // Neither unit chosen: 0, unless there is no number at all.
    return fw::Number(entry.Text()) ? std::optional<double>(0.0) : std::nullopt;
}

QString CelsiusBound(double kelvin, Bound bound) {
    const bool maximum = bound == Bound::Maximum;
    const double celsius = kelvin - engine::kIcePoint;
    const QString nearest = fw::Str(celsius);
    const std::optional<double> typed = CelsiusInKelvin(nearest);
    const bool inside = typed && (maximum ? !engine::AboveBeyondRoundOff(*typed, kelvin)
                                          : !engine::BelowBeyondRoundOff(*typed, kelvin));
    if (inside || !std::isfinite(celsius)) return nearest;
    // The nearest text, at the default conversion's seven significant
    // digits, lies beyond the bound by more than round-off and less than
    // half a unit of its last digit: a unit inward it lies inside by more
    // than round-off.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(celsius))) - 6);
    return fw::Str(maximum ? celsius - unit : celsius + unit);
}

}  // namespace calc
