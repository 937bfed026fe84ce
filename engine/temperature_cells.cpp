/*
 * Filters kelvin temperatures down to those at which a solid can melt, and turns them into Celsius
 * cells or the error cell. Melting rejects values that are not finite or not above 0 K, and
 * MeltingOf adds the solid's ceiling. The optional and cell overloads pass none on as none or as
 * the error cell.
 */
#include "engine/temperature_cells.h"

#include "engine/ceilings.h"

#include <cmath>

namespace engine {

namespace {

// Whether T (K) lies above the ceiling of the solid, beyond round-off.
bool aboveCeiling(std::int64_t phase, double T) {
    const std::optional<double> ceiling = CeilingOf(phase);
    return ceiling && AboveBeyondRoundOff(T, *ceiling);
}

}  // namespace

std::optional<double> Melting(double T) noexcept {
    if (!std::isfinite(T) || !(T > 0)) return std::nullopt;
    return T;
}

std::optional<double> MeltingOf(std::int64_t phase, double T) noexcept {
    if (aboveCeiling(phase, T)) return std::nullopt;
    return Melting(T);
}

std::optional<double> MeltingOf(std::int64_t phase, std::optional<double> T) noexcept {
    return T ? MeltingOf(phase, *T) : std::nullopt;
}

Cell MeltingCell(std::int64_t phase, std::optional<double> T, const char* suffix) noexcept {
    return T ? MeltingCell(phase, *T, suffix) : Cell::Fixed(kError);
}

Cell MeltingCell(std::int64_t phase, double T, const char* suffix) noexcept {
    const std::optional<double> melting = MeltingOf(phase, T);
    return melting ? Cell::Celsius(*melting - kIcePoint, suffix) : Cell::Fixed(kError);
}

Cell DavezarodevCell(std::optional<double> t, std::int64_t phase, const char* suffix) noexcept {
    // t is in degrees Celsius, so it is moved to kelvin for the ceiling test; a phase for which
    // CeilingOf gives none is checked for finiteness only.
    if (!t || !std::isfinite(*t) || aboveCeiling(phase, *t + kIcePoint)) return Cell::Fixed(kError);
    return Cell::Celsius(*t, suffix);
}

}  // namespace engine
