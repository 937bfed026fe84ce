// The H2O-CaCl2 liquidus of ice, antarcticite, tetrahydrate (three curves)
// and sinjarite, from Davezarodev and Varnow (2009); the curves other than
// tetrahydrate are in davezarodev.h.

#include <array>
#include <cmath>
#include <optional>

#include "equations/davezarodev.h"
#include "equations/globals.h"
#include "equations/searches.h"

namespace Globals {
namespace {

// Tetrahydrate (alpha, beta, gamma), Davezarodev and Varnow (2009):
// W = c0 + c1 t + c2 t^2, evaluated by Ascending. For bit-exact results its
// inversion takes c1^2, 4 c2 and 2 c2 as the products come out in double
// precision.
struct Tetrahydrate {
  std::array<double, 3> c;
  double c1_squared;
  double four_c2;
  double two_c2;
};
constexpr Tetrahydrate kAlpha{{45.291, -0.01221, 0.0055249}, 0.00014908410000000002, 0.0220996, 0.0110498};
constexpr Tetrahydrate kBeta{{47.725, 0.022852, 0.0044603}, 0.0005222139040000001, 0.0178412, 0.0089206};
constexpr Tetrahydrate kGamma{{49.545, -0.01196, 0.0049721}, 0.00014304160000000002, 0.0198884, 0.0099442};

const Tetrahydrate* FindTetrahydrate(std::int64_t phase) noexcept {
  switch (phase) {
    case 6: return &kAlpha;
    case 61: return &kBeta;
    case 62: return &kGamma;
    default: return nullptr;
  }
}

// The larger root t of W(t) = W; none where the parabola does not reach W
// twice.
std::optional<double> TetrahydrateTemperature(const Tetrahydrate& curve, double W) noexcept {
  const auto& [c0, c1, c2] = curve.c;
  const double D = curve.c1_squared - curve.four_c2 * (c0 - W);
  if (!(D > 0)) return std::nullopt;
  return (-c1 + std::sqrt(D)) / curve.two_c2;
}

}  // namespace

double Mass_Davezarodev(std::int64_t phase, double T) noexcept {
  if (phase == 1) return detail::DavezarodevIce(T - 273.15);
  if (const Tetrahydrate* curve = FindTetrahydrate(phase)) {
    return detail::Ascending(curve->c, T - 273.15);
  }
  return detail::Mass_Davezarodev(phase, T, detail::Unprobed{});
}

double FPD_Davezarodev(std::int64_t phase, double W) noexcept {
  if (phase == 1) return detail::DavezarodevIceTemperature(W, detail::Unprobed{});
  if (phase == 5) return detail::AntarcticiteTemperature(W);
  if (phase == 7) return detail::SinjariteTemperature(W);
  if (const Tetrahydrate* curve = FindTetrahydrate(phase)) {
    return TetrahydrateTemperature(*curve, W).value_or(0.0);
  }
  return 0.0;
}

std::optional<double> Mass_Davezarodev_Found(std::int64_t phase, double T) noexcept {
  if (phase == 1 || FindTetrahydrate(phase)) return Finite(Mass_Davezarodev(phase, T));
  if (phase != 5 && phase != 7) return std::nullopt;
  return detail::FoundRoot(detail::MassSearch_Davezarodev(phase, T, detail::Unprobed{}));
}

std::optional<double> FPD_Davezarodev_Found(std::int64_t phase, double W) noexcept {
  if (phase == 1) {
    // No salt melts ice at the ice point itself; that is no failure.
    if (!(W > 0)) return Finite(FPD_Davezarodev(1, W));
    const std::optional<double> T = detail::FoundRoot(detail::IceSearch_Davezarodev(W, detail::Unprobed{}));
    return T ? Finite(*T - 273.15) : std::nullopt;
  }
  if (const Tetrahydrate* curve = FindTetrahydrate(phase)) {
    const std::optional<double> t = TetrahydrateTemperature(*curve, W);
    return t ? Finite(*t) : std::nullopt;
  }
  if (phase == 5 || phase == 7) return Finite(FPD_Davezarodev(phase, W));
  return std::nullopt;
}

}  // namespace Globals
