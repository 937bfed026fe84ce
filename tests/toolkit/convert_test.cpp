/*
 * Pins down the number and text conversions the windows use: fw::Str writes seven significant
 * digits in general style, fw::Format writes a pattern such as "#.##", and fw::Val reads the
 * longest decimal prefix of a text. Each test walks a table of inputs and expected outputs and
 * streams the input into any failure, so the row at fault is named. Not-a-number and infinities
 * are spelled NaN, INF and -INF, minus zero prints as "0", and the last test holds all three to a
 * point decimal while LC_NUMERIC uses a comma, putting the saved setting back as its last step.
 */
#include "toolkit/convert.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// A NaN's sign never shows: the table below negates this one and still expects "NaN".
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Str, SevenSignificantDigitsInGeneralStyle) {
    // Seven significant digits as printf's %g with precision 7 gives them: 1234567.8 rounds to
    // 1234568, while 12345678.0 needs eight digits and so switches to 1.234568e+07; 23.19580316392
    // rounds to 23.19580 and drops the trailing zero.
    const struct { double value; const char* text; } cases[] = {
        {3.310552212255041, "3.310552"},
        {10, "10"},
        {1.5e-5, "1.5e-05"},
        {-21.26375665664, "-21.26376"},
        {23.19580316392, "23.1958"},
        {1234567.8, "1234568"},
        {12345678.0, "1.234568e+07"},
        {0.0001, "0.0001"},
        {1e300, "1e+300"},
        {4.9406564584124654e-324, "4.940656e-324"},
        {0.0, "0"},
        {-0.0, "0"},
        {nan, "NaN"},
        {-nan, "NaN"},
        {inf, "INF"},
        {-inf, "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::Str(c.value), QString(c.text)) << c.value;
}

TEST(Format, TwoDecimalsWithoutTrailingZerosOrMinusZero) {
    // -0.004 rounds to -0.00, which is written "0", not "-0"; 10.999 rounds to 11.00 and sheds
    // both zeros; 0.1 + 0.2 is 0.30000000000000004 yet shows "0.3".
    const struct { double value; const char* text; } cases[] = {
        {-21.26375665664, "-21.26"},
        {158.5595904188212, "158.56"},
        {0.0, "0"},
        {-0.0, "0"},
        {-0.004, "0"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {10.0, "10"},
        {10.999, "11"},
        {-273.15, "-273.15"},
        {0.1 + 0.2, "0.3"},
        {1e20, "100000000000000000000"},
        {nan, "NaN"},
        {inf, "INF"},
        {-inf, "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fw::Format(c.value, u"#.##"), QString(c.text)) << c.value;
        // A leading minus in the pattern changes no row: both patterns must give the same text.
        EXPECT_EQ(fw::Format(c.value, u"-#.##"), QString(c.text)) << c.value;
    }
    // The most negative finite double is written without an exponent: a minus sign and 309 integer
    // digits, 310 characters with no fraction.
    EXPECT_EQ(fw::Format(-1.7976931348623157e308, u"-#.##").size(), 310);
}

TEST(Val, LongestDecimalPrefix) {
    // Reading stops where the text can no longer extend a number: "12abc" gives 12, "2e+" gives 2
    // since its exponent has no digits, "1.5.6" stops at the second point. A comma reads as the
    // decimal point and U+2212 as a minus. nan, inf and hex spellings give 0, an exponent past the
    // double range gives an infinity of the mantissa's sign, and zero to any power stays 0.
    const struct { const char* text; double value; } cases[] = {
        {"-21.2", -21.2},
        {"  -21.2", -21.2},
        {"12abc", 12},
        {" - ", 0},
        {"-", 0},
        {"", 0},
        {"abc", 0},
        {".5", 0.5},
        {"5.", 5},
        {"+3", 3},
        {"1e3", 1000},
        {"1E-3", 0.001},
        {"2e", 2},
        {"2e+", 2},
        {"1.5.6", 1.5},
        {"-21,2", -21.2},
        {"\u2212" "21.2", -21.2},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"nan", 0},
        {"inf", 0},
        {"0x10", 0},
        {"273.15 K", 273.15},
        {"1e99999999999999999999", inf},
        {"0.0000e999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::Val(QString::fromUtf8(c.text)), c.value) << c.text;
    // EXPECT_EQ cannot tell minus zero from zero, so the sign bit is checked on its own.
    EXPECT_TRUE(std::signbit(fw::Val(u"-0")));
}

TEST(Val, TakesAnyTextWithoutHarm) {
    EXPECT_EQ(fw::Val(QString(1'000'000, QLatin1Char('9'))), inf);
    EXPECT_EQ(fw::Val(QString(1'000'000, QLatin1Char('x'))), 0);
    EXPECT_EQ(fw::Val(QStringLiteral("0.") + QString(1'000'000, QLatin1Char('0')) + QStringLiteral("1")), 0);
    const QString longDigits = QStringLiteral("1.") + QString(100'000, QLatin1Char('0'));
    EXPECT_EQ(fw::Val(longDigits), 1.0);
    QString noise;
    // Every seventh code unit from 1 up to 0x3000, control characters among them, as one text;
    // only a throw fails.
    for (char16_t c = 1; c < 0x3000; c += 7) noise.append(QChar(c));
    EXPECT_NO_THROW(fw::Val(noise));
}

// Switches LC_NUMERIC to a comma-decimal locale. Where the system has none,
// one is compiled into a private folder, once: later runs find it there.
bool useCommaDecimalLocale() {
    // Where the system already has the locale, LOCPATH is left alone.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    const QString folder = QDir::tempPath() + QStringLiteral("/ninq-test-locales");
    const QString locale = folder + QStringLiteral("/de_DE.UTF-8");
    // Asked before LOCPATH points there: the C library remembers a locale
    // that it failed to find.
    if (!QFileInfo::exists(locale + QStringLiteral("/LC_NUMERIC"))) {
        // Compiled beside and moved into place whole, so that a run beside
        // this one never reads half a locale.
        const QString staging = folder + QStringLiteral("/staging-") + QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(staging);
        // Whether localedef succeeds shows later: without its output there is nothing to move, the
        // setlocale below returns null and the caller skips.
        QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                        QStringLiteral("UTF-8"), staging + QStringLiteral("/de_DE.UTF-8")});
        QDir().rename(staging + QStringLiteral("/de_DE.UTF-8"), locale);
        QDir(staging).removeRecursively();
    }
    // The C library then looks for locales in this folder.
    qputenv("LOCPATH", folder.toLocal8Bit());
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(Val, IgnoresTheProcessLocale) {
    // Copied before the switch, since the text setlocale returns may be overwritten by its next
    // call.
    const QByteArray saved(std::setlocale(LC_NUMERIC, nullptr));
    if (!useCommaDecimalLocale()) GTEST_SKIP() << "no comma-decimal locale can be had here";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(std::strtod("-21.2", nullptr), -21.0);  // what a locale-bound reader would do
    EXPECT_EQ(fw::Val(u"-21.2"), -21.2);
    EXPECT_EQ(fw::Val(u"-21,2"), -21.2);
    EXPECT_EQ(fw::Val(u"1.5e-3"), 0.0015);
    // Writing ignores the locale too: a point, not a comma.
    EXPECT_EQ(fw::Str(-21.25), "-21.25");
    EXPECT_EQ(fw::Str(1.5e-5), "1.5e-05");
    EXPECT_EQ(fw::Format(3.14159, u"#.##"), "3.14");
    std::setlocale(LC_NUMERIC, saved.constData());
}

}  // namespace
