#include "calculators/temperatures.h"

#include "toolkit/convert.h"

#include <cmath>

namespace calc {

double EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin, const fw::TextField& entry) {
    double T = 0.0;
    if (celsius.Value()) T = fw::Val(entry.Text()) + 273.15;
    if (kelvin.Value()) T = fw::Val(entry.Text());
    return T;
}

QString CelsiusText(double t, const char* suffix) {
    // Only absurd entries reach 1e7 ˚C; two decimals would then run to
    // hundreds of digits, past the end of any label.
    if (std::abs(t) >= 1e7) return fw::Str(t) + QString::fromUtf8(suffix);
    return fw::Format(t, t < 0 ? u"-#.##" : u"#.##") + QString::fromUtf8(suffix);
}

// T - 273.15 is below zero exactly where T is below 273.15 (a difference of
// two doubles is never rounded across zero), so either test picks the pattern.
QString KelvinText(double T, const char* suffix) { return CelsiusText(T - 273.15, suffix); }

}  // namespace calc
