#pragma once
// The composition entry of a one-salt temperature window: the content typed
// in one unit is stored in the Globals arrays at the salt's index (water at
// index 0) and converted into the other two units.
//
// A conversion runs only where its denominator is above zero. Where it does
// not run, the stored value keeps what an earlier edit (of any temperature
// window) left, and the box of that value is empty.

#include "engine/entry_outcome.h"

#include "engine/stored_composition.h"
#include "equations/globals.h"

#include <cstddef>

namespace engine::composition {

// The salt of a one-salt brine: its component index in the Globals arrays
// and its molar mass.
struct OneSalt {
    std::size_t index;
    double molarMass;  // g/mol
};

inline constexpr OneSalt kNaCl{IndexOf(Component::NaCl), Globals::kMolarMassNaCl};
inline constexpr OneSalt kKCl{IndexOf(Component::KCl), Globals::kMolarMassKCl};
inline constexpr OneSalt kCaCl2{IndexOf(Component::CaCl2), Globals::kMolarMassCaCl2};

using engine::Unit;

// Stores x, typed in the unit, and converts it. The typed value itself
// always counts as computed.
//  - mass %: water = 100 - x; amount % and molality need a positive mole sum
//    and water.
//  - amount %: water = 100 - x; mass % (and its water) needs a positive mass
//    sum only, so that 100 % or more still has a mass %; molality needs
//    water besides.
//  - molality: mass % and amount % each need their own positive sum; the
//    water elements keep what the last entry in mass % or amount % left.
engine::SaltOutcome Enter(OneSalt salt, Unit unit, double x, engine::BoxRule rule) noexcept;

}  // namespace engine::composition
