#include "engine/h2o_kcl.h"

#include "engine/temperature_cells.h"
#include "equations/globals.h"

namespace engine::h2o_kcl {

namespace {
constexpr double kIceUpTo = 19.6;  // mass % KCl
}  // namespace

TemperatureRow Temperature(double w) noexcept {
    if (kIceUpTo >= w) {
        return {Cell::Fixed("Ice"), KelvinCell(Globals::FPD_Hall87(0.0, w), " ˚C"),
                Cell::Fixed("(Reva et al., 1988)")};
    }
    return {Cell::Fixed("Sylvite"), KelvinCell(Globals::FPD_Didodiv88(4, 0.0, w), " ˚C"),
            Cell::Fixed("(Didodiv et al., 1988)")};
}

}  // namespace engine::h2o_kcl
