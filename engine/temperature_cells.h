#pragma once
// Temperatures as result cells, with the library's failure value named.

#include "engine/entry_outcome.h"

#include <optional>

namespace engine {

// A temperature T (K) at which a solid can melt: finite and above 0 K (the
// library's failed search gives 0 K, a fit run past absolute zero less).
// None otherwise.
std::optional<double> Melting(double T) noexcept;

// A temperature T (K) at which ice can melt in a brine: as Melting, and not
// above the ice point beyond round-off, since no salt raises the melting
// point of ice (a fit's own offset there is no result).
std::optional<double> IceMelting(double T) noexcept;

// A temperature T (K) from the equation library, shown in degrees Celsius;
// "error" where it is no Melting temperature.
Cell KelvinCell(double T, const char* suffix) noexcept;

// An ice-melting temperature T (K) in degrees Celsius; "error" where it is
// no IceMelting temperature.
Cell IceCell(double T, const char* suffix) noexcept;

// A Davezarodev temperature t (degrees Celsius): "error" where the curve
// gave none or one that is not finite, and for ice above 0 degC beyond
// round-off.
Cell DavezarodevCell(std::optional<double> t, bool ice, const char* suffix) noexcept;

}  // namespace engine
