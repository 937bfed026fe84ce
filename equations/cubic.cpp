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

// |t| grows as |q| / |p|^1.5: where t * t overflows, or p * m underflows to
// 0, p shifts no root by a digit, and y^3 = -q gives them all. The closed
// forms would give infinities and 0 * infinity there.
bool NegligibleP(double t) noexcept { return !std::isfinite(t * t); }

CubicRoots Depressed(double p, double q) noexcept {
  CubicRoots roots{};
  auto& [re, im] = roots;
  if (p > 0) {
    // One real root, by the hyperbolic method.
    const double m = 2 * std::sqrt(p / 3);
    const double t = 3 * q / (p * m);
    if (NegligibleP(t)) return DegenerateDepressed(0, q);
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
  if (NegligibleP(t)) return DegenerateDepressed(0, q);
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

CubicRoots Solve(double a, double b, double c) noexcept {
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

// Cubics whose roots are this many binary orders from 1 are solved scaled.
constexpr int kUnscaledOrders = 256;

}  // namespace

CubicRoots CubicEquation(double a, double b, double c) noexcept {
  // Roots far from 1 in size take p, q and the products of the closed forms
  // into subnormal numbers (digits lost) or out of range. x = 2^k z scales
  // the cubic exactly to roots z near 1; cubics of ordinary size keep their
  // digits untouched.
  const double size =
      std::fmax(std::abs(a), std::fmax(std::sqrt(std::abs(b)), std::cbrt(std::abs(c))));
  if (size > 0 && std::isfinite(size)) {
    const int k = std::ilogb(size);
    if (k > kUnscaledOrders || k < -kUnscaledOrders) {
      CubicRoots roots = Solve(std::ldexp(a, -k), std::ldexp(b, -2 * k), std::ldexp(c, -3 * k));
      for (auto& part : roots) {
        for (double& root : part) root = std::ldexp(root, k);
      }
      return roots;
    }
  }
  return Solve(a, b, c);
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
