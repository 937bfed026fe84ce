#pragma once
// Locale-free conversions between numbers and the texts that windows show
// and take. QApplication switches the C library's locale, so nothing here
// goes through strtod, printf or iostreams.

#include <QString>
#include <QStringView>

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

}  // namespace fw
