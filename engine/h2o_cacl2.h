#pragma once
// What the H2O-CaCl2 temperature window shows for a CaCl2 content.

#include "engine/entry_outcome.h"

#include <array>

namespace engine::h2o_cacl2 {

// The band of w mass % CaCl2 (ice up to 30.4, antarcticite up to 50.66,
// tetrahydrate up to 56.6, sinjarite up to 75.492, each bound included)
// names the dissolving phase, stores its code in Globals::Pbv and gives the
// published temperatures with their citations (the second row for ice only).
// Above the last band, or for a content that is not a number, no phase and
// no row is shown and Pbv keeps the code of the last calculation of either
// H2O-CaCl2 window.
//
// The Davezarodev rows then compare w with the curve of the code in Pbv,
// the tetrahydrate with its three curves (rows a, b, c).
struct TemperatureGrid {
    Cell phase;
    std::array<Cell, 2> temperature;
    std::array<Cell, 2> citation;
    std::array<Cell, 3> davezarodevPhase;
    std::array<Cell, 3> davezarodevTemperature;
};
TemperatureGrid Temperatures(double w) noexcept;

}  // namespace engine::h2o_cacl2
