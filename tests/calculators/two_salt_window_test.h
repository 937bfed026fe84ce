#pragma once
// What the tests of the two-salt temperature windows share beyond the
// common scaffolding: opening from the start window, a table of compositions
// typed one after the other, texts that must fit their boxes, and a random
// walk of typing and clicking.

#include "app/app.h"
#include "app/start_window.h"
#include "equations/globals.h"
#include "support/fits.h"
#include "support/near.h"
#include "support/shown.h"
#include "support/walk.h"
#include "support/window_test.h"
#include "toolkit/convert.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace two_salt_test {

// Opens the window as a new user does: its system and "Tm" in the start
// window, then "next".
template <class W>
W& openFromStart(StartWindow& start, fw::RadioButton& (StartWindow::*system)() const) {
    ui::click((start.*system)());
    ui::click(start.Tm());
    ui::click(start.PushButton2());
    auto* opened = dynamic_cast<W*>(fw::Window::Open(W::layout().className));
    EXPECT_NE(opened, nullptr);
    if (opened == nullptr) return fw::getWindow<W>();
    EXPECT_TRUE(opened->isVisible());
    return *opened;
}

// Types both salts' mass %, key by key, chooses the field and presses
// "calculate", as a user does.
template <class W>
void typeAndCalculate(W& w, const char* nacl, const char* other, fw::RadioButton& (W::*field)() const) {
    ui::type(w.dataEntry1(), support::u8(nacl));
    ui::type(w.dataEntry2(), support::u8(other));
    ui::click((w.*field)());
    ui::click(w.calculate());
}

// What typing one value leaves in the arrays and the six boxes, from the
// state that the earlier rows of the table left. Empty boxes: check the
// numbers shown against the arrays.
struct Typed {
    support::Unit unit;
    int field;  // 1 NaCl, 2 the other salt
    const char* text;
    std::array<double, 3> mass, amount, molality;  // water, NaCl, the other salt; molality 0 unused
    QStringList boxes;
};

// The six boxes of a two-salt window, in the order of a Typed row's boxes:
// mass % of NaCl and of the other salt, then as %, then molality.
using Boxes = std::array<const fw::Label*, 6>;

inline QStringList texts(const Boxes& boxes) {
    QStringList shown;
    for (const fw::Label* box : boxes) shown << box->Text();
    return shown;
}

// Types the table's rows one after the other, choosing each row's unit, and
// checks the arrays' elements of water and the two salts (element[0 to 2])
// and the boxes after each. The element of the system's absent salt stays 0,
// as does the molality of water.
template <class W>
void typeSteps(W& w, const Boxes& boxes, std::array<std::size_t, 3> element, std::size_t absent,
               const std::vector<Typed>& steps) {
    using support::Near;
    using support::Shows;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const Typed& t = steps[s];
        if (!support::unitButton(w, t.unit).Value()) ui::click(support::unitButton(w, t.unit));
        ui::paste(t.field == 1 ? w.dataEntry1() : w.dataEntry2(), support::u8(t.text));
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(Near(Globals::MASSnumber[element[k]], t.mass[k])) << "step " << s << ", mass " << element[k];
            EXPECT_TRUE(Near(Globals::ASnumber[element[k]], t.amount[k])) << "step " << s << ", as " << element[k];
            if (k > 0) {
                EXPECT_TRUE(Near(Globals::Mnumber[element[k]], t.molality[k]))
                    << "step " << s << ", molality " << element[k];
            }
        }
        if (t.boxes.isEmpty()) {
            const std::array<double, 6> values{t.mass[1],   t.mass[2],     t.amount[1],
                                               t.amount[2], t.molality[1], t.molality[2]};
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                EXPECT_TRUE(Shows(boxes[b]->Text(), values[b])) << "step " << s << ", box " << b;
            }
        } else {
            EXPECT_EQ(texts(boxes), t.boxes) << "step " << s;
        }
        EXPECT_EQ(Globals::MASSnumber[absent], 0);
        EXPECT_EQ(Globals::Mnumber[0], 0);
    }
}

// Every caption and label text of the window, and the further texts that a
// label can be given (results, placeholders), fit its box at the font it
// draws with.
inline void expectTextsFit(fw::Window& window, const std::map<std::string, std::vector<QString>>& further) {
    for (const fw::Control& row : window.WindowLayout().controls) {
        QWidget* widget = window.find(row.name, row.index);
        ASSERT_NE(widget, nullptr) << row.name;
        if (auto* label = dynamic_cast<fw::Label*>(widget)) {
            support::expectFits(*label, row.caption);
            if (auto it = further.find(row.name); it != further.end()) {
                for (const QString& text : it->second) support::expectFits(*label, text);
            }
        } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
            EXPECT_TRUE(support::CaptionFits(*button)) << row.name;
        } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
            EXPECT_TRUE(support::CaptionFits(*group)) << row.name;
        }
    }
}

// The longest texts that a box of converted values shows: seven significant
// digits with sign and exponent, and the placeholder. A value that is not
// finite is never shown.
inline std::vector<QString> longestValues() {
    return {QStringLiteral("-8.888888e-308"), QStringLiteral("-0.0008888888"), QStringLiteral(" - ")};
}

// A text that a label of converted values or of results may show: empty, a
// placeholder, or a number as the default conversion or the temperature
// patterns write it, with one of the given suffixes. A result (with a
// suffix) may be a value that is not finite; a box (without) never is.
inline bool isShownValue(const QString& text, const std::vector<QString>& suffixes) {
    if (text.isEmpty() || text == QLatin1String(" - ") || text == QLatin1String("-") ||
        text == QLatin1String("error")) {
        return true;
    }
    for (const QString& suffix : suffixes) {
        if (!text.endsWith(suffix)) continue;
        const QString number = text.left(text.size() - suffix.size());
        if (number == QLatin1String("NaN") || number == QLatin1String("INF") || number == QLatin1String("-INF")) {
            return !suffix.isEmpty();
        }
        bool ok = false;
        number.toDouble(&ok);
        if (ok && !number.startsWith(QLatin1Char('+')) && !number.contains(QLatin1Char(' '))) return true;
    }
    return false;
}

// Types and clicks at random over the window's text fields and buttons, the
// same walk every run, checking the given labels after every step, and
// every calculation against the same entries in a fresh window.
template <class W>
void walk(unsigned seed, const std::map<std::string, std::vector<QString>>& labels, int steps = 600) {
    W& window = fw::getWindow<W>();
    bool differed = false;  // the first tells
    int held = 0, compared = 0;
    ui::RandomWalk(
        window, seed, steps,
        [&] {
            ++held;
            for (const auto& [name, suffixes] : labels) {
                const QString shown = window.template control<fw::Label>(name.c_str()).Text();
                EXPECT_TRUE(isShownValue(shown, suffixes)) << name << " shows \"" << shown.toStdString() << "\"";
            }
        },
        [&](fw::Window& calculated) {
            if (differed) return;
            const QString fault = support::DiffersFromAFreshWindow<W>(calculated);
            ++compared;
            differed = !fault.isEmpty();
            EXPECT_EQ(fault.toStdString(), "");
        });
    EXPECT_EQ(held, steps);  // the labels after every step
    // A walk of 600 steps compares 26 (H2O-NaCl-CaCl2) and 38 (H2O-NaCl-KCl)
    // calculations: fewer than one in fifty steps means the comparison
    // stopped running.
    EXPECT_GE(compared, steps / 50);
}

}  // namespace two_salt_test
