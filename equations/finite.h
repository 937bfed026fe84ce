#pragma once

#include <cmath>
#include <optional>

namespace Globals {

// A value that is finite; none for not a number or an infinity.
inline std::optional<double> Finite(double value) noexcept {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace Globals
