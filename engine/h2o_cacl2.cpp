/*
 * Fills the H2O-CaCl2 temperature window for a CaCl2 content w. A band lookup picks the solid,
 * writes its code to the shared Globals::Pbv and fills the published temperature rows, and the
 * Davezarodev rows then read Pbv back.
 */
#include "engine/h2o_cacl2.h"

#include "engine/temperature_cells.h"
#include "equations/globals.h"

#include <algorithm>
#include <cstdint>

namespace engine::h2o_cacl2 {

namespace {

// The solid whose field holds a CaCl2 content, up to its upper bound (the
// bound included).
struct Band {
    double upTo;  // mass % CaCl2
    std::int64_t phase;
    const char* name;
};
constexpr std::array<Band, 4> kBands{{
    {30.4, 1, "Ice"},
    {50.66, 5, "Antarcticite"},
    {56.6, 6, "Tetrahydrate"},
    {75.492, 7, "Sinjarite"},
}};

constexpr const char* kZadide = "(Zadide et al., 2011)";

}  // namespace

TemperatureGrid Temperatures(double w) noexcept {
    TemperatureGrid grid;
    // The first band whose bound reaches w wins, so w = 30.4 gives ice and w = 40 gives
    // antarcticite; a NaN w fails every comparison and ends at kBands.end().
    const auto band = std::find_if(kBands.begin(), kBands.end(), [w](const Band& b) { return b.upTo >= w; });
    if (band != kBands.end()) {
        Globals::Pbv = band->phase;
        grid.phase = Cell::Fixed(band->name);
        if (band->phase == 1) {
            grid.temperature = {KelvinCell(Globals::FPD_Razud90(0.0, w), " ˚C"),
                                KelvinCell(Globals::FPD_Zadide2011(1, 0.0, w), " ˚C ")};
            grid.citation = {Cell::Fixed("(Razud et al., 1990)"), Cell::Fixed(kZadide)};
        } else {
            grid.temperature[0] = KelvinCell(Globals::FPD_Zadide2011(band->phase, 0.0, w), " ˚C ");
            grid.citation[0] = Cell::Fixed(kZadide);
        }
    }

    // This is taken from Pbv, not from band, so a w above 75.492 uses the code that an earlier
    // calculation left.
    const std::int64_t phase = Globals::Pbv;
    if (phase == 1) grid.davezarodevPhase[0] = Cell::Fixed("Ice");
    if (phase == 5) grid.davezarodevPhase[0] = Cell::Fixed("Antarcticite");
    if (phase == 7) grid.davezarodevPhase[0] = Cell::Fixed("Sinjarite");
    grid.davezarodevTemperature[0] = DavezarodevCell(Globals::FPD_Davezarodev(phase, w), w, " ˚C");
    if (phase == 6) {
        grid.davezarodevPhase = {Cell::Fixed("Tetrahydrate (a)"), Cell::Fixed("Tetrahydrate (b)"),
                                 Cell::Fixed("Tetrahydrate (c)")};
        // Codes 61 and 62 are the tetrahydrate's curves for rows b and c.
        grid.davezarodevTemperature[1] = DavezarodevCell(Globals::FPD_Davezarodev(61, w), w, " ˚C");
        grid.davezarodevTemperature[2] = DavezarodevCell(Globals::FPD_Davezarodev(62, w), w, " ˚C");
    }
    return grid;
}

}  // namespace engine::h2o_cacl2
