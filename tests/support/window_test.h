#pragma once
// What every window test shares: a program state as at start for each test,
// texts written in UTF-8, the units that windows offer, and a fresh window
// to hold a calculation against.

#include "equations/globals.h"
#include "support/ui.h"
#include "support/walk.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <functional>

namespace support {

inline QString u8(const char* text) { return QString::fromUtf8(text); }

// Each test starts as a program that has just started: no window open and
// the module variables zero.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
    }
    void TearDown() override { ui::closeAllWindows(); }
};

// The unit of a composition entry: mass %, amount-of-substance % ("mole"),
// molality.
enum class Unit { Mass, Mole, Molality };
// The unit of a typed temperature.
enum class TemperatureUnit { Celsius, Kelvin };

}  // namespace support

namespace support {

// The fresh-window check (ui::DiffersFromAFreshWindow) of a window of class
// W: each fresh window is built, given the entries and dropped in the state
// of a program just started, module variables zero, and the walk goes on
// from its own state.
template <class W>
QString DiffersFromAFreshWindow(const fw::Window& window) {
    return ui::DiffersFromAFreshWindow(window, [](const std::function<void(fw::Window&)>& use) {
        const auto mass = Globals::MASSnumber, amount = Globals::ASnumber, molality = Globals::Mnumber;
        const double tbv = Globals::Tbv;
        const std::int64_t pbv = Globals::Pbv, systeem = Globals::Systeem;
        Globals::ResetModuleVariables();
        {
            W fresh;
            use(fresh);
        }
        Globals::MASSnumber = mass;
        Globals::ASnumber = amount;
        Globals::Mnumber = molality;
        Globals::Tbv = tbv;
        Globals::Pbv = pbv;
        Globals::Systeem = systeem;
    });
}

// Types a short text key by key and pastes a long one, as a user does with a
// text that would take thousands of key presses to type.
inline void enter(fw::TextField& field, const QString& text) {
    if (text.size() > 100) ui::paste(field, text);
    else ui::type(field, text);
}

}  // namespace support

namespace support {

// The unit button of a temperature window's composition entry.
template <class Window>
fw::RadioButton& unitButton(Window& w, Unit unit) {
    switch (unit) {
        case Unit::Mass: return w.Mass();
        case Unit::Mole: return w.Mole();
        case Unit::Molality: return w.Molality();
    }
    return w.Mass();
}

}  // namespace support
