#pragma once
// Temperatures as result cells, with the library's failure value named.

#include "engine/entry_outcome.h"

#include <cstdint>
#include <optional>

namespace engine {

// A temperature T (K) at which a solid can melt: finite and above 0 K (the
// library's failed search gives 0 K, a fit run past absolute zero less).
// None otherwise.
std::optional<double> Melting(double T) noexcept;

// A temperature T (K) at which the solid with this phase code can dissolve
// in a brine: as Melting, and not above the solid's ceiling
// (engine/ceilings.h) beyond round-off, since above it the solid no longer
// exists (a fit's answer there is no result). Ice is phase 1: not above the
// ice point.
std::optional<double> MeltingOf(std::int64_t phase, double T) noexcept;
std::optional<double> MeltingOf(std::int64_t phase, std::optional<double> T) noexcept;

// A dissolution temperature T (K) of the solid with this phase code, shown
// in degrees Celsius; "error" where it is no MeltingOf temperature.
Cell MeltingCell(std::int64_t phase, double T, const char* suffix) noexcept;
Cell MeltingCell(std::int64_t phase, std::optional<double> T, const char* suffix) noexcept;

// A Davezarodev temperature t (degrees Celsius) of the solid with this
// phase code: "error" where the curve gave none or one that is not finite,
// and above the solid's ceiling beyond round-off.
Cell DavezarodevCell(std::optional<double> t, std::int64_t phase, const char* suffix) noexcept;

}  // namespace engine
