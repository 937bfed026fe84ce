#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace equations_test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Agreement to a relative 1e-12: a not-a-number matches only a not-a-number,
// an infinity only the same infinity, and an exact zero (either sign) only a
// zero, since 0.0 is how the library reports failure.
inline ::testing::AssertionResult Near(double actual, double expected, double relative = 1e-12) {
  const bool ok = std::isnan(expected)   ? std::isnan(actual)
                  : std::isinf(expected) ? actual == expected
                  : expected == 0        ? actual == 0
                                         : std::abs(actual - expected) <= relative * std::abs(expected);
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << ::testing::PrintToString(actual) << ", expected "
         << ::testing::PrintToString(expected) << " (relative difference "
         << std::abs(actual - expected) / std::abs(expected) << ")";
}

}  // namespace equations_test

#include <initializer_list>
#include <sstream>
#include <tuple>

namespace equations_test {

template <class... Args>
struct Case {
  std::tuple<Args...> args;
  double expected;
};

// Calls f on each row's arguments and compares with the row's value.
template <class... Args>
void ExpectCases(double (*f)(Args...) noexcept, std::initializer_list<Case<Args...>> cases) {
  for (const Case<Args...>& row : cases) {
    std::ostringstream call;
    call.precision(17);
    call << '(';
    std::apply([&](const auto&... a) {
      const char* separator = "";
      ((call << separator << a, separator = ", "), ...);
    }, row.args);
    call << ')';
    EXPECT_TRUE(Near(std::apply(f, row.args), row.expected)) << "at " << call.str();
  }
}

}  // namespace equations_test
