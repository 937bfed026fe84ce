// The fits read both ways at the ends of their stretches: each solid's
// ceiling, read exactly and just above it; and the cases each of the
// engine's fallbacks is there for, where the library's own root or search
// would give a wrong or no answer: a root past a turn that the walk's 2 K
// strides step over, a root a hair outside the stride it was looked for in,
// and readings and contents within round-off of a Davezarodev curve's turn.
// Expected values come from the fits themselves and, for the stretches,
// from tests/engine/stretch_oracle.h.

#include "engine/liquidus.h"
#include "engine/stretch_oracle.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

namespace {

using engine::Fit;

constexpr double kIcePoint = 273.15;

// Every limit of a solid compares to round-off, 1e-9 K: a reading within it
// above a ceiling is at the ceiling, one beyond it above.
constexpr double kWithinRoundOff = 0.5e-9;
constexpr double kJustAbove = 2e-9;

// The lowest reading the stretches are walked to (K).
constexpr double kFloor = 1.0;

using Curve = std::function<double(double)>;

// A window's row that reads a fit, at the ceiling of its solid as a typed
// reading sums it (degrees Celsius + 273.15).
struct CeilingRow {
    const char* what;
    Fit fit;
    std::int64_t phase;
    double ratio;  // the NaCl share of the salts
    double ceiling;
    Curve W;  // the fit's salinity (mass %) at T (K), from the library
};

const CeilingRow kCeilingRows[] = {
    {"SalH2ONaCl ice, 1988", Fit::Hall87, 1, 1.0, kIcePoint, [](double T) { return Globals::Mass_Hall87(T, 1.0); }},
    {"SalH2ONaCl ice, 1990", Fit::Razud90, 1, 1.0, kIcePoint, [](double T) { return Globals::Mass_Razud90(T, 1.0); }},
    {"SalH2ONaCl ice, 1993", Fit::Zuvovo93, 1, 1.0, kIcePoint, [](double T) { return Globals::Mass_Zuvovo93(T); }},
    {"SalH2ONaCl ice, 2011", Fit::Zadide2011, 1, 1.0, kIcePoint,
     [](double T) { return Globals::Mass_Zadide2011(1, T, 1.0); }},
    {"SalH2ONaCl ice, 1978", Fit::Potter78, 1, 1.0, kIcePoint, [](double T) { return Globals::Mass_Potter78(T); }},
    {"SalH2OKCl ice", Fit::Hall87, 1, 0.0, kIcePoint, [](double T) { return Globals::Mass_Hall87(T, 0.0); }},
    {"SalH2OCaCl2 ice, 1990", Fit::Razud90, 1, 0.0, kIcePoint, [](double T) { return Globals::Mass_Razud90(T, 0.0); }},
    // 0.46685 % at the ice point: a brine, on both sides of the ceiling.
    {"SalH2OCaCl2 ice, 2011", Fit::Zadide2011, 1, 0.0, kIcePoint,
     [](double T) { return Globals::Mass_Zadide2011(1, T, 0.0); }},
    {"hydrohalite, 1988", Fit::Didodiv88, 2, 1.0, kIcePoint + 0.15,
     [](double T) { return Globals::Mass_Didodiv88(2, T, 1.0); }},
    {"hydrohalite, 2011", Fit::Zadide2011, 2, 1.0, kIcePoint + 0.15,
     [](double T) { return Globals::Mass_Zadide2011(2, T, 1.0); }},
    {"halite, 1988", Fit::Didodiv88, 3, 1.0, kIcePoint + 801, [](double T) { return Globals::Mass_Didodiv88(3, T, 1.0); }},
    {"halite, 2011", Fit::Zadide2011, 3, 1.0, kIcePoint + 801,
     [](double T) { return Globals::Mass_Zadide2011(3, T, 1.0); }},
    {"sylvite", Fit::Didodiv88, 4, 0.0, kIcePoint + 772.33, [](double T) { return Globals::Mass_Didodiv88(4, T, 0.0); }},
    // The 2011 fit at CaCl2.6H2O, +31.40017955994691 degC.
    {"antarcticite", Fit::Zadide2011, 5, 0.0, 304.55017955994691,
     [](double T) { return Globals::Mass_Zadide2011(5, T, 0.0); }},
    {"tetrahydrate", Fit::Zadide2011, 6, 0.0, kIcePoint + 45.1,
     [](double T) { return Globals::Mass_Zadide2011(6, T, 0.0); }},
    {"sinjarite", Fit::Zadide2011, 7, 0.0, kIcePoint + 175.5, [](double T) { return Globals::Mass_Zadide2011(7, T, 0.0); }},
};

bool brine(double w) { return w > 0 && w < 100; }

// An answer as a number to compare: none is not a number, which matches
// nothing, so that one row's failure leaves the rest of its table checked.
double number(std::optional<double> v) { return v.value_or(std::nan("")); }

// A reading exactly at a solid's ceiling, or within round-off above it,
// lies on its branch and gives the fit's salinity there; one beyond
// round-off above gives none. Where the fit gives a brine at the ceiling,
// that brine dissolves at the ceiling (the library's root, within its
// tolerance: measured at most 2.7e-10 K), and the brine of a reading beyond
// round-off above it dissolves nowhere.
TEST(Liquidus, EachSolidsCeilingIsTheTopOfItsBranch) {
    for (const CeilingRow& row : kCeilingRows) {
        SCOPED_TRACE(row.what);
        const double above = row.ceiling + kJustAbove;
        EXPECT_TRUE(engine::OnItsBranch(row.fit, row.phase, row.ceiling, row.ratio));
        EXPECT_TRUE(support::Near(number(engine::BranchSalinity(row.fit, row.phase, row.ceiling, row.ratio)),
                                  row.W(row.ceiling)));
        const double within = row.ceiling + kWithinRoundOff;
        EXPECT_TRUE(support::Near(number(engine::BranchSalinity(row.fit, row.phase, within, row.ratio)), row.W(within)));
        EXPECT_FALSE(engine::OnItsBranch(row.fit, row.phase, above, row.ratio));
        EXPECT_FALSE(engine::BranchSalinity(row.fit, row.phase, above, row.ratio).has_value());

        const double atCeiling = row.W(row.ceiling), beyond = row.W(above);
        if (!brine(atCeiling) || !brine(beyond)) continue;
        const double x = row.ratio;
        EXPECT_NEAR(number(engine::FitTemperature(row.fit, row.phase, x * atCeiling, atCeiling - x * atCeiling)),
                    row.ceiling, 1e-9);
        EXPECT_FALSE(engine::FitTemperature(row.fit, row.phase, x * beyond, beyond - x * beyond).has_value());
    }
}

// The Davezarodev curves of the content run from the ceiling of their
// solid: ice's from 0 degC, tetrahydrate's three from +45.1 degC.
TEST(Liquidus, EachDavezarodevCurveOfTheContentTopsAtItsSolidsCeiling) {
    const struct {
        std::int64_t curve;
        double ceiling;
    } curves[] = {{1, kIcePoint}, {6, kIcePoint + 45.1}, {61, kIcePoint + 45.1}, {62, kIcePoint + 45.1}};
    for (const auto& c : curves) {
        SCOPED_TRACE(c.curve);
        const double above = c.ceiling + kJustAbove;
        EXPECT_TRUE(support::Near(number(engine::DavezarodevSalinity(c.curve, c.ceiling)),
                                  Globals::Mass_Davezarodev(c.curve, c.ceiling)));
        EXPECT_TRUE(engine::DavezarodevSalinity(c.curve, c.ceiling + kWithinRoundOff).has_value());
        EXPECT_FALSE(engine::DavezarodevSalinity(c.curve, above).has_value());
        EXPECT_NEAR(number(engine::DavezarodevTemperature(c.curve, Globals::Mass_Davezarodev(c.curve, c.ceiling))),
                    c.ceiling - kIcePoint, 1e-9);
        EXPECT_FALSE(engine::DavezarodevTemperature(c.curve, Globals::Mass_Davezarodev(c.curve, above)).has_value());
    }
}

// A fit and its stretch, walked from the fit itself.
struct Branch {
    Curve W;
    stretch::Stretch s;
    Branch(std::int64_t phase, Curve fit, double ceiling)
        : W(std::move(fit)), s(stretch::StretchFrom(W, stretch::FitWay(phase), ceiling, kFloor)) {}
};

// Where the library's root lies on the stretch, the windows show it to the
// last bit, also where it lies a hair outside the 2 K stride from the
// ceiling in which the walk found the brine: the brine the fit gives at a
// reading where two strides meet, whose root the library finds up to
// 1e-9 K beside the reading.
TEST(Liquidus, TheLibrarysRootOnTheStretchIsShownToTheLastBit) {
    const struct {
        const char* what;
        Fit fit;
        std::int64_t phase;
        double ratio;
        double ceiling, reading;  // K
        Curve W;
        std::function<double(double w)> root;  // the library's
    } cases[] = {
        {"TempH2ONaCl ice, 1988, -18 degC", Fit::Hall87, 1, 1.0, kIcePoint, kIcePoint - 18,
         [](double T) { return Globals::Mass_Hall87(T, 1.0); }, [](double w) { return Globals::FPD_Hall87(w, 0.0); }},
        {"TempH2ONaCl ice, 1990, -2 degC", Fit::Razud90, 1, 1.0, kIcePoint, kIcePoint - 2,
         [](double T) { return Globals::Mass_Razud90(T, 1.0); }, [](double w) { return Globals::FPD_Razud90(w, 0.0); }},
        {"TempH2ONaCl ice, 1993, -60 degC", Fit::Zuvovo93, 1, 1.0, kIcePoint, kIcePoint - 60,
         [](double T) { return Globals::Mass_Zuvovo93(T); }, [](double w) { return Globals::FPD_Zuvovo93(w); }},
        {"TempH2ONaCl hydrohalite, 1988, -1.85 degC", Fit::Didodiv88, 2, 1.0, kIcePoint + 0.15, kIcePoint - 1.85,
         [](double T) { return Globals::Mass_Didodiv88(2, T, 1.0); },
         [](double w) { return Globals::FPD_Didodiv88(2, w, 0.0); }},
        {"TempH2ONaCl halite, 1988, 799 degC", Fit::Didodiv88, 3, 1.0, kIcePoint + 801, kIcePoint + 799,
         [](double T) { return Globals::Mass_Didodiv88(3, T, 1.0); },
         [](double w) { return Globals::FPD_Didodiv88(3, w, 0.0); }},
        {"TempH2ONaCl halite, 2011, 799 degC", Fit::Zadide2011, 3, 1.0, kIcePoint + 801, kIcePoint + 799,
         [](double T) { return Globals::Mass_Zadide2011(3, T, 1.0); },
         [](double w) { return Globals::FPD_Zadide2011(3, w, 0.0); }},
        {"TempH2OKCl sylvite, 770.33 degC", Fit::Didodiv88, 4, 0.0, kIcePoint + 772.33, kIcePoint + 770.33,
         [](double T) { return Globals::Mass_Didodiv88(4, T, 0.0); },
         [](double w) { return Globals::FPD_Didodiv88(4, 0.0, w); }},
        {"TempH2OCaCl2 tetrahydrate, 43.1 degC", Fit::Zadide2011, 6, 0.0, kIcePoint + 45.1, kIcePoint + 43.1,
         [](double T) { return Globals::Mass_Zadide2011(6, T, 0.0); },
         [](double w) { return Globals::FPD_Zadide2011(6, 0.0, w); }},
        {"TempH2OCaCl2 sinjarite, 173.5 degC", Fit::Zadide2011, 7, 0.0, kIcePoint + 175.5, kIcePoint + 173.5,
         [](double T) { return Globals::Mass_Zadide2011(7, T, 0.0); },
         [](double w) { return Globals::FPD_Zadide2011(7, 0.0, w); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Branch b(c.phase, c.W, c.ceiling);
        const double w = c.W(c.reading), root = c.root(w);
        ASSERT_NEAR(root, c.reading, 1e-8);
        ASSERT_TRUE(root >= b.s.bottom && root <= b.s.top);
        EXPECT_EQ(number(engine::FitTemperature(c.fit, c.phase, c.ratio * w, w - c.ratio * w)), root);
    }
}

// The 2011 antarcticite surface at NaCl shares of 0.67 to 0.97 turns a few
// kelvin above the ice point, inside a 2 K stride from the ceiling that
// still rises from end to end. A brine a hair richer than the fit gives at
// that stride's lower end has its library root just past the turn; the
// window shows the root on the stretch, about 1.8 K higher.
TEST(Liquidus, ARootPastATurnInsideAStrideGivesWayToTheStretchsOwn) {
    constexpr double kCeiling = 304.55017955994691;  // antarcticite's, the 2011 fit at CaCl2.6H2O
    const struct {
        double ratio;
        double below;  // K below the ceiling, past the turn
    } cases[] = {{0.6704, 26}, {0.7495, 24}, {0.8399, 22}, {0.9642, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const double x = c.ratio;
        const Branch b(5, [x](double T) { return Globals::Mass_Zadide2011(5, T, x); }, kCeiling);
        const double w = b.W(kCeiling - c.below) + 1e-6;
        // The library's own root lies past the turn.
        ASSERT_LT(Globals::FPD_Zadide2011(5, x * w, w - x * w), b.s.bottom);
        ASSERT_TRUE(stretch::Reaches(b.W, b.s, w));
        // Both narrow to round-off of the root: measured within 1.2e-10 K.
        EXPECT_NEAR(number(engine::FitTemperature(Fit::Zadide2011, 5, x * w, w - x * w)),
                    stretch::OnTheStretch(b.W, b.s, w), 1e-8);
    }
}

// The Davezarodev curves are flat at their turns, and the library's search
// there can give up or miss: a reading just above the lowest temperature of
// sinjarite's curve of the temperature, or a content exactly at the lowest
// of tetrahydrate's curves of the content, still lies on the stretch and
// gives its brine, or its temperature.
TEST(Liquidus, TheDavezarodevCurvesAnswerRightAtTheirTurns) {
    // Sinjarite, CaCl2.2H2O, mass % CaCl2 from the molar masses.
    const double sinjarite = 100 * 111.0234 / (111.0234 + 2 * 18.01528);
    const auto t = [](double W) { return Globals::FPD_Davezarodev(7, W); };
    const auto none = [](double) { return false; };
    const stretch::Stretch s = stretch::StretchFrom(t, {true, none, none}, sinjarite, 0.0);
    ASSERT_FALSE(s.empty);
    const double lowest = t(s.bottom) + kIcePoint;
    for (int k = 1; k <= 300; ++k) {
        const double T = lowest + k * 1e-12;
        EXPECT_NEAR(t(number(engine::DavezarodevSalinity(7, T))) + kIcePoint, T, 1e-9)
            << "sinjarite, " << k << "e-12 K above its curve's lowest temperature";
    }
    for (const std::int64_t curve : {6, 61, 62}) {
        SCOPED_TRACE(curve);
        const auto W = [curve](double T) { return Globals::Mass_Davezarodev(curve, T); };
        const stretch::Stretch c = stretch::StretchFrom(W, stretch::FitWay(6), kIcePoint + 45.1, kFloor);
        ASSERT_EQ(c.end, stretch::Stretch::End::Turn);
        // From the lowest content on, ulp by ulp.
        double w = W(c.bottom);
        for (int k = 0; k <= 20; ++k, w = std::nextafter(w, 100.0)) {
            // Flat: a content within ulps of the turn's dissolves within
            // 2e-5 K of it (measured 6.4e-6 K).
            EXPECT_NEAR(number(engine::DavezarodevTemperature(curve, w)) + kIcePoint, c.bottom, 2e-5) << w << " %";
        }
    }
}

}  // namespace
