#pragma once
// The dissolution temperatures of the two-salt temperature windows, for the
// field that the user chose: the windows apply no field limits, so a
// composition outside the field gives the field's metastable extension.
//
// A temperature is "error" where the search failed (0 K) or the fit ran to
// or below absolute zero, where no brine melts; above the solid's ceiling
// (engine/ceilings.h: ice 0, hydrohalite +0.15, tetrahydrate +45.1,
// sinjarite +175.5 degC), where the solid no longer exists; for a
// composition that is no brine (a salt below 0, salts above 100 % together,
// or not finite) or leaves no water (salts 100 % together); and for a salt's
// own solid where the brine lacks that salt (halite or hydrohalite without
// NaCl, sylvite without KCl, a CaCl2 hydrate without CaCl2).

#include "engine/entry_outcome.h"

#include <cstdint>
#include <optional>

namespace engine::ternary {

// H2O-NaCl-KCl, by phase code: 1 ice, 2 hydrohalite, 3 halite, 4 sylvite;
// an error for any other code.
engine::Cell NaClKClDissolution(std::int64_t phase, double wNaCl, double wKCl) noexcept;

// What the H2O-NaCl-CaCl2 window shows for one composition and field.
struct NaClCaCl2Results {
    engine::Cell zadide;                // the field's own, by Zadide et al. (2011)
    std::optional<engine::Cell> razud;  // ice alone: the ice melting by Razud et al. (1990)
    engine::Cell density;               // g/cc in the ice field; "-" outside it, for pure water and
                                        // a salt below 0; "error" where its search failed, it is no
                                        // brine's, or the salts leave no water
};

// H2O-NaCl-CaCl2, by phase code: 1 ice, 2 hydrohalite, 3 halite,
// 5 antarcticite, 6 tetrahydrate, 7 sinjarite; an error for any other code.
// The density is that of the Razud ice-melting temperature, where both
// equations rest on the same ice liquidus.
NaClCaCl2Results NaClCaCl2Dissolution(std::int64_t phase, double wNaCl, double wCaCl2) noexcept;

}  // namespace engine::ternary
