/*
 * Turns salinities, temperatures and densities into result cells. Brine and Dissolution filter
 * optional inputs, OneSaltSalinity shows a mass % with its molality, and DensityCell shows a
 * density or the error text.
 */
#include "engine/salinity_cells.h"

#include "engine/temperature_cells.h"

#include "equations/globals.h"

#include <cmath>

namespace engine {

std::optional<double> Brine(std::optional<double> w) noexcept {
    return w && IsBrine({*w}) ? w : std::nullopt;
}

std::optional<double> Dissolution(std::optional<double> T, std::int64_t phase) noexcept {
    if (!T) return std::nullopt;
    return MeltingOf(phase, *T);
}

SalinityCells OneSaltSalinity(std::int64_t salt, std::optional<double> w, const char* massSuffix,
                              const char* massPrefix, const char* molalitySuffix,
                              const char* molalityPrefix) noexcept {
    if (!w) return {Cell::Fixed(kError), Cell::Fixed(kError)};
    const Cell mass = SaltCell(*w, massSuffix, massPrefix);
    // The molality is taken from the value the mass cell holds, not from w, so the two agree as
    // shown; a shown 100 % leaves no water and gives the error cell.
    const double shown = mass.value;
    const double water = 100 - shown;
    if (!(water > 0)) return {mass, Cell::Fixed(kError)};
    return {mass, ResultCell(Finite(Globals::Molality(salt, shown, water)), molalitySuffix, molalityPrefix)};
}

Cell DensityCell(std::optional<double> rho, const char* suffix) noexcept {
    if (!rho || !(*rho >= kPureWaterDensity) || !std::isfinite(*rho)) return Cell::Fixed(kError);
    return Cell::Number(*rho, suffix);
}

}  // namespace engine
