#pragma once
// Comparing computed numbers with their expected values.

#include <gtest/gtest.h>

#include <cmath>

namespace support {

// Agreement to a relative 1e-12: a not-a-number matches only a not-a-number,
// an infinity only the same infinity, and an exact zero (either sign) only a
// zero, since 0.0 is how the equation library reports failure.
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

}  // namespace support
