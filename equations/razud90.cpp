// Ice liquidus of H2O-NaCl-CaCl2 and the salinity-density relation of its
// brines at 25 degC, from
//   Razud CS, Zuvovo RJ, Zuzerude JM (1990) The system NaCl-CaCl2-H2O: 1. The
//   ice liquidus at 1 atm total pressure. Geochimica et Cosmochimica Acta,
//   v.54, 603-610.

#include <array>
#include <cmath>

#include "equations/globals.h"
#include "equations/polynomial.h"
#include "equations/searches.h"

namespace Globals {
namespace {

// Ice liquidus, Razud et al. (1990):
// W = sum A_i s^i + y sum B_i s^i + y^2 sum C_i s^i, s = (T - 273.15) / 10.
// Evaluation order kept for bit-exact results: every power by pow (s^0
// too), the three sums one after the other in ascending i, a B term as
// (B_i s^i) y and a C term as ((C_i s^i) y) y.
constexpr std::array<double, 7> kA{0.000793,    -23.60559803, -14.28248382, -6.28485097,
                                   -1.63493939, -0.22344814,  -0.0123308};  // i = 0..6
static_assert(kA[0] == detail::kRazudIcePointSalinity);
constexpr std::array<double, 4> kB{5.93722121, 8.52707977, 3.58341351, 0.50474224};  // i = 1..4
constexpr std::array<double, 5> kC{1.46447853, 1.42997903, 0, -0.34061248,
                                   -0.08075286};  // i = 2..6

// Salinity-density relation, Razud et al. (1990): W from the ice-melting
// temperature (s), the density at 25 degC (rho) and the NaCl fraction of the
// salts (y). Terms added in the order listed, each product left to right, for
// bit-exact results.
namespace density_fit {
enum : detail::Factor { s = 1, rho, y };
constexpr std::array<detail::ProductTerm, 14> kTerms{{
    {-252.80766161, {}},
    {-4.46838599, {y}},
    {-3.11224433, {y, y, y}},
    {433.1827019, {rho}},
    {-232.8637478, {rho, rho}},
    {51.80774407, {rho, rho, rho}},
    {0.39937513, {s, rho}},
    {37.89983342, {s, y}},
    {4.51383486, {rho, rho, rho, y}},
    {3.00567613, {rho, y, y, y}},
    {-111.52366055, {s, rho, y}},
    {108.45638078, {s, rho, rho, y}},
    {-34.82557222, {s, rho, rho, rho, y}},
    {0.05251418, {s, rho, rho, rho, y, y}},
}};
}  // namespace density_fit

}  // namespace

double Mass_Razud90(double T, double y) noexcept {
  if (!(273.15 > T)) return 0.0;
  const double s = (T - 273.15) / 10;
  std::array<double, 7> power{};
  for (std::size_t i = 0; i < power.size(); ++i) power[i] = std::pow(s, static_cast<double>(i));
  double W = 0.0;
  for (std::size_t i = 0; i < kA.size(); ++i) W += kA[i] * power[i];
  for (std::size_t i = 0; i < kB.size(); ++i) W += kB[i] * power[i + 1] * y;
  for (std::size_t i = 0; i < kC.size(); ++i) W += kC[i] * power[i + 2] * y * y;
  return W;
}

double MassDensity_Razud90(double T, double rho, double y) noexcept {
  if (!(T > 0 && rho > 0 && y >= 0 && y <= 1)) return 0.0;
  return detail::SumOfProducts(density_fit::kTerms, std::array{(T - 273.15) / 10, rho, y});
}

double FPD_Razud90(double wNaCl, double wCaCl2) noexcept {
  return detail::FPD_Razud90(wNaCl, wCaCl2, detail::Unprobed{});
}

double Density_Razud90(double T, double y) noexcept {
  return detail::Density_Razud90(T, y, detail::Unprobed{});
}

std::optional<double> Density_Razud90_Found(double T, double y) noexcept {
  return detail::FoundRoot(detail::DensitySearch_Razud90(T, y, detail::Unprobed{}));
}

}  // namespace Globals
