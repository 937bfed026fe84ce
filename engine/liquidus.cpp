#include "engine/liquidus.h"

#include "engine/ceilings.h"
#include "equations/globals.h"

#include <cmath>

namespace engine {

namespace {

// Half the span over which a branch's direction is read (K, or mass % for
// the Davezarodev curves): far below any fit's curvature near a turn that
// matters, far above round-off.
constexpr double kStep = 1e-3;

bool runsAsItsLiquidus(std::int64_t phase, double below, double above) {
    return SalinityRisesAlongLiquidus(phase) ? above > below : above < below;
}

// The temperature (K) at which the fit reaches the salinity W on the stretch
// of the solid's branch that runs down from its ceiling: stepping down from
// the ceiling until the fit crosses W, then halving the step that crossed;
// 0 K where the fit turns, or reaches 1 K, before it crosses W.
double rootBelowTheCeiling(Fit fit, std::int64_t phase, double ratio, double W) {
    constexpr double kStride = 0.5;
    const std::optional<double> ceiling = CeilingOf(phase);
    if (!ceiling) return 0.0;
    const bool rises = SalinityRisesAlongLiquidus(phase);
    // Down the branch a salt's salinity falls and ice's rises: W must lie
    // on the far side of the ceiling's salinity.
    double hi = *ceiling, atHi = FitSalinity(fit, phase, hi, ratio);
    if (!std::isfinite(atHi) || (rises ? atHi < W : atHi > W)) return 0.0;
    for (double lo = hi - kStride; lo > 1; hi = lo, lo -= kStride) {
        const double atLo = FitSalinity(fit, phase, lo, ratio);
        if (!std::isfinite(atLo) || (rises ? atLo > atHi : atLo < atHi)) return 0.0;  // the fit turns
        if (rises ? atLo <= W : atLo >= W) {
            for (int i = 0; i < 80 && hi - lo > 1e-12 * hi; ++i) {
                const double mid = 0.5 * (lo + hi);
                const double atMid = FitSalinity(fit, phase, mid, ratio);
                ((rises ? atMid <= W : atMid >= W) ? lo : hi) = mid;
            }
            return 0.5 * (lo + hi);
        }
        atHi = atLo;
    }
    return 0.0;
}

}  // namespace

double FitSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept {
    switch (fit) {
        case Fit::Hall87: return Globals::Mass_Hall87(T, ratio);
        case Fit::Razud90: return Globals::Mass_Razud90(T, ratio);
        case Fit::Zuvovo93: return Globals::Mass_Zuvovo93(T);
        case Fit::Potter78: return Globals::Mass_Potter78(T);
        case Fit::Didodiv88: return Globals::Mass_Didodiv88(phase, T, ratio);
        case Fit::Zadide2011: return Globals::Mass_Zadide2011(phase, T, ratio);
    }
    return 0.0;
}

bool OnItsBranch(Fit fit, std::int64_t phase, double T, double ratio) noexcept {
    return runsAsItsLiquidus(phase, FitSalinity(fit, phase, T - kStep, ratio), FitSalinity(fit, phase, T + kStep, ratio));
}

double FitTemperature(Fit fit, std::int64_t phase, double wNaCl, double wOther) noexcept {
    double T = 0.0;
    switch (fit) {
        case Fit::Hall87: T = Globals::FPD_Hall87(wNaCl, wOther); break;
        case Fit::Razud90: T = Globals::FPD_Razud90(wNaCl, wOther); break;
        case Fit::Zuvovo93: T = Globals::FPD_Zuvovo93(wNaCl + wOther); break;
        case Fit::Potter78: return 0.0;  // a salinity fit only
        case Fit::Didodiv88: T = Globals::FPD_Didodiv88(phase, wNaCl, wOther); break;
        case Fit::Zadide2011: T = Globals::FPD_Zadide2011(phase, wNaCl, wOther); break;
    }
    const double W = wNaCl + wOther;
    if (!(W > 0)) return T;
    const double ratio = wNaCl / W;
    if (T > 0 && std::isfinite(T) && OnItsBranch(fit, phase, T, ratio)) return T;
    // The search failed, or ended past a turn: the root on the branch, where
    // there is one.
    return rootBelowTheCeiling(fit, phase, ratio, W);
}

std::optional<double> BranchSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept {
    if (!OnItsBranch(fit, phase, T, ratio)) return std::nullopt;
    return FitSalinity(fit, phase, T, ratio);
}

bool OnItsDavezarodevBranch(std::int64_t phase, double T, double W) noexcept {
    // The ice curve and the three tetrahydrate curves give the content of
    // the temperature; antarcticite's and sinjarite's the temperature of the
    // content, which moves with it as the content moves with the temperature.
    if (phase == 1 || phase == 6 || phase == 61 || phase == 62) {
        const std::int64_t solid = phase == 1 ? 1 : 6;
        return runsAsItsLiquidus(solid, Globals::Mass_Davezarodev(phase, T - kStep),
                                 Globals::Mass_Davezarodev(phase, T + kStep));
    }
    return runsAsItsLiquidus(phase, Globals::FPD_Davezarodev(phase, W - kStep), Globals::FPD_Davezarodev(phase, W + kStep));
}

}  // namespace engine
