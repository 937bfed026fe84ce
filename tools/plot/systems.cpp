#include "tools/plot/systems.h"

#include "engine/ternary/temperatures.h"
#include "equations/globals.h"
#include "tools/plot/plot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plot {
namespace {

using Liquidus = double (*)(double T, double x, int solid);

// The most NaCl, as a fraction of the salts, of a brine whose last solid may
// be a CaCl2 hydrate.
constexpr double kMostNaClWithCaCl2Hydrates = 0.1;

double NaClKClLiquidus(double T, double x, int solid) {
    return solid == kIce ? Globals::Mass_Hall87(T, x) : Globals::Mass_Didodiv88(solid, T, x);
}

double NaClCaCl2Liquidus(double T, double x, int solid) {
    return Globals::Mass_Zadide2011(solid, T, x);
}

// The temperatures, K, over which a solid's liquidus holds. In H2O-NaCl-KCl:
// the hydrates decompose near 0 degC. In H2O-NaCl-CaCl2: the limits the
// salinity window puts on each solid's entry, from the eutectic (-51.75 degC)
// or the peritectic that makes the solid up to where it decomposes or, for
// sinjarite, turns into CaCl2.2H2O, which the 2011 surfaces do not hold.
// Beyond, the fits extrapolate to solids that no brine holds.
struct Range {
    double lo, hi;
};
Range NaClKClRange(int solid) {
    switch (solid) {
        case kIce: return {0, 273.16};
        case kHydrohalite: return {0, 273.65};
        default: return {0, 1e9};
    }
}
Range NaClCaCl2Range(int solid) {
    constexpr double eutectic = 273.15 - 51.75;
    switch (solid) {
        case kIce: return {eutectic, 273.15};
        case kHydrohalite: return {eutectic, 273.15 + 0.15};
        case kHalite: return {engine::ternary::kHydrohaliteToHalite, 273.15 + 801};
        case kAntarcticite: return {eutectic, 273.15 + 30.43};
        case kTetrahydrate: return {engine::ternary::kAntarcticiteToTetrahydrate, 273.15 + 44.81};
        case kSinjarite: return {engine::ternary::kTetrahydrateToSinjarite, 273.15 + 175.5};
        default: return {0, 0};
    }
}

// A salt's solubility rises with temperature and ice's falls: below a true
// dissolution temperature the solid's liquidus lies on the side of the brine
// it came from, for a salt over the 25 K below, and over the 100 K below a
// root above 200 degC, where the fits swing (2 K for ice, whose fits steepen
// fast below their eutectics). A fit's far extrapolation (a second root past
// a dip or a swing) fails the test. The look stays within the solid's range:
// below it the fits of tetrahydrate (under its peritectic) and hydrohalite
// (under the eutectic) turn back, and a brine there holds another solid.
bool OnRisingBranch(Liquidus liquidus, int solid, double T, double x, double W, double lowest) {
    if (solid == kIce) {
        const double below = liquidus(T - 2, x, solid);
        return std::isfinite(below) && below > W;
    }
    double above = W;
    for (const double step : {2.0, 10.0, 25.0, 50.0, 100.0}) {
        if (step > 25 && T < 473.15) break;
        if (T - step < lowest) break;
        const double below = liquidus(T - step, x, solid);
        if (!std::isfinite(below) || !(below > 0) || !(below < above)) return false;
        above = below;
    }
    return true;
}

std::optional<double> Checked(double T, Liquidus liquidus, int solid, Range range, double wNaCl,
                              double wOther, bool needsNaCl, bool needsOther) {
    const double W = wNaCl + wOther;
    if (!IsSalinity(W) || wNaCl < 0 || wOther < 0) return std::nullopt;
    if ((needsNaCl && !(wNaCl > 0)) || (needsOther && !(wOther > 0))) return std::nullopt;
    if (!Usable(T) || T < range.lo || T > range.hi) return std::nullopt;
    if (!OnRisingBranch(liquidus, solid, T, wNaCl / W, W, range.lo)) return std::nullopt;
    return T;
}

template <class Dissolution>
int Highest(Dissolution dissolution, const int* solids, int count, double wNaCl, double wOther) {
    int best = kNoField;
    double highest = 0;
    for (int i = 0; i < count; ++i) {
        const std::optional<double> T = dissolution(solids[i], wNaCl, wOther);
        if (T && *T > highest) {
            highest = *T;
            best = solids[i];
        }
    }
    return best;
}

constexpr std::array<int, 4> kNaClKClSolids{kIce, kHydrohalite, kHalite, kSylvite};
constexpr std::array<int, 6> kNaClCaCl2Solids{kIce,         kHydrohalite,  kHalite,
                                              kAntarcticite, kTetrahydrate, kSinjarite};

// The composition of salt ratio x and total salinity W.
Composition At(double x, double W, double T) { return {x * W, (1 - x) * W, T}; }

// Newton on the liquidus surfaces themselves (closed forms, defined also
// where a dissolution search fails on the metastable side): the temperature
// and salt ratio where three surfaces give the same salinity.
std::optional<Composition> TriplePoint(Liquidus liquidus, int a, int b, int c, Composition start) {
    double T = start.T;
    double x = start.wNaCl / (start.wNaCl + start.wOther);
    auto residual = [&](double t, double y, double* r) {
        const double Wa = liquidus(t, y, a);
        r[0] = Wa - liquidus(t, y, b);
        r[1] = Wa - liquidus(t, y, c);
        return std::isfinite(r[0]) && std::isfinite(r[1]);
    };
    for (int iteration = 0; iteration < 60; ++iteration) {
        double r[2], rt[2], rx[2];
        constexpr double hT = 1e-6, hx = 1e-8;
        if (!residual(T, x, r) || !residual(T + hT, x, rt) || !residual(T, x + hx, rx)) return std::nullopt;
        const double j11 = (rt[0] - r[0]) / hT, j12 = (rx[0] - r[0]) / hx;
        const double j21 = (rt[1] - r[1]) / hT, j22 = (rx[1] - r[1]) / hx;
        const double det = j11 * j22 - j12 * j21;
        if (!std::isfinite(det) || det == 0) return std::nullopt;
        double dT = (r[0] * j22 - r[1] * j12) / det;
        double dx = (j11 * r[1] - j21 * r[0]) / det;
        // Short steps keep the search near where it started.
        const double scale = std::max({1.0, std::abs(dT) / 5, std::abs(dx) / 0.05});
        T -= dT / scale;
        x = std::clamp(x - dx / scale, 0.0, 1.0);
        if (std::abs(dT) < 1e-10 && std::abs(dx) < 1e-13) break;
    }
    double r[2];
    if (!residual(T, x, r) || std::abs(r[0]) > 1e-7 || std::abs(r[1]) > 1e-7) return std::nullopt;
    const double W = liquidus(T, x, a);
    if (!IsSalinity(W)) return std::nullopt;
    return At(x, W, T);
}

// The temperature between Tlo and Thi where two surfaces meet on a binary
// side (salt ratio 1 or 0).
std::optional<Composition> BinaryPoint(Liquidus liquidus, int a, int b, bool nacl, double Tlo,
                                       double Thi) {
    const double x = nacl ? 1.0 : 0.0;
    auto difference = [&](double T) { return liquidus(T, x, a) - liquidus(T, x, b); };
    const std::optional<double> T = Bisect(difference, Tlo, Thi);
    if (!T) return std::nullopt;
    const double W = liquidus(*T, x, a);
    if (!IsSalinity(W)) return std::nullopt;
    return At(x, W, *T);
}

}  // namespace

std::optional<double> DissolutionNaClKCl(int solid, double wNaCl, double wKCl) {
    double T = 0;
    switch (solid) {
        case kIce: T = Globals::FPD_Hall87(wNaCl, wKCl); break;
        case kHydrohalite:
        case kHalite:
        case kSylvite: T = Globals::FPD_Didodiv88(solid, wNaCl, wKCl); break;
        default: return std::nullopt;
    }
    return Checked(T, NaClKClLiquidus, solid, NaClKClRange(solid), wNaCl, wKCl,
                   solid == kHydrohalite || solid == kHalite, solid == kSylvite);
}

namespace {

std::optional<double> NaClCaCl2Dissolution(int solid, double wNaCl, double wCaCl2, Range range) {
    if (!(wNaCl + wCaCl2 <= kMaxSaltsNaClCaCl2)) return std::nullopt;
    const bool needsNaCl = solid == kHydrohalite || solid == kHalite;
    const bool needsCaCl2 = solid == kAntarcticite || solid == kTetrahydrate || solid == kSinjarite;
    // The fits of the CaCl2 hydrates rest on NaCl-poor brines alone (their
    // fields end below 6 % NaCl in the salts); in NaCl-rich ones they
    // extrapolate above hydrohalite and halite.
    if (needsCaCl2 && wNaCl > kMostNaClWithCaCl2Hydrates * (wNaCl + wCaCl2)) return std::nullopt;
    const double T = Globals::FPD_Zadide2011(solid, wNaCl, wCaCl2);
    return Checked(T, NaClCaCl2Liquidus, solid, range, wNaCl, wCaCl2, needsNaCl, needsCaCl2);
}

}  // namespace

std::optional<double> DissolutionNaClCaCl2(int solid, double wNaCl, double wCaCl2) {
    return NaClCaCl2Dissolution(solid, wNaCl, wCaCl2, NaClCaCl2Range(solid));
}

int FieldNaClKCl(double wNaCl, double wKCl) {
    const int field = Highest(DissolutionNaClKCl, kNaClKClSolids.data(), kNaClKClSolids.size(), wNaCl, wKCl);
    // Above 500 degC the 1988 salt surfaces swing (their isotherms cross and
    // turn back): no field there.
    if (field != kNoField && *DissolutionNaClKCl(field, wNaCl, wKCl) > kHottestNaClKCl) return kNoField;
    return field;
}

int FieldNaClCaCl2(double wNaCl, double wCaCl2) {
    const int field = Highest(DissolutionNaClCaCl2, kNaClCaCl2Solids.data(), kNaClCaCl2Solids.size(),
                              wNaCl, wCaCl2);
    // Above its range sinjarite gives way to CaCl2.2H2O, which the 2011
    // surfaces do not hold: where sinjarite would dissolve above its range
    // and above every other solid, that hydrate dissolves last.
    const Range sinjarite{NaClCaCl2Range(kSinjarite).lo, 1e9};
    const std::optional<double> T = NaClCaCl2Dissolution(kSinjarite, wNaCl, wCaCl2, sinjarite);
    if (T && *T > NaClCaCl2Range(kSinjarite).hi &&
        (field == kNoField || *T > *DissolutionNaClCaCl2(field, wNaCl, wCaCl2))) {
        return kNoField;
    }
    return field;
}

std::optional<Composition> TriplePointNaClKCl(int a, int b, int c, Composition start) {
    return TriplePoint(NaClKClLiquidus, a, b, c, start);
}

std::optional<Composition> TriplePointNaClCaCl2(int a, int b, int c, Composition start) {
    return TriplePoint(NaClCaCl2Liquidus, a, b, c, start);
}

std::optional<Composition> BinaryPointNaClKCl(int a, int b, bool nacl, double Tlo, double Thi) {
    return BinaryPoint(NaClKClLiquidus, a, b, nacl, Tlo, Thi);
}

std::optional<Composition> BinaryPointNaClCaCl2(int a, int b, bool nacl, double Tlo, double Thi) {
    return BinaryPoint(NaClCaCl2Liquidus, a, b, nacl, Tlo, Thi);
}

std::optional<CotecticLiquid> Cotectic(std::int64_t pair, double T, double x0) {
    // The first surface of each pair, as MassRatioCotectic_Exact compares them.
    double (*surface)(double, double, int) = nullptr;
    int solid = 0;
    switch (pair) {
        case 1: case 3: case 4: surface = NaClKClLiquidus; solid = kHydrohalite; break;
        case 2: surface = NaClKClLiquidus; solid = kSylvite; break;
        case 5: surface = NaClKClLiquidus; solid = kHalite; break;
        case 10: case 11: surface = NaClCaCl2Liquidus; solid = kIce; break;
        case 12: case 13: surface = NaClCaCl2Liquidus; solid = kHydrohalite; break;
        case 14: case 16: case 18: surface = NaClCaCl2Liquidus; solid = kHalite; break;
        case 15: surface = NaClCaCl2Liquidus; solid = kAntarcticite; break;
        case 17: surface = NaClCaCl2Liquidus; solid = kTetrahydrate; break;
        default: return std::nullopt;
    }
    const double x = Globals::MassRatioCotectic_Exact(pair, T, x0);
    if (!Usable(x) || x < 0 || x > 1) return std::nullopt;
    const double W = surface(T, x, solid);
    if (!IsSalinity(W)) return std::nullopt;
    return CotecticLiquid{T, x, W};
}

std::vector<std::optional<CotecticLiquid>> FollowCotectic(std::int64_t pair, double T0, double T1,
                                                          int steps, double x0) {
    std::vector<std::optional<CotecticLiquid>> liquids;
    for (int i = 0; i <= steps; ++i) {
        const double T = steps == 0 ? T0 : T0 + (T1 - T0) * i / steps;
        liquids.push_back(Cotectic(pair, T, x0));
        // A start on the bound itself would search outside the compositions.
        if (liquids.back()) x0 = std::clamp(liquids.back()->x, 0.001, 0.999);
    }
    return liquids;
}

std::vector<std::optional<CotecticLiquid>> HaliteSylviteCotectic(double T1, int steps) {
    const std::optional<Composition> peritectic = ReferencePointsNaClKCl().peritectic;
    const double T0 = peritectic ? peritectic->T : engine::ternary::kHydrohaliteToHaliteWithSylvite;
    return FollowCotectic(5, T0, T1, steps, 0.75);
}

NaClKClReferencePoints ReferencePointsNaClKCl() {
    NaClKClReferencePoints points;
    points.eutectic = TriplePointNaClKCl(kIce, kHydrohalite, kSylvite, {20, 5.5, 250});
    points.peritectic = TriplePointNaClKCl(kHydrohalite, kHalite, kSylvite, {22, 7, 271});
    points.eutecticNaCl = BinaryPointNaClKCl(kIce, kHydrohalite, true, 243.15, 263.15);
    points.eutecticKCl = BinaryPointNaClKCl(kIce, kSylvite, false, 253.15, 273.1);
    points.peritecticNaCl = BinaryPointNaClKCl(kHydrohalite, kHalite, true, 263.15, 283.15);
    return points;
}

}  // namespace plot
