/*
 * Fills the H2O-KCl windows from optional values. Salinity passes the typed temperature through
 * Dissolution for the solid's code, reads the branch salinity of the chosen fit and keeps it only
 * as a brine. Temperature strips round-off, rejects contents that are no brine and picks ice or
 * sylvite at the 19.6 % bound.
 */
#include "engine/h2o_kcl/h2o_kcl.h"

#include "engine/liquidus.h"
#include "engine/salinity_cells.h"
#include "engine/temperature_cells.h"
#include "equations/globals.h"

namespace engine::h2o_kcl {

namespace {
constexpr double kIceUpTo = 19.6;  // mass % KCl
}  // namespace

SalinityRow Salinity(Phase phase, std::optional<double> typed) noexcept {
    const bool ice = phase == Phase::Ice;
    // 1 and 4 are the codes that Dissolution, BranchSalinity and MeltingCell take for ice and
    // sylvite.
    const std::int64_t solid = ice ? 1 : 4;
    const std::optional<double> T = Dissolution(typed, solid);
    std::optional<double> w;
    // w stays empty when T is missing or the salinity is no brine, and OneSaltSalinity then gets
    // nothing.
    if (T) w = Brine(BranchSalinity(ice ? Fit::Hall87 : Fit::Didodiv88, solid, *T, 0.0));
    const SalinityCells cells = OneSaltSalinity(2, w);
    return {cells.mass, cells.molality, Cell::Fixed(ice ? "(Reva et al., 1988)" : "(Didodiv et al., 1988)")};
}

TemperatureRow Temperature(double w) noexcept {
    // Every cell takes round-off of zero for the 0 it is.
    w = WithoutRoundOff(w);
    if (!IsBrine({w})) return {Cell::Fixed(kError), Cell::Empty(), Cell::Empty()};
    if (kIceUpTo >= w) {
        return {Cell::Fixed("Ice"), MeltingCell(1, FitTemperature(Fit::Hall87, 1, 0.0, w), " ˚C"),
                Cell::Fixed("(Reva et al., 1988)")};
    }
    // Pure salt is sylvite, but no brine dissolves it.
    const Cell T = LeavesNoWater({w}) ? Cell::Fixed(kError) : MeltingCell(4, FitTemperature(Fit::Didodiv88, 4, 0.0, w), " ˚C");
    return {Cell::Fixed("Sylvite"), T, Cell::Fixed("(Didodiv et al., 1988)")};
}

}  // namespace engine::h2o_kcl
