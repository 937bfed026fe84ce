// Every field of the two-salt temperature windows walked over compositions:
// each salt from below 0 to above 100 % in 0.5 % steps beside the other at
// a few contents, a 2.5 % grid over both, and contents that are no number.
// A field shows a temperature only where its search succeeded, for a brine
// that holds the salt of the field's solid.

#include "engine/cell_print.h"
#include "engine/ternary/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Cell;

constexpr double kIcePoint = 273.15;
constexpr double kPureWater = 0.99704702;  // g/cm3 at 25 degC
constexpr double kRoundOff = 1e-9;

bool isError(const Cell& c) { return c == Cell::Fixed("error"); }

bool brine(double a, double b) {
    return std::isfinite(a) && std::isfinite(b) && a >= -kRoundOff && b >= -kRoundOff && a + b <= 100 + kRoundOff;
}

std::vector<std::pair<double, double>> compositions() {
    std::vector<std::pair<double, double>> c;
    for (int k = -10; k <= 210; ++k) {
        for (const double other : {0.0, 0.5, 5.0, 10.0, 20.0}) {
            c.emplace_back(0.5 * k, other);
            c.emplace_back(other, 0.5 * k);
        }
    }
    // Where an ice fit's own offset could lift it above 0 degC.
    for (const double dilute : {1e-9, 1e-6, 0.01, 0.1, 0.2, 0.3, 0.45}) {
        c.emplace_back(dilute, 0);
        c.emplace_back(0, dilute);
        c.emplace_back(dilute, dilute);
    }
    for (int i = -2; i <= 42; ++i) {
        for (int j = -2; j <= 42; ++j) c.emplace_back(2.5 * i, 2.5 * j);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const double odd : {nan, inf, -inf, 1e300, -1e300, 1e-10, -1e-10}) {
        c.emplace_back(odd, 5);
        c.emplace_back(5, odd);
    }
    return c;
}

std::string where(const char* window, std::int64_t phase, double a, double b) {
    std::ostringstream s;
    s << window << ", field " << phase << ", " << a << " / " << b << " mass %";
    return s.str();
}

// A temperature or an error; ice never above 0 degC beyond round-off, as no
// salt raises its melting point, and 0 degC only for ice in a brine too
// dilute for the ice fits to lower its melting point.
void checkTemperature(const std::string& at, const Cell& t, std::int64_t phase, double salts) {
    SCOPED_TRACE(at);
    if (isError(t)) return;
    ASSERT_EQ(t.kind, Cell::Kind::Celsius) << testing::PrintToString(t);
    EXPECT_TRUE(std::isfinite(t.value) && t.value > -kIcePoint) << t.value;
    if (phase == 1) {
        EXPECT_LE(t.value, kRoundOff) << "ice melting above 0 degC";
    }
    if (t.value == 0) {
        EXPECT_EQ(phase, 1) << "0 degC from a failure";
        EXPECT_LE(salts, 0.000793) << "0 degC from a failure";
    }
}

TEST(Sweep, EveryFieldOfTheTwoSaltTemperatureWindows) {
    for (const auto& [nacl, second] : compositions()) {
        const bool isBrine = brine(nacl, second);
        const bool hasNaCl = nacl >= kRoundOff, hasSecond = second >= kRoundOff;
        for (const std::int64_t phase : {1, 2, 3, 4}) {
            const std::string at = where("TempH2ONaClKCl", phase, nacl, second);
            const Cell t = engine::ternary::NaClKClDissolution(phase, nacl, second);
            const bool salt = phase == 1 || (phase == 4 ? hasSecond : hasNaCl);
            if (!isBrine || !salt) {
                EXPECT_TRUE(isError(t)) << at << ": " << testing::PrintToString(t);
            }
            checkTemperature(at, t, phase, nacl + second);
        }
        for (const std::int64_t phase : {1, 2, 3, 5, 6, 7}) {
            const std::string at = where("TempH2ONaClCaCl2", phase, nacl, second);
            const engine::ternary::NaClCaCl2Results r = engine::ternary::NaClCaCl2Dissolution(phase, nacl, second);
            const bool salt = phase == 1 || (phase == 2 || phase == 3 ? hasNaCl : hasSecond);
            if (!isBrine || !salt) {
                EXPECT_TRUE(isError(r.zadide)) << at << ": " << testing::PrintToString(r.zadide);
            }
            checkTemperature(at, r.zadide, phase, nacl + second);
            EXPECT_EQ(r.razud.has_value(), phase == 1) << at;
            if (r.razud) checkTemperature(at + ", Razud", *r.razud, phase, nacl + second);
            if (r.density.kind == Cell::Kind::Number) {
                // A brine's density, beside the ice temperature it rests on.
                EXPECT_TRUE(std::isfinite(r.density.value) && r.density.value >= kPureWater) << at << ": " << r.density.value;
                EXPECT_TRUE(r.razud && r.razud->kind == Cell::Kind::Celsius) << at;
                EXPECT_TRUE(isBrine) << at;
            } else if (!isError(r.density)) {
                EXPECT_EQ(r.density, Cell::Fixed("-")) << at;
            }
        }
    }
}

// The other side: at the reference points the H2O-NaCl-KCl window lists,
// every solid that meets there melts at the temperature the list gives, to
// its one decimal (0.1 K) or, where the liquidus fits miss the point, by
// what they miss it by (measured here). The salinity round trip checks both
// windows over every final brine.
TEST(Sweep, EverySolidMeetingAtAReferencePointMeltsThere) {
    struct Solid {
        std::int64_t phase;
        double off;  // K
    };
    const struct {
        double nacl, kcl, celsius;
        std::vector<Solid> solids;
    } points[] = {
        {20.36, 5.56, -22.9, {{1, 0.1}, {2, 0.1}, {4, 1.08}}},  // eutectic
        {22.33, 7.05, -2.3, {{2, 0.37}, {3, 3.8}, {4, 0.57}}},  // peritectic
        {23.16, 0, -21.2, {{1, 0.1}, {2, 0.1}}},               // binary eutectics
        {0, 19.62, -10.7, {{1, 0.1}, {4, 0.1}}},
        {26.24, 0, 0.1, {{2, 0.42}, {3, 0.51}}},  // binary peritectic
    };
    for (const auto& p : points) {
        for (const Solid& solid : p.solids) {
            const std::string at = where("TempH2ONaClKCl", solid.phase, p.nacl, p.kcl);
            const Cell t = engine::ternary::NaClKClDissolution(solid.phase, p.nacl, p.kcl);
            ASSERT_EQ(t.kind, Cell::Kind::Celsius) << at << ": " << testing::PrintToString(t);
            EXPECT_NEAR(t.value, p.celsius, solid.off) << at;
        }
    }
}

}  // namespace
