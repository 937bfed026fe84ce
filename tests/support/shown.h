#pragma once
// Whether a label shows a number the way windows show numbers, checked
// against the rules written out here rather than against the conversions the
// windows call.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace support {

// The default conversion: at most 7 significant digits, %g style, of the
// expected value; "NaN", "INF", "-INF" for those; "0" for a zero.
inline ::testing::AssertionResult Shows(const QString& text, double expected) {
    auto fail = [&] {
        return ::testing::AssertionFailure() << "shows \"" << text.toStdString() << "\", expected "
                                             << ::testing::PrintToString(expected);
    };
    if (std::isnan(expected)) return text == QLatin1String("NaN") ? ::testing::AssertionSuccess() : fail();
    if (std::isinf(expected)) {
        return text == QLatin1String(expected > 0 ? "INF" : "-INF") ? ::testing::AssertionSuccess() : fail();
    }
    static const QRegularExpression form(QStringLiteral("^-?([0-9]+)(\\.([0-9]*[1-9]))?(e[+-][0-9]{2,3})?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return fail();
    QString digits = m.captured(1) + m.captured(3);
    while (digits.startsWith(QLatin1Char('0')) && digits.size() > 1) digits.remove(0, 1);
    if (digits.size() > 7) return fail();
    bool ok = false;
    const double shown = text.toDouble(&ok);
    if (!ok) return fail();
    if (expected == 0) return text == QLatin1String("0") ? ::testing::AssertionSuccess() : fail();
    return std::abs(shown - expected) <= 5e-7 * std::abs(expected) ? ::testing::AssertionSuccess() : fail();
}

// A temperature to two decimals: the value rounded, trailing zeros and point
// dropped, a minus only where the rounded value is below zero; then the
// suffix.
inline ::testing::AssertionResult ShowsCelsius(const QString& text, double t, const QString& suffix) {
    auto fail = [&] {
        return ::testing::AssertionFailure() << "shows \"" << text.toStdString() << "\", expected "
                                             << ::testing::PrintToString(t) << " to two decimals and \""
                                             << suffix.toStdString() << '"';
    };
    if (!text.endsWith(suffix)) return fail();
    const QString number = text.chopped(suffix.size());
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+(\\.[0-9]?[1-9])?$"));
    if (!form.match(number).hasMatch()) return fail();
    const double shown = number.toDouble();
    if (std::abs(shown - t) > 0.005 + 1e-9 * std::abs(t)) return fail();
    if (number.startsWith(QLatin1Char('-')) != (shown < 0)) return fail();
    return ::testing::AssertionSuccess();
}

// The text of a temperature to two decimals, written out: rounded, trailing
// zeros and point dropped, no "-0"; then the suffix.
inline QString TwoDecimals(double t, const QString& suffix) {
    QString number = QString::number(t, 'f', 2);
    while (number.endsWith(QLatin1Char('0'))) number.chop(1);
    if (number.endsWith(QLatin1Char('.'))) number.chop(1);
    if (number == QLatin1String("-0")) number = QStringLiteral("0");
    return number + suffix;
}

}  // namespace support
