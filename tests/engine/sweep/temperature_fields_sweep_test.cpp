// Every field of the two-salt temperature windows walked over compositions:
// each salt from below 0 to above 100 % beside the other at a few fixed
// contents, in 0.5 % steps and in steps off the round values; a grid over
// both, on 2.5 % and off round values; and contents that are no number. A
// field shows a temperature only where its search succeeded, for a brine
// that holds the salt of the field's solid and leaves some water, and never
// above its solid's labelled ceiling, nor past its fit's turn.

#include "engine/branch_oracle.h"
#include "engine/cell_print.h"
#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "engine/labelled_ceilings.h"
#include "engine/ternary/fields.h"
#include "equations/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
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

// Round-off is what lies within kRoundOff of 0, or of 100 % for salts
// together, kRoundOff itself included.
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
    // Off the round values, so that a ceiling or a bound moved a little is met.
    for (int k = 0; k <= 1400; ++k) {
        for (const double other : {0.0, 0.37, 1.13, 4.9, 13.7}) {
            c.emplace_back(-0.61 + 0.0731 * k, other);
            c.emplace_back(other, -0.61 + 0.0731 * k);
        }
    }
    for (int i = 0; i <= 75; ++i) {
        for (int j = 0; j <= 75; ++j) c.emplace_back(-0.29 + 1.37 * i, -0.29 + 1.37 * j);
    }
    // Salts that leave no water, and a little water.
    for (const double nacl : {0.0, 26.0, 50.0, 73.3, 100.0}) {
        for (const double water : {0.0, 1e-10, -1e-10, 1e-9, 2e-9, 0.01}) c.emplace_back(nacl, 100 - nacl - water);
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

// Salts together 100 % or more, to round-off: no water to dissolve in.
bool waterless(double a, double b) { return a + b >= 100 - kRoundOff; }

// A temperature or an error; no solid above its labelled ceiling beyond
// round-off, as no salt raises the melting point of ice and a hydrate is
// gone above the temperature at which it decomposes; none without water;
// and 0 degC only for ice in a brine too dilute for the ice fits to lower
// its melting point.
void checkTemperature(const std::string& at, const Cell& t, std::int64_t phase, double a, double b) {
    SCOPED_TRACE(at);
    const double salts = a + b;
    if (waterless(a, b)) {
        EXPECT_TRUE(isError(t)) << "no water: " << testing::PrintToString(t);
    }
    if (isError(t)) return;
    ASSERT_EQ(t.kind, Cell::Kind::Celsius) << testing::PrintToString(t);
    EXPECT_TRUE(std::isfinite(t.value) && t.value > -kIcePoint) << t.value;
    if (const std::optional<double> ceiling = labelled::CeilingOf(phase)) {
        EXPECT_LE(t.value, *ceiling + kRoundOff) << "above the ceiling of its solid";
    }
    if (t.value == 0) {
        EXPECT_EQ(phase, 1) << "0 degC from a failure";
        EXPECT_LE(salts, 0.000793) << "0 degC from a failure";
    }
}

// The liquidus a field's temperature comes from, as the salinity (mass %)
// of brine at the composition's salt ratio (the NaCl share of the salts by
// mass) dissolving the solid at T (K).
using Liquidus = std::function<double(double T, double ratio)>;

// A shown temperature lies on the solid's own branch of its fit, never past
// the fit's turn. 1 where a temperature was held so.
int checkOnItsBranch(const std::string& at, const Cell& t, std::int64_t phase, double a, double b,
                     const Liquidus& liquidus) {
    if (t.kind != Cell::Kind::Celsius || !(a + b > 0)) return 0;
    const double ratio = a / (a + b);
    const std::optional<bool> runs =
        branch::RunsAsItsLiquidus(phase, [&](double T) { return liquidus(T, ratio); }, t.value + kIcePoint);
    EXPECT_NE(runs, std::optional(false)) << at << ": " << t.value << " degC lies past its fit's turn";
    return 1;
}

TEST(Sweep, EveryFieldOfTheTwoSaltTemperatureWindows) {
    // The temperatures held against their fits' branches, by window and
    // field, and the densities shown.
    std::map<std::string, int> held;
    int densities = 0;
    for (const auto& [nacl, second] : compositions()) {
        const bool isBrine = brine(nacl, second);
        const bool hasNaCl = nacl > kRoundOff, hasSecond = second > kRoundOff;
        for (const std::int64_t phase : {1, 2, 3, 4}) {
            const std::string at = where("TempH2ONaClKCl", phase, nacl, second);
            const Cell t = engine::ternary::NaClKClDissolution(phase, nacl, second);
            const bool salt = phase == 1 || (phase == 4 ? hasSecond : hasNaCl);
            if (!isBrine || !salt) {
                EXPECT_TRUE(isError(t)) << at << ": " << testing::PrintToString(t);
            }
            checkTemperature(at, t, phase, nacl, second);
            held["TempH2ONaClKCl field " + std::to_string(phase)] +=
                checkOnItsBranch(at, t, phase, nacl, second, [phase](double T, double x) {
                    return phase == 1 ? Globals::Mass_Hall87(T, x) : Globals::Mass_Didodiv88(phase, T, x);
                });
        }
        for (const std::int64_t phase : {1, 2, 3, 5, 6, 7}) {
            const std::string at = where("TempH2ONaClCaCl2", phase, nacl, second);
            const engine::ternary::NaClCaCl2Results r = engine::ternary::NaClCaCl2Dissolution(phase, nacl, second);
            const bool salt = phase == 1 || (phase == 2 || phase == 3 ? hasNaCl : hasSecond);
            if (!isBrine || !salt) {
                EXPECT_TRUE(isError(r.zadide)) << at << ": " << testing::PrintToString(r.zadide);
            }
            checkTemperature(at, r.zadide, phase, nacl, second);
            held["TempH2ONaClCaCl2 field " + std::to_string(phase)] +=
                checkOnItsBranch(at, r.zadide, phase, nacl, second,
                                 [phase](double T, double y) { return Globals::Mass_Zadide2011(phase, T, y); });
            EXPECT_EQ(r.razud.has_value(), phase == 1) << at;
            if (r.razud) {
                checkTemperature(at + ", Razud", *r.razud, phase, nacl, second);
                held["TempH2ONaClCaCl2 field 1, Razud"] +=
                    checkOnItsBranch(at + ", Razud", *r.razud, phase, nacl, second,
                                     [](double T, double y) { return Globals::Mass_Razud90(T, y); });
            }
            if (phase == 1 && waterless(nacl, second)) {
                EXPECT_TRUE(isError(r.density)) << at << ": no water, no density";
            }
            if (r.density.kind == Cell::Kind::Number) {
                // A brine's density, beside the ice temperature it rests on.
                EXPECT_TRUE(std::isfinite(r.density.value) && r.density.value >= kPureWater) << at << ": " << r.density.value;
                EXPECT_TRUE(r.razud && r.razud->kind == Cell::Kind::Celsius) << at;
                EXPECT_TRUE(isBrine) << at;
                ++densities;
            } else if (!isError(r.density)) {
                EXPECT_EQ(r.density, Cell::Fixed("-")) << at;
            }
        }
    }
    // Every field of both windows and the 1990 ice row: 580 (tetrahydrate)
    // to 16845 temperatures each, and 4038 densities. Fewer than half the
    // fewest means the fields stopped giving temperatures that the checks
    // can hold.
    EXPECT_EQ(held.size(), 11u);
    for (const auto& [field, count] : held) EXPECT_GE(count, 290) << field;
    EXPECT_GE(densities, 2000);
}

// The other side of the turns: the brine a field's own fit gives at a
// reading on the stretch of the solid's branch that runs down from its
// ceiling, put into the field, shows a temperature, the reading itself (to
// the searches' tolerance) or another root on the branch; every 0.37 K from
// 150 K, at salt ratios every 0.0617 off the round values. (Past a second
// turn a fit can run the solid's way again, as the 2011 antarcticite does
// below about -45 degC at NaCl shares of a half and more: a search may end
// there, but need not.)
TEST(Sweep, EveryFieldGivesBackAReadingOnItsBranch) {
    struct Field {
        const char* window;
        std::int64_t phase;
        Liquidus fit;
        std::function<Cell(double wNaCl, double wOther)> shown;
    };
    std::vector<Field> fields;
    for (const std::int64_t phase : {1, 2, 3, 4}) {
        fields.push_back({"TempH2ONaClKCl", phase,
                          [phase](double T, double x) {
                              return phase == 1 ? Globals::Mass_Hall87(T, x) : Globals::Mass_Didodiv88(phase, T, x);
                          },
                          [phase](double a, double b) { return engine::ternary::NaClKClDissolution(phase, a, b); }});
    }
    for (const std::int64_t phase : {1, 2, 3, 5, 6, 7}) {
        fields.push_back({"TempH2ONaClCaCl2", phase,
                          [phase](double T, double y) { return Globals::Mass_Zadide2011(phase, T, y); },
                          [phase](double a, double b) { return engine::ternary::NaClCaCl2Dissolution(phase, a, b).zadide; }});
    }
    fields.push_back({"TempH2ONaClCaCl2 Razud", 1, [](double T, double y) { return Globals::Mass_Razud90(T, y); },
                      [](double a, double b) { return *engine::ternary::NaClCaCl2Dissolution(1, a, b).razud; }});
    for (const Field& field : fields) {
        const double ceiling = *labelled::CeilingOf(field.phase) + kIcePoint;
        int shown = 0;
        std::vector<double> ratios{0.0, 1.0};
        for (double ratio = 0.0013; ratio < 1; ratio += 0.0617) ratios.push_back(ratio);
        for (const double ratio : ratios) {
            // The binary edges, where the one-salt windows read the same fits,
            // hold the field's solid only beside its own salt.
            const bool naclSolid = field.phase == 2 || field.phase == 3;
            if (field.phase != 1 && ratio == (naclSolid ? 0.0 : 1.0)) continue;
            const auto fit = [&](double T) { return field.fit(T, ratio); };
            const std::optional<branch::Stretch> stretch = branch::TheStretch(field.phase, fit, ceiling);
            if (!stretch) continue;
            for (double T = std::max(150.011, stretch->bottom + 0.3); T < stretch->top - 0.3; T += 0.37) {
                const double W = fit(T);
                // Brines that leave water, of the field's salt, off round-off.
                if (!(W > 0.01 && W < 99.99) || branch::RunsAsItsLiquidus(field.phase, fit, T) != true) continue;
                const Cell t = field.shown(ratio * W, (1 - ratio) * W);
                std::ostringstream at;
                at << field.window << ", field " << field.phase << ", ratio " << ratio << ", " << T - kIcePoint
                   << " degC, " << W << " %";
                EXPECT_EQ(t.kind, Cell::Kind::Celsius) << at.str() << ": " << testing::PrintToString(t);
                if (t.kind != Cell::Kind::Celsius) continue;
                ++shown;
                if (std::abs(t.value + kIcePoint - T) > 1e-6) {
                    // Another root: on the branch too, and the same brine.
                    EXPECT_EQ(branch::RunsAsItsLiquidus(field.phase, fit, t.value + kIcePoint), std::optional(true))
                        << at.str() << ": shows " << t.value;
                    EXPECT_NEAR(fit(t.value + kIcePoint), W, 1e-6 * W) << at.str();
                }
            }
        }
        EXPECT_GT(shown, 0) << field.window << " " << field.phase;
    }
}

// Brines richer in NaCl than hydrohalite's liquidus reaches below its
// ceiling: the 2011 fit answered from below its turn near -92 degC
// (-142.45, -147.4, -135.48, -123.1 and -114.83 degC); and brines of 95 %
// salts and more, where halite melted far above 801 degC, and antarcticite
// above its +31.40 degC.
TEST(Sweep, TheTemperaturesOfNoSolidAreErrors) {
    const std::pair<double, double> hydrohalite[] = {{26.5095, 0}, {30.01, 0}, {21.783, 5}, {15.2, 13}, {8.4, 25.3}};
    for (const auto& [nacl, cacl2] : hydrohalite) {
        EXPECT_TRUE(isError(engine::ternary::NaClCaCl2Dissolution(2, nacl, cacl2).zadide)) << nacl << " / " << cacl2;
    }
    EXPECT_TRUE(isError(engine::ternary::NaClKClDissolution(3, 13.703, 86.223)));
    EXPECT_TRUE(isError(engine::ternary::NaClKClDissolution(3, 27.023, 68.093)));
    const std::pair<double, double> antarcticite[] = {{5.933, 54.033}, {39.973, 0.013}, {2, 70}};
    for (const auto& [nacl, cacl2] : antarcticite) {
        EXPECT_TRUE(isError(engine::ternary::NaClCaCl2Dissolution(5, nacl, cacl2).zadide)) << nacl << " / " << cacl2;
    }
    // Beside them, on the branch and below the ceilings, numbers.
    EXPECT_EQ(engine::ternary::NaClCaCl2Dissolution(2, 20, 5).zadide.kind, Cell::Kind::Celsius);
    EXPECT_EQ(engine::ternary::NaClCaCl2Dissolution(5, 0, 50.5).zadide.kind, Cell::Kind::Celsius);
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

// The other side of the ceilings, on the binary edges where a one-salt
// salinity window's row holds the same fit as a field: the brine that fit
// gives for a hydrate's reading (the salinity window itself shows none
// above the ceiling) gives back the reading in the field up to the
// labelled ceiling (within round-off, 1e-9 K; measured at most 2.7e-10 K)
// and "error" above it, from 3 K below the ceiling to 3 K above in steps off
// the round values, the ceiling itself included.
TEST(Sweep, EveryHydrateFieldStopsAtItsCeiling) {
    const auto brine = [](double w) { return std::isfinite(w) && w > 0 && w < 100 ? std::optional(w) : std::nullopt; };
    struct Field {
        const char* name;
        std::int64_t phase;
        std::function<std::optional<double>(double T)> salinity;  // mass % of the salt of the edge
        std::function<Cell(double w)> temperature;                // the field at that brine
    };
    const Field fields[] = {
        {"TempH2ONaClKCl hydrohalite, KCl 0", 2,
         [=](double T) { return brine(Globals::Mass_Didodiv88(2, T, 1.0)); },
         [](double w) { return engine::ternary::NaClKClDissolution(2, w, 0); }},
        {"TempH2ONaClCaCl2 hydrohalite, CaCl2 0", 2,
         [=](double T) { return brine(Globals::Mass_Zadide2011(2, T, 1.0)); },
         [](double w) { return engine::ternary::NaClCaCl2Dissolution(2, w, 0).zadide; }},
        {"TempH2ONaClCaCl2 tetrahydrate, NaCl 0", 6,
         [=](double T) { return brine(Globals::Mass_Zadide2011(6, T, 0.0)); },
         [](double w) { return engine::ternary::NaClCaCl2Dissolution(6, 0, w).zadide; }},
        {"TempH2ONaClCaCl2 sinjarite, NaCl 0", 7,
         [=](double T) { return brine(Globals::Mass_Zadide2011(7, T, 0.0)); },
         [](double w) { return engine::ternary::NaClCaCl2Dissolution(7, 0, w).zadide; }},
        // Antarcticite melts whole, at its fit's +31.40 degC.
        {"TempH2ONaClCaCl2 antarcticite, NaCl 0", 5,
         [=](double T) { return brine(Globals::Mass_Zadide2011(5, T, 0.0)); },
         [](double w) { return engine::ternary::NaClCaCl2Dissolution(5, 0, w).zadide; }},
    };
    for (const Field& field : fields) {
        const double ceiling = *labelled::CeilingOf(field.phase);
        int above = 0;
        for (const double c : labelled::ReadingsAround(ceiling)) {
            const std::optional<double> w = field.salinity(c + kIcePoint);
            std::ostringstream at;
            at << field.name << ", " << c << " degC";
            SCOPED_TRACE(at.str());
            ASSERT_TRUE(w.has_value());
            const Cell t = field.temperature(*w);
            if (c <= ceiling) {
                ASSERT_EQ(t.kind, Cell::Kind::Celsius) << *w << " %: " << testing::PrintToString(t);
                EXPECT_NEAR(t.value, c, 1e-9) << *w << " %";
            } else {
                ++above;
                EXPECT_TRUE(isError(t)) << *w << " %: " << testing::PrintToString(t);
            }
        }
        EXPECT_GT(above, 0) << field.name;
    }
}

}  // namespace
