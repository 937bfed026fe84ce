#pragma once
// The published way through the H2O-NaCl-CaCl2 salinity equations, step by
// step, for tests that check a calculation against it: the cotectic liquid
// at Tc where a surface pair meets, then the last solid at Tf along the line
// toward its line end (ice has none and keeps the ratio).

#include "equations/globals.h"

#include <cstdint>
#include <optional>

namespace nacl_cacl2_paths {

// Line-end compositions (NaCl ratio, total salt mass %): the solids' own.
struct LineEnd {
    double ratio, salt;
};
inline constexpr LineEnd kHydrohalite{1.0, 61.86961010499102};
inline constexpr LineEnd kAntarcticite{0.0, 50.668990924768856};
inline constexpr LineEnd kTetrahydrate{0.0, 60.64051728677007};
inline constexpr LineEnd kHalite{1.0, 100.0};

// Surface pairs and phases by their codes.
enum Pair : std::int64_t { IceHh = 10, IceAnt = 11, HhAnt = 13, HalAnt = 14, HalTet = 16, HalSin = 18 };
enum Phase : std::int64_t { Ice = 1, Hydrohalite = 2, Halite = 3, Antarcticite = 5, Tetrahydrate = 6, Sinjarite = 7 };

inline double K(double celsius) { return celsius + 273.15; }

struct Path {
    double tc, tf;  // typed degrees Celsius
    std::int64_t pair;
    double start;
    std::int64_t cotecticPhase;
    std::int64_t lastPhase;
    std::optional<LineEnd> lineEnd;
};

// The cotectic part of a path alone.
inline Path cot(double tc, std::int64_t pair, double start, std::int64_t phase) {
    return {tc, 0, pair, start, phase, phase, std::nullopt};
}

// The brine along a path: the cotectic ratio and salt, the final ones, and
// the final composition in every unit, by the textbook definitions.
struct Brine {
    double r = 0, W = 0;
    double rf = 0, Wf = 0;
    double cotecticNaCl = 0, cotecticCaCl2 = 0;
    double nacl = 0, cacl2 = 0;                  // mass %
    double molalityNaCl = 0, molalityCaCl2 = 0;  // mol/kg H2O
    double amountNaCl = 0, amountCaCl2 = 0;      // amount-of-substance %
};

inline Brine follow(const Path& p) {
    Brine b;
    b.r = Globals::MassRatioCotectic_Exact(p.pair, K(p.tc), p.start);
    b.W = Globals::Mass_Zadide2011(p.cotecticPhase, K(p.tc), b.r);
    b.cotecticNaCl = b.r * b.W;
    b.cotecticCaCl2 = (1 - b.r) * b.W;
    b.rf = p.lineEnd ? Globals::FinalRatio_Zadide(p.lastPhase, K(p.tf), b.r, b.W, p.lineEnd->ratio, p.lineEnd->salt)
                     : b.r;
    b.Wf = Globals::Mass_Zadide2011(p.lastPhase, K(p.tf), b.rf);
    b.nacl = b.rf * b.Wf;
    b.cacl2 = (1 - b.rf) * b.Wf;
    const double water = 100 - b.nacl - b.cacl2;
    b.molalityNaCl = b.nacl * (1000 / water) / 58.462468;
    b.molalityCaCl2 = b.cacl2 * (1000 / water) / 111.0234;
    const double moles = water / 18.01528 + b.nacl / 58.462468 + b.cacl2 / 111.0234;
    b.amountNaCl = 100 * (b.nacl / 58.462468) / moles;
    b.amountCaCl2 = 100 * (b.cacl2 / 111.0234) / moles;
    return b;
}

}  // namespace nacl_cacl2_paths
