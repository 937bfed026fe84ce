#pragma once
// What the H2O-CaCl2 windows show: the salinity window for a dissolution
// temperature, the temperature window for a CaCl2 content.

#include "engine/entry_outcome.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine::h2o_cacl2 {

// The band of w mass % CaCl2 (ice up to 30.4, antarcticite up to 50.66,
// tetrahydrate up to 56.6, sinjarite up to 75.492, each bound included)
// names the dissolving phase, stores its code in Globals::Pbv and gives the
// published temperatures with their citations (the second row for ice only).
// Above the last band no phase of ours melts: the phase, the first row's
// temperature and the Davezarodev row show "error", no citation is shown,
// and Pbv keeps the code of the last calculation of either H2O-CaCl2
// window: the same screen whatever came before. A content that is no brine
// (below 0, above 100 %, not finite) shows "error" as its phase and nothing
// else.
//
// The Davezarodev rows then compare w with the curve of the code in Pbv,
// the tetrahydrate with its three curves (rows a, b, c). A temperature of
// either equation above its solid's ceiling (engine/ceilings.h: ice 0,
// tetrahydrate +45.1, sinjarite +175.5 degC) shows "error".
struct TemperatureGrid {
    Cell phase;
    std::array<Cell, 2> temperature;
    std::array<Cell, 2> citation;
    std::array<Cell, 3> davezarodevPhase;
    std::array<Cell, 3> davezarodevTemperature;
};
TemperatureGrid Temperatures(double w) noexcept;

// A brine on a Davezarodev curve: mass %, molality (with its unit) and
// amount-of-substance %.
struct DavezarodevRow {
    Cell mass, molality, amount;
};

// The salinity of the brine whose phase (1 ice, 5 antarcticite,
// 6 tetrahydrate, 7 sinjarite) dissolved at T (K). Stores T in Globals::Tbv
// and the phase in Globals::Pbv, and reads them back for its own Davezarodev
// curves; no other calculation reads them (the temperature window reads
// only the code it stores itself).
// No T (an entry without a number) calculates nothing and stores nothing:
// every salinity shows "error". A salinity that is no brine shows "error"
// in its own cells.
// One or (for ice) two rows of published equations with the molality of
// their salinity and their citation, the density line for ice, and the
// Davezarodev curve of the phase; the beta and gamma tetrahydrate curves, or
// "-" for every other phase.
struct SalinityGrid {
    std::array<Cell, 2> mass, molality, citation;
    Cell densityText, density, densityUnit;
    std::array<DavezarodevRow, 3> davezarodev;  // the phase's curve, beta, gamma
};
SalinityGrid Salinities(std::int64_t phase, std::optional<double> T) noexcept;

}  // namespace engine::h2o_cacl2
