/*
 * Turns a typed temperature into kelvin, and a kelvin value back into Celsius text, for the
 * one-salt windows.
 */
#include "calculators/h2o_kcl/temperature_texts.h"

#include "toolkit/convert.h"

namespace kcl {

double EnteredKelvin(const fw::RadioButton& celsius, const fw::RadioButton& kelvin, const fw::TextField& entry) {
    double T = 0.0;
    // Celsius is tested first, so with both buttons on, the kelvin reading wins. For example, a
    // Celsius entry of -21.2 gives 251.95 K.
    if (celsius.Value()) T = fw::Val(entry.Text()) + 273.15;
    if (kelvin.Value()) T = fw::Val(entry.Text());
    return T;
}

QString CelsiusText(double kelvin, const char* suffix) {
    return fw::Format(kelvin - 273.15, kelvin < 273.15 ? u"-#.##" : u"#.##") + QString::fromUtf8(suffix);
}

}  // namespace kcl
