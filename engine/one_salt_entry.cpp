#include "engine/one_salt_entry.h"

#include "engine/composition.h"
#include "equations/globals.h"

namespace composition {

// Every step reads back what an earlier step stored.

void EnterMassPercent(OneSalt salt, double w) noexcept {
    auto& mass = Globals::MASSnumber;
    const std::size_t i = salt.index;
    const double M = salt.molarMass;
    mass[i] = w;
    mass[0] = WaterPart({mass[i]});
    const double n = MolesPer100g(mass[0], {{mass[i], M}});
    if (n > 0 && mass[0] > 0) {
        Globals::ASnumber[i] = AmountPercentFromMass({mass[i], M}, n);
        Globals::Mnumber[i] = MolalityFromMass({mass[i], M}, mass[0]);
    }
}

void EnterAmountPercent(OneSalt salt, double x) noexcept {
    auto& mass = Globals::MASSnumber;
    auto& amount = Globals::ASnumber;
    const std::size_t i = salt.index;
    const double M = salt.molarMass;
    amount[i] = x;
    amount[0] = WaterPart({amount[i]});
    const double g = GramsPer100mol(amount[0], {{amount[i], M}});
    if (g > 0 && amount[0] > 0) {
        mass[i] = MassPercentFromAmount({amount[i], M}, g);
        mass[0] = WaterPart({mass[i]});
        Globals::Mnumber[i] = MolalityFromMass({mass[i], M}, mass[0]);
    }
}

void EnterMolality(OneSalt salt, double m) noexcept {
    auto& molality = Globals::Mnumber;
    const std::size_t i = salt.index;
    const double M = salt.molarMass;
    molality[i] = m;
    const double s = GramsPerKgWater({{molality[i], M}});
    if (s > 0) Globals::MASSnumber[i] = MassPercentFromMolality({molality[i], M}, s);
    const double t = MolesPerKgWater({molality[i]});
    if (t > 0) Globals::ASnumber[i] = AmountPercentFromMolality(molality[i], t);
}

}  // namespace composition
