#pragma once
// What the H2O-CaCl2 window tests share: a clean module state, and reading
// values off labels.

#include "support/ui.h"
#include "toolkit/controls.h"
#include "toolkit/convert.h"
#include "equations/globals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cacl2_test {

inline QString u8(const char* text) { return QString::fromUtf8(text); }

// Every test starts from the module state of a program that has just started.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { Globals::ResetModuleVariables(); }
    void TearDown() override { ui::closeAllWindows(); }
};

// A label shows the value to the seven digits of the default conversion.
inline ::testing::AssertionResult Shows(const QString& text, double expected) {
    const double shown = fw::Val(text);
    const bool ok = !std::isfinite(expected) ? text.startsWith(fw::Str(expected))
                    : expected == 0          ? shown == 0 && text.startsWith(QLatin1Char('0'))
                                             : std::abs(shown - expected) <= 5e-7 * std::abs(expected);
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows \"" << text.toStdString() << "\", expected "
                                         << ::testing::PrintToString(expected);
}

}  // namespace cacl2_test
