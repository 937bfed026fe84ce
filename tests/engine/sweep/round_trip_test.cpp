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

// Where an H2O-NaCl-CaCl2 surface turns over in temperature (the
// tetrahydrate's salinity first falls with temperature just above 27.8
// degC, the hydrohalite's near -50.6 degC), two temperatures share a brine
// and the temperature window gives the upper one. There the reading is the
// other root: the brine lies on the 2011 surface at the reading itself,
// and the surface turns between the two.
bool theOtherRoot(const Road& r, Phase solid, const Salts& w, double T, double back) {
    if (r.choice.kcl || solid == Ice) return false;
    const double W = w[0] + w[1], y = w[0] / W;
    const auto surface = [&](double t) { return Globals::Mass_Zadide2011(solid, t, y); };
    const bool onIt = std::abs(surface(T) - W) <= 1e-9 * W;
    const double h = 1e-3;
    const bool turns = (surface(T + h) - surface(T - h)) * (surface(back + h) - surface(back - h)) < 0;
    return onIt && turns;
}

// Whether the temperature window puts the dissolution of this solid in the
// brine at T (K), to the searches' tolerance or as the other root.
::testing::AssertionResult givesBack(const Road& r, Phase solid, const Salts& w, double T, double allowance) {
    const std::optional<double> back = r.dissolution(solid, w);
    if (!back) return ::testing::AssertionFailure() << "no temperature for " << w[0] << " / " << w[1];
    if (std::abs(*back - T) <= allowance || theOtherRoot(r, solid, w, T, *back)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "solid " << solid << " in " << w[0] << " / " << w[1] << " dissolves at "
                                         << *back << " K, " << *back - T << " K from the reading";
}

// Readings (degC) within the ranges their rows show.
bool withinRows(const Road& r, double cotecticC, double otherC) {
    return cotecticC >= r.cotectic.lo && cotecticC <= r.cotectic.hi && otherC >= r.other.lo && otherC <= r.other.hi;
}

bool withinLine(const Road& r, double Tc) { return Tc >= r.lineLo && Tc <= r.lineHi; }

// How far the H2O-NaCl-KCl cotectic fits and the liquidus fits of its
// solids part within the line's limits (K), from a cotectic reading (degC)
// on, measured by this test. H2O-NaCl-CaCl2's cotectics are where two
// surfaces meet: they give back their reading to the searches' tolerance.
struct Mismatch {
    const char* road;
    double from;  // degC
    double K;
};
constexpr Mismatch kCotecticMismatch[] = {
    {"H2O-NaCl-KCl ice + hydrohalite", -INFINITY, 0.044},
    {"H2O-NaCl-KCl ice + hydrohalite, hydrohalite to halite", -INFINITY, 0.044},
    // Sylvite's, 0.148 K at the eutectic, no more than 0.036 K near the end.
    {"H2O-NaCl-KCl ice + sylvite", -INFINITY, 0.15},
    {"H2O-NaCl-KCl ice + sylvite", -21.9, 0.09},
    {"H2O-NaCl-KCl ice + sylvite", -20.9, 0.063},
    {"H2O-NaCl-KCl ice + sylvite", -12.9, 0.036},
    {"H2O-NaCl-KCl hydrohalite + sylvite", -INFINITY, 0.012},
    // Past the peritectic, halite's: 3.99 K there, falling to 1.07 K from
    // 50 degC on and to 0.41 K above 200 degC, 0.86 K again at the top.
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", -INFINITY, 0.012},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", -2.3, 4.0},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 10, 3.65},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 20, 2.8},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 30, 2.0},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 40, 1.4},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 50, 1.1},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 150, 0.85},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 200, 0.42},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 410, 0.87},
};

// The last row that holds from below Tc decides.
double cotecticMismatch(const Road& r, double TcC) {
    double K = kLiquidusRoundTrip;
    for (const Mismatch& m : kCotecticMismatch) {
        if (r.name == m.road && TcC >= m.from) K = m.K;
    }
    return K;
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

// Where a last solid's step has a maximum of its own (degC) other than its
// row's label, both as the windows state them: the control takes the lower.
struct StepMaximum {
    const char* road;
    Phase solid;
    double label, maximum;
};
constexpr StepMaximum kStepMaxima[] = {
    // The 2011 ice surface gives no salt just below 0 degC in a NaCl-rich
    // brine (from -0.197 degC up at pure NaCl): the step's reach, not a
    // maximum it states.
    {"H2O-NaCl-CaCl2 code 1", Ice, 0, -0.2},
    {"H2O-NaCl-CaCl2 code 1", Hydrohalite, 0.15, 0.1},
    {"H2O-NaCl-CaCl2 code 6", Hydrohalite, -19.0, -20.0},
    {"H2O-NaCl-CaCl2 code 7", Halite, 801, 800.1},
    // On the NaCl-KCl solid solutions, past the peritectic.
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", Halite, 800, 800.08},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", Sylvite, 770, 772.33},
};

// The row's label (degC) of the solid on this road.
double labelOf(const Road& r, Phase solid) { return solid == r.cotectic.solid ? r.cotectic.hi : r.other.hi; }

// Where the last solid dissolves in a liquid of the composition its line
// runs to (K), by the equation the temperature window takes for it: that
// window shows no temperature for a solid without water, the end of the
// lines toward a salt or a solid solution, so its equation is asked here.
std::optional<double> meltsAtLineEnd(const Road& r, Phase last, const Salts& end) {
    const double T = r.choice.kcl ? Globals::FPD_Didodiv88(last, end[0], end[1])
                                  : Globals::FPD_Zadide2011(last, end[0], end[1]);
    return std::isfinite(T) && T > 0 ? std::optional(T) : std::nullopt;
}

// The highest reading (degC) at which the last solid can dissolve after a
// cotectic at TcC: its row's label, or its step's maximum where that is
// lower; and no higher than where it dissolves in a liquid of the
// composition its line runs to (the liquidus along the line cannot rise
// above that). Sinjarite dissolves strictly below it in code 5.
double topOf(const Road& r, Phase last, double TcC) {
    double top = labelOf(r, last);
    for (const StepMaximum& m : kStepMaxima) {
        if (r.name == m.road && last == m.solid) {
            EXPECT_EQ(m.label, top) << r.name << ": the label as the row shows it";
            top = std::min(top, m.maximum);
        }
    }
    if (last == Ice) return top;
    const std::optional<Salts> end = lineEndOf(r, last, TcC);
    if (!end) return -INFINITY;
    if (const std::optional<double> atEnd = meltsAtLineEnd(r, last, *end)) top = std::min(top, *atEnd - kKelvin);
    if (!r.choice.kcl && r.choice.code == 5 && last == Sinjarite) top -= 1e-9;
    return top;
}

// Just below a peritectic the cotectic and the liquidus of the solid that
// forms there can miss each other: the solid dissolves in the cotectic
// liquid below the cotectic reading by its own fit, and a reading of it
// just above the peritectic meets no liquid along its line. Measured by this
// test: after a cotectic reading within (from, to) degC, the last solid read
// below upTo degC. H2O-NaCl-KCl: halite's fit dissolves it in the
// hydrohalite + sylvite liquid near -2.6 degC; H2O-NaCl-CaCl2 code 10:
// sinjarite after halite + tetrahydrate.
struct NoLiquidus {
    const char* road;
    Phase last;
    double from, to, upTo;
};
constexpr NoLiquidus kNoLiquidus[] = {
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", Halite, -2.46, -2.3, -1.18},
    {"H2O-NaCl-CaCl2 code 10", Sinjarite, 43.685, 43.7, 43.89},
};

bool meetsNoLiquidus(const Road& r, double TcC, double otherC) {
    for (const NoLiquidus& w : kNoLiquidus) {
        if (r.name == w.road && r.other.solid == w.last && TcC > w.from && TcC < w.to && otherC < w.upTo) return true;
    }
    return false;
}

// Whether the readings lie within what the equations answer for, inside
// the labelled limits.
bool answers(const Road& r, double cotecticC, double otherC) {
    const double Tc = cotecticOf(r, cotecticC, otherC);
    if (meetsNoLiquidus(r, Tc, otherC)) return false;
    if (cotecticC + kKelvin == otherC + kKelvin) {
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
    // Equal as the calculation reads them, in kelvin.
    if (a + kKelvin == b + kKelvin) return {r.otherFormsAfter ? std::optional<Phase>(r.other.solid) : std::nullopt, a};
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
                const Seen s = r.run(pair(r, a, b));
                const std::optional<Salts> final = s.finalMass();
                if (!final) continue;
                ++brines;
                ASSERT_TRUE(s.cotectic) << describe(r, a, b);
                const Last last = lastOf(r, a, b);
                const double Tf = last.T + kKelvin;
                if (!last.solid) {
                    // Both gone at once: the liquid that held both.
                    EXPECT_TRUE(same(*final, *s.cotectic)) << "both gone at once: " << describe(r, a, b);
                    continue;
                }
                if (same(*final, *s.cotectic)) {
                    const std::optional<double> melts = r.dissolution(*last.solid, *s.cotectic);
                    ASSERT_TRUE(melts) << describe(r, a, b);
                    EXPECT_LE(Tf, *melts + kLiquidusRoundTrip)
                        << "the cotectic liquid above its last solid's dissolution: " << describe(r, a, b);
                    continue;
                }
                // The final liquid lies on the line from the cotectic
                // liquid toward the solid left at Tc; ice leaves the ratio.
                const double TcC = cotecticOf(r, a, b);
                const Salts& F = *final;
                const Salts& C = *s.cotectic;
                if (*last.solid == Ice) {
                    EXPECT_NEAR(F[0] * C[1], F[1] * C[0], 1e-9 * (F[0] + F[1]) * (C[0] + C[1]))
                        << "ice changed the salt ratio: " << describe(r, a, b);
                } else if (const std::optional<Salts> S = lineEndOf(r, *last.solid, TcC)) {
                    const double cross = (F[0] - C[0]) * ((*S)[1] - C[1]) - (F[1] - C[1]) * ((*S)[0] - C[0]);
                    const double scale = std::hypot(F[0] - C[0], F[1] - C[1]) * std::hypot((*S)[0] - C[0], (*S)[1] - C[1]);
                    EXPECT_LE(std::abs(cross), 1e-6 * scale) << "off the line toward the solid: " << describe(r, a, b);
                }
                EXPECT_TRUE(givesBack(r, *last.solid, F, Tf, kLiquidusRoundTrip)) << describe(r, a, b);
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
        std::size_t cotectics = 0;
        for (const double Tc : readings(r)) {
            const double b = std::max({Tc, floorOf(r, r.other.solid), r.other.lo});
            if (!withinRows(r, Tc, b) || !withinLine(r, Tc)) continue;
            if (againstTheRules(r, Tc, b)) continue;
            const Seen s = r.run(pair(r, Tc, b));
            if (!s.cotectic) continue;
            ++cotectics;
            for (const Phase solid : r.pairAt(Tc)) {
                EXPECT_TRUE(givesBack(r, solid, *s.cotectic, Tc + kKelvin, cotecticMismatch(r, Tc)))
                    << "the cotectic: " << describe(r, Tc, b);
            }
        }
        EXPECT_GT(cotectics, 0u);
    }
}

// Where an ice + salt line's labelled end (degC) lies above the point where
// its two surfaces meet at the pure salt: the 2011 ice and hydrohalite
// surfaces meet at -21.188 degC, the label says -21.18. The control takes
// the surfaces' meeting.
struct LineTop {
    const char* road;
    double label, surfacesMeet;
};
constexpr LineTop kLineTops[] = {
    {"H2O-NaCl-CaCl2 code 1", -21.18, -21.188},
    {"H2O-NaCl-CaCl2 code 2", -21.18, -21.188},
};

bool withinTheLinesReach(const Road& r, double Tc) {
    double top = r.lineHi;
    for (const LineTop& t : kLineTops) {
        if (r.name == t.road) {
            EXPECT_EQ(t.label, r.lineHi) << r.name << ": the label as the line shows it";
            top = std::min(top, t.surfacesMeet);
        }
    }
    return Tc >= r.lineLo && Tc <= top;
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
                if (!withinRows(r, a, b) || !withinTheLinesReach(r, cotecticOf(r, a, b))) continue;
                if (againstTheRules(r, a, b) || !answers(r, a, b)) continue;
                ++controls;
                const Seen s = r.run(pair(r, a, b));
                EXPECT_FALSE(s.error()) << describe(r, a, b);
                EXPECT_TRUE(s.finalMass().has_value()) << describe(r, a, b);
            }
        }
        EXPECT_GT(controls, 0u);
    }
}

}  // namespace
