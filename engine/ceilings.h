#pragma once
// The temperatures above which a solid no longer exists, by the library's
// phase code: no salt raises the melting point of ice, a hydrate that
// decomposes on heating is gone above its decomposition temperature in any
// brine (a second salt only lowers it), and a solid that melts whole has no
// liquid beside it above its own melting point. Each value is the highest
// the rows of our windows label for that solid, or, where higher, what its
// own fits give at the solid's own composition (to the two decimals a
// window shows it with, where it names it as a maximum), so that a fit's
// offset near the melting point stays.

#include "engine/entry_outcome.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

struct Ceiling {
    std::int64_t phase;
    double kelvin;  // degrees Celsius + kIcePoint, as a typed reading is summed
};

inline constexpr std::array<Ceiling, 7> kCeilings{{
    {1, kIcePoint},           // ice: 0 degC
    {2, kIcePoint + 0.15},    // hydrohalite: +0.15 degC
    {3, kIcePoint + 801},     // halite: 801 degC labelled, above both fits' pure NaCl (800.08, 800.15)
    {4, kIcePoint + 772.33},  // sylvite: the 1988 fit's pure KCl, 772.3289 degC, as the windows show it, above the label's 770
    {5, 304.55017955994691},  // antarcticite: the 2011 fit's CaCl2.6H2O, +31.4002 degC, above the labels' +30.43
    {6, kIcePoint + 45.1},    // tetrahydrate: +45.1 degC
    {7, kIcePoint + 175.5},   // sinjarite: +175.5 degC
}};

// The ceiling (K) of the solid with this phase code; none for any other
// code.
constexpr std::optional<double> CeilingOf(std::int64_t phase) {
    for (const Ceiling& c : kCeilings) {
        if (c.phase == phase) return c.kelvin;
    }
    return std::nullopt;
}

}  // namespace engine
