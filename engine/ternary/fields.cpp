#include "engine/ternary/fields.h"

#include "engine/liquidus.h"
#include "engine/salinity_cells.h"
#include "engine/temperature_cells.h"
#include "engine/ternary/solids.h"
#include "equations/globals.h"

namespace engine::ternary {

using engine::Cell;

Cell NaClKClDissolution(std::int64_t phase, double wNaCl, double wKCl) noexcept {
    // Round-off of zero is the 0 it is.
    wNaCl = engine::WithoutRoundOff(wNaCl);
    wKCl = engine::WithoutRoundOff(wKCl);
    if (!engine::IsBrine({wNaCl, wKCl}) || engine::LeavesNoWater({wNaCl, wKCl})) return Cell::Fixed(engine::kError);
    if (phase == 1) return engine::MeltingCell(1, engine::FitTemperature(engine::Fit::Hall87, 1, wNaCl, wKCl), " ˚C");
    const bool known = phase == 2 || phase == 3 || phase == 4;
    if (!known || !HoldsItsSalt(phase, wNaCl, wKCl)) return Cell::Fixed(engine::kError);
    return engine::MeltingCell(phase, engine::FitTemperature(engine::Fit::Didodiv88, phase, wNaCl, wKCl), " ˚C");
}

NaClCaCl2Results NaClCaCl2Dissolution(std::int64_t phase, double wNaCl, double wCaCl2) noexcept {
    // Every cell takes round-off of zero for the 0 it is: no salt ratio, so
    // no density, and the temperatures of no salt.
    wNaCl = engine::WithoutRoundOff(wNaCl);
    wCaCl2 = engine::WithoutRoundOff(wCaCl2);
    NaClCaCl2Results results{Cell::Empty(), std::nullopt, Cell::Fixed("-")};
    const bool known = phase == 1 || phase == 2 || phase == 3 || phase == 5 || phase == 6 || phase == 7;
    const bool salt = HoldsItsSalt(phase, wNaCl, wCaCl2);
    const bool water = !engine::LeavesNoWater({wNaCl, wCaCl2});
    if (!engine::IsBrine({wNaCl, wCaCl2}) || !known || !salt || !water) {
        results.zadide = Cell::Fixed(engine::kError);
        if (phase == 1) results.razud = Cell::Fixed(engine::kError);
        // Salts without water have no density either; the ice field alone
        // shows one.
        if (phase == 1 && !water) results.density = Cell::Fixed(engine::kError);
        return results;
    }
    results.zadide = engine::MeltingCell(phase, engine::FitTemperature(engine::Fit::Zadide2011, phase, wNaCl, wCaCl2),
                                         " ˚C  (Zadide et al., 2011)");
    if (phase != 1) return results;

    const std::optional<double> razud = engine::FitTemperature(engine::Fit::Razud90, 1, wNaCl, wCaCl2);
    results.razud = engine::MeltingCell(1, razud, " ˚C  (Razud et al., 1990)");
    const std::optional<double> TO = engine::MeltingOf(1, razud);
    const double salts = wNaCl + wCaCl2;
    // Pure water has no salt ratio to take a density at.
    if (!(salts > 0)) return results;
    // The density rests on the Razud ice-melting temperature.
    results.density =
        engine::DensityCell(TO ? Globals::Density_Razud90_Found(*TO, wNaCl / salts) : std::nullopt, " g/cc");
    return results;
}

}  // namespace engine::ternary
