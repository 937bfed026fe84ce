// Liquidus surfaces of H2O-NaCl-CaCl2 for ice, hydrohalite, halite,
// antarcticite, tetrahydrate and sinjarite, from
//   Zadide-VodIrode M, Zuvovo RJ, Didaz J (2011) Numerical model to determine
//   the composition of H2O-NaCl-CaCl2 fluid inclusions based on
//   microthermometric and microanalytical data. Geochimica et Cosmochimica
//   Acta, v.75, 21-40.
// Every table is summed by SumOfProducts: terms added in the order listed,
// each product left to right, for bit-exact results.

#include <array>
#include <cmath>

#include "equations/globals.h"
#include "equations/liquidus_at_ratio.h"
#include "equations/polynomial.h"
#include "equations/searches.h"

namespace Globals {
namespace {

// Variables of the fits: t in degC, theta = t + 52, y the NaCl mass fraction
// of the salts, r their NaCl amount fraction, e the fit's exponential term.
enum : detail::Factor { t = 1, theta, y, r, e };
using detail::Over;

// Ice, Zadide-VodIrode et al. (2011): W itself, e = exp(-theta).
constexpr std::array<detail::ProductTerm, 11> kIceW{{
    {0.46685, {}},
    {-2.0508125, {t}},
    {-0.08997493, {t, t}},
    {-0.0025468641, {t, t, t}},
    {-3.7319837e-5, {t, t, t, t}},
    {-2.1478861e-7, {t, t, t, t, t}},
    {-1.138304, {y}},
    {0.269882, {y, y}},
    {0.0068878422, {y, t, t}},
    {1.37774273e-8, {y, t, t, t, t, t}},
    {-0.185, {e}},
}};

// The salts' fields give X, the amount fraction of all salts in the liquid.
// Hydrohalite, Zadide-VodIrode et al. (2011).
constexpr std::array<detail::ProductTerm, 9> kHydrohaliteX{{
    {0.06039097042, {}},
    {-2.9678e-5, {theta}},
    {7.0463278e-6, {theta, theta}},
    {0.001237133, {Over(r)}},
    {-0.001290978, {r, r}},
    {-0.005219129, {r, r, r}},
    {-3.178747e-6, {r, theta, theta}},
    {-1.408898e-7, {r, theta, theta, theta}},
    {0.0010353807, {r, r, theta}},
}};

// Halite, Zadide-VodIrode et al. (2011); e = exp(-theta).
constexpr std::array<detail::ProductTerm, 11> kHaliteX{{
    {0.0586472647, {}},
    {0.00022759389, {theta}},
    {0, {theta, theta}},
    {8.8841217e-9, {theta, theta, theta}},
    {0.0012272697, {Over(r)}},
    {-3.9989511e-6, {r, theta, theta}},
    {-6.680437e-9, {r, theta, theta, theta}},
    {0.0284636532, {r, r}},
    {0, {r, r, theta}},
    {3.1094576e-6, {r, r, theta, theta}},
    {1, {e}},
}};

// Antarcticite, Zadide-VodIrode et al. (2011). Table 2 of the paper
// (page 26) gives a wrong value for a4, the theta^4 coefficient of this
// field (Eq. 4); -1.774e-8 is right, as the Corrections window notes.
constexpr std::array<detail::ProductTerm, 8> kAntarcticiteX{{
    {0.06467408472, {}},
    {0.00069903747, {theta}},
    {-2.607825e-5, {theta, theta}},
    {1.0162876e-6, {theta, theta, theta}},
    {-1.774e-8, {theta, theta, theta, theta}},
    {1.1648119e-10, {theta, theta, theta, theta, theta}},
    {0.06779525838, {r}},
    {-0.0010833486, {r, r, theta}},
}};

// Tetrahydrate, Zadide-VodIrode et al. (2011); e = exp(100 y - 10), in the
// mass fraction y.
constexpr std::array<detail::ProductTerm, 6> kTetrahydrateX{{
    {1.041627135, {}},
    {-0.02232533, {theta}},
    {0.0001379292, {theta, theta}},
    {-2.95841861, {r}},
    {0.032785047, {r, theta}},
    {1, {e}},
}};

// Sinjarite, Zadide-VodIrode et al. (2011).
constexpr std::array<detail::ProductTerm, 5> kSinjariteX{{
    {0.096475342, {}},
    {0.001677838, {theta}},
    {-1.3572629e-5, {theta, theta}},
    {4.5571671e-8, {theta, theta, theta}},
    {-0.11534086, {r}},
}};

// Total salinity, mass %, of a liquid whose salts make up the amount
// fraction X, a share r of it NaCl.
double MassPercent(double X, double r) noexcept {
  const double XN = X * r;
  const double XC = X * (1 - r);
  const double XW = 1 - XN - XC;
  const double S = XN * kMolarMassNaCl + XC * kMolarMassCaCl2;
  return 100 * S / (S + XW * kMolarMassH2O);
}

}  // namespace

namespace detail {

ZadideLiquidus::ZadideLiquidus(std::int64_t phase, double y) noexcept : phase_(phase), y_(y) {
  if (phase == 1) return;  // ice takes the mass fraction y itself
  const double nN = y / kMolarMassNaCl;
  const double nC = (1 - y) / kMolarMassCaCl2;
  r_ = nN / (nN + nC);
  if (phase == 6) exp_tetrahydrate_ = std::exp(100 * y - 10);
}

double ZadideLiquidus::operator()(double T) const noexcept {
  const double t_ = T - 273.15;
  const double theta_ = t_ + 52;
  auto sum = [&](const auto& fit, double e_) {
    return SumOfProducts(fit, std::array{t_, theta_, y_, r_, e_});
  };
  switch (phase_) {
    case 1: return sum(kIceW, std::exp(-theta_));
    case 2: return MassPercent(r_ > 0 ? sum(kHydrohaliteX, 0.0) : 0.0, r_);
    case 3: return MassPercent(r_ > 0 ? sum(kHaliteX, std::exp(-theta_)) : 0.0, r_);
    case 5: return MassPercent(sum(kAntarcticiteX, 0.0), r_);
    case 6: return MassPercent(sum(kTetrahydrateX, exp_tetrahydrate_), r_);
    case 7: return MassPercent(sum(kSinjariteX, 0.0), r_);
    default: return 0.0;
  }
}

}  // namespace detail

double Mass_Zadide2011(std::int64_t phase, double T, double y) noexcept {
  return detail::ZadideLiquidus(phase, y)(T);
}

double FPD_Zadide2011(std::int64_t phase, double wNaCl, double wCaCl2) noexcept {
  return detail::FPD_Zadide2011(phase, wNaCl, wCaCl2, detail::Unprobed{});
}

}  // namespace Globals
