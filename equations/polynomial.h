#pragma once

// Evaluators for the published fits. The coefficient tables live beside the
// functions that use them, each citing its paper; these routines fix the
// order of operations, which the library's results depend on to the last
// bit.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Globals::detail {

// c0 + c1 v + c2 v^2 + ..., added in ascending order. A term below the power
// pow_from is its coefficient multiplied by v that many times, left to right
// ((c v) v) v; from pow_from on it is c * pow(v, k). A fit without a constant
// term starts from its first-power term, so that c1 * 0 keeps its sign.
template <std::size_t N>
constexpr double Ascending(const std::array<double, N>& c, double v,
                           std::size_t pow_from = N) noexcept {
  auto term = [&](std::size_t k) {
    if (k >= pow_from) return c[k] * std::pow(v, static_cast<double>(k));
    double product = c[k];
#pragma GCC unroll 16
    for (std::size_t i = 0; i < k; ++i) product *= v;
    return product;
  };
  std::size_t k = c[0] == 0 ? 1 : 0;
  double sum = term(k);
#pragma GCC unroll 16
  for (++k; k < N; ++k) sum += term(k);
  return sum;
}

// A term of a fit written as a product: its coefficient multiplied, left to
// right, by up to six factors, each a variable of the fit or, through Over, a
// division by one. Variables are numbered from 1; 0 ends the list.
using Factor = std::uint8_t;
inline constexpr Factor kDivide = 0x80;
constexpr Factor Over(Factor variable) noexcept { return variable | kDivide; }

struct ProductTerm {
  double coefficient;
  std::array<Factor, 6> factors;
};

// The terms added in their order, starting from the first term. vars[k - 1]
// is the value of variable k.
template <std::size_t N, std::size_t V>
constexpr double SumOfProducts(const std::array<ProductTerm, N>& terms,
                               const std::array<double, V>& vars) noexcept {
  auto value = [&](const ProductTerm& term) {
    double product = term.coefficient;
#pragma GCC unroll 8
    for (Factor f : term.factors) {
      if (f == 0) break;
      const double v = vars[(f & ~kDivide) - 1];
      product = (f & kDivide) ? product / v : product * v;
    }
    return product;
  };
  double sum = value(terms[0]);
#pragma GCC unroll 16
  for (std::size_t i = 1; i < N; ++i) sum += value(terms[i]);
  return sum;
}

}  // namespace Globals::detail
