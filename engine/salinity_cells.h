#pragma once
// The salinity results of the one-salt salinity windows.

#include "engine/entry_outcome.h"

#include <cstdint>
#include <optional>

namespace engine {

// A salinity w (mass %) where it is a brine; none where there is no
// salinity (an entry without a number) or it is no brine.
std::optional<double> Brine(std::optional<double> w) noexcept;

// A one-salt salinity and its molality. The salt by its code in the
// equations (1 NaCl, 2 KCl, 3 CaCl2).
struct SalinityCells {
    Cell mass, molality;
};
// "error" for both where w is none; the molality is taken from the double
// w, not from its text.
SalinityCells OneSaltSalinity(std::int64_t salt, std::optional<double> w, const char* massSuffix = "",
                              const char* massPrefix = "", const char* molalitySuffix = "",
                              const char* molalityPrefix = "") noexcept;

}  // namespace engine
