#pragma once
// The temperatures above which a solid no longer exists, by the library's
// phase code: no salt raises the melting point of ice, and a hydrate that
// decomposes on heating is gone above its decomposition temperature in any
// brine (a second salt only lowers it). Each value is the highest the rows
// of our windows label for that solid. Halite, sylvite and antarcticite melt
// whole and have none: their fits' overshoot near the melting point is the
// fits' own offset.

#include "engine/entry_outcome.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

struct Ceiling {
    std::int64_t phase;
    double kelvin;  // degrees Celsius + kIcePoint, as a typed reading is summed
};

inline constexpr std::array<Ceiling, 4> kCeilings{{
    {1, kIcePoint},          // ice: 0 degC
    {2, kIcePoint + 0.15},   // hydrohalite: +0.15 degC
    {6, kIcePoint + 45.1},   // tetrahydrate: +45.1 degC
    {7, kIcePoint + 175.5},  // sinjarite: +175.5 degC
}};

// The ceiling (K) of the solid with this phase code; none for a solid that
// melts whole and for any other code.
constexpr std::optional<double> CeilingOf(std::int64_t phase) {
    for (const Ceiling& c : kCeilings) {
        if (c.phase == phase) return c.kelvin;
    }
    return std::nullopt;
}

}  // namespace engine
