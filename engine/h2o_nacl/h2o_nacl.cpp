#include "engine/h2o_nacl/h2o_nacl.h"

#include "engine/salinity_cells.h"
#include "engine/temperature_cells.h"
#include "equations/globals.h"

#include <cstdint>

namespace engine::h2o_nacl {

namespace {

// One row of the grid: a published dissolution temperature (K) of brine with
// w mass % NaCl, and its citation.
struct Equation {
    double (*temperature)(double w);
    const char* citation;
};

// The solid whose field holds the composition, up to its upper NaCl content.
struct Field {
    double upTo;  // mass % NaCl, the bound included
    const char* name;
    std::int64_t phase;            // the library's code of the solid
    std::array<Equation, 4> rows;  // rows without an equation stay empty
};

template <std::int64_t phase>
constexpr std::array<Equation, 4> kSalt{{
    {[](double w) { return Globals::FPD_Didodiv88(phase, w, 0.0); }, "(Didodiv et al., 1988)"},
    {[](double w) { return Globals::FPD_Zadide2011(phase, w, 0.0); }, "(Zadide et al., 2011)"},
    {nullptr, ""},
    {nullptr, ""},
}};

constexpr std::array<Field, 2> kFields{{
    {23.2, "Ice", 1, {{
         {[](double w) { return Globals::FPD_Hall87(w, 0.0); }, "(Reva et al., 1988)"},
         {[](double w) { return Globals::FPD_Razud90(w, 0.0); }, "(Razud et al., 1990)"},
         {[](double w) { return Globals::FPD_Zuvovo93(w); }, "(Zuvovo, 1993)"},
         {[](double w) { return Globals::FPD_Zadide2011(1, w, 0.0); }, "(Zadide et al., 2011)"},
     }}},
    {26.3, "Hydrohalite", 2, kSalt<2>},
}};
// Above 26.3 mass %, and for a content that is not a number.
constexpr Field kHalite{0.0, "Halite", 3, kSalt<3>};

// One row of the salinity grid: a published salinity equation of the
// dissolution temperature T (K) for pure NaCl, and its citation.
struct SalinityEquation {
    double (*salinity)(double T);
    const char* citation;
};

constexpr std::array<SalinityEquation, 4> kIceSalinity{{
    {[](double T) { return Globals::Mass_Hall87(T, 1.0); }, "(Reva et al., 1988)"},
    {[](double T) { return Globals::Mass_Razud90(T, 1.0); }, "(Vove et al., 1990)*"},
    {[](double T) { return Globals::Mass_Zuvovo93(T); }, "(Zuvovo, 1993)"},
    {[](double T) { return Globals::Mass_Zadide2011(1, T, 1.0); }, "(Zadide et al., 2011)"},
}};

template <std::int64_t phase>
constexpr std::array<SalinityEquation, 2> kSaltSalinity{{
    {[](double T) { return Globals::Mass_Didodiv88(phase, T, 1.0); }, "(Didodiv et al., 1988)"},
    {[](double T) { return Globals::Mass_Zadide2011(phase, T, 1.0); }, "(Zadide.. et al., 2011)"},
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

// The salinity of an equation at T, where there is a T and it gives a brine.
std::optional<double> salinity(double (*equation)(double), std::optional<double> T) {
    return T ? Brine(equation(*T)) : std::nullopt;
}

template <std::size_t rows>
void fill(SalinityGrid& grid, const std::array<SalinityEquation, rows>& equations, std::optional<double> T) {
    for (std::size_t i = 0; i < rows; ++i) {
        const SalinityCells cells = OneSaltSalinity(1, salinity(equations[i].salinity, T));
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
        fill(grid, kIceSalinity, T);
        const SalinityCells comparison =
            OneSaltSalinity(1, salinity(Globals::Mass_Potter78, T), " %", "w = ", " mol/kgH2O", "m = ");
        grid.comparisonMass = comparison.mass;
        grid.comparisonMolality = comparison.molality;
        grid.densityText = Cell::Fixed("* extra: density of aqueous solution (25 ˚C) =");
        // The density rests on the ice liquidus of the starred row.
        const bool brine = salinity([](double t) { return Globals::Mass_Razud90(t, 1.0); }, T).has_value();
        grid.density = DensityCell(brine ? Globals::Density_Razud90_Found(*T, 1.0) : std::nullopt);
        grid.densityUnit = Cell::Fixed("g/cc");
        return grid;
    }
    if (phase == Phase::Hydrohalite) fill(grid, kSaltSalinity<2>, T);
    if (phase == Phase::Halite) fill(grid, kSaltSalinity<3>, T);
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
        if (equation.temperature == nullptr) continue;
        grid.temperature[i] =
            water ? MeltingCell(field->phase, equation.temperature(w), " ˚C ") : Cell::Fixed(kError);
        grid.citation[i] = Cell::Fixed(equation.citation);
    }
    return grid;
}

}  // namespace engine::h2o_nacl
