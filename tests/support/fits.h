#pragma once
// Whether a text stands whole in the control that shows it.

#include "toolkit/controls.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include <string>

namespace support {

// The label's text stands whole in its box.
inline void expectFits(const fw::Label& label) {
    const std::string name = label.objectName().toStdString();
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.Text().split(QLatin1Char('\r'));
    if (label.wordWrap()) {
        // Wrapped at blanks: every word fits a line, and the lines fit the height.
        EXPECT_LE(label.heightForWidth(label.width()), label.height()) << name << ": " << label.Text().toStdString();
        for (const QString& word : label.Text().split(QRegularExpression(QStringLiteral("[\\r ]")))) {
            EXPECT_LE(metrics.horizontalAdvance(word), label.width()) << name << ": " << word.toStdString();
        }
    } else {
        EXPECT_LE(metrics.lineSpacing() * lines.size(), label.height()) << name;
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), label.width()) << name << ": " << line.toStdString();
        }
    }
}

}  // namespace support
