#pragma once
// The composition entry of a one-salt temperature window: the content typed
// in one unit is stored in the Globals arrays at the salt's index and
// converted into the other two units.
//
// Where a guard fails (no water left, or no positive sum to divide by), the
// values it guards keep what an earlier edit stored.

#include <cstddef>

namespace composition {

// The salt of a one-salt brine: its component index in the Globals arrays
// and its molar mass.
struct OneSalt {
    std::size_t index;
    double molarMass;  // g/mol
};

void EnterMassPercent(OneSalt salt, double w) noexcept;
void EnterAmountPercent(OneSalt salt, double x) noexcept;
// The water elements keep what the last entry in mass % or as % left.
void EnterMolality(OneSalt salt, double m) noexcept;

}  // namespace composition
