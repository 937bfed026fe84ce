/*
 * Converts one salt's typed content among mass %, amount % and molality through the shared Globals
 * arrays. Each enter step writes the typed value and the water element it sets, then derives the
 * other units from what it has just stored, flagging each unit it writes. Enter picks the step by
 * unit, then passes the outcome and the three values stored at the salt's index to FillBoxes.
 * Where the typed value is no brine in its unit, only the typed unit is kept shown.
 */
#include "engine/one_salt_entry.h"

#include "engine/composition.h"
#include "equations/globals.h"

namespace engine::composition {

namespace {

// Every step reads back what an earlier step stored.

engine::SaltOutcome enterMassPercent(OneSalt salt, double w) noexcept {
    auto& mass = Globals::MASSnumber;
    const std::size_t i = salt.index;
    const double M = salt.molarMass;
    engine::SaltOutcome out;
    mass[i] = w;
    // The water element must be stored before the mole sum, which reads it: for w = 100 the water
    // is 0, so neither amount % nor molality is converted.
    mass[0] = WaterPart({mass[i]});
    out.massComputed = true;
    const double n = MolesPer100g(mass[0], {{mass[i], M}});
    if (n > 0 && mass[0] > 0) {
        Globals::ASnumber[i] = AmountPercentFromMass({mass[i], M}, n);
        Globals::Mnumber[i] = MolalityFromMass({mass[i], M}, mass[0]);
        out.amountComputed = out.molalityComputed = true;
    }
    return out;
}

engine::SaltOutcome enterAmountPercent(OneSalt salt, double x) noexcept {
    auto& mass = Globals::MASSnumber;
    auto& amount = Globals::ASnumber;
    const std::size_t i = salt.index;
    const double M = salt.molarMass;
    engine::SaltOutcome out;
    amount[i] = x;
    amount[0] = WaterPart({amount[i]});
    out.amountComputed = true;
    const double g = GramsPer100mol(amount[0], {{amount[i], M}});
    // Brine without water still has a mass %; only its molality is undefined.
    if (g > 0) {
        mass[i] = MassPercentFromAmount({amount[i], M}, g);
        mass[0] = WaterPart({mass[i]});
        out.massComputed = true;
        if (amount[0] > 0 && mass[0] > 0) {
            Globals::Mnumber[i] = MolalityFromMass({mass[i], M}, mass[0]);
            out.molalityComputed = true;
        }
    }
    return out;
}

// No water element is written here, so index 0 keeps what the last mass % or amount % entry left;
// each conversion runs on its own sum, so one can succeed without the other.
engine::SaltOutcome enterMolality(OneSalt salt, double m) noexcept {
    auto& molality = Globals::Mnumber;
    const std::size_t i = salt.index;
    const double M = salt.molarMass;
    engine::SaltOutcome out;
    molality[i] = m;
    out.molalityComputed = true;
    const double s = GramsPerKgWater({{molality[i], M}});
    if (s > 0) {
        Globals::MASSnumber[i] = MassPercentFromMolality({molality[i], M}, s);
        out.massComputed = true;
    }
    const double t = MolesPerKgWater({molality[i]});
    if (t > 0) {
        Globals::ASnumber[i] = AmountPercentFromMolality(molality[i], t);
        out.amountComputed = true;
    }
    return out;
}

}  // namespace

engine::SaltOutcome Enter(OneSalt salt, Unit unit, double x, engine::BoxRule rule) noexcept {
    engine::SaltOutcome out;
    switch (unit) {
        case Unit::MassPercent: out = enterMassPercent(salt, x); break;
        case Unit::AmountPercent: out = enterAmountPercent(salt, x); break;
        case Unit::Molality: out = enterMolality(salt, x); break;
    }
    const std::size_t i = salt.index;
    engine::FillBoxes(out, Globals::MASSnumber[i], Globals::ASnumber[i], Globals::Mnumber[i], rule);
    if (!engine::IsBrineIn(unit, {x})) engine::ShowTypedUnitOnly(out, unit);
    return out;
}

}  // namespace engine::composition
