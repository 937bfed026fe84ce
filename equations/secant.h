#pragma once

// The library's one root finder: a secant method taking half of each secant
// step. Every inverse function instantiates it with its own residual, start
// points and guard; the library's results depend on each of its details, so
// it is written here once.

#include "equations/finite.h"

#include <cmath>
#include <optional>
#include <utility>

namespace Globals::detail {

struct SecantResult {
  bool found;   // the step test stopped the search at a root
  double root;  // where the step test stopped it, root or not; 0.0 where
                // the search ran away or out of passes
};

// Every search reports its failure as 0.0.
constexpr double RootOrZero(SecantResult result) noexcept {
  return result.found ? result.root : 0.0;
}

// The root where the search found a finite one, none elsewhere: what the
// *_Found functions hand on.
inline std::optional<double> FoundRoot(SecantResult result) noexcept {
  return result.found ? Globals::Finite(result.root) : std::nullopt;
}

// A step to zero or below goes to half of the previous point instead.
struct PositiveGuard {
  constexpr double operator()(double b, double dx) const noexcept {
    return b <= 0 ? (b - dx) / 2 : b;
  }
};

// A cotectic salt ratio stays strictly inside 0..1: a step to 1 or beyond
// goes to the midpoint between the previous point and 1.
struct CotecticRatioGuard {
  constexpr double operator()(double b, double dx) const noexcept {
    b = PositiveGuard{}(b, dx);
    if (b >= 1) {
      const double q = b - dx;
      b = q + (1 - q) / 2;
    }
    return b;
  }
};

// The parameter of a line between two compositions may reach both ends.
struct LineParameterGuard {
  constexpr double operator()(double b, double dx) const noexcept {
    if (b < 0) b = (b - dx) / 2;
    if (b > 1) b = ((1 + b) - dx) / 2;
    return b;
  }
};

// Lets a benchmark see a search's residual (count or time its calls); the
// library itself passes the residual through untouched.
struct Unprobed {
  template <class F>
  constexpr F&& operator()(F&& f) const noexcept {
    return std::forward<F>(f);
  }
};

template <class Residual, class Guard>
SecantResult DampedSecant(Residual&& f, double p0, double p1, Guard guard) noexcept {
  const double f0 = f(p0);
  const double f1 = f(p1);
  double a = p0, fa = f0, b = p1, fb = f1;
  if (std::abs(f1) > std::abs(f0)) {
    a = p1, fa = f1, b = p0, fb = f0;
  }
  double dx = (b - a) / 2;
  // The step test alone also stops where the residual never changes or a
  // guard pins the point at an edge; such a point is no root. A true root
  // ends with a residual of about 1e-12 of the point against start residuals
  // one unit or so away, up to 1e-9 of them at 1000 K, so allow 1e-6.
  const double negligible = 1e-6 * std::fmax(std::abs(f0), std::abs(f1));
  for (int pass = 0; pass < 101; ++pass) {
    if (fb == fa && fb != 0) {
      dx = a == b ? 2 * dx : (b - a) / 2;
    } else {
      dx = ((0.5 * (a - b)) * fb) / (fb - fa);
    }
    fa = fb;
    a = b;
    b = guard(b + dx, dx);
    fb = f(b);
    if (std::abs(dx) > 1e300) return {false, 0.0};
    if (std::abs(dx / b) < 1e-12 || fb == 0) {
      // An infinite residual is never negligible, even against infinite
      // start residuals.
      return {fb == 0 || (std::isfinite(fb) && std::abs(fb) <= negligible), b};
    }
  }
  return {false, 0.0};
}

}  // namespace Globals::detail
