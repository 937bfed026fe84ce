#pragma once
// The salinity results of the one-salt salinity windows.

#include "engine/entry_outcome.h"

#include <cstdint>
#include <optional>

namespace engine {

// A salinity w (mass %) where it is a brine; none where there is no
// salinity (an entry without a number, a failed search) or it is no brine.
std::optional<double> Brine(std::optional<double> w) noexcept;

// A dissolution temperature T (K) of the solid with this phase code that
// the salinity equations answer for: finite, above 0 K and not above the
// solid's ceiling (engine/ceilings.h: no salt raises the melting point of
// ice, and no hydrate is left above its decomposition; ice melting at
// 0 degC, to round-off, is pure water). None otherwise, and where there is
// no T.
std::optional<double> Dissolution(std::optional<double> T, std::int64_t phase) noexcept;

// A one-salt salinity and its molality. The salt by its code in the
// equations (1 NaCl, 2 KCl, 3 CaCl2).
struct SalinityCells {
    Cell mass, molality;
};
// "error" for both where w is none. The molality is that of the salinity as
// shown (round-off of zero as 0), from the double, not from its text; pure
// salt has none: "error".
SalinityCells OneSaltSalinity(std::int64_t salt, std::optional<double> w, const char* massSuffix = "",
                              const char* massPrefix = "", const char* molalitySuffix = "",
                              const char* molalityPrefix = "") noexcept;

// The density of pure water at 25 degC (g/cm3): no brine is lighter.
inline constexpr double kPureWaterDensity = 0.99704702;

// A brine density (g/cm3) at 25 degC: "error" where its search failed or it
// is lighter than pure water.
Cell DensityCell(std::optional<double> rho, const char* suffix = "") noexcept;

}  // namespace engine
