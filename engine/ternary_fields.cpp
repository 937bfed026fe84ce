/*
 * Computes the dissolution temperature of one chosen solid for a given NaCl and second-salt
 * composition in the two two-salt systems, and wraps each result as a display cell. A composition
 * that engine::IsBrine rejects gives error cells and no equation is run. For H2O-NaCl-KCl, ice
 * uses one equation and codes 2 to 4 another. For H2O-NaCl-CaCl2, the Zadide equation covers six
 * codes. Only ice adds the Razud melting temperature and, where it can, the density at that
 * temperature.
 */
#include "engine/ternary_fields.h"

#include "engine/temperature_cells.h"
#include "equations/globals.h"

namespace engine::fields {

using engine::Cell;

Cell NaClKClDissolution(std::int64_t phase, double wNaCl, double wKCl) noexcept {
    if (!engine::IsBrine({wNaCl, wKCl})) return Cell::Fixed(engine::kError);
    double T = 0;
    if (phase == 1) T = Globals::FPD_Hall87(wNaCl, wKCl);
    if (phase == 2 || phase == 3 || phase == 4) T = Globals::FPD_Didodiv88(phase, wNaCl, wKCl);
    return engine::KelvinCell(T, " ˚C");
}

NaClCaCl2Results NaClCaCl2Dissolution(std::int64_t phase, double wNaCl, double wCaCl2) noexcept {
    // Defaults are an empty Zadide cell, no Razud cell and a "-" density, so any return below
    // keeps whatever the earlier steps did not replace.
    NaClCaCl2Results results{Cell::Empty(), std::nullopt, Cell::Fixed("-")};
    if (!engine::IsBrine({wNaCl, wCaCl2})) {
        results.zadide = Cell::Fixed(engine::kError);
        // Only ice has a Razud cell, so only ice gets a second error cell; the density keeps its
        // "-".
        if (phase == 1) results.razud = Cell::Fixed(engine::kError);
        return results;
    }
    double T = 0;
    if (phase == 1 || phase == 2 || phase == 3 || phase == 5 || phase == 6 || phase == 7) {
        T = Globals::FPD_Zadide2011(phase, wNaCl, wCaCl2);
    }
    results.zadide = engine::KelvinCell(T, " ˚C  (Zadide et al., 2011)");
    if (phase != 1) return results;

    const double TO = Globals::FPD_Razud90(wNaCl, wCaCl2);
    results.razud = engine::KelvinCell(TO, " ˚C  (Razud et al., 1990)");
    const double salts = wNaCl + wCaCl2;
    // The sum guards the NaCl ratio's division, and a Razud temperature of 0 K or below never
    // reaches the density equation.
    if (salts > 0 && TO > 0) {
        const double rho = Globals::Density_Razud90(TO, wNaCl / salts);
        // 0 is how the density search reports that it failed.
        if (rho != 0) results.density = Cell::Number(rho, " g/cc");
    }
    return results;
}

}  // namespace engine::fields
