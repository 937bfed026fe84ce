#pragma once
// The fresh-window check of the windows that share the stored composition,
// the temperature windows, by class, for the walks that hold every
// calculation against it.

#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"
#include "support/window_test.h"
#include "toolkit/window.h"

#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace fresh_windows {

// The fresh-window check of a window of the class named
// (support::DiffersFromAFreshWindow), or none for a window that is no
// temperature window.
using Differs = QString (*)(const fw::Window&);
inline Differs CheckOf(const QString& className) {
    static const std::map<QString, Differs> checks{
        {QStringLiteral("TempH2ONaCl"), &support::DiffersFromAFreshWindow<TempH2ONaCl>},
        {QStringLiteral("TempH2OKCl"), &support::DiffersFromAFreshWindow<TempH2OKCl>},
        {QStringLiteral("TempH2OCaCl2"), &support::DiffersFromAFreshWindow<TempH2OCaCl2>},
        {QStringLiteral("TempH2ONaClKCl"), &support::DiffersFromAFreshWindow<TempH2ONaClKCl>},
        {QStringLiteral("TempH2ONaClCaCl2"), &support::DiffersFromAFreshWindow<TempH2ONaClCaCl2>},
    };
    const auto check = checks.find(className);
    return check == checks.end() ? nullptr : check->second;
}

// The temperature windows' getters.
inline const std::vector<fw::Window& (*)()>& TemperatureWindows() {
    static const std::vector<fw::Window& (*)()> windows{
        [] () -> fw::Window& { return fw::getWindow<TempH2ONaCl>(); },
        [] () -> fw::Window& { return fw::getWindow<TempH2OKCl>(); },
        [] () -> fw::Window& { return fw::getWindow<TempH2OCaCl2>(); },
        [] () -> fw::Window& { return fw::getWindow<TempH2ONaClKCl>(); },
        [] () -> fw::Window& { return fw::getWindow<TempH2ONaClCaCl2>(); },
    };
    return windows;
}

// Holds a walk's calculations in temperature windows against fresh
// windows; the first few that differ tell. `compared` counts the
// comparisons made, so that a walk can tell that its check ran.
struct Check {
    int compared = 0;
    int differing = 0;
    void operator()(fw::Window& window) {
        const Differs differs = CheckOf(window.objectName());
        if (!differs) return;
        const QString fault = differs(window);
        ++compared;
        if (!fault.isEmpty() && ++differing <= 3) ADD_FAILURE() << fault.toStdString();
    }
};

}  // namespace fresh_windows
