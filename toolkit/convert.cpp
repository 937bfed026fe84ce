/*
 * Converts between doubles and text. Str gives up to seven significant digits. Format gives at
 * most two decimals with trailing zeros dropped. Both print non-finite values as NaN, INF or -INF.
 * Number reads a leading number leniently into C syntax and parses it with from_chars, and Val
 * turns a failed read into 0.
 */
#include "toolkit/convert.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace fw {
namespace {

// Only reached with non-finite values, so anything that is not NaN is an infinity and its sign
// picks the text.
QString special(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

}  // namespace

QString Str(double value) {
    if (!std::isfinite(value)) return special(value);
    // The comparison also holds for -0.0, so negative zero prints as "0".
    if (value == 0) return QStringLiteral("0");
    std::array<char, 64> buf{};
    // With seven significant digits, 1234567.8 gives "1234568" and 12345678 gives "1.234568e+07".
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 7);
    return QString::fromLatin1(buf.data(), res.ptr - buf.data());
}

QString Format(double value, QStringView /*pattern*/) {
    // "#.##" and "-#.##" differ only in where the sign would go, and every
    // negative value shows its minus either way.
    if (!std::isfinite(value)) return special(value);
    std::array<char, 400> buf{};  // fixed notation of 1.8e308 with 2 decimals fits
    // Fixed notation always has a point and two decimals. For example, 2.499 becomes "2.50" and
    // then "2.5", 100 becomes "100.00" and then "100", and -0.001 becomes "-0.00", then "-0", then
    // "0".
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2);
    const char* begin = buf.data();
    const char* end = res.ptr;
    while (end > begin && end[-1] == '0') --end;
    if (end > begin && end[-1] == '.') --end;
    const auto text = QLatin1String(begin, end);
    return text == QLatin1String("-0") ? QStringLiteral("0") : QString(text);
}

// Skips spaces, tabs and NBSP, then reads a sign (+, - or U+2212), digits and '.' or ','. Anything
// after the number is ignored. " 1,5e3kg" gives 1500, "e5" gives nullopt, and "1e" gives 1.
std::optional<double> Number(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\u00A0')) ++i;

    std::string number;  // the accepted prefix, in C syntax
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'\u2212' || text[i] == u'+')) {
        negative = text[i] != u'+';
        ++i;
    }
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    qsizetype digits = 0;
    while (isDigit(i)) { number += char(text[i].unicode()); ++i; ++digits; }
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        qsizetype k = i + 1;
        std::string fraction;
        while (isDigit(k)) { fraction += char(text[k].unicode()); ++k; }
        // A separator with no digit on either side is not taken, so "." alone reads no digits.
        if (digits > 0 || !fraction.empty()) {
            number += '.';
            number += fraction;
            digits += qsizetype(fraction.size());
            i = k;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < n && (text[k] == u'-' || text[k] == u'\u2212' || text[k] == u'+')) {
            exponent += text[k] == u'+' ? '+' : '-';
            ++k;
        }
        // An exponent without digits is left out, and the number ends before the 'e'.
        if (isDigit(k)) {
            while (isDigit(k)) { exponent += char(text[k].unicode()); ++k; }
            number += exponent;
        }
    }

    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range: tell overflow from
        // underflow by the decimal exponent of the leading digit.
        const auto firstNonZero = number.find_first_not_of("0.");
        // A mantissa with no nonzero digit can only be zero, whatever the exponent.
        if (firstNonZero == std::string::npos || number[firstNonZero] == 'e') {
            value = 0.0;
        } else {
            const auto point = number.find('.');
            const auto ePos = number.find('e');
            const auto intEnd = std::min(point, ePos == std::string::npos ? number.size() : ePos);
            // The decimal exponent of the leading digit: "1234e306" gives 3 + 306 = 309, which
            // becomes infinity, and "0.0001e-400" gives -4 - 400 = -404, which becomes zero.
            long long magnitude = firstNonZero < intEnd ? (long long)(intEnd - firstNonZero) - 1
                                                        : -(long long)(firstNonZero - point);
            if (ePos != std::string::npos) {
                // Clamp the exponent so a huge written exponent cannot overflow.
                long long e = 0;
                bool eNegative = false;
                std::size_t k = ePos + 1;
                if (k < number.size() && (number[k] == '-' || number[k] == '+')) eNegative = number[k++] == '-';
                // Accumulation stops once e reaches 10^8, far beyond any double's range, so the
                // sum with magnitude cannot overflow.
                for (; k < number.size() && e < 100000000; ++k) e = e * 10 + (number[k] - '0');
                magnitude += eNegative ? -e : e;
            }
            value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    // The sign comes last, so "-1e999" gives -INF and "-0" gives -0.0.
    return negative ? -value : value;
}

// Unreadable text and "0" both give 0 here.
double Val(QStringView text) { return Number(text).value_or(0.0); }

}  // namespace fw
