#pragma once
// Temperatures as result cells, with the library's failure value named.

#include "engine/entry_outcome.h"

#include <optional>

namespace engine {

// A temperature T (K) from the equation library, shown in degrees Celsius.
// "error" wherever T is not above 0 K: the failed search's 0 K, and a fit
// run below absolute zero by an absurd composition. A T that is not a number
// is shown as such.
Cell KelvinCell(double T, const char* suffix) noexcept;

// A Davezarodev temperature t (degrees Celsius): "error" where the curve
// gave none.
Cell DavezarodevCell(std::optional<double> t, const char* suffix) noexcept;

}  // namespace engine
