#pragma once
// The roads of the two ternary salinity windows as the user sees them: the
// rows each reads, with the ranges their labels show, the limits of the
// cotectic lines as labelled, the peritectics at which the ticked changes
// form their solids, and which solids meet on the cotectic. Written from the
// windows' texts, not taken from the engine, so that the sweeps check the
// engine against them.

#include "engine/h2o_nacl_cacl2/salinity.h"
#include "engine/labelled_ceilings.h"
#include "engine/h2o_nacl_kcl/salinity.h"
#include "engine/ternary/fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ternary_roads {


using Entries = std::array<std::optional<double>, 3>;
using Salts = std::array<double, 2>;  // NaCl and the other salt, mass %

// A solid by the library's phase code: 1 ice, 2 hydrohalite, 3 halite,
// 4 sylvite, 5 antarcticite, 6 tetrahydrate, 7 sinjarite.
enum Phase : std::int64_t { Ice = 1, Hydrohalite, Halite, Sylvite, Antarcticite, Tetrahydrate, Sinjarite };

// What a salinity window shows, in one shape for both: the message, the
// cotectic, the final liquid in every unit (mass %, amount %, molality, and
// the solid's fractions where the window shows them; empty: none) and the
// cells the labels take.
struct Seen {
    engine::ternary::Message message = engine::ternary::Message::None;
    std::optional<Salts> cotectic;
    std::vector<Salts> final;
    std::vector<engine::Cell> cotecticCells, finalCells;

    bool error() const { return engine::ternary::IsError(message); }
    // The final liquid, mass %.
    std::optional<Salts> finalMass() const { return final.empty() ? std::nullopt : std::optional(final[0]); }
};

inline Seen seenNaClKCl(engine::h2o_nacl_kcl::Solids solids, bool change, const Entries& T) {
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

inline Seen seenNaClCaCl2(std::int64_t code, const Entries& T) {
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

// Where the temperature window puts the dissolution of a solid in a brine
// (K); none where it shows no temperature.
using Dissolution = std::optional<double> (*)(std::int64_t phase, const Salts& w);

inline std::optional<double> kelvinOf(const engine::Cell& cell) {
    if (cell.kind != engine::Cell::Kind::Celsius) return std::nullopt;
    return cell.value + 273.15;
}

inline std::optional<double> naclKClDissolution(std::int64_t phase, const Salts& w) {
    return kelvinOf(engine::ternary::NaClKClDissolution(phase, w[0], w[1]));
}

inline std::optional<double> naclCaCl2Dissolution(std::int64_t phase, const Salts& w) {
    return kelvinOf(engine::ternary::NaClCaCl2Dissolution(phase, w[0], w[1]).zadide);
}

// An entry a road reads, with the range its row shows (degC).
struct Reading {
    int entry;  // 0 to 2
    Phase solid;
    double lo, hi;
};

// A road as the user sees it: two rows, the limits of the cotectic line (or
// lines) as labelled, and what the order of the readings is.
struct Road {
    std::string name;
    // The window's choice: H2O-NaCl-KCl's solids and change, or
    // H2O-NaCl-CaCl2's assemblage code.
    struct Choice {
        bool kcl;
        engine::h2o_nacl_kcl::Solids solids;
        bool change;
        std::int64_t code;
    } choice;
    std::function<Seen(const Entries&)> run;
    Dissolution dissolution;
    Reading cotectic, other;  // the cotectic reading where the road fixes it; else either
    bool otherFormsAfter;     // formed by the change once the cotectic solid is gone
    double lineLo, lineHi;    // degC
    // The two solids of the cotectic at Tc (degC).
    std::function<std::array<Phase, 2>(double Tc)> pairAt;
};

// The peritectics, degC, as the row labels and line limits show them.
constexpr double kHaliteWithKCl = -2.3;
constexpr double kHaliteWithCaCl2 = -22.4;
constexpr double kTetrahydrate = 27.8;
constexpr double kSinjarite = 43.7;

// The solid's floor (degC): the peritectic it forms at in this window.
// Only ticked changes form these solids.
inline double floorOf(const Road& r, Phase solid) {
    switch (solid) {
        case Halite: return r.choice.kcl ? kHaliteWithKCl : kHaliteWithCaCl2;
        case Tetrahydrate: return kTetrahydrate;
        case Sinjarite: return kSinjarite;
        default: return -INFINITY;
    }
}

// The cotectic reading (degC) of readings that keep the road's order: the
// cotectic row's where the other solid forms after it, else the lower.
inline double cotecticOf(const Road& r, double cotecticC, double otherC) {
    return r.otherFormsAfter ? cotecticC : std::min(cotecticC, otherC);
}

// Whether the cotectic at Tc (degC) is one of ice and a salt, which ends at
// that salt's binary eutectic with water: the upper limit its line shows.
inline bool endsAtItsBinaryEutectic(const Road& r, double Tc) {
    const std::array<Phase, 2> p = r.pairAt(Tc);
    return p[0] == Ice || p[1] == Ice;
}

// Whether a solid read at this reading (degC) stands above the highest
// temperature at which any row labels it: ice above 0 degC, a hydrate above
// its decomposition.
inline bool aboveItsCeiling(Phase solid, double celsius) {
    const std::optional<double> ceiling = labelled::CeilingOf(solid);
    return ceiling && celsius > *ceiling;
}

// Whether either solid of the cotectic at Tc (degC) stands above its
// ceiling there: no liquid holds both.
inline bool cotecticPastACeiling(const Road& r, double Tc) {
    for (const Phase solid : r.pairAt(Tc)) {
        if (aboveItsCeiling(solid, Tc)) return true;
    }
    return false;
}

// Readings (degC, as typed) that no inclusion can give on this road: a
// solid formed after the cotectic one dissolving below it, a solid formed at
// a peritectic dissolving below it, ice melting above 0 degC, a hydrate
// read as the cotectic reading above its decomposition, an ice + salt
// cotectic read above its binary end.
inline bool againstTheRules(const Road& r, double cotecticC, double otherC) {
    if (r.otherFormsAfter && otherC < cotecticC) return true;
    if (cotecticC < floorOf(r, r.cotectic.solid) || otherC < floorOf(r, r.other.solid)) return true;
    if ((r.cotectic.solid == Ice && cotecticC > 0) || (r.other.solid == Ice && otherC > 0)) return true;
    const double Tc = cotecticOf(r, cotecticC, otherC);
    if (cotecticPastACeiling(r, Tc)) return true;
    return endsAtItsBinaryEutectic(r, Tc) && Tc > r.lineHi;
}

inline std::vector<Road> roads() {
    using engine::h2o_nacl_kcl::Solids;
    std::vector<Road> list;
    const auto kcl = [&](const char* name, Solids solids, bool change, Reading c, Reading o, bool after, double lo,
                         double hi, std::function<std::array<Phase, 2>(double)> pairAt) {
        list.push_back({std::string("H2O-NaCl-KCl ") + name, {true, solids, change, 0},
                        [=](const Entries& T) { return seenNaClKCl(solids, change, T); }, naclKClDissolution, c, o,
                        after, lo, hi, pairAt});
    };
    const auto fixedPair = [](Phase a, Phase b) { return [=](double) { return std::array<Phase, 2>{a, b}; }; };
    // "Ice (-22.9 to 0 ˚C)", "Hydrohalite (-22.9 to +0.1 ˚C)", "Sylvite (-22.9 to 770 ˚C)",
    // "Halite (-22.4 to 800 ˚C)"; the lines "from -22.9 to -21.2", "to -10.7",
    // "to -2.3", "to max. 490 ˚C".
    const Reading ice0{0, Ice, -22.9, 0}, hydrohalite1{1, Hydrohalite, -22.9, 0.1}, sylvite1{1, Sylvite, -22.9, 770},
        hydrohalite0{0, Hydrohalite, -22.9, 0.1}, halite2{2, Halite, -22.4, 800};
    kcl("ice + hydrohalite", Solids::IceHydrohalite, false, ice0, hydrohalite1, false, -22.9, -21.2,
        fixedPair(Ice, Hydrohalite));
    kcl("ice + hydrohalite, hydrohalite to halite", Solids::IceHydrohalite, true, ice0, halite2, true, -22.9, -21.2,
        fixedPair(Ice, Hydrohalite));
    kcl("ice + sylvite", Solids::IceSylvite, false, ice0, sylvite1, false, -22.9, -10.7, fixedPair(Ice, Sylvite));
    kcl("hydrohalite + sylvite", Solids::HydrohaliteSylvite, false, hydrohalite0, sylvite1, false, -22.9, -2.3,
        fixedPair(Hydrohalite, Sylvite));
    kcl("hydrohalite + sylvite, hydrohalite to halite", Solids::HydrohaliteSylvite, true, sylvite1, halite2, false,
        -22.9, 490, [](double Tc) {
            return Tc < kHaliteWithKCl ? std::array<Phase, 2>{Hydrohalite, Sylvite} : std::array<Phase, 2>{Halite, Sylvite};
        });

    const auto cacl2 = [&](std::int64_t code, Reading c, Reading o, bool after, double lo, double hi,
                           std::function<std::array<Phase, 2>(double)> pairAt) {
        list.push_back({"H2O-NaCl-CaCl2 code " + std::to_string(code),
                        {false, engine::h2o_nacl_kcl::Solids::NotChosen, false, code},
                        [=](const Entries& T) { return seenNaClCaCl2(code, T); }, naclCaCl2Dissolution, c, o, after,
                        lo, hi, pairAt});
    };
    // The rows and lines as each code's labels show them.
    const Reading ice{0, Ice, -51.75, 0};
    const Reading hydrohaliteIce{1, Hydrohalite, -51.75, 0.15};
    const Reading antarcticite1{1, Antarcticite, -51.75, 30.43};
    const auto turnsAt = [](double peritectic, Phase a, Phase b, Phase c) {
        return [=](double Tc) { return Tc < peritectic ? std::array<Phase, 2>{a, b} : std::array<Phase, 2>{a, c}; };
    };
    cacl2(1, ice, hydrohaliteIce, false, -51.75, -21.18, fixedPair(Ice, Hydrohalite));
    cacl2(2, ice, {2, Halite, -22.4, 800}, true, -51.75, -21.18, fixedPair(Ice, Hydrohalite));
    cacl2(3, ice, antarcticite1, false, -51.75, -50.14, fixedPair(Ice, Antarcticite));
    cacl2(4, ice, {2, Tetrahydrate, 27.8, 44.81}, true, -51.75, -50.14, fixedPair(Ice, Antarcticite));
    cacl2(5, ice, {2, Sinjarite, 43.7, 175.5}, true, -51.75, -50.14, fixedPair(Ice, Antarcticite));
    cacl2(6, {0, Hydrohalite, -51.75, -19.0}, antarcticite1, false, -51.75, -22.4, fixedPair(Hydrohalite, Antarcticite));
    cacl2(7, {0, Antarcticite, -51.75, 30.43}, {2, Halite, -22.4, 801}, false, -51.75, 27.8,
          [](double Tc) {
              return Tc < kHaliteWithCaCl2 ? std::array<Phase, 2>{Hydrohalite, Antarcticite}
                                           : std::array<Phase, 2>{Halite, Antarcticite};
          });
    cacl2(8, {0, Hydrohalite, -51.75, -22.4}, {2, Tetrahydrate, 27.8, 44.81}, true, -51.75, -22.4,
          fixedPair(Hydrohalite, Antarcticite));
    cacl2(9, {2, Halite, -22.4, 800}, {1, Tetrahydrate, 27.8, 44.81}, false, -22.4, 43.7,
          turnsAt(kTetrahydrate, Halite, Antarcticite, Tetrahydrate));
    // Halite that dissolves below +27.8 degC dissolves beside antarcticite.
    cacl2(10, {2, Halite, -22.4, 800}, {1, Sinjarite, 43.7, 175.5}, false, 27.8, 43.7, [](double Tc) {
        if (Tc < kTetrahydrate) return std::array<Phase, 2>{Halite, Antarcticite};
        return Tc < kSinjarite ? std::array<Phase, 2>{Halite, Tetrahydrate} : std::array<Phase, 2>{Halite, Sinjarite};
    });
    return list;
}

constexpr double kKelvin = 273.15;

inline Entries pair(const Road& r, double cotecticC, double otherC) {
    Entries T{std::nullopt, std::nullopt, std::nullopt};
    T[std::size_t(r.cotectic.entry)] = cotecticC + kKelvin;
    T[std::size_t(r.other.entry)] = otherC + kKelvin;
    return T;
}

inline std::string describe(const Road& r, double a, double b) {
    std::ostringstream text;
    text << r.name << ": " << r.cotectic.solid << " at " << a << " degC, " << r.other.solid << " at " << b << " degC";
    return text.str();
}

// The labelled temperatures (degC) the road's rules turn on: its rows' and
// its line's limits, the peritectics its solids form at and their ceilings.
inline std::vector<double> boundsOf(const Road& r) {
    std::vector<double> bounds{r.lineLo,  r.lineHi,  r.cotectic.lo, r.cotectic.hi,
                               r.other.lo, r.other.hi, 0.0};
    for (const Phase solid : {r.cotectic.solid, r.other.solid}) {
        if (std::isfinite(floorOf(r, solid))) bounds.push_back(floorOf(r, solid));
        if (const std::optional<double> ceiling = labelled::CeilingOf(solid)) bounds.push_back(*ceiling);
    }
    return bounds;
}

// From 10 below the line to 10 above it, whole degrees and every degree
// 0.37 past them; inside the line, more than 10 from every labelled bound,
// only every 5 (on and 2.37 past a multiple of 5): the pairs of a long line
// grow with its square, its fits run smoothly away from its bounds, and the
// readings beside every bound stay. Then every 5 up past the highest row;
// and each labelled bound 0.01 and 0.3 to either side, where a bound
// shifted by a fraction of a degree shows.
inline std::vector<double> readings(const Road& r) {
    const std::vector<double> bounds = boundsOf(r);
    // A reading c past the whole degree k, kept away from the bounds where
    // k is `at` past a multiple of 5.
    const auto kept = [&](double c, long k, long at) {
        const bool inside = c > r.lineLo && c < r.lineHi;
        const bool beside = std::any_of(bounds.begin(), bounds.end(), [&](double b) { return std::abs(c - b) <= 10; });
        return !inside || beside || ((k - at) % 5 + 5) % 5 == 0;
    };
    std::vector<double> celsius;
    const double from = std::floor(r.lineLo) - 10, upTo = std::ceil(r.lineHi) + 10;
    for (long k = long(from); k <= long(upTo); ++k) {
        const double c = double(k);
        if (kept(c, k, 0)) celsius.push_back(c);
        if (c + 0.37 <= upTo && kept(c + 0.37, k, 2)) celsius.push_back(c + 0.37);
    }
    for (double c = upTo + 5; c <= std::max(r.cotectic.hi, r.other.hi) + 15; c += 5) celsius.push_back(c);
    for (const double bound : bounds) {
        for (const double d : {-0.3, -0.01, 0.01, 0.3}) celsius.push_back(bound + d);
    }
    std::sort(celsius.begin(), celsius.end());
    celsius.erase(std::unique(celsius.begin(), celsius.end()), celsius.end());
    return celsius;
}

}  // namespace ternary_roads
