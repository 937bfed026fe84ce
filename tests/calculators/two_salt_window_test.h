#pragma once
// What the tests of the two-salt temperature windows share beyond the
// common scaffolding: texts that must fit their boxes, and a random walk of
// typing and clicking.

#include "support/walk.h"
#include "toolkit/convert.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace two_salt_test {

// Every caption and label text of the window, and the further texts that a
// control can be given (results, placeholders), fit its box at the font it
// draws with: single lines in their width, wrapped texts in their height.
inline void expectTextsFit(fw::Window& window, const std::map<std::string, std::vector<QString>>& further) {
    for (const fw::Control& row : window.WindowLayout().controls) {
        QWidget* widget = window.find(row.name, row.index);
        ASSERT_NE(widget, nullptr) << row.name;
        const std::string name = row.name + (row.index >= 0 ? "(" + std::to_string(row.index) + ")" : "");
        const QFontMetrics metrics(widget->font());
        std::vector<QString> texts{row.caption};
        if (auto it = further.find(row.name); it != further.end()) {
            texts.insert(texts.end(), it->second.begin(), it->second.end());
        }
        for (QString text : texts) {
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            if (auto* label = dynamic_cast<fw::Label*>(widget)) {
                const QRect box = label->contentsRect();
                if (row.isMultiline) {
                    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
                    EXPECT_LE(needed.width(), box.width()) << name << ": " << text.toStdString();
                    EXPECT_LE(needed.height(), box.height()) << name << ": " << text.toStdString();
                } else {
                    EXPECT_LE(metrics.horizontalAdvance(text), box.width()) << name << ": " << text.toStdString();
                }
            } else if (auto* button = dynamic_cast<QRadioButton*>(widget)) {
                // The caption's room beside the indicator, as the style lays it out.
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = text;
                const QRect room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
                EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << name;
            } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
                // Room for the button's frame and a few points either side.
                EXPECT_LE(metrics.horizontalAdvance(text) + 12, button->width()) << name;
            } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
                EXPECT_LE(metrics.horizontalAdvance(text) + 16, group->width()) << name;
            }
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
