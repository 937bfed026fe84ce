#pragma once

// The comparison is shared with the window tests.
#include "support/near.h"

#include <initializer_list>
#include <limits>
#include <sstream>
#include <tuple>

namespace equations_test {

using support::Near;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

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
