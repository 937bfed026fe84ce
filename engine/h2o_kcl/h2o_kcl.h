#pragma once
// What the H2O-KCl windows show: the salinity window for a dissolution
// temperature, the temperature window for a KCl content.

#include "engine/entry_outcome.h"

#include <optional>

namespace engine::h2o_kcl {

// Ice melts last up to 19.6 mass % KCl (the bound included), sylvite above
// it; its dissolution temperature and the citation of the equation. Ice
// above 0 degC and pure KCl, which leaves no water, show "error" as their
// temperature. A content that is no brine shows "error" as its phase and no
// temperature.
struct TemperatureRow {
    Cell phase, temperature, citation;
};
TemperatureRow Temperature(double w) noexcept;

// The solid that dissolved last, as chosen in the salinity window.
enum class Phase { Ice, Sylvite };

// The KCl content (mass %) of the brine whose ice or sylvite dissolved at T
// (K), its molality and the citation of the equation. T answers to the
// solid's ceiling (ice not above 0 degC, sylvite not above its melting
// point) and to its liquidus' own branch, else, like no T (an entry without
// a number) or a salinity that is no brine, it shows "error" for the
// salinity and its molality; within them the equations answer for any T,
// the labelled limits unchecked.
struct SalinityRow {
    Cell mass, molality, citation;
};
SalinityRow Salinity(Phase phase, std::optional<double> T) noexcept;

}  // namespace engine::h2o_kcl
