#include "equations/cubic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Globals {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kThird = 0.3333333333333333;

// Roots of y^3 + p y + q = 0 where p or q is 0 and the closed forms below
// would divide by p.
CubicRoots DegenerateDepressed(double p, double q) noexcept {
  CubicRoots roots{};
  auto& [re, im] = roots;
  if (q == 0) {
    // y (y^2 + p) = 0: a conjugate pair for p > 0, two real roots for p < 0.
    const double r = std::sqrt(std::abs(p));
    if (p > 0) {
      im = {0.0, -r, r};
    } else {
      re = {0.0, -r, r};
    }
  } else {
    // y^3 = -q: one real cube root and its two complex companions.
    const double r = std::cbrt(-q);
    re = {r, -r / 2, -r / 2};
    const double k = std::abs(r) * std::sqrt(3.0) / 2;
    im = {0.0, -k, k};
  }
  return roots;
}

CubicRoots Depressed(double p, double q) noexcept {
  CubicRoots roots{};
  auto& [re, im] = roots;
  if (p > 0) {
    // One real root, by the hyperbolic method.
    const double m = 2 * std::sqrt(p / 3);
    const double t = 3 * q / (p * m);
    const double s = std::sqrt(t * t + 1);
    const double u = std::pow(t + s, kThird);
    const double v = std::pow(t + s, -kThird);
    const double k = (u + v) * std::sqrt(3.0) / 4;
    const double h = -(u - v) / 4;
    re = {2 * h * m, -h * m, -h * m};
    im = {0.0, -k * m, k * m};
    return roots;
  }
  const double m = 2 * std::sqrt(-p / 3);
  const double t = 3 * q / (2 * p * std::sqrt(-p / 3));
  if (t > 1 || t < -1) {
    // One real root and a conjugate pair.
    const double s = std::sqrt(t * t - 1);
    const double w = t < -1 ? -t + s : t + s;
    const double u = std::pow(w, kThird);
    const double v = std::pow(w, -kThird);
    double real = ((u + v) / 4) * m;
    double imag = -((u - v) * std::sqrt(3.0) / 4) * m;
    if (t > 1) real = -real, imag = -imag;
    re = {-2 * real, real, real};
    im = {0.0, -imag, imag};
    return roots;
  }
  // Three real roots, by the trigonometric method.
  const double phi = t == 1 ? 0.0 : t == -1 ? kPi : kPi / 2 - std::atan(t / std::sqrt(1 - t * t));
  re = {m * std::cos((4 * kPi + phi) / 3), m * std::cos((2 * kPi + phi) / 3), m * std::cos(phi / 3)};
  return roots;
}

}  // namespace

CubicRoots CubicEquation(double a, double b, double c) noexcept {
  const double p = (3 * b - a * a) / 3;
  const double q = (2 * a * a * a - 9 * a * b + 27 * c) / 27;
  if (std::isnan(p) || std::isnan(q)) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    return {{{nan, nan, nan}, {nan, nan, nan}}};
  }
  CubicRoots roots = (p == 0 || q == 0) ? DegenerateDepressed(p, q) : Depressed(p, q);
  for (double& re : roots[0]) re -= a / 3;
  return roots;
}

namespace detail {

double PickRoot(CubicRoots roots) noexcept {
  auto& [re, im] = roots;
  double result = 0.0;
  int real = 0;
  for (std::size_t j = 0; j < 3; ++j) {
    if (im[j] == 0) {
      result = re[j];
      ++real;
    } else {
      re[j] = 0.0;
    }
  }
  if (real > 1) result = std::max({re[0], re[1], re[2]});
  return result;
}

}  // namespace detail
}  // namespace Globals
