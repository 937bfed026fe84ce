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
    // Failures (0 K, not a number) stay as the library gives them.
    const double W = wNaCl + wOther;
    if (!(T > 0) || !std::isfinite(T) || !(W > 0)) return T;
    return OnItsBranch(fit, phase, T, wNaCl / W) ? T : 0.0;
}

std::optional<double> BranchSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept {
    if (!OnItsBranch(fit, phase, T, ratio)) return std::nullopt;
    return FitSalinity(fit, phase, T, ratio);
}

bool OnItsDavezarodevBranch(std::int64_t phase, double T, double W) noexcept {
    // The three tetrahydrate curves give the content of the temperature;
    // antarcticite's and sinjarite's the temperature of the content, which
    // moves with it as the content moves with the temperature.
    if (phase == 6 || phase == 61 || phase == 62) {
        return runsAsItsLiquidus(6, Globals::Mass_Davezarodev(phase, T - kStep), Globals::Mass_Davezarodev(phase, T + kStep));
    }
    return runsAsItsLiquidus(phase, Globals::FPD_Davezarodev(phase, W - kStep), Globals::FPD_Davezarodev(phase, W + kStep));
}

}  // namespace engine
