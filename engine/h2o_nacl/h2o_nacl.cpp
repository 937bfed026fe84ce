#include "engine/h2o_nacl/h2o_nacl.h"

#include "engine/liquidus.h"
#include "engine/salinity_cells.h"
#include "engine/temperature_cells.h"
#include "equations/globals.h"

#include <cstdint>

namespace engine::h2o_nacl {

namespace {

// One row of the grid: a published liquidus fit, read as the dissolution
// temperature (K) of brine with w mass % NaCl, and its citation.
struct Equation {
    std::optional<Fit> fit;  // none: the row stays empty
    const char* citation;
};

// The solid whose field holds the composition, up to its upper NaCl content.
struct Field {
    double upTo;  // mass % NaCl, the bound included
    const char* name;
    std::int64_t phase;            // the library's code of the solid
    std::array<Equation, 4> rows;
};

constexpr std::array<Equation, 4> kSalt{{
    {Fit::Didodiv88, "(Didodiv et al., 1988)"},
    {Fit::Zadide2011, "(Zadide et al., 2011)"},
    {std::nullopt, ""},
    {std::nullopt, ""},
}};

constexpr std::array<Field, 2> kFields{{
    {23.2, "Ice", 1, {{
         {Fit::Hall87, "(Reva et al., 1988)"},
         {Fit::Razud90, "(Razud et al., 1990)"},
         {Fit::Zuvovo93, "(Zuvovo, 1993)"},
         {Fit::Zadide2011, "(Zadide et al., 2011)"},
     }}},
    {26.3, "Hydrohalite", 2, kSalt},
}};
// Above 26.3 mass %, and for a content that is not a number.
constexpr Field kHalite{0.0, "Halite", 3, kSalt};

// One row of the salinity grid: a published fit read as the salinity of
// pure NaCl brine whose solid dissolves at T (K), and its citation.
struct SalinityEquation {
    Fit fit;
    const char* citation;
};

constexpr std::array<SalinityEquation, 4> kIceSalinity{{
    {Fit::Hall87, "(Reva et al., 1988)"},
    {Fit::Razud90, "(Vove et al., 1990)*"},
    {Fit::Zuvovo93, "(Zuvovo, 1993)"},
    {Fit::Zadide2011, "(Zadide et al., 2011)"},
}};

constexpr std::array<SalinityEquation, 2> kSaltSalinity{{
    {Fit::Didodiv88, "(Didodiv et al., 1988)"},
    {Fit::Zadide2011, "(Zadide.. et al., 2011)"},
}};

// The library's code of the solid.
constexpr std::int64_t codeOf(Phase phase) {
    switch (phase) {
        case Phase::Ice: return 1;
        case Phase::Hydrohalite: return 2;
        case Phase::Halite: return 3;
    }
    return 0;
}

// The salinity of a fit at T for the solid, where there is a T on the
// solid's branch and it gives a brine.
std::optional<double> salinity(Fit fit, std::int64_t phase, std::optional<double> T) {
    return T ? Brine(BranchSalinity(fit, phase, *T, 1.0)) : std::nullopt;
}

template <std::size_t rows>
void fill(SalinityGrid& grid, const std::array<SalinityEquation, rows>& equations, std::int64_t phase,
          std::optional<double> T) {
    for (std::size_t i = 0; i < rows; ++i) {
        const SalinityCells cells = OneSaltSalinity(1, salinity(equations[i].fit, phase, T));
        grid.mass[i] = cells.mass;
        grid.molality[i] = cells.molality;
        grid.citation[i] = Cell::Fixed(equations[i].citation);
    }
}

}  // namespace

SalinityGrid Salinities(Phase phase, std::optional<double> typed) noexcept {
    SalinityGrid grid;
    const std::optional<double> T = Dissolution(typed, codeOf(phase));
    if (phase == Phase::Ice) {
        fill(grid, kIceSalinity, 1, T);
        const SalinityCells comparison =
            OneSaltSalinity(1, salinity(Fit::Potter78, 1, T), " %", "w = ", " mol/kgH2O", "m = ");
        grid.comparisonMass = comparison.mass;
        grid.comparisonMolality = comparison.molality;
        grid.densityText = Cell::Fixed("* extra: density of aqueous solution (25 ˚C) =");
        // The density rests on the ice liquidus of the starred row.
        const bool brine = salinity(Fit::Razud90, 1, T).has_value();
        grid.density = DensityCell(brine ? Globals::Density_Razud90_Found(*T, 1.0) : std::nullopt);
        grid.densityUnit = Cell::Fixed("g/cc");
        return grid;
    }
    fill(grid, kSaltSalinity, codeOf(phase), T);
    grid.comparisonMass = grid.comparisonMolality = Cell::Fixed("-");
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
    const Field* field = &kHalite;
    for (const Field& f : kFields) {
        if (f.upTo >= w) {
            field = &f;
            break;
        }
    }
    grid.phase = Cell::Fixed(field->name);
    // Pure salt is halite, but no brine dissolves it.
    const bool water = !LeavesNoWater({w});
    for (std::size_t i = 0; i < grid.temperature.size(); ++i) {
        const Equation& equation = field->rows[i];
        if (!equation.fit) continue;
        grid.temperature[i] = water ? MeltingCell(field->phase, FitTemperature(*equation.fit, field->phase, w, 0.0), " ˚C ")
                                    : Cell::Fixed(kError);
        grid.citation[i] = Cell::Fixed(equation.citation);
    }
    return grid;
}

}  // namespace engine::h2o_nacl
