// Below the ternary eutectic a cotectic line's extension shows its brine,
// with the warning, only while that brine stays on the liquidus of both its
// solids: put into the temperature window's equation of each (the other
// window's engine), each dissolves within its allowance of the reading; and
// only while the line's total salinity keeps the direction it has at the
// eutectic. Where either first fails, going down from the eutectic, the
// extension ends: below that no reading shows a brine, however the fits run
// further down. The walk here measures each line's end every 0.01 K and
// holds every road on the line to it; where they differ it names the
// measured end, and why the next step down fails.

#include "ternary_roads.h"

#include "equations/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ternary_roads;
using engine::ternary::Message;

// How far (K) either solid of an extension's brine may dissolve outside
// the range it shows on the line's labelled stretch. Wider than a stage's
// reading error (a few tenths of a kelvin); narrower than how far every
// brine the windows once showed wrongly below the eutectics lies beyond
// its range (the nearest: code 6 at -52.5 degC, whose hydrohalite melts
// 3.61 K above the reading, 0.89 K past its range; then H2O-NaCl-KCl
// hydrohalite + sylvite at -90 degC, 1.04 K past).
constexpr double kAllowance = 0.5;

// The mismatch of a solid on a line's labelled stretch, the readings the
// window shows without the warning: where the temperature window's fits
// dissolve it in the line's brine, less the reading (K), least and most,
// measured every 0.01 K.
struct Mismatch {
    Phase solid;
    double least, most;
};

// A cotectic line with an extension, and every road that reads it.
struct Line {
    std::int64_t cotectic;           // the library's cotectic (H2O-NaCl-KCl) or surface pair
    std::vector<std::string> roads;  // as ternary_roads names them
    double top;                      // degC: the highest reading on the line's pair
    double bottom;                   // degC: below the lowest brine the windows ever showed
    std::array<Mismatch, 2> stretch;
};

// Each stretch range with the readings (degC) of its least and most.
const std::vector<Line>& lines() {
    static const std::vector<Line> kLines = {
        // Ice least at -21.2, most at -22.9; hydrohalite least at -22.9,
        // most at -21.2.
        {1, {"H2O-NaCl-KCl ice + hydrohalite", "H2O-NaCl-KCl ice + hydrohalite, hydrohalite to halite"}, -21.2, -27.0,
         {{{Ice, -0.00558, +0.00187}, {Hydrohalite, -0.00504, +0.04301}}}},
        // Ice at -21.05 and -22.82; sylvite at -10.7 and -22.83.
        {2, {"H2O-NaCl-KCl ice + sylvite"}, -10.7, -27.0, {{{Ice, -0.00142, +0.00696}, {Sylvite, -0.01955, +0.14756}}}},
        // Below -2.3 degC, where the road with the change turns to halite.
        // Hydrohalite at -2.31 and -22.9; sylvite at -14.82 and -22.9.
        {3, {"H2O-NaCl-KCl hydrohalite + sylvite", "H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite"}, -2.31,
         -100.0, {{{Hydrohalite, -0.00364, +0.01163}, {Sylvite, -0.00076, +0.00560}}}},
        // The 2011 hydrohalite surface turns near -50.5 degC: the eutectic
        // brine's hydrohalite dissolves above the reading, most at the
        // stretch's lowest reading, -51.76 degC; least at -21.18, on the
        // end's own liquid. Ice's equation is the cotectic's own.
        {10, {"H2O-NaCl-CaCl2 code 1", "H2O-NaCl-CaCl2 code 2"}, -21.18, -53.0,
         {{{Ice, 0, 0}, {Hydrohalite, -0.03943, +2.22369}}}},
        {11, {"H2O-NaCl-CaCl2 code 3", "H2O-NaCl-CaCl2 code 4", "H2O-NaCl-CaCl2 code 5"}, -50.14, -53.5,
         {{{Ice, 0, 0}, {Antarcticite, 0, 0}}}},
        // Below -22.4 degC, where code 7 turns to halite. Hydrohalite most
        // at -51.76 degC, as on the line above.
        {13, {"H2O-NaCl-CaCl2 code 6", "H2O-NaCl-CaCl2 code 7", "H2O-NaCl-CaCl2 code 8"}, -22.41, -88.5,
         {{{Hydrohalite, 0, +2.22198}, {Antarcticite, 0, 0}}}},
    };
    return kLines;
}

const Road& roadNamed(const std::string& name) {
    static const std::vector<Road> all = roads();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Road& r) { return r.name == name; });
    if (it == all.end()) throw std::logic_error("no road " + name);
    return *it;
}

// The mismatches a solid of the line's extension may show: its stretch's
// range, widened by the allowance on either side.
struct Band {
    double lo, hi;
};
Band allowanceOf(const Line& line, Phase solid) {
    for (const Mismatch& m : line.stretch) {
        if (m.solid == solid) return {m.least - kAllowance, m.most + kAllowance};
    }
    throw std::logic_error("no stretch range for a solid of the line");
}

// The other reading: the cotectic one itself, or where the other solid
// forms at a peritectic above it, that peritectic.
double otherFor(const Road& r, double celsius) { return std::max(celsius, floorOf(r, r.other.solid)); }

// The line's brine at T (K) as the library's cotectic gives it, followed on
// from the salt ratio of the brine a reading above: past where the window
// shows a brine, the one its extension would have shown.
std::optional<Salts> lineBrine(const Road& r, const Line& line, double T, double ratioAbove) {
    double W = 0, x = 0;
    if (r.choice.kcl) {
        W = Globals::MassCotectic_Zuvovo89(line.cotectic, T);
        const std::optional<double> found = Globals::MassRatioCotectic_Zuvovo89_Found(line.cotectic, W);
        if (!found) return std::nullopt;
        x = *found;
    } else {
        const std::optional<double> found = Globals::MassRatioCotectic_Exact_Found(line.cotectic, T, ratioAbove);
        if (!found) return std::nullopt;
        x = *found;
        W = Globals::Mass_Zadide2011(r.pairAt(T - kKelvin)[0], T, x);
    }
    if (!std::isfinite(W) || !(W > 0) || !(W < 100)) return std::nullopt;
    return Salts{x * W, (1 - x) * W};
}

double total(const Salts& w) { return w[0] + w[1]; }
double ratioOf(const Salts& w) { return w[0] / total(w); }

// Whether the brine the window shows at T (K) is the line's, as followed
// on from the brine a reading above: what lineBrine gives past the window's
// end is then the same line's. They agree to 1e-9 %, though a search may
// start elsewhere.
::testing::AssertionResult followsTheLine(const Road& r, const Line& line, const Salts& shown, double T,
                                          const Salts& above) {
    const std::optional<Salts> followed = lineBrine(r, line, T, ratioOf(above));
    if (followed && std::abs((*followed)[0] - shown[0]) <= 1e-9 && std::abs((*followed)[1] - shown[1]) <= 1e-9) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the window shows " << shown[0] << " / " << shown[1] << ", the line followed on ";
    if (followed) {
        failure << (*followed)[0] << " / " << (*followed)[1];
    } else {
        failure << "none";
    }
    return failure;
}

// Why a brine at T (K) is off its line's liquidus, or nothing where both
// solids dissolve in it within their allowance.
std::optional<std::string> offTheLiquidus(const Road& r, const Line& line, const Salts& w, double T) {
    for (const Phase solid : r.pairAt(T - kKelvin)) {
        const Band band = allowanceOf(line, solid);
        const std::optional<double> back = r.dissolution(solid, w);
        std::ostringstream why;
        if (!back) {
            why << "solid " << solid << ": error";
            return why.str();
        }
        if (*back - T < band.lo || *back - T > band.hi) {
            why << "solid " << solid << " dissolves " << *back - T << " K from the reading";
            return why.str();
        }
    }
    return std::nullopt;
}

bool none(const Seen& s) {
    const engine::Cell dash = engine::Cell::Fixed(engine::kNoValue);
    return s.message == Message::NoSolution && !s.cotectic && s.cotecticCells.size() == 2 &&
           s.cotecticCells[0] == dash && s.cotecticCells[1] == dash;
}

std::string at(long hundredths) {
    std::ostringstream text;
    text.precision(10);
    text << double(hundredths) / 100 << " degC (" << double(hundredths) / 100 + kKelvin << " K)";
    return text.str();
}

// Every 0.01 K from the top of each line's pair down past its lowest former
// brine, on every road of the line: the labelled stretch (and the reading
// below it the window shows without the warning) shows its brine, and each
// solid's range of mismatches there is the one written; below it every
// brine shown carries the warning, lies within its solids' allowance
// around those ranges and continues the line's salinity, no
// brine shows from the first step that would not, and the window's end is
// the measured one. Then the end itself off the round values, both sides.
TEST(TernaryExtension, EndsWhereItsBrineLeavesItsSolidsLiquidus) {
    std::size_t roadsWalked = 0;
    for (const Line& line : lines()) {
        for (const std::string& name : line.roads) {
            const Road& r = roadNamed(name);
            SCOPED_TRACE(r.name);
            ++roadsWalked;
            const long top = std::lround(line.top * 100), lo = std::lround(r.lineLo * 100);
            const long bottom = std::lround(line.bottom * 100);
            std::array<double, 2> least{INFINITY, INFINITY}, most{-INFINITY, -INFINITY};
            std::array<long, 2> leastAt{}, mostAt{};
            long stretch = 0, extension = 0, cut = 0, shownPast = 0;
            bool extending = false, measuring = true;
            std::optional<long> shownEnd, measuredEnd, cutFrom;
            std::string whyEnds;
            std::optional<Salts> above;  // the brine a reading up
            double direction = 0;        // of the total salinity down the line, at the eutectic
            for (long k = top; k >= bottom; --k) {
                const double c = double(k) / 100, T = c + kKelvin;
                const Seen s = r.run(pair(r, c, otherFor(r, c)));
                if (!extending && k < lo && s.message != Message::None) extending = true;
                if (!extending) {
                    // The labelled stretch stands as it was; its
                    // mismatches are measured.
                    ++stretch;
                    if (!s.cotectic) {
                        ADD_FAILURE() << "no brine on the labelled stretch at " << at(k);
                        continue;
                    }
                    for (std::size_t i = 0; i < 2; ++i) {
                        const Phase solid = line.stretch[i].solid;
                        const std::optional<double> back = r.dissolution(solid, *s.cotectic);
                        EXPECT_TRUE(back) << "solid " << solid << " does not dissolve on the stretch at " << at(k);
                        const double off = back ? *back - T : NAN;
                        if (off < least[i]) least[i] = off, leastAt[i] = k;
                        if (off > most[i]) most[i] = off, mostAt[i] = k;
                    }
                    if (above) direction = total(*s.cotectic) - total(*above);
                    if (above && k < lo) {
                        EXPECT_TRUE(followsTheLine(r, line, *s.cotectic, T, *above)) << at(k);
                    }
                    above = s.cotectic;
                    shownEnd = measuredEnd = k;
                    continue;
                }
                std::optional<Salts> brine;
                if (s.cotectic) {
                    ++extension;
                    EXPECT_EQ(s.message, Message::CotecticOutOfRange) << at(k);
                    if (cutFrom) ADD_FAILURE() << "a brine again at " << at(k) << ", below the end at " << at(*cutFrom + 1);
                    if (!measuring) ++shownPast;
                    shownEnd = k;
                    brine = s.cotectic;
                    if (measuring) {
                        EXPECT_TRUE(followsTheLine(r, line, *s.cotectic, T, *above)) << at(k);
                    }
                } else {
                    ++cut;
                    EXPECT_TRUE(none(s)) << "neither a brine nor no solution at " << at(k);
                    if (!cutFrom) cutFrom = k;
                    if (measuring && above) brine = lineBrine(r, line, T, ratioOf(*above));
                }
                if (!measuring) continue;
                std::optional<std::string> why;
                if (!brine) {
                    why = "no brine on the line";
                } else if ((total(*brine) - total(*above)) * direction <= 0) {
                    why = "its total salinity turns back";
                } else {
                    why = offTheLiquidus(r, line, *brine, T);
                }
                if (why) {
                    measuring = false;
                    whyEnds = *why;
                    if (s.cotectic) ++shownPast;
                    continue;
                }
                measuredEnd = k;
                above = brine;
            }
            // Every reading walked, each on its side of the end.
            EXPECT_EQ(stretch + extension + cut, top - bottom + 1);
            EXPECT_GE(stretch, top - lo + 1);
            EXPECT_LE(stretch, top - lo + 2);
            EXPECT_GT(cut, 0);
            ASSERT_TRUE(shownEnd && measuredEnd);
            EXPECT_EQ(shownPast, 0) << "brines shown past the measured end";
            EXPECT_EQ(*shownEnd, *measuredEnd) << "the window's extension ends at " << at(*shownEnd)
                                               << "; measured, it ends at " << at(*measuredEnd)
                                               << ": the step below, " << whyEnds;
            // The stretch's range is the one written.
            for (std::size_t i = 0; i < 2; ++i) {
                const Mismatch& m = line.stretch[i];
                EXPECT_NEAR(least[i], m.least, 5e-5) << "solid " << m.solid << ", least at " << at(leastAt[i]);
                EXPECT_NEAR(most[i], m.most, 5e-5) << "solid " << m.solid << ", most at " << at(mostAt[i]);
            }

            // The end off the round values and to round-off: a brine at and
            // just above it, none just below.
            const double end = double(*shownEnd) / 100 + kKelvin;
            const auto atKelvin = [&](double T) {
                Entries e = pair(r, T - kKelvin, otherFor(r, T - kKelvin));
                e[std::size_t(r.cotectic.entry)] = T;
                return r.run(e);
            };
            for (const double T : {end + 0.004, end - 1e-10}) {
                const Seen s = atKelvin(T);
                EXPECT_TRUE(s.cotectic) << "no brine at " << T << " K, above the end";
                if (s.cotectic && *shownEnd < lo) {
                    EXPECT_FALSE(offTheLiquidus(r, line, *s.cotectic, T)) << T << " K";
                }
            }
            for (const double T : {end - 1e-8, end - 0.004, end - 0.014}) {
                EXPECT_TRUE(none(atKelvin(T))) << "a brine at " << T << " K, below the end";
            }
        }
    }
    EXPECT_EQ(roadsWalked, 13u);
}

// The readings of the examples, each as its rows take it: beside the
// eutectic the warned brine stays (ice + hydrohalite at -23.2 degC: ice
// melts in it at -23.18 and hydrohalite at -23.31 degC); the brines whose
// solids the temperature windows put far from the reading give no solution.
TEST(TernaryExtension, TheExamples) {
    const struct {
        const char* road;
        double cotectic, other;  // degC
        bool shows;
        std::optional<Salts> brine;  // mass %, as the window shows it
        bool warned = true;
    } examples[] = {
        {"H2O-NaCl-KCl ice + hydrohalite", -23.2, -5, true, Salts{19.66941, 6.773934}},
        {"H2O-NaCl-KCl ice + hydrohalite", -25, -5, false, std::nullopt},    // was 13.14802 / 16.7579
        {"H2O-NaCl-KCl ice + hydrohalite", -26.5, -5, false, std::nullopt},  // was 2.038456 / 31.12727
        {"H2O-NaCl-KCl ice + sylvite", -26.5, 10, false, std::nullopt},      // was 27.62805 / 0.2899809
        // Drifting slowly: at -50 degC its solids melt at -49.82 and
        // -49.90, at -90 degC at -88.45 and -89.53 degC.
        {"H2O-NaCl-KCl hydrohalite + sylvite", -50, -50, true, std::nullopt},
        {"H2O-NaCl-KCl hydrohalite + sylvite", -90, -90, false, std::nullopt},
        // Ice 0.01 degC below the line's labelled -51.75: in range; 0.01
        // lower the warning, with a brine within 0.002 % of the eutectic
        // brine's. Further down, within the hydrohalite's allowance.
        {"H2O-NaCl-CaCl2 code 1", -51.76, -20, true, std::nullopt, false},
        {"H2O-NaCl-CaCl2 code 1", -51.77, -20, true, Salts{1.836179, 29.40675}},
        {"H2O-NaCl-CaCl2 code 1", -51.9, -30, true, std::nullopt},
        {"H2O-NaCl-CaCl2 code 6", -52.5, -20, false, std::nullopt},  // hydrohalite 3.6 K above the reading
        {"H2O-NaCl-CaCl2 code 6", -55, -20, false, std::nullopt},  // was 2.084311 / 28.53289
        {"H2O-NaCl-CaCl2 code 6", -75, -20, false, std::nullopt},  // was 8.368087 / 14.2367
        {"H2O-NaCl-CaCl2 code 6", -85, -20, false, std::nullopt},  // was 10.49088 / 2.419945
        // Ice + hydrohalite, where its salinity turns back (-52.222 degC),
        // below and above it; ice + antarcticite (-52.814 degC) likewise.
        {"H2O-NaCl-CaCl2 code 1", -57, -10, false, std::nullopt},
        {"H2O-NaCl-CaCl2 code 1", -52.3, -10, false, std::nullopt},
        {"H2O-NaCl-CaCl2 code 1", -52.1, -10, false, std::nullopt},
        {"H2O-NaCl-CaCl2 code 3", -52.9, 10, false, std::nullopt},
        {"H2O-NaCl-CaCl2 code 3", -52.7, 10, false, std::nullopt},
    };
    for (const auto& e : examples) {
        const Road& r = roadNamed(e.road);
        SCOPED_TRACE(describe(r, e.cotectic, e.other));
        const Seen s = r.run(pair(r, e.cotectic, e.other));
        if (!e.shows) {
            EXPECT_TRUE(none(s));
            EXPECT_TRUE(s.final.empty());
            continue;
        }
        EXPECT_EQ(s.message, e.warned ? Message::CotecticOutOfRange : Message::None);
        ASSERT_TRUE(s.cotectic);
        EXPECT_FALSE(s.final.empty());
        if (e.brine) {
            // To the seven digits shown.
            for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR((*s.cotectic)[i], (*e.brine)[i], 5e-7 * (*e.brine)[i]);
        }
    }
}

}  // namespace
