#pragma once
// What the H2O-KCl temperature window shows for a KCl content.

#include "engine/entry_outcome.h"

namespace engine::h2o_kcl {

// Ice melts last up to 19.6 mass % KCl (the bound included), sylvite above
// it and for a content that is not a number; its dissolution temperature and
// the citation of the equation.
struct TemperatureRow {
    Cell phase, temperature, citation;
};
TemperatureRow Temperature(double w) noexcept;

}  // namespace engine::h2o_kcl
