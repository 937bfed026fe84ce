// H2O-NaCl-KCl cotectic salinity and salt ratio, and the composition of the
// (Na,K)Cl solid on the solvus, from
//   Zuvovo RJ, Didodiv SM, Reva DL (1989) SALTY: a FORTRAN program to
//   calculate compositions of fluid inclusions in the system NaCl-KCl-H2O.
//   Computer & Geosciences, v.15, 19-41.
// Every table is a polynomial c0, c1, ... evaluated by Ascending, for
// bit-exact results.

#include <array>
#include <optional>

#include "equations/globals.h"
#include "equations/polynomial.h"

namespace Globals {
namespace {

double Clamp01(double x) noexcept {
  if (x > 1) x = 1;
  if (x < 0) x = 0;
  return x;
}

// Zuvovo et al. (1989): total salinity W on each cotectic, in
// s = (T - 273.15) / 10 (codes 1 to 3), in degrees Celsius (code 4) or in
// hundreds of degrees Celsius (code 5).
constexpr std::array<double, 3> kCotectic1{25.6743, 17.2124, 7.56202};
constexpr std::array<double, 7> kCotectic2{85.6477, 247.446, 363.399, 273.419,
                                           113.808, 24.9004, 2.24041};
constexpr std::array<double, 3> kCotectic3{29.7431, 1.5925, -0.0206421};
constexpr std::array<double, 3> kCotectic4{25.7374, -1.62877, -0.0761984};
constexpr std::array<double, 9> kCotectic5{29.533,  6.7067,  5.3719,    -5.1417,   2.8524,
                                           -0.8603, 0.14529, -0.013132, 0.00049413};

// Zuvovo et al. (1989): NaCl ratio x of the cotectic liquid, in
// d = W - origin (codes 1 to 4) or in 1 / W (code 5).
constexpr double kRatioOrigin1 = 23.155912;
constexpr double kRatioOrigin2 = 19.598744;
constexpr double kRatioOrigin3 = 25.988025;
constexpr double kRatioOrigin4 = 26.219173;
constexpr std::array<double, 4> kRatio1{1, -0.0791167, 0.00125604, -0.000271644};
constexpr std::array<double, 8> kRatio2{0,          0.344132,   -0.151218,    0.0683974,
                                        -0.0193577, 0.00311905, -0.000266682, 9.44611e-6};
constexpr std::array<double, 3> kRatio3{0.780564, -0.00876766, 0.000486941};
constexpr std::array<double, 4> kRatio4{1, -0.0767182, -0.00235108, 0.0005388};
constexpr std::array<double, 8> kRatio5{5.6588,   -1602.7,   210060,    -1.5421e7,
                                        6.7684e8, -1.7633e10, 2.5262e11, -1.5365e12};

// Zuvovo et al. (1989): NaCl fraction of the solid on the halite and the
// sylvite limb, in u = (T - 273.15) / 100, below the solvus top.
constexpr double kSolvusTop = 762.959;
constexpr std::array<double, 9> kSolvusHalite{1,        0.020264,  -0.097448, 0.17525,   -0.15457,
                                              0.073088, -0.019135, 0.0026234, -0.00014801};
constexpr std::array<double, 9> kSolvusSylvite{0,          0.0326538,  -0.00651483,
                                               -0.0420708, 0.0818615,  -0.0556207,
                                               0.0180515,  -0.00284966, 0.000177227};

}  // namespace

double MassCotectic_Zuvovo89(std::int64_t cotectic, double T) noexcept {
  const double s = (T - 273.15) / 10;
  switch (cotectic) {
    case 1: return detail::Ascending(kCotectic1, s);
    case 2: return detail::Ascending(kCotectic2, s);
    case 3: return detail::Ascending(kCotectic3, s);
    case 4: return detail::Ascending(kCotectic4, 10 * s);
    case 5: return detail::Ascending(kCotectic5, s / 10);
    default: return 0.0;
  }
}

namespace {

// The fits before their clamp; none outside their domain or for a code they
// do not handle.
std::optional<double> cotecticRatio(std::int64_t cotectic, double W) noexcept {
  if (!(W > 0)) return std::nullopt;
  switch (cotectic) {
    case 1: return detail::Ascending(kRatio1, W - kRatioOrigin1);
    case 2: return detail::Ascending(kRatio2, W - kRatioOrigin2);
    case 3: return detail::Ascending(kRatio3, W - kRatioOrigin3);
    case 4: return detail::Ascending(kRatio4, W - kRatioOrigin4);
    case 5: return detail::Ascending(kRatio5, 1 / W);
    default: return std::nullopt;
  }
}

std::optional<double> solvusRatio(std::int64_t limb, double T) noexcept {
  if (!(T > 0 && T < kSolvusTop)) return std::nullopt;
  const double u = (T - 273.15) / 100;
  if (limb == 3) return detail::Ascending(kSolvusHalite, u);
  if (limb == 4) return detail::Ascending(kSolvusSylvite, u);
  return std::nullopt;
}


}  // namespace

double MassRatioCotectic_Zuvovo89(std::int64_t cotectic, double W) noexcept {
  return Clamp01(cotecticRatio(cotectic, W).value_or(0.0));
}

double MassRatioSolvus_Zuvovo89(std::int64_t limb, double T) noexcept {
  return Clamp01(solvusRatio(limb, T).value_or(0.0));
}

// A cotectic ends at its binary eutectic, where the ratio reaches 0 or 1:
// a ratio the fit puts beyond, by more than the fits' own precision, lies
// past that end, and the clamp would give a liquid of one salt on a
// cotectic of two. (At the end the temperature and ratio fits agree to
// about 2e-8 in the ratio.)
std::optional<double> MassRatioCotectic_Zuvovo89_Found(std::int64_t cotectic, double W) noexcept {
  constexpr double kPrecision = 1e-6;
  const std::optional<double> x = cotecticRatio(cotectic, W);
  if (!x || !(*x >= -kPrecision && *x <= 1 + kPrecision)) return std::nullopt;
  return Clamp01(*x);
}

// A solvus limb runs to the pure salt: there the clamp's bound is the
// answer.
std::optional<double> MassRatioSolvus_Zuvovo89_Found(std::int64_t limb, double T) noexcept {
  const std::optional<double> x = solvusRatio(limb, T);
  if (!x || *x != *x) return std::nullopt;
  return Clamp01(*x);
}

}  // namespace Globals
