#pragma once
// What the H2O-NaCl temperature window shows for a NaCl content.

#include "engine/entry_outcome.h"

#include <array>

namespace engine::h2o_nacl {

// The solid whose field holds w mass % NaCl (ice up to 23.2, hydrohalite up
// to 26.3, both bounds included; halite above and for a content that is not
// a number), and the temperature at which it dissolves by each published
// equation, beside its citation. Rows without an equation are empty.
struct TemperatureGrid {
    Cell phase;
    std::array<Cell, 4> temperature;
    std::array<Cell, 4> citation;
};
TemperatureGrid Temperatures(double w) noexcept;

}  // namespace engine::h2o_nacl
