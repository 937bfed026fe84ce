#pragma once
// Temperatures as result cells, with the library's failure value named.

#include "engine/entry_outcome.h"

namespace engine {

// A temperature T (K) from the equation library, shown in degrees Celsius.
// "error" wherever T is not above 0 K: the failed search's 0 K, and a fit
// run below absolute zero by an absurd composition. A T that is not a number
// is shown as such.
Cell KelvinCell(double T, const char* suffix) noexcept;

// A Davezarodev temperature t (degrees Celsius) of a brine of w mass % CaCl2.
// Those equations fail with 0.0, which is a result only where there is no
// salt (w of 0 or less): elsewhere it shows "error".
Cell DavezarodevCell(double t, double w, const char* suffix) noexcept;

}  // namespace engine
