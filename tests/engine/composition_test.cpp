/*
 * Checks the engine's conversions of salt content between mass %, amount-of-substance % and
 * molality, for one salt and for two. Each conversion takes a total that is computed first and
 * passed in: water part, moles per 100 g, grams per 100 mol, or grams or moles per kg of water.
 * The checks that use EXPECT_EQ pin the exact order of the floating-point steps, not only the
 * value.
 */
#include "engine/composition.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

namespace {

using engine::composition::Salt;
// The molar masses are read from Globals rather than typed, so the expected values follow the
// engine's own constants.
constexpr double kNaCl = Globals::kMolarMassNaCl;
constexpr double kKCl = Globals::kMolarMassKCl;
constexpr double kCaCl2 = Globals::kMolarMassCaCl2;

using support::Near;

TEST(Composition, OneSaltFromEachUnit) {
    // 10 mass % NaCl.
    const double water = engine::composition::WaterPart({10});
    EXPECT_EQ(water, 90);
    const double n = engine::composition::MolesPer100g(water, {{10, kNaCl}});
    // Traced: 10 / 58.462468 ≈ 0.17105 mol NaCl beside 90 / 18.01528 ≈ 4.9958 mol water gives
    // 0.17105 / 5.1668 ≈ 3.3106 amount %, and 0.17105 mol in 0.090 kg of water gives ≈ 1.9006
    // mol/kg.
    EXPECT_TRUE(Near(engine::composition::AmountPercentFromMass({10, kNaCl}, n), 3.310552212255041));
    EXPECT_TRUE(Near(engine::composition::MolalityFromMass({10, kNaCl}, water), 1.900554576503871));

    // 10 amount-of-substance % NaCl.
    const double g = engine::composition::GramsPer100mol(engine::composition::WaterPart({10}), {{10, kNaCl}});
    // WaterPart serves amount % too, leaving 90 mol of water per 100 mol: 90 × 18.01528 + 10 ×
    // 58.462468 ≈ 2206.0 g, and NaCl's 584.62 g of that is ≈ 26.5016 %.
    const double mass = engine::composition::MassPercentFromAmount({10, kNaCl}, g);
    EXPECT_TRUE(Near(mass, 26.501573517764655));
    EXPECT_TRUE(Near(engine::composition::WaterPart({mass}), 73.49842648223535));
    EXPECT_TRUE(Near(engine::composition::MolalityFromMass({mass, kNaCl}, engine::composition::WaterPart({mass})), 6.167603895754666));

    // 2 mol NaCl per kg of water.
    const double s = engine::composition::GramsPerKgWater({{2, kNaCl}});
    EXPECT_TRUE(Near(engine::composition::MassPercentFromMolality({2, kNaCl}, s), 10.468468581133013));
    EXPECT_TRUE(Near(engine::composition::AmountPercentFromMolality(2, engine::composition::MolesPerKgWater({2})), 3.4777506949215864));
}

TEST(Composition, MolalityConversionUsesTheFoldedConstants) {
    // The published forms multiply by 100 M stored as one constant.
    struct Case { double molarMass, folded; };
    // Each folded constant is 100 times the molar mass, for example 100 × 111.0234 for CaCl2.
    // EXPECT_EQ demands the bit-exact folded · m / d, which multiplying 100, M and m in another
    // order need not give.
    for (const Case& c : {Case{kNaCl, 5846.2468}, Case{kKCl, 7457.143000000001}, Case{kCaCl2, 11102.34}}) {
        for (double m : {0.3, 2.0, 7.77}) {
            const double d = engine::composition::GramsPerKgWater({{m, c.molarMass}});
            EXPECT_EQ(engine::composition::MassPercentFromMolality({m, c.molarMass}, d), c.folded * m / d) << c.molarMass;
        }
    }
}

TEST(Composition, TwoSaltsSumWaterFirstThenSaltsInOrder) {
    const double w1 = 10, w3 = 5;
    const double w0 = engine::composition::WaterPart({w1, w3});
    // Writing out the grouping fixes the order: water first, then the salts left to right.
    // Floating-point sums taken in another order can differ in the last bit.
    EXPECT_EQ(w0, (100 - w1) - w3);
    EXPECT_EQ(engine::composition::MolesPer100g(w0, {{w1, kNaCl}, {w3, kCaCl2}}),
              (w0 / 18.01528 + w1 / 58.462468) + w3 / 111.0234);
    EXPECT_EQ(engine::composition::GramsPer100mol(w0, {{w1, kNaCl}, {w3, kCaCl2}}),
              (w0 * 18.01528 + w1 * 58.462468) + w3 * 111.0234);
    EXPECT_EQ(engine::composition::GramsPerKgWater({{2, kNaCl}, {1, kCaCl2}}), (1000 + 2 * 58.462468) + 1 * 111.0234);
    // The molality total adds the salts first and the constant for a kg of water last.
    EXPECT_EQ(engine::composition::MolesPerKgWater({2, 1}), (2.0 + 1.0) + 55.508435061791985);
}

TEST(Composition, TwoSaltsRoundTripBetweenUnits) {
    // 10 mass % NaCl and 5 mass % KCl, through amount-of-substance % and
    // through molality, back to mass %.
    const double w0 = engine::composition::WaterPart({10, 5});
    const double n = engine::composition::MolesPer100g(w0, {{10, kNaCl}, {5, kKCl}});
    const double x1 = engine::composition::AmountPercentFromMass({10, kNaCl}, n);
    const double x2 = engine::composition::AmountPercentFromMass({5, kKCl}, n);
    EXPECT_NEAR(x1, 3.45, 0.005);
    EXPECT_NEAR(x2, 1.35, 0.005);
    const double g = engine::composition::GramsPer100mol(engine::composition::WaterPart({x1, x2}), {{x1, kNaCl}, {x2, kKCl}});
    // Both round trips must return the typed 10 and 5 to within 1e-12.
    EXPECT_NEAR(engine::composition::MassPercentFromAmount({x1, kNaCl}, g), 10, 1e-12);
    EXPECT_NEAR(engine::composition::MassPercentFromAmount({x2, kKCl}, g), 5, 1e-12);

    const double m1 = engine::composition::MolalityFromMass({10, kNaCl}, w0);
    const double m2 = engine::composition::MolalityFromMass({5, kKCl}, w0);
    EXPECT_NEAR(m1, 2.01, 0.005);
    EXPECT_NEAR(m2, 0.79, 0.005);
    const double d = engine::composition::GramsPerKgWater({{m1, kNaCl}, {m2, kKCl}});
    EXPECT_NEAR(engine::composition::MassPercentFromMolality({m1, kNaCl}, d), 10, 1e-12);
    EXPECT_NEAR(engine::composition::MassPercentFromMolality({m2, kKCl}, d), 5, 1e-12);
    const double e = engine::composition::MolesPerKgWater({m1, m2});
    // Converting molality to amount % must land on the values reached from mass %, closing the
    // loop over all three units.
    EXPECT_NEAR(engine::composition::AmountPercentFromMolality(m1, e), x1, 1e-12);
    EXPECT_NEAR(engine::composition::AmountPercentFromMolality(m2, e), x2, 1e-12);
}

}  // namespace
