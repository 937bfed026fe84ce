// Every road of the two ternary salinity calculations over reading pairs
// every 1 K across and beyond its cotectic line, and beyond that every 5 K
// up past its last solids' limits; equal readings and readings 0.01, 0.05
// and 0.1 K apart; rows without a number. Whatever the readings, an outcome
// shows a number only where every step behind it succeeded, never a salt
// outside 0 to 100 % nor a NaN or INF, gives an error for readings against
// the road's order, and moves continuously from equal readings to nearly
// equal ones.

#include "engine/h2o_nacl_cacl2/salinity.h"
#include "engine/h2o_nacl_kcl/salinity.h"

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
using Entries = std::array<std::optional<double>, 3>;
using Salts = std::array<double, 2>;

constexpr double kNever = -std::numeric_limits<double>::infinity();
constexpr double kAlways = std::numeric_limits<double>::infinity();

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

// A road as the user reads it: the entry of the cotectic reading and of the
// other, the order they must keep, and where its readings lie.
struct Road {
    std::string name;  // window and road
    std::function<Seen(const Entries&)> run;
    int cotecticEntry, otherEntry;  // 0 to 2
    // Below this cotectic reading the other solid forms after the cotectic
    // and cannot dissolve below it (kNever: the two are sorted).
    double fixedBelow;
    // The other solid forms at this peritectic and cannot dissolve below it
    // (kNever: no such peritectic).
    double formsAt;
    double lineLo, lineHi;  // K: the cotectic line's limits
    double top;             // K: the highest limit of a last solid
};

bool againstTheOrder(const Road& r, double a, double b) {
    return (a < r.fixedBelow && b < a) || (b < r.formsAt && b < a);
}

std::vector<Road> roads() {
    using engine::h2o_nacl_kcl::Solids;
    std::vector<Road> list;
    const auto kcl = [&](const char* name, Solids solids, bool change, int c, int o, double fixedBelow,
                         double formsAt, double lo, double hi, double top) {
        list.push_back({std::string("H2O-NaCl-KCl ") + name,
                        [=](const Entries& T) { return seenNaClKCl(solids, change, T); }, c, o, fixedBelow, formsAt,
                        lo, hi, top});
    };
    kcl("ice + hydrohalite", Solids::IceHydrohalite, false, 0, 1, kNever, kNever, 250.24, 251.96, 273.25);
    kcl("ice + hydrohalite, hydrohalite to halite", Solids::IceHydrohalite, true, 0, 2, kAlways, kNever, 250.24, 251.96,
        788.47);
    kcl("ice + sylvite", Solids::IceSylvite, false, 0, 1, kNever, kNever, 250.24, 262.46, 1043.15);
    kcl("hydrohalite + sylvite", Solids::HydrohaliteSylvite, false, 0, 1, kNever, kNever, 250.24, 270.86, 1043.15);
    kcl("hydrohalite + sylvite, hydrohalite to halite", Solids::HydrohaliteSylvite, true, 1, 2, 270.85, 270.85, 250.24,
        762.96, 1073.23);
    const auto cacl2 = [&](std::int64_t code, int c, int o, double fixedBelow, double formsAt, double lo, double hi,
                           double top) {
        list.push_back({"H2O-NaCl-CaCl2 code " + std::to_string(code),
                        [=](const Entries& T) { return seenNaClCaCl2(code, T); }, c, o, fixedBelow, formsAt, lo, hi,
                        top});
    };
    cacl2(1, 0, 1, kNever, kNever, 221.39, 251.96, 273.25);
    cacl2(2, 0, 2, kAlways, kNever, 221.39, 251.96, 788.31);
    cacl2(3, 0, 1, kNever, kNever, 221.39, 223.02, 304.55);
    cacl2(4, 0, 2, kAlways, kNever, 221.39, 223.02, 307.85);
    cacl2(5, 0, 2, kAlways, kNever, 221.39, 223.02, 375.94);
    cacl2(6, 0, 1, kNever, kNever, 221.39, 250.75, 304.55);
    cacl2(7, 0, 2, 250.75, 250.75, 221.39, 300.95, 1073.25);
    cacl2(8, 0, 2, kAlways, kNever, 221.39, 250.75, 307.85);
    cacl2(9, 2, 1, 300.95, 300.95, 250.75, 316.85, 1073.25);
    cacl2(10, 2, 1, 316.85, 316.85, 300.95, 448.65, 1073.25);
    return list;
}

// Typed whole degrees Celsius in kelvin, as the windows read them: every
// 1 K from 10 K below the line to 10 K above it, then every 5 K to 10 K
// above the last solids' highest limit.
std::vector<double> readings(const Road& r) {
    std::vector<double> celsius;
    const double from = std::floor(r.lineLo - 273.15) - 10, upTo = std::ceil(r.lineHi - 273.15) + 10;
    for (double c = from; c <= upTo; c += 1) celsius.push_back(c);
    for (double c = upTo + 5; c <= r.top - 273.15 + 15; c += 5) celsius.push_back(c);
    std::vector<double> kelvin;
    for (const double c : celsius) kelvin.push_back(c + 273.15);
    return kelvin;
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

std::string entries(const Entries& T) {
    std::string text;
    for (const auto& t : T) text += t ? std::to_string(*t - 273.15) + " degC  " : std::string("none  ");
    return text;
}

Entries pair(const Road& r, double a, double b) {
    Entries T{std::nullopt, std::nullopt, std::nullopt};
    T[std::size_t(r.cotecticEntry)] = a;
    T[std::size_t(r.otherEntry)] = b;
    return T;
}

TEST(TernarySalinitySweep, EveryRoadOverEveryReadingPair) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        const std::vector<double> T = readings(r);
        for (const double a : T) {
            for (const double b : T) {
                const Entries typed = pair(r, a, b);
                const Seen s = r.run(typed);
                EXPECT_TRUE(sound(s)) << entries(typed);
                if (againstTheOrder(r, a, b)) {
                    EXPECT_TRUE(IsError(s.message)) << "against the order: " << entries(typed);
                }
            }
        }
    }
}

// The cotectic and the liquidus are separate fits, which miss each other by
// up to about 0.13 mass % within the line's limits (no warning): there a
// reading 0.1 K apart moves the final liquid by no more than 0.15 % from
// that of equal readings, save where kWider says otherwise.
// Where the fits part by more, found by this sweep: the bound there.
struct Wider {
    const char* road;
    double from, to;  // K: equal readings within
    double bound;     // mass %; infinite: not continuous at all
    // code 2: halite far below its own limit (-22.4 degC) at equal readings
    // is not a cotectic solid, and its extrapolated surface meets the line
    // toward hydrohalite far from the cotectic liquid.
};
constexpr Wider kWider[] = {
    {"H2O-NaCl-CaCl2 code 2", 220.0, 226.0, kAlways},
    {"H2O-NaCl-CaCl2 code 9", 306.0, 308.0, 0.35},  // halite + tetrahydrate near tetrahydrate's 34.7 degC limit
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 755.0, 763.0, 0.25},  // its top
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
            const Seen equal = r.run(pair(r, c, c));
            EXPECT_TRUE(sound(equal)) << entries(pair(r, c, c));
            for (const double d : {0.01, 0.05, 0.1}) {
                const double apart = (c - 273.15 + d) + 273.15;
                for (const Entries& typed : {pair(r, c, apart), pair(r, apart, c)}) {
                    const Seen near = r.run(typed);
                    EXPECT_TRUE(sound(near)) << entries(typed);
                    const double a = *typed[std::size_t(r.cotecticEntry)], b = *typed[std::size_t(r.otherEntry)];
                    if (againstTheOrder(r, a, b)) {
                        EXPECT_TRUE(IsError(near.message)) << "against the order: " << entries(typed);
                        continue;
                    }
                    // Beyond the line's limits the fits are extrapolated and
                    // part arbitrarily: there the cotectic is a warning.
                    if (equal.message != Message::None || near.final.empty()) continue;
                    const double bound = continuityBound(r, c);
                    for (int salt = 0; salt < 2; ++salt) {
                        EXPECT_LE(std::abs(near.final[0][salt] - equal.final[0][salt]), bound)
                            << entries(typed) << " against equal readings " << c - 273.15 << " degC";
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
            for (const int missing : {r.cotecticEntry, r.otherEntry}) {
                Entries typed = pair(r, t, t);
                for (const std::optional<double> none : {std::optional<double>(), std::optional<double>(NAN)}) {
                    typed[std::size_t(missing)] = none;
                    const Seen s = r.run(typed);
                    EXPECT_EQ(s.message, Message::MissingEntry) << entries(typed);
                    EXPECT_FALSE(s.cotectic.has_value()) << entries(typed);
                    EXPECT_TRUE(sound(s)) << entries(typed);
                }
            }
        }
    }
}

}  // namespace
