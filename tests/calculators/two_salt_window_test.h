#pragma once
// What the tests of the two-salt temperature windows share beyond the
// common scaffolding: texts that must fit their boxes, and a random walk of
// typing and clicking.

#include "support/fits.h"
#include "support/walk.h"
#include "toolkit/convert.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace two_salt_test {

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
// digits with sign and exponent, and the placeholder.
inline std::vector<QString> longestValues() {
    return {QStringLiteral("-8.888888e-308"), QStringLiteral("-0.0008888888"), QStringLiteral("NaN"),
            QStringLiteral("-INF"), QStringLiteral(" - ")};
}

// A text that a label of converted values or of results may show: empty, a
// placeholder, or a number as the default conversion or the temperature
// patterns write it, with one of the given suffixes.
inline bool isShownValue(const QString& text, const std::vector<QString>& suffixes) {
    if (text.isEmpty() || text == QLatin1String(" - ") || text == QLatin1String("-") ||
        text == QLatin1String("error")) {
        return true;
    }
    for (const QString& suffix : suffixes) {
        if (!text.endsWith(suffix)) continue;
        const QString number = text.left(text.size() - suffix.size());
        if (number == QLatin1String("NaN") || number == QLatin1String("INF") || number == QLatin1String("-INF")) {
            return true;
        }
        bool ok = false;
        number.toDouble(&ok);
        if (ok && !number.startsWith(QLatin1Char('+')) && !number.contains(QLatin1Char(' '))) return true;
    }
    return false;
}

// Types and clicks at random over the window's text fields and buttons, the
// same walk every run, checking the given labels after every step.
template <class W>
void walk(unsigned seed, const std::map<std::string, std::vector<QString>>& labels, int steps = 600) {
    W& window = fw::getWindow<W>();
    ui::RandomWalk(window, seed, steps, [&] {
        for (const auto& [name, suffixes] : labels) {
            const QString shown = window.template control<fw::Label>(name.c_str()).Text();
            EXPECT_TRUE(isShownValue(shown, suffixes)) << name << " shows \"" << shown.toStdString() << "\"";
        }
    });
}

}  // namespace two_salt_test
