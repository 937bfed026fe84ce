#pragma once
// Conversions of a brine composition between mass %, amount-of-substance %
// and molality, for any number of salts. Each temperature window applies its
// own guards between the steps, so the steps are kept apart: a window
// computes a denominator, tests it, and only then converts.
//
// Sums take water first, then the salts in component order, and every
// formula keeps the grouping that the published conversions use, so that a
// window's stored values agree with them to the last bit.

#include <initializer_list>

namespace engine::composition {

// One salt of a brine: its content in the unit at hand and its molar mass.
struct Salt {
    double content;
    double molarMass;  // g/mol
};

// The water part, 100 minus the salts (left to right), in mass % or in
// amount-of-substance %.
double WaterPart(std::initializer_list<double> salts) noexcept;

// From mass %: moles in 100 g of brine, water first.
double MolesPer100g(double waterMass, std::initializer_list<Salt> salts) noexcept;
// Amount-of-substance % of a salt, given the moles in 100 g.
double AmountPercentFromMass(Salt salt, double molesPer100g) noexcept;
// Molality of a salt, given the water mass %.
double MolalityFromMass(Salt salt, double waterMass) noexcept;

// From amount-of-substance %: grams in 100 mol of brine, water first.
double GramsPer100mol(double waterAmount, std::initializer_list<Salt> salts) noexcept;
// Mass % of a salt, given the grams in 100 mol.
double MassPercentFromAmount(Salt salt, double gramsPer100mol) noexcept;

// From molalities: grams of brine per kilogram of water.
double GramsPerKgWater(std::initializer_list<Salt> salts) noexcept;
// Mass % of a salt, given the grams per kilogram of water.
double MassPercentFromMolality(Salt salt, double gramsPerKgWater) noexcept;
// Moles of salts and water per kilogram of water (the salts summed first).
double MolesPerKgWater(std::initializer_list<double> molalities) noexcept;
// Amount-of-substance % of a salt of that molality.
double AmountPercentFromMolality(double molality, double molesPerKgWater) noexcept;

}  // namespace engine::composition
