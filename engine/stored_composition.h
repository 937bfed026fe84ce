#pragma once
// The composition that the temperature windows share: the last value typed
// of each component in any of them, in the three units. The windows read it
// here, by component, never by its place in the library's arrays.

#include <cstddef>

namespace engine::composition {

// The components of a brine.
enum class Component : std::size_t { Water = 0, NaCl = 1, KCl = 2, CaCl2 = 3 };

// Its place in the library's composition arrays.
constexpr std::size_t IndexOf(Component c) noexcept { return static_cast<std::size_t>(c); }

// One component of the stored composition.
struct Stored {
    double mass = 0;      // mass %
    double amount = 0;    // amount-of-substance %
    double molality = 0;  // mol/kg H2O
};

Stored StoredOf(Component c) noexcept;

// The same three numbers to the last bit (a not-a-number equal to itself).
bool SameStored(const Stored& a, const Stored& b) noexcept;

}  // namespace engine::composition
