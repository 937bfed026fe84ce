#pragma once

// H2O-CaCl2 liquidus curves, t in degrees Celsius and W in mass % CaCl2, from
//   Davezarodev M, Varnow TE (2009) CaCl2-hydrate nucleation in synthetic
//   fluid inclusions. Chemical Geology, v.265, 335-344.
// Ice and tetrahydrate give W from t; antarcticite and sinjarite give t from
// W. The tables are polynomials c0, c1, ... evaluated by Ascending, for
// bit-exact results.

#include <array>

#include "equations/polynomial.h"

namespace Globals::detail {

// Ice, Davezarodev and Varnow (2009), W(t): no constant term, so t = 0
// gives -0.
inline constexpr std::array<double, 5> kDavezarodevIce{0, -1.9676, -0.064352, -0.0011468, -8.1e-6};

// Antarcticite, Davezarodev and Varnow (2009), t(d) with d = W - 30.22. For
// bit-exact results the square is (c2 d) d and the powers from the cube on
// come from pow.
inline constexpr double kAntarcticiteOrigin = 30.22;
inline constexpr std::array<double, 7> kAntarcticite{-49.8,      1.9995,      2.1473, -0.31895,
                                                     0.01986, -0.00058197, 6.521e-6};
inline constexpr std::size_t kAntarcticitePowFrom = 3;

// Sinjarite, Davezarodev and Varnow (2009), t(W).
inline constexpr std::array<double, 5> kSinjarite{8925.2, -589.32, 13.956, -0.14092, 0.00051823};

inline double DavezarodevIce(double t) noexcept { return Ascending(kDavezarodevIce, t); }

inline double AntarcticiteTemperature(double W) noexcept {
  return Ascending(kAntarcticite, W - kAntarcticiteOrigin, kAntarcticitePowFrom);
}

inline double SinjariteTemperature(double W) noexcept { return Ascending(kSinjarite, W); }

}  // namespace Globals::detail
