// The two ternary salinity calculations checked against the other
// direction: every brine a salinity window shows, put into the dissolution
// equation of its solid as the temperature window computes it, gives back
// the reading; and where every reading lies within the limits its rows show
// and in its road's order, a number appears. The limits are the windows'
// own texts (ternary_roads.h), not taken from the engine.

#include "ternary_roads.h"

#include "equations/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ternary_roads;

bool same(const Salts& a, const Salts& b) { return std::abs(a[0] - b[0]) <= 1e-9 && std::abs(a[1] - b[1]) <= 1e-9; }

// A final brine on its solid's liquidus gives back the reading to the
// searches' tolerance.
constexpr double kLiquidusRoundTrip = 1e-6;  // K

// Where a fit does not give back its own reading (K), found by this test.
double allowance(Phase last, double readingC) {
    // Just above its peritectic the tetrahydrate fit's salinity first falls
    // with temperature: two readings share a brine, and the temperature
    // window gives the upper one (up to 28.62 degC for 27.8 degC).
    if (last == Tetrahydrate && readingC < 29.0) return 1.5;
    return kLiquidusRoundTrip;
}

// Readings (degC) within the ranges their rows show.
bool withinRows(const Road& r, double cotecticC, double otherC) {
    return cotecticC >= r.cotectic.lo && cotecticC <= r.cotectic.hi && otherC >= r.other.lo && otherC <= r.other.hi;
}

// The cotectic reading of readings that keep the road's rules.
double cotecticOf(const Road& r, double cotecticC, double otherC) {
    return r.otherFormsAfter ? cotecticC : std::min(cotecticC, otherC);
}

bool withinLine(const Road& r, double Tc) { return Tc >= r.lineLo && Tc <= r.lineHi; }

// How far the cotectic fits and the liquidus fits of its solids part within
// the line's limits (K), measured by this test.
struct Mismatch {
    const char* road;
    double K;
};
constexpr Mismatch kCotecticMismatch[] = {
    // H2O-NaCl-KCl: the cotectics and the liquidus surfaces are separate fits.
    {"H2O-NaCl-KCl ice + hydrohalite", 0.03},
    {"H2O-NaCl-KCl ice + hydrohalite, hydrohalite to halite", 0.03},
    {"H2O-NaCl-KCl ice + sylvite", 0.1},
    {"H2O-NaCl-KCl hydrohalite + sylvite", 0.015},
    // Halite's, up to 3.99 K near the peritectic.
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 4.0},
    // H2O-NaCl-CaCl2's cotectics are where two surfaces meet, but near the
    // eutectic the hydrohalite surface's salinity has a minimum in
    // temperature (about -50.6 degC): two readings share a brine and the
    // temperature window gives the upper, up to 0.65 K and 0.79 K above.
    {"H2O-NaCl-CaCl2 code 1", 0.65},
    {"H2O-NaCl-CaCl2 code 2", 0.65},
    {"H2O-NaCl-CaCl2 code 6", 0.79},
    {"H2O-NaCl-CaCl2 code 7", 0.79},
    {"H2O-NaCl-CaCl2 code 8", 0.79},
};

double cotecticMismatch(const Road& r) {
    for (const Mismatch& m : kCotecticMismatch) {
        if (r.name == m.road) return m.K;
    }
    return kLiquidusRoundTrip;
}

// The solid compositions the final lines run to (mass %, NaCl and the other
// salt).
constexpr Salts kHydrohaliteSolid{61.86961010499102, 0};       // NaCl.2H2O
constexpr Salts kAntarcticiteSolid{0, 50.668990924768856};     // CaCl2.6H2O
constexpr Salts kTetrahydrateSolid{0, 60.64051728677007};      // CaCl2.4H2O

constexpr Salts kHalite{100, 0};
constexpr Salts kSylvite{0, 100};

// The solid left at the cotectic temperature (degC) toward which the final
// liquid's line runs, where the last solid is a salt; none past the end of
// the solvus fit (762.959 K, 489.809 degC, short of the line's labelled
// 490 degC).
std::optional<Salts> lineEndOf(const Road& r, Phase last, double TcC) {
    if (r.choice.kcl) {
        const bool solidSolution = r.choice.change && r.choice.solids == engine::h2o_nacl_kcl::Solids::HydrohaliteSylvite &&
                                   TcC >= kHaliteWithKCl;
        if (solidSolution) {
            // The NaCl-KCl solid on the halite or the sylvite limb at Tc.
            if (TcC + kKelvin >= 762.959) return std::nullopt;
            const double x = Globals::MassRatioSolvus_Zuvovo89(last == Halite ? 3 : 4, TcC + kKelvin);
            return Salts{100 * x, 100 * (1 - x)};
        }
        return last == Sylvite ? kSylvite : kHydrohaliteSolid;  // halite forms from hydrohalite
    }
    switch (last) {
        case Halite: return r.choice.code == 2 ? kHydrohaliteSolid : kHalite;
        case Antarcticite:
        case Tetrahydrate: return kAntarcticiteSolid;  // tetrahydrate forms from it
        case Sinjarite: return kTetrahydrateSolid;
        default: return kHydrohaliteSolid;
    }
}

// The highest reading (degC) at which the last solid can dissolve after a
// cotectic at TcC: the step's own maximum, or where the solid dissolves in a
// liquid of the composition its line runs to, as the temperature window puts
// it (the liquidus along the line cannot rise above that).
double topOf(const Road& r, Phase last, double TcC) {
    if (last == Ice) return 0;
    const std::optional<Salts> end = lineEndOf(r, last, TcC);
    if (!end) return -INFINITY;
    const std::optional<double> meltsAtEnd = r.dissolution(last, *end);
    const double atEnd = meltsAtEnd ? *meltsAtEnd - kKelvin : -INFINITY;
    if (r.choice.kcl) {
        if (*end == kHydrohaliteSolid && last == Halite) return atEnd;
        if (*end == kHydrohaliteSolid) return 0.1;
        if (*end == kSylvite) return 770;
        return std::min(last == Halite ? 800.08 : 772.33, atEnd);  // the solid solutions
    }
    switch (last) {
        case Hydrohalite: return r.choice.code == 1 ? 0.1 : -20;
        case Halite: return r.choice.code == 2 ? atEnd : 800.1;
        case Sinjarite: return atEnd - (r.choice.code == 5 ? 1e-9 : 0);  // strictly below in code 5
        default: return atEnd;
    }
}

// Whether the readings lie within what the equations answer for, inside
// the labelled limits.
bool answers(const Road& r, double cotecticC, double otherC) {
    const double Tc = cotecticOf(r, cotecticC, otherC);
    if (cotecticC == otherC) {
        return cotecticC <= topOf(r, r.cotectic.solid, Tc) && otherC <= topOf(r, r.other.solid, Tc);
    }
    const bool otherLast = otherC > cotecticC;
    return (otherLast ? otherC : cotecticC) <= topOf(r, otherLast ? r.other.solid : r.cotectic.solid, Tc);
}

// Which solid dissolves last at which reading (degC), or none where both go
// at one reading and leave the cotectic liquid.
struct Last {
    std::optional<Phase> solid;
    double T;
};

Last lastOf(const Road& r, double a, double b) {
    if (a == b) return {r.otherFormsAfter ? std::optional<Phase>(r.other.solid) : std::nullopt, a};
    return b > a ? Last{r.other.solid, b} : Last{r.cotectic.solid, a};
}

// The final brine of every outcome that shows one stands on the liquidus of
// the solid that went last, at its reading; or, where it is the cotectic
// liquid, the reading does not lie above that solid's dissolution in it.
TEST(TernaryRoundTrip, EveryFinalBrineGivesBackItsReading) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        std::size_t brines = 0;
        for (const double a : readings(r)) {
            for (const double b : readings(r)) {
                // Beyond the rows the fits are extrapolated: they need not
                // invert each other there.
                if (!withinRows(r, a, b)) continue;
                const Shown s = r.run(pair(r, a, b));
                if (!s.final) continue;
                ++brines;
                ASSERT_TRUE(s.cotectic) << describe(r, a, b);
                const Last last = lastOf(r, a, b);
                const double Tf = last.T + kKelvin;
                if (!last.solid) {
                    // Both gone at once: the cotectic liquid, or a liquid on
                    // the liquidus of one of them at that reading.
                    const auto on = [&](Phase solid) {
                        const std::optional<double> back = r.dissolution(solid, *s.final);
                        return back && std::abs(*back - Tf) <= kLiquidusRoundTrip;
                    };
                    EXPECT_TRUE(same(*s.final, *s.cotectic) || on(r.cotectic.solid) || on(r.other.solid))
                        << "both gone at once: " << describe(r, a, b);
                    continue;
                }
                if (same(*s.final, *s.cotectic)) {
                    const std::optional<double> melts = r.dissolution(*last.solid, *s.cotectic);
                    ASSERT_TRUE(melts) << describe(r, a, b);
                    EXPECT_LE(Tf, *melts + kLiquidusRoundTrip)
                        << "the cotectic liquid above its last solid's dissolution: " << describe(r, a, b);
                    continue;
                }
                // The final liquid lies on the line from the cotectic
                // liquid toward the solid left at Tc; ice leaves the ratio.
                const double TcC = cotecticOf(r, a, b);
                const Salts& F = *s.final;
                const Salts& C = *s.cotectic;
                if (*last.solid == Ice) {
                    EXPECT_NEAR(F[0] * C[1], F[1] * C[0], 1e-9 * (F[0] + F[1]) * (C[0] + C[1]))
                        << "ice changed the salt ratio: " << describe(r, a, b);
                } else if (const std::optional<Salts> S = lineEndOf(r, *last.solid, TcC)) {
                    const double cross = (F[0] - C[0]) * ((*S)[1] - C[1]) - (F[1] - C[1]) * ((*S)[0] - C[0]);
                    const double scale = std::hypot(F[0] - C[0], F[1] - C[1]) * std::hypot((*S)[0] - C[0], (*S)[1] - C[1]);
                    EXPECT_LE(std::abs(cross), 1e-6 * scale) << "off the line toward the solid: " << describe(r, a, b);
                }
                const std::optional<double> back = r.dissolution(*last.solid, *s.final);
                ASSERT_TRUE(back) << "no temperature for the final brine: " << describe(r, a, b);
                EXPECT_NEAR(*back, Tf, allowance(*last.solid, last.T))
                    << "final " << (*s.final)[0] << " / " << (*s.final)[1] << ": " << describe(r, a, b);
            }
        }
        // A road that never shows a brine proves nothing.
        EXPECT_GT(brines, 0u);
    }
}

// The cotectic brine, within the line's labelled limits, gives back the
// cotectic reading through the equations of both its solids, to the fits'
// mismatch. The cotectic rests on its reading alone: the other reading is
// the lowest the road's rules allow above it.
TEST(TernaryRoundTrip, EveryCotecticBrineGivesBackItsReading) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        double worst = 0;
        std::string where;
        std::size_t cotectics = 0;
        for (const double Tc : readings(r)) {
            const double b = std::max({Tc, floorOf(r, r.other.solid), r.other.lo});
            if (!withinRows(r, Tc, b) || !withinLine(r, Tc)) continue;
            if (againstTheRules(r, Tc, b)) continue;
            const Shown s = r.run(pair(r, Tc, b));
            if (!s.cotectic) continue;
            ++cotectics;
            for (const Phase solid : r.pairAt(Tc)) {
                const std::optional<double> back = r.dissolution(solid, *s.cotectic);
                ASSERT_TRUE(back) << solid << " gives no temperature: " << describe(r, Tc, b);
                const double off = std::abs(*back - (Tc + kKelvin));
                if (off > worst) {
                    worst = off;
                    where = describe(r, Tc, b) + ", through " + std::to_string(solid);
                }
            }
        }
        EXPECT_GT(cotectics, 0u);
        EXPECT_LE(worst, cotecticMismatch(r)) << "the cotectic's worst round trip: " << where;
    }
}

// A control set for each road: wherever every reading lies within its row,
// the cotectic reading within its line and the readings keep the road's
// rules, a number appears.
TEST(TernaryRoundTrip, ReadingsWithinTheLimitsGiveANumber) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        std::size_t controls = 0;
        for (const double a : readings(r)) {
            for (const double b : readings(r)) {
                if (!withinRows(r, a, b) || !withinLine(r, cotecticOf(r, a, b))) continue;
                if (againstTheRules(r, a, b) || !answers(r, a, b)) continue;
                ++controls;
                const Shown s = r.run(pair(r, a, b));
                EXPECT_FALSE(s.error) << describe(r, a, b);
                EXPECT_TRUE(s.final.has_value()) << describe(r, a, b);
            }
        }
        EXPECT_GT(controls, 0u);
    }
}

}  // namespace
