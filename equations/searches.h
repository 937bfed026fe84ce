#pragma once

// The inverse functions that search with the damped secant. Each takes a
// probe that wraps its residual: the library passes Unprobed, a benchmark a
// counter or a timer, so both run the same search.

#include <cmath>
#include <cstdint>

#include "equations/davezarodev.h"
#include "equations/globals.h"
#include "equations/liquidus_at_ratio.h"
#include "equations/secant.h"

namespace Globals::detail {

// Salinity from (phase, T, salt ratio): a liquidus surface.
using Liquidus = double (*)(std::int64_t phase, double T, double x) noexcept;

// Temperature at which a liquidus reaches the total salinity of a two-salt
// brine, searched from T0 + 1 and T0 - 1. at_ratio(x) gives the liquidus at
// the brine's salt ratio as a function of T.
template <class AtRatio, class Probe>
double LiquidusTemperature(double w1, double w2, double T0, AtRatio at_ratio,
                           Probe probe) noexcept {
  const double W = w1 + w2;
  if (!(W > 0)) return 273.15;
  const auto liquidus = at_ratio(w1 / W);
  auto residual = [&](double T) { return liquidus(T) - W; };
  return RootOrZero(DampedSecant(probe(residual), T0 + 1, T0 - 1, PositiveGuard{}));
}

template <class Probe>
double FPD_Didodiv88(std::int64_t phase, double wNaCl, double wKCl, Probe probe) noexcept {
  const double T0 = phase == 2 ? 263.15 : 373.15;
  return LiquidusTemperature(
      wNaCl, wKCl, T0, [=](double x) { return DidodivLiquidus(phase, x); }, probe);
}

constexpr double ZadideStartTemperature(std::int64_t phase) noexcept {
  switch (phase) {
    case 1: case 2: return 263.15;
    case 3: case 4: case 7: return 373.15;
    case 5: return 273.15;
    case 6: return 308.15;
    default: return 0.0;
  }
}

template <class Probe>
double FPD_Zadide2011(std::int64_t phase, double wNaCl, double wCaCl2, Probe probe) noexcept {
  return LiquidusTemperature(
      wNaCl, wCaCl2, ZadideStartTemperature(phase),
      [=](double y) { return ZadideLiquidus(phase, y); }, probe);
}

// The ice fit of Razud et al. (1990) does not vanish at the ice point: just
// below it the fit gives this salinity (its A_0) whatever the salt ratio, and
// 0 from the ice point up.
inline constexpr double kRazudIcePointSalinity = 0.000793;

template <class Probe>
double FPD_Razud90(double wNaCl, double wCaCl2, Probe probe) noexcept {
  // A brine no saltier than that melts ice at the step, the ice point
  // itself; a search would end on the flat side of the step.
  const double W = wNaCl + wCaCl2;
  if (W > 0 && W <= kRazudIcePointSalinity) return 273.15;
  auto ice = [](double y) { return [y](double T) { return Mass_Razud90(T, y); }; };
  return LiquidusTemperature(wNaCl, wCaCl2, 263.15, ice, probe);
}

template <class Probe>
SecantResult DensitySearch_Razud90(double T, double y, Probe probe) noexcept {
  // The ice liquidus does not depend on the density: one evaluation serves.
  const double W = Mass_Razud90(T, y);
  auto residual = [=](double rho) { return MassDensity_Razud90(T, rho, y) - W; };
  return DampedSecant(probe(residual), 1.05, 0.95, PositiveGuard{});
}

template <class Probe>
double Density_Razud90(double T, double y, Probe probe) noexcept {
  return RootOrZero(DensitySearch_Razud90(T, y, probe));
}

// The two liquidus surfaces whose salinities a cotectic or surface-pair code
// compares; nullptr for a code that names none.
struct SurfacePair {
  Liquidus first;
  std::int64_t first_phase;
  Liquidus second;
  std::int64_t second_phase;
};
const SurfacePair* FindSurfacePair(std::int64_t code) noexcept;

// 0 where the code names no pair.
inline double Difference(const SurfacePair* pair, double T, double x) noexcept {
  if (!pair) return 0.0;
  const double first = pair->first(pair->first_phase, T, x);
  return first - pair->second(pair->second_phase, T, x);
}

// How close to 1 a cotectic-ratio search must settle to have reached the
// one-salt end of the cotectic.
inline constexpr double kCotecticEdge = 1e-9;

// Found only where the two surfaces meet at the ratio it stops on.
template <class Probe>
SecantResult MassRatioCotecticSearch_Exact(std::int64_t code, double T, double x0, Probe probe) noexcept {
  const SurfacePair* pair = FindSurfacePair(code);
  auto residual = [=](double x) { return Difference(pair, T, x); };
  return DampedSecant(probe(residual), 1.01 * x0, 0.99 * x0, CotecticRatioGuard{});
}

// Pressed against the upper guard, the search settles at the cotectic's
// one-salt end, and the plain function answers that end even where the
// surfaces are still apart there (past the binary eutectic): its _Found
// form does not.
template <class Probe>
double MassRatioCotectic_Exact(std::int64_t code, double T, double x0, Probe probe) noexcept {
  const SecantResult end = MassRatioCotecticSearch_Exact(code, T, x0, probe);
  if (!end.found && std::abs(1 - end.root) <= kCotecticEdge) return end.root;
  return RootOrZero(end);
}

// Salt ratio where the straight line, in amount-of-substance fractions, from
// composition 1 to composition 2 meets a liquidus at T. M2 is the molar mass
// of the system's second salt. Found or not, the ratio is the line's at the
// last point tried.
template <class Probe>
SecantResult FinalRatioSearch(Liquidus liquidus, double M2, std::int64_t phase, double T, double x1,
                  double W1, double x2, double W2, Probe probe) noexcept {
  constexpr double M1 = kMolarMassNaCl;
  constexpr double Mw = kMolarMassH2O;
  struct End {
    double water;  // amount fraction of water
    double nacl;   // NaCl share of the salts' amount
  };
  auto end = [=](double x, double W) {
    const double nW = (100 - W) / Mw;
    const double nN = x * W / M1;
    const double nS = (1 - x) * W / M2;
    return End{nW / (nW + nN + nS), nN / (nN + nS)};
  };
  const End e1 = end(x1, W1);
  const End e2 = end(x2, W2);
  const double A1 = e1.nacl * (1 - e1.water);
  const double dA = e2.nacl * (1 - e2.water) - A1;
  const double B1 = (1 - e1.nacl) * (1 - e1.water);
  const double dB = (1 - e2.nacl) * (1 - e2.water) - B1;
  const double dX = e2.water - e1.water;

  double ratio = 0.0;  // the line's salt ratio at the last point tried
  auto residual = [=, &ratio](double L) {
    const double A = A1 + L * dA;
    const double B = B1 + L * dB;
    const double x = (A * M1) / (A * M1 + B * M2);
    ratio = x;
    const double W = liquidus(phase, T, x);
    const double nW = (100 - W) / Mw;
    const double nN = x * W / M1;
    return nW / (nW + nN + (1 - x) * W / M2) - (e1.water + L * dX);
  };
  const SecantResult found = DampedSecant(probe(residual), 0.55, 0.45, LineParameterGuard{});
  return {found.found, ratio};
}

template <class Probe>
SecantResult FinalRatioSearch_Zuvovo89(std::int64_t phase, double T, double x1, double W1, double x2,
                                       double W2, Probe probe) noexcept {
  return FinalRatioSearch(Mass_Didodiv88, kMolarMassKCl, phase, T, x1, W1, x2, W2, probe);
}

template <class Probe>
SecantResult FinalRatioSearch_Zadide(std::int64_t phase, double T, double x1, double W1, double x2,
                                     double W2, Probe probe) noexcept {
  return FinalRatioSearch(Mass_Zadide2011, kMolarMassCaCl2, phase, T, x1, W1, x2, W2, probe);
}

template <class Probe>
double FinalRatio_Zuvovo89(std::int64_t phase, double T, double x1, double W1, double x2,
                           double W2, Probe probe) noexcept {
  return RootOrZero(FinalRatioSearch_Zuvovo89(phase, T, x1, W1, x2, W2, probe));
}

template <class Probe>
double FinalRatio_Zadide(std::int64_t phase, double T, double x1, double W1, double x2,
                         double W2, Probe probe) noexcept {
  return RootOrZero(FinalRatioSearch_Zadide(phase, T, x1, W1, x2, W2, probe));
}

// Concentration on a curve that gives the temperature (degC) from it.
template <class Probe>
SecantResult MassSearch_Davezarodev(std::int64_t phase, double T, Probe probe) noexcept {
  const double t = T - 273.15;
  auto on = [=](auto curve, double p0, double p1) {
    auto residual = [=](double W) { return t - curve(W); };
    return DampedSecant(probe(residual), p0, p1, PositiveGuard{});
  };
  switch (phase) {
    case 5: return on([](double W) { return AntarcticiteTemperature(W); }, 41, 39);
    case 7: return on([](double W) { return SinjariteTemperature(W); }, 66, 64);
    default: {
      // No curve: the residual is 0 everywhere, and its search ends on the
      // not-a-number of a first step 0/0.
      auto residual = [](double) { return 0.0; };
      return DampedSecant(probe(residual), 1, -1, PositiveGuard{});
    }
  }
}

template <class Probe>
double Mass_Davezarodev(std::int64_t phase, double T, Probe probe) noexcept {
  return RootOrZero(MassSearch_Davezarodev(phase, T, probe));
}

// Ice-melting temperature (K) of a CaCl2 mass % above zero.
template <class Probe>
SecantResult IceSearch_Davezarodev(double W, Probe probe) noexcept {
  auto residual = [=](double T) { return DavezarodevIce(T - 273.15) - W; };
  return DampedSecant(probe(residual), 264.15, 262.15, PositiveGuard{});
}

// Ice-melting temperature in degC of a CaCl2 mass %.
template <class Probe>
double DavezarodevIceTemperature(double W, Probe probe) noexcept {
  if (!(W > 0)) return 0.0;
  const SecantResult found = IceSearch_Davezarodev(W, probe);
  return found.found ? found.root - 273.15 : 0.0;
}

}  // namespace Globals::detail
