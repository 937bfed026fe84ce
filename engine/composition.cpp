/*
 * Each function is one step of a conversion between mass %, amount-of-substance % and molality. A
 * caller first gets a whole-brine total from WaterPart, MolesPer100g, GramsPer100mol,
 * GramsPerKgWater or MolesPerKgWater. It then passes that total to the per-salt conversion of the
 * same unit.
 */
#include "engine/composition.h"

#include "equations/globals.h"

namespace engine::composition {

// Salts {20, 5} leave 100 - 20 - 5 = 75, the same in either percentage unit.
double WaterPart(std::initializer_list<double> salts) noexcept {
    double water = 100;
    for (double salt : salts) water = water - salt;
    return water;
}

double MolesPer100g(double waterMass, std::initializer_list<Salt> salts) noexcept {
    double moles = waterMass / Globals::kMolarMassH2O;
    for (const Salt& salt : salts) moles = moles + salt.content / salt.molarMass;
    return moles;
}

double AmountPercentFromMass(Salt salt, double molesPer100g) noexcept {
    return 100 * (salt.content / salt.molarMass) / molesPer100g;
}

// Salt grams per kilogram of water, divided by molar mass. With water 0 the result is infinite or
// NaN, never an exception.
double MolalityFromMass(Salt salt, double waterMass) noexcept {
    return salt.content * (1000 / waterMass) / salt.molarMass;
}

double GramsPer100mol(double waterAmount, std::initializer_list<Salt> salts) noexcept {
    double grams = waterAmount * Globals::kMolarMassH2O;
    for (const Salt& salt : salts) grams = grams + salt.content * salt.molarMass;
    return grams;
}

double MassPercentFromAmount(Salt salt, double gramsPer100mol) noexcept {
    return 100 * salt.content * salt.molarMass / gramsPer100mol;
}

// For 2 mol/kg of a salt of 58.44 g/mol: 1000 + 116.88 = 1116.88 g. MassPercentFromMolality then
// gives 100 * 58.44 * 2 / 1116.88, about 10.47 %.
double GramsPerKgWater(std::initializer_list<Salt> salts) noexcept {
    double grams = 1000;
    for (const Salt& salt : salts) grams = grams + salt.content * salt.molarMass;
    return grams;
}

double MassPercentFromMolality(Salt salt, double gramsPerKgWater) noexcept {
    // 100 M taken as one product first: the published form folds it into a
    // constant (5846.2468 for NaCl), which is this very double.
    const double hundredMolarMass = 100 * salt.molarMass;
    return hundredMolarMass * salt.content / gramsPerKgWater;
}

// The salts are summed before the water's moles are added, so the order of additions is fixed.
double MolesPerKgWater(std::initializer_list<double> molalities) noexcept {
    double salts = 0;
    for (double m : molalities) salts = salts + m;
    return salts + Globals::kWaterMolesPerKg;
}

double AmountPercentFromMolality(double molality, double molesPerKgWater) noexcept {
    return 100 * molality / molesPerKgWater;
}

}  // namespace engine::composition
