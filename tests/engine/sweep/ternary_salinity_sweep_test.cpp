// Every road of the two ternary salinity calculations over reading pairs
// every 1 K across and beyond its cotectic line, and beyond that every 5 K
// up past its last solids' limits; equal readings and readings 0.01, 0.05
// and 0.1 K apart; rows without a number. Whatever the readings, an outcome
// shows a number only where every step behind it succeeded, never a salt
// outside 0 to 100 % nor a NaN or INF, gives an error for readings against
// the road's order, and moves continuously from equal readings to nearly
// equal ones.

#include "ternary_roads.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::ternary::IsError;
using engine::ternary::Message;
using ternary_roads::againstTheRules;
using ternary_roads::describe;
using ternary_roads::Entries;
using ternary_roads::pair;
using ternary_roads::readings;
using ternary_roads::Road;
using ternary_roads::roads;
using ternary_roads::Salts;

// What either window's outcome shows, in one shape.
struct Seen {
    Message message;
    std::optional<Salts> cotectic;
    std::vector<Salts> final;  // mass %, amount %, molality, and the solid's fractions where shown; empty: none
    std::vector<engine::Cell> cotecticCells, finalCells;
};

Seen seenNaClKCl(engine::h2o_nacl_kcl::Solids solids, bool change, const Entries& T) {
    const engine::h2o_nacl_kcl::Outcome o = engine::h2o_nacl_kcl::Salinity(solids, change, T[0], T[1], T[2]);
    Seen seen{o.message, std::nullopt, {}, {}, {}};
    if (o.cotectic) seen.cotectic = Salts{o.cotectic->nacl, o.cotectic->other};
    if (o.final) {
        for (const auto& w : {o.final->mass, o.final->amount, o.final->molality, o.final->solid}) {
            seen.final.push_back({w.nacl, w.other});
        }
    }
    const engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(o);
    seen.cotecticCells = {cells.cotectic.begin(), cells.cotectic.end()};
    for (const auto& row : {cells.mass, cells.amount, cells.molality, cells.solid}) {
        seen.finalCells.insert(seen.finalCells.end(), row.begin(), row.end());
    }
    return seen;
}

Seen seenNaClCaCl2(std::int64_t code, const Entries& T) {
    const engine::h2o_nacl_cacl2::SalinityOutcome o = engine::h2o_nacl_cacl2::Salinity(code, {T[0], T[1], T[2]});
    Seen seen{o.message, std::nullopt, {}, {}, {}};
    if (o.cotectic) seen.cotectic = Salts{o.cotectic->nacl, o.cotectic->cacl2};
    if (o.final) {
        for (const auto& w : {o.final->mass, o.final->amount, o.final->molality}) seen.final.push_back({w.nacl, w.cacl2});
    }
    const engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(o);
    seen.cotecticCells = {cells.cotectic.begin(), cells.cotectic.end()};
    for (const auto& row : {cells.mass, cells.amount, cells.molality}) {
        seen.finalCells.insert(seen.finalCells.end(), row.begin(), row.end());
    }
    return seen;
}

// What the road's window shows for these entries.
Seen seen(const Road& r, const Entries& T) {
    return r.choice.kcl ? seenNaClKCl(r.choice.solids, r.choice.change, T) : seenNaClCaCl2(r.choice.code, T);
}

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
    const engine::Cell none = engine::Cell::Fixed(engine::kNoValue);
    for (std::size_t i = 0; i < s.finalCells.size(); ++i) {
        const bool number = s.finalCells[i].kind == engine::Cell::Kind::Number;
        if (s.final.empty() ? !(s.finalCells[i] == none) : !number) {
            return ::testing::AssertionFailure() << "final cell " << i << " does not match the outcome";
        }
    }
    for (const engine::Cell& cell : s.cotecticCells) {
        if ((cell.kind == engine::Cell::Kind::Number) != s.cotectic.has_value()) {
            return ::testing::AssertionFailure() << "a cotectic cell does not match the outcome";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(TernarySalinitySweep, EveryRoadOverEveryReadingPair) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        const std::vector<double> T = readings(r);
        for (const double a : T) {
            for (const double b : T) {
                const Seen s = seen(r, pair(r, a, b));
                EXPECT_TRUE(sound(s)) << describe(r, a, b);
                if (againstTheRules(r, a, b)) {
                    EXPECT_TRUE(IsError(s.message)) << "against the road's rules: " << describe(r, a, b);
                }
            }
        }
    }
}

// The cotectic and the liquidus are separate fits, which miss each other by
// up to about 0.13 mass % within the line's limits: there a reading 0.1 K
// apart moves the final liquid by no more than 0.15 % from that of equal
// readings, with or without the warning, save where kWider says otherwise.
// Where the fits part by more, found by this sweep: the bound there.
struct Wider {
    const char* road;
    double from, to;  // degC: equal readings within
    double bound;     // mass %
};
constexpr Wider kWider[] = {
    // Within the lines: halite + tetrahydrate near tetrahydrate's 34.7 degC
    // limit (0.33 %), and halite + sylvite at its top (0.21 %).
    {"H2O-NaCl-CaCl2 code 9", 33.0, 35.0, 0.35},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 482.0, 490.0, 0.25},
    // Beyond the lines' labelled limits the cotectic is extrapolated, and
    // the liquidus fits of its two solids meet it far apart: a reading just
    // above the other's leaves a liquid on a different surface.
    {"H2O-NaCl-KCl ice + hydrohalite", -26.0, -23.0, 1.75},
    // Past the binary end the ratio fit comes back into 0 to 1 above -1.15 degC.
    {"H2O-NaCl-KCl ice + hydrohalite", -1.0, 0.0, 24.1},
    {"H2O-NaCl-KCl ice + sylvite", -26.0, -23.0, 1.7},
    {"H2O-NaCl-KCl ice + sylvite", -7.0, -5.0, 11.9},
    {"H2O-NaCl-CaCl2 code 1", -21.0, 0.0, 9.1},
    {"H2O-NaCl-CaCl2 code 7", 31.0, 31.0, 0.23},
};

double continuityBound(const Road& r, double equal) {
    for (const Wider& w : kWider) {
        if (r.name == w.road && equal >= w.from && equal <= w.to) return w.bound;
    }
    return 0.15;
}

TEST(TernarySalinitySweep, NearlyEqualReadingsAreContinuousWithEqualOnes) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        for (const double c : readings(r)) {
            const Seen equal = seen(r, pair(r, c, c));
            EXPECT_TRUE(sound(equal)) << describe(r, c, c);
            for (const double d : {0.01, 0.05, 0.1}) {
                const double apart = c + d;
                for (const auto& [a, b] : {std::pair{c, apart}, std::pair{apart, c}}) {
                    const Seen near = seen(r, pair(r, a, b));
                    EXPECT_TRUE(sound(near)) << describe(r, a, b);
                    if (againstTheRules(r, a, b)) {
                        EXPECT_TRUE(IsError(near.message)) << "against the road's rules: " << describe(r, a, b);
                        continue;
                    }
                    if (equal.final.empty() || near.final.empty()) continue;
                    const double bound = continuityBound(r, c);
                    for (int salt = 0; salt < 2; ++salt) {
                        EXPECT_LE(std::abs(near.final[0][salt] - equal.final[0][salt]), bound)
                            << describe(r, a, b) << " against equal readings " << c << " degC";
                    }
                }
            }
        }
    }
}

TEST(TernarySalinitySweep, ARowWithoutANumberGivesNoResult) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        for (const double t : readings(r)) {
            for (const int missing : {r.cotectic.entry, r.other.entry}) {
                Entries typed = pair(r, t, t);
                for (const std::optional<double> none : {std::optional<double>(), std::optional<double>(NAN)}) {
                    typed[std::size_t(missing)] = none;
                    const Seen s = seen(r, typed);
                    EXPECT_EQ(s.message, Message::MissingEntry) << describe(r, t, t);
                    EXPECT_FALSE(s.cotectic.has_value()) << describe(r, t, t);
                    EXPECT_TRUE(sound(s)) << describe(r, t, t);
                }
            }
        }
    }
}

}  // namespace
