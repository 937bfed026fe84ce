#pragma once
// What the H2O-NaCl windows show: the salinity window for a dissolution
// temperature, the temperature window for a NaCl content.

#include "engine/entry_outcome.h"

#include <array>
#include <optional>

namespace engine::h2o_nacl {

// The solid whose field holds w mass % NaCl (ice up to 23.2, hydrohalite up
// to 26.3, both bounds included; halite above and for a content that is not
// a number), and the temperature at which it dissolves by each published
// equation, beside its citation. Rows without an equation are empty. A
// temperature above its solid's ceiling (engine/ceilings.h) shows "error",
// and so does every temperature of pure NaCl, which leaves no water. A
// content that is no brine (below 0, above 100 %, not finite) shows "error"
// as its phase and no temperature.
struct TemperatureGrid {
    Cell phase;
    std::array<Cell, 4> temperature;
    std::array<Cell, 4> citation;
};
TemperatureGrid Temperatures(double w) noexcept;

// The solid that dissolved last, as chosen in the salinity window.
enum class Phase { Ice, Hydrohalite, Halite };

// The salinity of pure H2O-NaCl brine from the temperature T (K) at which
// the phase dissolved, by each published equation for that phase: mass %,
// its molality and the citation per row. For ice also the comparison with
// the 1978 fit and the brine's density; for the salt phases two rows, and
// "-" in place of the comparison.
//
// No temperature (an entry without a number) makes no result: every value
// of the phase's rows shows "error". A salinity that is no brine (below 0 or
// above 100 %) shows "error" in its row, with its molality.
struct SalinityGrid {
    std::array<Cell, 4> mass, molality, citation;
    Cell comparisonMass, comparisonMolality;
    Cell densityText, density, densityUnit;
};
SalinityGrid Salinities(Phase phase, std::optional<double> T) noexcept;

}  // namespace engine::h2o_nacl
