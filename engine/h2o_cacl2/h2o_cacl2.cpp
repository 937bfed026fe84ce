#include "engine/h2o_cacl2/h2o_cacl2.h"

#include "engine/composition.h"
#include "engine/liquidus.h"
#include "engine/salinity_cells.h"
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

constexpr DavezarodevRow kNoCurve{Cell::Fixed("-"), Cell::Fixed("-"), Cell::Fixed("-")};
constexpr DavezarodevRow kFailedCurve{Cell::Fixed(kError), Cell::Fixed(kError), Cell::Fixed(kError)};

// A curve's brine; where there is none (no temperature, a failed search, or
// the curve runs past 0 or 100 %), its three cells show the failure text.
// The molality and amount are those of the content as shown.
DavezarodevRow davezarodevRow(std::optional<double> brine) {
    if (!brine) return kFailedCurve;
    const SalinityCells cells = OneSaltSalinity(3, brine, "", "", " mol/kg");
    const engine::composition::Salt salt{cells.mass.value, Globals::kMolarMassCaCl2};
    const double water = engine::composition::WaterPart({salt.content});
    const double amount = engine::composition::AmountPercentFromMass(salt, engine::composition::MolesPer100g(water, {salt}));
    return {cells.mass, cells.molality, ResultCell(Finite(amount))};
}

// A curve's CaCl2 content at T (K), where it is a brine on the solid's
// own branch of the curve.
std::optional<double> davezarodevBrine(std::int64_t phase, double T) {
    return Brine(DavezarodevSalinity(phase, T));
}

}  // namespace

SalinityGrid Salinities(std::int64_t phase, std::optional<double> typed) noexcept {
    SalinityGrid grid;
    const std::optional<double> T = Dissolution(typed, phase);
    auto row = [&](std::size_t i, Fit fit, const char* citation) {
        const SalinityCells cells = OneSaltSalinity(3, T ? Brine(BranchSalinity(fit, phase, *T, 0.0)) : std::nullopt);
        grid.mass[i] = cells.mass;
        grid.molality[i] = cells.molality;
        grid.citation[i] = Cell::Fixed(citation);
    };
    if (phase == 1) {
        row(0, Fit::Razud90, "(Razud et al., 1990)*");
        grid.densityText = Cell::Fixed("* extra: density of aqueous solution (25 ˚C) =");
        // The density rests on the ice liquidus of the starred row.
        const bool brine = T && Brine(BranchSalinity(Fit::Razud90, 1, *T, 0.0));
        grid.density = DensityCell(brine ? Globals::Density_Razud90_Found(*T, 0.0) : std::nullopt);
        grid.densityUnit = Cell::Fixed("g/cc");
        row(1, Fit::Zadide2011, kZadide);
    } else {
        // Each salt hydrate has one published equation.
        row(0, Fit::Zadide2011, kZadide);
    }
    if (!T) {
        // Nothing was calculated (no temperature, or none that the phase
        // can melt at), so the shared phase and temperature stay.
        grid.davezarodev[0] = kFailedCurve;
        grid.davezarodev[1] = grid.davezarodev[2] = phase == 6 ? kFailedCurve : kNoCurve;
        return grid;
    }
    Globals::Tbv = *T;
    Globals::Pbv = phase;
    grid.davezarodev[0] = davezarodevRow(davezarodevBrine(Globals::Pbv, *T));
    if (Globals::Pbv == 6) {
        grid.davezarodev[1] = davezarodevRow(davezarodevBrine(61, *T));
        grid.davezarodev[2] = davezarodevRow(davezarodevBrine(62, Globals::Tbv));
    } else {
        grid.davezarodev[1] = grid.davezarodev[2] = kNoCurve;
    }
    return grid;
}

TemperatureGrid Temperatures(double w) noexcept {
    // Every cell takes round-off of zero for the 0 it is.
    w = WithoutRoundOff(w);
    TemperatureGrid grid;
    if (!IsBrine({w})) {
        grid.phase = Cell::Fixed(kError);
        return grid;
    }
    const auto band = std::find_if(kBands.begin(), kBands.end(), [w](const Band& b) { return b.upTo >= w; });
    if (band == kBands.end()) {
        // No phase of ours melts there: the failure text in the phase, its
        // temperature and the curve, whatever phase an earlier calculation
        // left in Pbv.
        grid.phase = grid.temperature[0] = grid.davezarodevTemperature[0] = Cell::Fixed(kError);
        return grid;
    }
    Globals::Pbv = band->phase;
    grid.phase = Cell::Fixed(band->name);
    if (band->phase == 1) {
        grid.temperature = {MeltingCell(1, FitTemperature(Fit::Razud90, 1, 0.0, w), " ˚C"),
                            MeltingCell(1, FitTemperature(Fit::Zadide2011, 1, 0.0, w), " ˚C ")};
        grid.citation = {Cell::Fixed("(Razud et al., 1990)"), Cell::Fixed(kZadide)};
    } else {
        grid.temperature[0] = MeltingCell(band->phase, FitTemperature(Fit::Zadide2011, band->phase, 0.0, w), " ˚C ");
        grid.citation[0] = Cell::Fixed(kZadide);
    }

    const std::int64_t phase = Globals::Pbv;
    if (phase == 1) grid.davezarodevPhase[0] = Cell::Fixed("Ice");
    if (phase == 5) grid.davezarodevPhase[0] = Cell::Fixed("Antarcticite");
    if (phase == 7) grid.davezarodevPhase[0] = Cell::Fixed("Sinjarite");
    grid.davezarodevTemperature[0] = DavezarodevCell(DavezarodevTemperature(phase, w), phase, " ˚C");
    if (phase == 6) {
        grid.davezarodevPhase = {Cell::Fixed("Tetrahydrate (a)"), Cell::Fixed("Tetrahydrate (b)"),
                                 Cell::Fixed("Tetrahydrate (c)")};
        // Curves b and c are of the same solid, with its ceiling.
        grid.davezarodevTemperature[1] = DavezarodevCell(DavezarodevTemperature(61, w), 6, " ˚C");
        grid.davezarodevTemperature[2] = DavezarodevCell(DavezarodevTemperature(62, w), 6, " ˚C");
    }
    return grid;
}

}  // namespace engine::h2o_cacl2
