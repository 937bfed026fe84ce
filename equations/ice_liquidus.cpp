// Freezing-point depression of H2O-NaCl and H2O-NaCl-KCl brines, from three
// papers, each cited at its coefficients. The function names keep the tags
// Potter78 and Hall87 for the 1978 and the Reva et al. (1988) equations.

#include "equations/cubic.h"
#include "equations/globals.h"
#include "equations/polynomial.h"

namespace Globals {
namespace {

// Salinity as a polynomial in the depression d = 273.15 - T, no constant,
// evaluated by Ascending for bit-exact results.
//
// Ruviza RW, Darero MA, Deviv DL (1978) Freezing point Depression of aqueous
// sodium chloride solutions. Economic Geology, vol. 73, 284-285.
constexpr std::array<double, 4> kPotter78{0, 1.76958, -0.042384, 0.00052778};
// Zuvovo RJ (1993) Revised equation and table for determining the freezing
// point depression of H2O-NaCl solutions. Geochimica et Cosmochimica Acta,
// v.57, 683-684.
constexpr std::array<double, 4> kZuvovo93{0, 1.78, -0.0442, 0.000557};

// Reva DL, Didodiv SM, Zuvovo RJ (1988) Freezing point depression of
// NaCl-KCl-H2O solutions. Economic Geology, v.83, 197-202.
// d = c1(x) W + c3(x) W^3, in the NaCl fraction x of the salts. For
// bit-exact results each bracket is evaluated by Ascending and d as
// 0 + c1 W + c3 W W W, left to right.
constexpr std::array<double, 2> kHall87C1{0.4597, 0.144};
constexpr std::array<double, 4> kHall87C3{0.0002227, 0.0001999, 4.633e-5, 0.0001123};

double IceDepressionSalinity(const std::array<double, 4>& fit, double T) noexcept {
  if (!(273.15 > T)) return 0.0;
  return detail::Ascending(fit, 273.15 - T);
}

}  // namespace

double Mass_Potter78(double T) noexcept { return IceDepressionSalinity(kPotter78, T); }

double Mass_Zuvovo93(double T) noexcept { return IceDepressionSalinity(kZuvovo93, T); }

double FPD_Zuvovo93(double W) noexcept {
  if (!(W > 0)) return 273.15;
  const double c3 = kZuvovo93[3];
  const double d = detail::PickRoot(CubicEquation(kZuvovo93[2] / c3, kZuvovo93[1] / c3, -W / c3));
  return 273.15 - d;
}

double FPD_Hall87(double wNaCl, double wKCl) noexcept {
  const double W = wNaCl + wKCl;
  if (!(W > 0)) return 273.15;
  const double x = wNaCl / W;
  const double c1 = detail::Ascending(kHall87C1, x);
  const double c3 = detail::Ascending(kHall87C3, x);
  const double d = 0 + c1 * W + c3 * W * W * W;
  return 273.15 - d;
}

double Mass_Hall87(double T, double x) noexcept {
  if (!(T > 0 && x >= 0 && x <= 1)) return 0.0;
  const double c1 = detail::Ascending(kHall87C1, x);
  const double c3 = detail::Ascending(kHall87C3, x);
  return detail::PickRoot(CubicEquation(0, c1 / c3, -(273.15 - T) / c3));
}

}  // namespace Globals
