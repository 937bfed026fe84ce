#pragma once
// What the two ternary salinity calculations (H2O-NaCl-KCl and
// H2O-NaCl-CaCl2) share at their door: temperatures in kelvin, read from
// degrees Celsius one way, and the peritectics at which a cotectic turns
// from one pair of solids to the next.

#include "engine/entry_outcome.h"

#include <optional>

namespace engine::ternary {

// The peritectics (K) of H2O-NaCl-CaCl2: hydrohalite to halite,
// antarcticite to tetrahydrate, tetrahydrate to sinjarite.
inline constexpr double kHydrohaliteToHalite = 250.75;
inline constexpr double kAntarcticiteToTetrahydrate = 300.95;
inline constexpr double kTetrahydrateToSinjarite = 316.85;

// The peritectic (K) of H2O-NaCl-KCl: hydrohalite to halite with sylvite,
// where the hydrohalite + sylvite cotectic turns to halite + sylvite.
inline constexpr double kHydrohaliteToHaliteWithSylvite = 270.85;

// A typed degree Celsius in kelvin: the sum in double precision, which the
// calculations compare with their bounds bit for bit. None stays none.
constexpr std::optional<double> Kelvin(std::optional<double> celsius) {
    if (!celsius) return std::nullopt;
    return *celsius + engine::kIcePoint;
}

}  // namespace engine::ternary
