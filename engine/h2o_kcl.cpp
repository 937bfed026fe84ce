/*
 * Turns a dissolution temperature T of ice or sylvite into mass % KCl, molality and citation, and
 * turns a KCl content into the solid that melts last, with its temperature.
 */
#include "engine/h2o_kcl.h"

#include "engine/temperature_cells.h"
#include "equations/globals.h"

namespace engine::h2o_kcl {

namespace {
constexpr double kIceUpTo = 19.6;  // mass % KCl
}  // namespace

SalinityRow Salinity(Phase phase, double T) noexcept {
    const bool ice = phase == Phase::Ice;
    const double w = ice ? Globals::Mass_Hall87(T, 0.0) : Globals::Mass_Didodiv88(4, T, 0.0);
    return {Cell::Number(w), Cell::Number(Globals::Molality(2, w, 100 - w)),
            Cell::Fixed(ice ? "(Reva et al., 1988)" : "(Didodiv et al., 1988)")};
}

TemperatureRow Temperature(double w) noexcept {
    // w = 19.6 still gives ice; a NaN w fails the comparison and falls through to sylvite.
    if (kIceUpTo >= w) {
        return {Cell::Fixed("Ice"), KelvinCell(Globals::FPD_Hall87(0.0, w), " ˚C"),
                Cell::Fixed("(Reva et al., 1988)")};
    }
    return {Cell::Fixed("Sylvite"), KelvinCell(Globals::FPD_Didodiv88(4, 0.0, w), " ˚C"),
            Cell::Fixed("(Didodiv et al., 1988)")};
}

}  // namespace engine::h2o_kcl
