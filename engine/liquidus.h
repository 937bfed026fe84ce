#pragma once
// The published liquidus fits as the windows read them both ways: the
// temperature at which a brine dissolves a solid, and the salinity of the
// brine that dissolves it at a reading. A fit can turn over in temperature
// outside the field it was fitted to, once or more; the solid's liquidus is
// only the stretch of the fit that runs the solid's way without a break down
// from the solid's ceiling (engine/ceilings.h), or from the fit's own top
// where the fit runs the other way just below the ceiling. A root or a
// reading past the turn that ends that stretch is no dissolution
// temperature and no salinity, whatever lies beyond it. (The ternary
// walks' last step reads the liquidus at the final ratio its own search
// found, unchecked, so that near the 2011 tetrahydrate turn a final brine
// takes either root: the labels read tetrahydrate from +27.8 degC, below
// the fit's turn (+28.93 degC at pure CaCl2), where a final brine lies past
// the turn, and the temperature window gives it back up to 2.26 K higher:
// code 4, ice -50.14, tetrahydrate +27.8 degC.)

#include <cstdint>
#include <optional>

namespace engine {

enum class Fit { Hall87, Razud90, Zuvovo93, Potter78, Didodiv88, Zadide2011 };

// Along its own liquidus, from its field on, a brine's salinity falls as
// the temperature rises for ice, and rises with it for every salt's solid.
constexpr bool SalinityRisesAlongLiquidus(std::int64_t phase) { return phase != 1; }

// The fit's salinity (mass %) at T (K) for the solid with this phase code,
// at `ratio`, the NaCl share of the salts by mass (the one-salt fits take
// none). The library's value, unchecked.
double FitSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept;

// Whether T (K) lies on the solid's branch of the fit at `ratio`.
bool OnItsBranch(Fit fit, std::int64_t phase, double T, double ratio) noexcept;

// The temperature (K) at which the fit dissolves the solid in a brine of
// these salts (mass %): the library's root where it lies on the solid's
// branch; where the search failed, or ended past a turn or at its bound, the
// branch's own root; none where the branch never reaches the brine.
std::optional<double> FitTemperature(Fit fit, std::int64_t phase, double wNaCl, double wOther) noexcept;

// The fit's salinity at a reading T (K), where T lies on the solid's
// branch; none otherwise.
std::optional<double> BranchSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept;

// The Davezarodev H2O-CaCl2 curves (61 and 62 are tetrahydrate's further
// curves), read on their solid's branch: the ice and tetrahydrate curves
// give the content of the temperature, from the solid's ceiling down to
// their turn; antarcticite's and sinjarite's the temperature of the
// content, from the solid's own composition (no brine richer than the solid
// is on its liquidus) down to the turn below it. The CaCl2 mass % at a
// reading T (K), and the
// temperature (degrees Celsius) of a content W; none off the branch.
std::optional<double> DavezarodevSalinity(std::int64_t curve, double T) noexcept;
std::optional<double> DavezarodevTemperature(std::int64_t curve, double W) noexcept;

}  // namespace engine
