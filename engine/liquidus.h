#pragma once
// The published liquidus fits as the windows read them both ways: the
// temperature at which a brine dissolves a solid, and the salinity of the
// brine that dissolves it at a reading. A fit can turn over in temperature
// outside the field it was fitted to; only the branch that continues from
// the solid's field is that solid's liquidus (engine/ceilings.h,
// SalinityRisesAlongLiquidus). A root or a reading on the far side of a
// turn is no dissolution temperature and no salinity.

#include <cstdint>
#include <optional>

namespace engine {

enum class Fit { Hall87, Razud90, Zuvovo93, Potter78, Didodiv88, Zadide2011 };

// The fit's salinity (mass %) at T (K) for the solid with this phase code,
// at `ratio`, the NaCl share of the salts by mass (the one-salt fits take
// none). The library's value, unchecked.
double FitSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept;

// Whether T (K) lies on the solid's own branch of the fit at `ratio`.
bool OnItsBranch(Fit fit, std::int64_t phase, double T, double ratio) noexcept;

// The temperature (K) at which the fit dissolves the solid in a brine of
// these salts (mass %): the library's root where it lies on the solid's own
// branch; where the search failed or ended past a turn, the root on the
// stretch of the branch that runs down from the solid's ceiling; else 0 K,
// the library's value for no temperature.
double FitTemperature(Fit fit, std::int64_t phase, double wNaCl, double wOther) noexcept;

// The fit's salinity at a reading T (K), where T lies on the solid's own
// branch; none otherwise.
std::optional<double> BranchSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept;

// Whether the Davezarodev H2O-CaCl2 curve of a solid (61 and 62 are
// tetrahydrate's further curves) that gives W (mass % CaCl2) at the reading
// T (K) runs there as the solid's liquidus: the content falling with the
// temperature for ice, rising with it for a salt's solid.
bool OnItsDavezarodevBranch(std::int64_t phase, double T, double W) noexcept;

}  // namespace engine
