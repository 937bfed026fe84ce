#pragma once
// The two ternary salinity calculations checked against the other
// direction, for one reading pair: the brine a salinity window shows, put
// into the dissolution equation of its solid as the temperature window
// computes it, gives back the reading; and where every reading lies within
// the limits its rows show and in its road's order, a number appears. The
// limits are the windows' own texts (ternary_roads.h), not taken from the
// engine. What depends on the road and the cotectic reading alone is worked
// out once per reading (AtTc), not once per pair.

#include "ternary_roads.h"

#include "equations/globals.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace ternary_roads {

inline bool same(const Salts& a, const Salts& b) {
    return std::abs(a[0] - b[0]) <= 1e-9 && std::abs(a[1] - b[1]) <= 1e-9;
}

// A final brine on its solid's liquidus gives back the reading to the
// searches' tolerance.
constexpr double kLiquidusRoundTrip = 1e-6;  // K

// Where an H2O-NaCl-CaCl2 surface turns over in temperature (the
// tetrahydrate's salinity first falls with temperature just above 27.8
// degC, the hydrohalite's near -50.6 degC), two temperatures share a brine
// and the temperature window gives the upper one. There the reading is the
// other root: the brine lies on the 2011 surface at the reading itself,
// and the surface turns between the two.
inline bool theOtherRoot(const Road& r, Phase solid, const Salts& w, double T, double back) {
    if (r.choice.kcl || solid == Ice) return false;
    const double W = w[0] + w[1], y = w[0] / W;
    const auto surface = [&](double t) { return Globals::Mass_Zadide2011(solid, t, y); };
    const bool onIt = std::abs(surface(T) - W) <= 1e-9 * W;
    const double h = 1e-3;
    const bool turns = (surface(T + h) - surface(T - h)) * (surface(back + h) - surface(back - h)) < 0;
    return onIt && turns;
}

// How far a dissolution may lie from its reading, back - T (K), signed:
// from lo to hi.
struct Band {
    double lo, hi;
};
constexpr Band kSearchTolerance{-kLiquidusRoundTrip, kLiquidusRoundTrip};

// Whether the temperature window puts the dissolution of this solid in the
// brine at T (K), within the band or as the other root.
inline ::testing::AssertionResult givesBack(const Road& r, Phase solid, const Salts& w, double T,
                                            Band band = kSearchTolerance) {
    const std::optional<double> back = r.dissolution(solid, w);
    if (!back) return ::testing::AssertionFailure() << "no temperature for " << w[0] << " / " << w[1];
    const double off = *back - T;
    if ((off >= band.lo && off <= band.hi) || theOtherRoot(r, solid, w, T, *back)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "solid " << solid << " in " << w[0] << " / " << w[1] << " dissolves at "
                                         << *back << " K, " << off << " K from the reading, outside " << band.lo
                                         << " to " << band.hi << " K";
}

// Readings (degC) within the ranges their rows show.
inline bool withinRows(const Road& r, double cotecticC, double otherC) {
    return cotecticC >= r.cotectic.lo && cotecticC <= r.cotectic.hi && otherC >= r.other.lo && otherC <= r.other.hi;
}

inline bool withinLine(const Road& r, double Tc) { return Tc >= r.lineLo && Tc <= r.lineHi; }

// The solid compositions the final lines run to (mass %, NaCl and the other
// salt).
constexpr Salts kHydrohaliteSolid{61.86961010499102, 0};    // NaCl.2H2O
constexpr Salts kAntarcticiteSolid{0, 50.668990924768856};  // CaCl2.6H2O
constexpr Salts kTetrahydrateSolid{0, 60.64051728677007};   // CaCl2.4H2O

constexpr Salts kHalite{100, 0};
constexpr Salts kSylvite{0, 100};
// Ice leaves no salt behind.
constexpr Salts kNoSalt{0, 0};

// The solid left at the cotectic temperature (degC) toward which the final
// liquid's line runs, where the last solid is a salt; none past the end of
// the solvus fit (762.959 K, 489.809 degC, short of the line's labelled
// 490 degC).
inline std::optional<Salts> lineEndOf(const Road& r, Phase last, double TcC) {
    if (r.choice.kcl) {
        const bool solidSolution = r.choice.change &&
                                   r.choice.solids == engine::h2o_nacl_kcl::Solids::HydrohaliteSylvite &&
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
inline double labelOf(const Road& r, Phase solid) { return solid == r.cotectic.solid ? r.cotectic.hi : r.other.hi; }

// Where the last solid dissolves in a liquid of the composition its line
// runs to (K), by the equation the temperature window takes for it: that
// window shows no temperature for a solid without water, the end of the
// lines toward a salt or a solid solution, so its equation is asked here.
inline std::optional<double> meltsAtLineEnd(const Road& r, Phase last, const Salts& end) {
    const double T = r.choice.kcl ? Globals::FPD_Didodiv88(last, end[0], end[1])
                                  : Globals::FPD_Zadide2011(last, end[0], end[1]);
    return std::isfinite(T) && T > 0 ? std::optional(T) : std::nullopt;
}

// The highest reading (degC) at which the last solid can dissolve after a
// cotectic at TcC: its row's label, or its step's maximum where that is
// lower; and no higher than where it dissolves in a liquid of the
// composition its line runs to (the liquidus along the line cannot rise
// above that). Sinjarite dissolves strictly below it in code 5.
inline double topOf(const Road& r, Phase last, double TcC) {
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

inline bool meetsNoLiquidus(const Road& r, double TcC, double otherC) {
    for (const NoLiquidus& w : kNoLiquidus) {
        if (r.name == w.road && r.other.solid == w.last && TcC > w.from && TcC < w.to && otherC < w.upTo) return true;
    }
    return false;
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

inline bool withinTheLinesReach(const Road& r, double Tc) {
    double top = r.lineHi;
    for (const LineTop& t : kLineTops) {
        if (r.name == t.road) {
            EXPECT_EQ(t.label, r.lineHi) << r.name << ": the label as the line shows it";
            top = std::min(top, t.surfacesMeet);
        }
    }
    return Tc >= r.lineLo && Tc <= top;
}

// What the checks of a pair take from its road at the cotectic reading
// alone, the road's two solids in the order cotectic, other.
struct AtTc {
    double celsius;
    std::array<double, 2> top;                    // topOf
    std::array<std::optional<Salts>, 2> lineEnd;  // lineEndOf
    std::array<Phase, 2> pair;                    // the solids of the cotectic there
    bool withinReach;                             // withinTheLinesReach
};

inline std::vector<AtTc> atEveryTc(const Road& r, const std::vector<double>& celsius) {
    std::vector<AtTc> at;
    at.reserve(celsius.size());
    for (const double c : celsius) {
        AtTc t{c, {}, {}, r.pairAt(c), withinTheLinesReach(r, c)};
        for (const int k : {0, 1}) {
            const Phase solid = k == 0 ? r.cotectic.solid : r.other.solid;
            t.top[std::size_t(k)] = topOf(r, solid, c);
            t.lineEnd[std::size_t(k)] = lineEndOf(r, solid, c);
        }
        at.push_back(t);
    }
    return at;
}

// The road's solid as its place in AtTc: 0 the cotectic reading's, 1 the
// other's.
inline std::size_t placeOf(const Road& r, Phase solid) { return solid == r.cotectic.solid ? 0 : 1; }

// Whether the readings lie within what the equations answer for, inside
// the labelled limits.
inline bool answers(const Road& r, double cotecticC, double otherC, const AtTc& tc) {
    if (meetsNoLiquidus(r, tc.celsius, otherC)) return false;
    if (cotecticC + kKelvin == otherC + kKelvin) return cotecticC <= tc.top[0] && otherC <= tc.top[1];
    const bool otherLast = otherC > cotecticC;
    return (otherLast ? otherC : cotecticC) <= tc.top[otherLast ? 1 : 0];
}

// Which solid dissolves last at which reading (degC), or none where both go
// at one reading and leave the cotectic liquid.
struct Last {
    std::optional<Phase> solid;
    double T;
};

inline Last lastOf(const Road& r, double a, double b) {
    // Equal as the calculation reads them, in kelvin.
    if (a + kKelvin == b + kKelvin) return {r.otherFormsAfter ? std::optional<Phase>(r.other.solid) : std::nullopt, a};
    return b > a ? Last{r.other.solid, b} : Last{r.cotectic.solid, a};
}

// The final brine of an outcome that shows one stands on the liquidus of
// the solid that went last, at its reading; or, where it is the cotectic
// liquid, the reading does not lie above that solid's dissolution in it.
inline ::testing::AssertionResult finalGivesBack(const Road& r, double a, double b, const Seen& s, const AtTc& tc) {
    const Salts F = *s.finalMass();
    if (!s.cotectic) return ::testing::AssertionFailure() << "a final brine without a cotectic";
    const Salts& C = *s.cotectic;
    const Last last = lastOf(r, a, b);
    const double Tf = last.T + kKelvin;
    if (!last.solid) {
        // Both gone at once: the liquid that held both.
        if (same(F, C)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "both gone at once, and not the cotectic liquid";
    }
    if (same(F, C)) {
        const std::optional<double> melts = r.dissolution(*last.solid, C);
        if (!melts) return ::testing::AssertionFailure() << "no temperature for the last solid in the cotectic liquid";
        if (Tf <= *melts + kLiquidusRoundTrip) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the cotectic liquid above its last solid's dissolution, at "
                                             << *melts << " K";
    }
    // The final liquid lies on the line from the cotectic liquid toward the
    // solid left at Tc; ice leaves the ratio.
    if (*last.solid == Ice) {
        if (std::abs(F[0] * C[1] - F[1] * C[0]) > 1e-9 * (F[0] + F[1]) * (C[0] + C[1])) {
            return ::testing::AssertionFailure() << "ice changed the salt ratio";
        }
    } else if (const std::optional<Salts>& S = tc.lineEnd[placeOf(r, *last.solid)]) {
        const double cross = (F[0] - C[0]) * ((*S)[1] - C[1]) - (F[1] - C[1]) * ((*S)[0] - C[0]);
        const double scale = std::hypot(F[0] - C[0], F[1] - C[1]) * std::hypot((*S)[0] - C[0], (*S)[1] - C[1]);
        if (std::abs(cross) > 1e-6 * scale) return ::testing::AssertionFailure() << "off the line toward the solid";
    }
    return givesBack(r, *last.solid, F, Tf);
}

// The H2O-NaCl-KCl window shows, beside the final liquid, the mass
// fractions of the solid left at Tc: the solid toward which the last one's
// line runs (ice leaves none); where both solids go at one reading, that of
// either.
inline ::testing::AssertionResult showsTheSolidLeft(const Road& r, double a, double b, const Seen& s,
                                                     const AtTc& tc) {
    if (s.final.size() != 4) return ::testing::AssertionFailure() << "no solid fractions beside the final liquid";
    const Salts& shown = s.final[3];
    const Last last = lastOf(r, a, b);
    std::vector<Phase> left{tc.pair.begin(), tc.pair.end()};
    if (last.solid) left = {*last.solid};
    for (const Phase solid : left) {
        const bool read = solid == r.cotectic.solid || solid == r.other.solid;
        const std::optional<Salts> end = solid == Ice ? kNoSalt
                                         : read       ? tc.lineEnd[placeOf(r, solid)]
                                                      : lineEndOf(r, solid, tc.celsius);
        if (end && std::abs(shown[0] - (*end)[0] / 100) <= 1e-12 && std::abs(shown[1] - (*end)[1] / 100) <= 1e-12) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the solid left at Tc shows " << shown[0] << " / " << shown[1];
}

}  // namespace ternary_roads
