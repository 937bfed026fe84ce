#pragma once
// What a solid of the two ternary systems needs of the brine it stands in,
// by the library's phase code: a salt's own solid needs that salt (halite
// and hydrohalite NaCl, sylvite KCl, antarcticite, tetrahydrate and
// sinjarite CaCl2); ice needs none. A content below round-off is none.
// Both directions take it from here: the temperature windows' fields and the
// salinity walk.

#include "engine/entry_outcome.h"

#include <cstdint>

namespace engine::ternary {

// Whether the solid is one of NaCl's (hydrohalite, halite).
constexpr bool IsNaClSolid(std::int64_t phase) noexcept { return phase == 2 || phase == 3; }

// wOther: the brine's second salt, KCl or CaCl2.
constexpr bool HoldsItsSalt(std::int64_t phase, double wNaCl, double wOther) noexcept {
    if (IsNaClSolid(phase)) return wNaCl > 0 && !engine::WithinRoundOff(wNaCl);
    switch (phase) {
        case 4:
        case 5:
        case 6:
        case 7: return wOther > 0 && !engine::WithinRoundOff(wOther);
        default: return true;
    }
}

}  // namespace engine::ternary
