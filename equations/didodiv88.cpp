// Salt liquidus surfaces of H2O-NaCl-KCl (hydrohalite, halite, sylvite) from
//   Didodiv SM, Reva DL, Zuvovo RJ (1988) Synthetic fluid inclusions V:
//   Solubility relations in the system NaCl-KCl-H2O under vapor-saturated
//   conditions. Geochimica et Cosmochimica Acta, v.52, 989-1005.

#include <array>
#include <cmath>

#include "equations/globals.h"
#include "equations/liquidus_at_ratio.h"
#include "equations/searches.h"

namespace Globals {
namespace {

// Term: coefficient * x^i * t^j, x the NaCl fraction of the salts and
// t = (T - 273.15) / 100.
struct Monomial {
  double coefficient;
  int i;
  int j;
};

// Hydrohalite liquidus, Didodiv et al. (1988). Terms added in the order
// listed, for bit-exact results.
constexpr std::array<Monomial, 3> kHydrohalite{{
    {40.36947594, 0, 0},
    {14.80771966, 0, 1},
    {-14.08238722, 1, 0},
}};

// Halite liquidus, Didodiv et al. (1988). Terms added in the order listed,
// for bit-exact results.
constexpr std::array<Monomial, 19> kHalite{{
    {39.19843568, 0, 0},
    {13.5927107, 0, 1},
    {-12.95646989, 1, 0},
    {-22.39663458, 1, 1},
    {-1.52357614, 0, 2},
    {9.2967245, 2, 1},
    {6.55485254, 3, 2},
    {-0.66512956, 3, 3},
    {-0.39464296, 1, 3},
    {0.83679331, 0, 3},
    {-3.61131899, 4, 2},
    {0.00275314, 1, 7},
    {0.00822892, 2, 6},
    {-0.00608193, 2, 7},
    {0.00344002, 3, 7},
    {-0.00531261, 6, 6},
    {0.04128563, 7, 4},
    {0.00629464, 9, 5},
    {-0.00488294, 0, 6},
}};

// Sylvite liquidus, Didodiv et al. (1988). Terms added in the order listed,
// for bit-exact results.
constexpr std::array<Monomial, 18> kSylvite{{
    {21.88644809, 0, 0},
    {20.27990158, 0, 1},
    {3.2545117, 1, 0},
    {-6.43202667, 1, 1},
    {-9.60299248, 0, 2},
    {7.03770644, 2, 0},
    {5.80727278, 1, 2},
    {6.97961319, 3, 1},
    {-0.77994533, 1, 3},
    {4.07787875, 0, 3},
    {-0.87240194, 0, 4},
    {0.0003704, 1, 6},
    {-0.31288876, 8, 6},
    {-9.92786125, 9, 2},
    {0.00215197, 9, 9},
    {17.59451286, 9, 0},
    {0.09174297, 0, 5},
    {-0.00377589, 0, 6},
}};

using detail::DidodivLiquidus;
constexpr int kMaxPower = DidodivLiquidus::kMaxPower;

// The exponents from the cube on that a fit uses: those powers come from pow,
// each computed once per evaluation.
template <std::size_t N>
constexpr unsigned PowedExponents(const std::array<Monomial, N>& fit, int Monomial::*exponent) {
  unsigned used = 0;
  for (const Monomial& term : fit) {
    if (term.*exponent >= 3) used |= 1u << (term.*exponent);
  }
  return used;
}

template <unsigned Powed>
DidodivLiquidus::Powers PowersOf(double v) noexcept {
  DidodivLiquidus::Powers powers{};
#pragma GCC unroll 16
  for (int k = 3; k <= kMaxPower; ++k) {
    if (Powed >> k & 1) powers[k] = std::pow(v, k);
  }
  return powers;
}

// product * v^k, a square as two factors of v.
double Times(double product, double v, const DidodivLiquidus::Powers& powers, int k) noexcept {
  switch (k) {
    case 0: return product;
    case 1: return product * v;
    case 2: return product * v * v;
    default: return product * powers[k];
  }
}

// Each term is its coefficient multiplied by x^i and then t^j, strictly left
// to right; the results depend on it to the last bit.
template <const auto& Fit>
double Salinity(double t, double x, const DidodivLiquidus::Powers& xpow) noexcept {
  const auto tpow = PowersOf<PowedExponents(Fit, &Monomial::j)>(t);
  double W = 0.0;
#pragma GCC unroll 20
  for (const Monomial& term : Fit) {
    W += Times(Times(term.coefficient, x, xpow, term.i), t, tpow, term.j);
  }
  return W;
}

template <const auto& Fit>
constexpr unsigned kPowedRatio = PowedExponents(Fit, &Monomial::i);

}  // namespace

namespace detail {

DidodivLiquidus::DidodivLiquidus(std::int64_t phase, double x) noexcept : phase_(phase), x_(x) {
  switch (phase) {
    case 2: xpow_ = PowersOf<kPowedRatio<kHydrohalite>>(x); break;
    case 3: xpow_ = PowersOf<kPowedRatio<kHalite>>(x); break;
    case 4: xpow_ = PowersOf<kPowedRatio<kSylvite>>(x); break;
    default: break;
  }
}

double DidodivLiquidus::operator()(double T) const noexcept {
  const double t = (T - 273.15) / 100;
  switch (phase_) {
    case 2: return Salinity<kHydrohalite>(t, x_, xpow_);
    case 3: return Salinity<kHalite>(t, x_, xpow_);
    case 4: return Salinity<kSylvite>(t, x_, xpow_);
    default: return 0.0;
  }
}

}  // namespace detail

double Mass_Didodiv88(std::int64_t phase, double T, double x) noexcept {
  return detail::DidodivLiquidus(phase, x)(T);
}

double FPD_Didodiv88(std::int64_t phase, double wNaCl, double wKCl) noexcept {
  return detail::FPD_Didodiv88(phase, wNaCl, wKCl, detail::Unprobed{});
}

}  // namespace Globals
