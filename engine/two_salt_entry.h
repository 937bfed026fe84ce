#pragma once
// The composition entry of a two-salt temperature window: NaCl and a second
// salt, typed one at a time in one unit. Each edit stores the typed value at
// its component's index in the Globals arrays, takes the other salt from the
// arrays as the last edit in any window left it, and converts both salts
// into the other two units.
//
// Where a guard fails (no water left, or no positive sum to divide by), the
// values it guards keep what an earlier edit stored, and their boxes show
// nothing: a box never shows the conversion of an earlier entry. Nor does a
// water part that an earlier edit left decide anything for this one.

#include "engine/entry_outcome.h"

#include <array>
#include <cstddef>

namespace engine::composition {

// What one edit did for each salt, NaCl first, then the second salt.
using TwoSaltOutcome = std::array<engine::SaltOutcome, 2>;

// A two-salt window's second salt and the guards in which the windows differ.
struct TwoSaltWindow {
    std::size_t second;  // component index in the Globals arrays
    double secondMolarMass;
    // From mass %, the amount-of-substance % too waits for water to be left,
    // not only the molality.
    bool amountFromMassNeedsWater;
    // An entry in molality stores the water part of the mass % as well.
    bool molalityStoresWater;
    // Brine that the edit leaves without water shows " - " for both
    // molalities and, unless they were typed, stores them as 0; otherwise
    // its molality boxes keep to the common rule.
    bool dashWithoutWater;
};

extern const TwoSaltWindow kNaClKCl;
extern const TwoSaltWindow kNaClCaCl2;

// One edit: `component` is 1 for NaCl or the window's second salt, `value`
// the number typed in `unit`. Every value it computes is shown
// (engine::BoxRule::AnyComputed).
TwoSaltOutcome EnterTwoSalts(const TwoSaltWindow& window, engine::Unit unit, std::size_t component,
                             double value) noexcept;

}  // namespace engine::composition
