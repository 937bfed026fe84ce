/*
 * Turns one typed salt value of a two-salt window into the other two units through the shared
 * Globals arrays. In those arrays, index 0 holds water, 1 holds NaCl and `window.second` holds the
 * other salt. EnterTwoSalts stores the value, then derives the water part and the conversions step
 * by step, each behind a guard on its divisor or on water being left. Only after every write does
 * it read the arrays back into one outcome per salt. It then overrides the molality boxes of
 * waterless brine and narrows a non-brine to the typed unit. The two window constants differ in
 * the second salt's index and molar mass and in their three guard flags.
 */
#include "engine/two_salt_entry.h"

#include "engine/composition.h"
#include "equations/globals.h"

namespace engine::composition {

// KCl at index 2: amount % from mass % needs no water, a molality entry stores the water part, and
// waterless brine shows a dash.
const TwoSaltWindow kNaClKCl{2, Globals::kMolarMassKCl, false, true, true};
// CaCl2 at index 3, with each of the three flags the reverse of the KCl window's.
const TwoSaltWindow kNaClCaCl2{3, Globals::kMolarMassCaCl2, true, false, false};

namespace {

// What a molality box shows for brine without water, where the window says so.
constexpr engine::Cell kNoWater = engine::Cell::Fixed(engine::kNoValue);

// Reads the arrays at index `i` as they stand, so it must run after every write of the edit.
engine::SaltOutcome outcome(std::size_t i, bool hasMass, bool hasAmount, bool hasMolality) {
    engine::SaltOutcome salt{hasMass, hasAmount, hasMolality, {}, {}, {}};
    engine::FillBoxes(salt, Globals::MASSnumber[i], Globals::ASnumber[i], Globals::Mnumber[i],
                      engine::BoxRule::AnyComputed);
    return salt;
}

}  // namespace

// Every step reads back what an earlier step stored.
TwoSaltOutcome EnterTwoSalts(const TwoSaltWindow& window, engine::Unit unit, std::size_t component,
                             double value) noexcept {
    auto& mass = Globals::MASSnumber;
    auto& amount = Globals::ASnumber;
    auto& molality = Globals::Mnumber;
    constexpr std::size_t a = 1;
    const std::size_t b = window.second;
    const double Ma = Globals::kMolarMassNaCl;
    const double Mb = window.secondMolarMass;

    bool hasMass = false, hasAmount = false, hasMolality = false;
    // Whether this edit computed the water part: one left by another edit,
    // perhaps of another window, is no part of this composition.
    bool hasWater = false;
    switch (unit) {
        case engine::Unit::MassPercent: {
            mass[component] = value;
            // The water part uses both salts, so the other salt's value, as some earlier edit
            // stored it, enters every conversion below.
            mass[0] = WaterPart({mass[a], mass[b]});
            hasMass = hasWater = true;
            const double n = MolesPer100g(mass[0], {{mass[a], Ma}, {mass[b], Mb}});
            // `n` is the divisor of the amount %; the CaCl2 window also waits for water here.
            if (n > 0 && (!window.amountFromMassNeedsWater || mass[0] > 0)) {
                amount[a] = AmountPercentFromMass({mass[a], Ma}, n);
                amount[b] = AmountPercentFromMass({mass[b], Mb}, n);
                hasAmount = true;
                if (mass[0] > 0) {
                    molality[a] = MolalityFromMass({mass[a], Ma}, mass[0]);
                    molality[b] = MolalityFromMass({mass[b], Mb}, mass[0]);
                    hasMolality = true;
                }
            }
            break;
        }
        case engine::Unit::AmountPercent: {
            amount[component] = value;
            amount[0] = WaterPart({amount[a], amount[b]});
            hasAmount = true;
            const double g = GramsPer100mol(amount[0], {{amount[a], Ma}, {amount[b], Mb}});
            // Brine without water still has a mass %; only its molality needs water.
            if (g > 0) {
                mass[a] = MassPercentFromAmount({amount[a], Ma}, g);
                mass[b] = MassPercentFromAmount({amount[b], Mb}, g);
                // The water mass % is taken again from the converted salts, because the molalities
                // below divide by it.
                mass[0] = WaterPart({mass[a], mass[b]});
                hasMass = hasWater = true;
                if (mass[0] > 0) {
                    molality[a] = MolalityFromMass({mass[a], Ma}, mass[0]);
                    molality[b] = MolalityFromMass({mass[b], Mb}, mass[0]);
                    hasMolality = true;
                }
            }
            break;
        }
        case engine::Unit::Molality: {
            molality[component] = value;
            hasMolality = true;
            const double d = GramsPerKgWater({{molality[a], Ma}, {molality[b], Mb}});
            if (d > 0) {
                mass[a] = MassPercentFromMolality({molality[a], Ma}, d);
                mass[b] = MassPercentFromMolality({molality[b], Mb}, d);
                // In the CaCl2 window mass[0] keeps an earlier edit's value and hasWater stays
                // false.
                if (window.molalityStoresWater) {
                    mass[0] = WaterPart({mass[a], mass[b]});
                    hasWater = true;
                }
                hasMass = true;
            }
            // Amount % in water-free terms needs only the molalities' sum, so it does not depend
            // on the mass % step.
            const double e = MolesPerKgWater({molality[a], molality[b]});
            if (e > 0) {
                amount[a] = AmountPercentFromMolality(molality[a], e);
                amount[b] = AmountPercentFromMolality(molality[b], e);
                hasAmount = true;
            }
            break;
        }
    }

    const auto& typed = unit == engine::Unit::MassPercent ? mass : unit == engine::Unit::AmountPercent ? amount : molality;
    // The brine test reads the typed unit's values, not the converted ones.
    const bool brine = engine::IsBrineIn(unit, {typed[a], typed[b]});
    TwoSaltOutcome salts{outcome(a, hasMass, hasAmount, hasMolality), outcome(b, hasMass, hasAmount, hasMolality)};
    // A water part that is not a number is not "none". Molalities typed stay
    // stored, to go on with at the next edit, as their entries show them.
    if (window.dashWithoutWater && hasWater && mass[0] <= 0) {
        if (unit != engine::Unit::Molality) {
            molality[a] = 0;
            molality[b] = 0;
        }
        // This replaces whatever FillBoxes chose, and marks the molality as computed so that the
        // dash is shown.
        for (engine::SaltOutcome& salt : salts) {
            salt.molalityComputed = true;
            salt.molality = kNoWater;
        }
    }
    if (!brine) {
        // A composition that is no brine shows only the typed unit's boxes, though the arrays keep
        // every conversion stored above.
        for (engine::SaltOutcome& salt : salts) engine::ShowTypedUnitOnly(salt, unit);
    }
    return salts;
}

}  // namespace engine::composition
