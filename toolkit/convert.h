#pragma once
// Locale-free conversions between numbers and the texts that windows show
// and take. QApplication switches the C library's locale, so nothing here
// goes through strtod, printf or iostreams.

#include <QString>
#include <QStringView>

#include <optional>

namespace fw {

// The default conversion of a result: 7 significant digits in %g style;
// "NaN", "INF", "-INF"; never "-0".
QString Str(double value);

// A temperature pattern: "#.##" or "-#.##". Rounded to two decimals, trailing
// zeros and point dropped, leading zero kept, a minus only where the rounded
// value is below zero.
QString Format(double value, QStringView pattern);

// Typed text to a number: leading blanks skipped, then the longest decimal
// prefix. A comma counts as the decimal point and U+2212 as a minus sign.
// No digits gives 0, overflow gives +-infinity. Never throws.
double Val(QStringView text);

// The number a typed text begins with, read as Val reads it; none where the
// text holds no number (empty, blanks, a sign or point without digits,
// letters), so that a window can refuse an entry left out rather than read it
// as 0.
std::optional<double> Number(QStringView text);

}  // namespace fw
