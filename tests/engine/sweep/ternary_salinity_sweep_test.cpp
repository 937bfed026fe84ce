// Every road of the two ternary salinity calculations over reading pairs
// across and beyond its cotectic line (every 1 K beside every labelled
// bound, every 5 K inside a long line away from them), on whole degrees and
// off them, just beside every labelled bound, and beyond that every 5 K up
// past its last solids' limits; equal readings and readings 0.01, 0.05 and
// 0.1 K apart; rows without a number. Whatever the readings, an outcome
// shows a number only where every step behind it succeeded, never a salt
// outside 0 to 100 % nor a NaN or INF, gives an error for readings against
// the road's order, gives back its readings through the temperature
// windows (round_trip.h), gives a number within the labelled limits, and
// moves continuously from equal readings to nearly equal ones.

#include "round_trip.h"
#include "ternary_roads.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ternary_roads {
// A road in a test's name and failures: its name, not its bytes.
inline void PrintTo(const Road& r, std::ostream* out) { *out << r.name; }
}  // namespace ternary_roads

namespace {

using engine::ternary::IsError;
using engine::ternary::Message;
using ternary_roads::againstTheRules;
using ternary_roads::cotecticOf;
using ternary_roads::cotecticPastACeiling;
using ternary_roads::answers;
using ternary_roads::AtTc;
using ternary_roads::atEveryTc;
using ternary_roads::describe;
using ternary_roads::Entries;
using ternary_roads::finalGivesBack;
using ternary_roads::pair;
using ternary_roads::readings;
using ternary_roads::Road;
using ternary_roads::roads;
using ternary_roads::Salts;
using ternary_roads::Seen;
using ternary_roads::showsTheSolidLeft;
using ternary_roads::withinRows;

::testing::AssertionResult sound(const Seen& s) {
    const auto salts = [](const Salts& w) {
        return std::isfinite(w[0]) && std::isfinite(w[1]) && w[0] >= -1e-9 && w[1] >= -1e-9 && w[0] <= 100 + 1e-9 &&
               w[1] <= 100 + 1e-9 && w[0] + w[1] <= 100 + 1e-9;
    };
    if (IsError(s.message) && !s.final.empty()) return ::testing::AssertionFailure() << "final results on an error";
    if (!IsError(s.message) && s.final.empty()) return ::testing::AssertionFailure() << "no error and no result";
    if (s.cotectic && !salts(*s.cotectic)) return ::testing::AssertionFailure() << "cotectic salts out of 0 to 100 %";
    for (std::size_t i = 0; i < s.final.size(); ++i) {
        const Salts& w = s.final[i];
        if (!std::isfinite(w[0]) || !std::isfinite(w[1])) return ::testing::AssertionFailure() << "NaN or INF";
        if (i < 2 && !salts(w)) return ::testing::AssertionFailure() << "final salts out of 0 to 100 % (unit " << i << ")";
        if (w[0] < -1e-9 || w[1] < -1e-9) return ::testing::AssertionFailure() << "a negative result (unit " << i << ")";
    }
    // A cell shows its value (a salt content within round-off of zero as
    // 0), or " - " for each value an error left unknown.
    const engine::Cell none = engine::Cell::Fixed(engine::kNoValue);
    const auto shows = [](const engine::Cell& cell, double value) {
        return cell.kind == engine::Cell::Kind::Number && std::abs(cell.value - value) <= 1e-9;
    };
    if (!s.final.empty() && s.finalCells.size() != 2 * s.final.size()) {
        return ::testing::AssertionFailure() << s.finalCells.size() << " final cells for " << s.final.size()
                                             << " units of the outcome";
    }
    for (std::size_t i = 0; i < s.finalCells.size(); ++i) {
        if (s.final.empty() ? !(s.finalCells[i] == none) : !shows(s.finalCells[i], s.final[i / 2][i % 2])) {
            return ::testing::AssertionFailure() << "final cell " << i << " does not match the outcome";
        }
    }
    // The cotectic's two labels, NaCl and the other salt.
    if (s.cotecticCells.size() != 2) {
        return ::testing::AssertionFailure() << s.cotecticCells.size() << " cotectic cells, not the two labels";
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (s.cotectic ? !shows(s.cotecticCells[i], (*s.cotectic)[i]) : !(s.cotecticCells[i] == none)) {
            return ::testing::AssertionFailure() << "cotectic cell " << i << " does not match the outcome";
        }
    }
    return ::testing::AssertionSuccess();
}

// A test per road, so that the shards share the roads.
class TernaryRoad : public ::testing::TestWithParam<Road> {};

// Every reading pair of a road, each walked once for all its checks: the
// text rules; an error for readings against the road's rules; the solid
// left at Tc beside an H2O-NaCl-KCl final liquid; within the rows, the
// final brine's round trip; and the control set: wherever every
// reading lies within its row, the cotectic reading within its line and
// the readings keep the road's rules, a number appears.
TEST_P(TernaryRoad, EveryReadingPair) {
    const Road& r = GetParam();
    const std::vector<double> T = readings(r);
    const std::vector<AtTc> at = atEveryTc(r, T);
    std::size_t brines = 0, controls = 0, ownReadingBelowItsFloor = 0, belowTheLine = 0;
    for (std::size_t i = 0; i < T.size(); ++i) {
        for (std::size_t j = 0; j < T.size(); ++j) {
            const double a = T[i], b = T[j];
            const Seen s = r.run(pair(r, a, b));
            EXPECT_TRUE(sound(s)) << describe(r, a, b);
            const bool against = againstTheRules(r, a, b);
            if (against) {
                EXPECT_TRUE(IsError(s.message)) << "against the road's rules: " << describe(r, a, b);
            }
            // A result from a cotectic reading below its line's labelled
            // lower limit carries the warning: each line's range starts
            // 0.01 K below its label, at most.
            if (!IsError(s.message) && cotecticOf(r, a, b) < r.lineLo - 0.011) {
                ++belowTheLine;
                EXPECT_EQ(s.message, Message::CotecticOutOfRange) << "below the line, unwarned: " << describe(r, a, b);
            }
            // Nor beside the error of its own reading: the cotectic row's
            // solid read below the peritectic it forms at, as the lower
            // reading.
            if (a < floorOf(r, r.cotectic.solid) && a <= b) {
                ++ownReadingBelowItsFloor;
                EXPECT_FALSE(s.cotectic) << "a cotectic beside its own reading's error: " << describe(r, a, b);
            }
            // No cotectic shows where either of its solids is gone.
            if (s.cotectic) {
                EXPECT_FALSE(cotecticPastACeiling(r, cotecticOf(r, a, b))) << "a cotectic above a ceiling: " << describe(r, a, b);
            }
            // The readings are sorted: the cotectic one is the lower where
            // the road does not fix it.
            const AtTc& tc = at[r.otherFormsAfter || i <= j ? i : j];
            if (r.choice.kcl && s.finalMass()) {
                EXPECT_TRUE(showsTheSolidLeft(r, a, b, s, tc)) << describe(r, a, b);
            }
            // Beyond the rows the fits are extrapolated: they need not
            // invert each other there.
            if (!withinRows(r, a, b)) continue;
            if (s.finalMass()) {
                ++brines;
                EXPECT_TRUE(finalGivesBack(r, a, b, s, tc)) << describe(r, a, b);
            }
            if (tc.withinReach && !against && answers(r, a, b, tc)) {
                ++controls;
                EXPECT_FALSE(s.error()) << "within the limits: " << describe(r, a, b);
                EXPECT_TRUE(s.finalMass().has_value()) << "within the limits: " << describe(r, a, b);
            }
        }
    }
    // A road that never shows a brine, or that no control reaches, proves
    // nothing.
    EXPECT_GT(brines, 0u);
    EXPECT_GT(controls, 0u);
    // Pairs whose cotectic reading lies below its own solid's floor: 7,884
    // measured on code 9 and 507 on code 10, whose readings start 10 K
    // below its line's +27.8 degC; none on a road whose cotectic solid has
    // no floor.
    // Results below the line: measured 4 (code 8) to 6,952 (H2O-NaCl-KCl
    // hydrohalite + sylvite) a road; none where the line starts at its
    // cotectic solid's peritectic (code 9), below which every reading is
    // an error.
    if (r.lineLo != floorOf(r, r.cotectic.solid)) {
        EXPECT_GE(belowTheLine, 2u);
    }
    if (std::isfinite(floorOf(r, r.cotectic.solid))) {
        EXPECT_GE(ownReadingBelowItsFloor, 250u);
    }
}

// Equal readings leave the cotectic liquid; a last reading 0.01 K above
// the other leaves a liquid on the last solid's liquidus. The cotectic and
// the liquidus are separate fits in H2O-NaCl-KCl, which miss each other by
// up to about 0.14 mass % within the line's limits: so the final liquid
// moves by no more than 0.15 % there, with or without the warning, save
// where kWider says otherwise. Where it moves by more, measured over every
// 0.01 K of the readings: the bound there. Readings 0.05 and 0.1 K apart
// keep the rules and the text rules.
struct Wider {
    const char* road;
    double from, to;  // degC: equal readings from, up to but not at
    double bound;     // mass %
};
constexpr Wider kWider[] = {
    // Halite + sylvite at its top: 0.22 %.
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 483.0, 491.0, 0.225},
    // Where the last solid's liquidus along its line comes near to touching
    // it, the final liquid runs fast with the reading, though continuously:
    // tetrahydrate in code 9 toward 34.7 degC, sinjarite in code 10 near
    // 102.8 degC, antarcticite beyond its row in codes 6 and 7.
    {"H2O-NaCl-CaCl2 code 6", 31.0, 32.0, 0.32},
    {"H2O-NaCl-CaCl2 code 7", 31.0, 32.0, 0.53},
    {"H2O-NaCl-CaCl2 code 9", 34.0, 35.0, 0.9},
    {"H2O-NaCl-CaCl2 code 10", 102.0, 103.0, 0.85},
};

// Every 0.01 K from the lowest reading to 12 K above the line, every 0.05 K
// on up past the highest row.
std::vector<double> fineReadings(const Road& r) {
    // As typed: hundredths of a degree, each the double nearest its decimal.
    const std::vector<double> coarse = readings(r);
    std::vector<double> celsius;
    for (long k = std::lround(coarse.front() * 100); k <= std::lround(coarse.back() * 100);
         k += k < std::lround((r.lineHi + 12) * 100) ? 1 : 5) {
        celsius.push_back(double(k) / 100);
    }
    return celsius;
}

double continuityBound(const Road& r, double equal) {
    for (const Wider& w : kWider) {
        if (r.name == w.road && equal >= w.from && equal < w.to) return w.bound;
    }
    return 0.15;
}

TEST_P(TernaryRoad, NearlyEqualReadingsAreContinuousWithEqualOnes) {
    const Road& r = GetParam();
    int compared = 0, equalInRules = 0;
    for (const double c : fineReadings(r)) {
        equalInRules += againstTheRules(r, c, c) ? 0 : 1;
        const Seen equal = r.run(pair(r, c, c));
        EXPECT_TRUE(sound(equal)) << describe(r, c, c);
        for (const double d : {0.01, 0.05, 0.1}) {
            // As typed, to the hundredth.
            const double apart = std::round((c + d) * 100) / 100;
            for (const auto& [a, b] : {std::pair{c, apart}, std::pair{apart, c}}) {
                const Seen near = r.run(pair(r, a, b));
                EXPECT_TRUE(sound(near)) << describe(r, a, b);
                if (againstTheRules(r, a, b)) {
                    EXPECT_TRUE(IsError(near.message)) << "against the road's rules: " << describe(r, a, b);
                    continue;
                }
                if (d != 0.01 || equal.final.empty() || near.final.empty()) continue;
                const double bound = continuityBound(r, c);
                for (int salt = 0; salt < 2; ++salt) {
                    EXPECT_LE(std::abs(near.final[0][salt] - equal.final[0][salt]), bound)
                        << describe(r, a, b) << " against equal readings " << c << " degC";
                }
                ++compared;
            }
        }
    }
    // Equal readings within the road's rules are compared with the pairs
    // 0.01 K apart, in either order, that keep the rules too: 0.4 to 2.0
    // comparisons for each (none on the four roads whose rules never let the
    // readings be equal). Fewer than one for four means the comparison
    // stopped running.
    EXPECT_GE(compared, equalInRules / 4) << "of " << equalInRules << " equal readings within the rules";
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, TernaryRoad, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             std::string name = std::to_string(info.index) + "_";
                             for (const char c : info.param.name) name += std::isalnum((unsigned char)c) ? c : '_';
                             return name;
                         });

TEST(TernarySalinitySweep, ARowWithoutANumberGivesNoResult) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        for (const double t : readings(r)) {
            for (const int missing : {r.cotectic.entry, r.other.entry}) {
                Entries typed = pair(r, t, t);
                for (const std::optional<double> none : {std::optional<double>(), std::optional<double>(NAN)}) {
                    typed[std::size_t(missing)] = none;
                    const Seen s = r.run(typed);
                    EXPECT_EQ(s.message, Message::MissingEntry) << describe(r, t, t);
                    EXPECT_FALSE(s.cotectic.has_value()) << describe(r, t, t);
                    EXPECT_TRUE(sound(s)) << describe(r, t, t);
                }
            }
        }
    }
}

}  // namespace
