/*
 * Checks the unit conversions in Globals (molality per kilogram of water and the mole fraction of
 * each component), the start values of the module arrays, and the hydrate constants derived from
 * molar masses.
 */
#include <algorithm>

#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::ExpectCases;

// Salt codes 1 to 3 each divide their grams per kilogram of water by a different molar mass, so
// the same 10 g beside 90 g of water gives three different molalities.
TEST(Molality, PerKilogramOfWaterForEachSalt) {
  ExpectCases(Globals::Molality, {
      {{1, 10, 90}, 1.900554576503871},
      {{2, 10, 90}, 1.4899957143253268},
      {{3, 10, 90}, 1.0007900236446652},
      {{1, -5, 105}, -0.8145233899302304},  // a negative content is not refused
  });
}

// Water at or below zero or not a number, and salt codes outside 1 to 3, all give 0 rather than a
// fault.
TEST(Molality, ZeroWithoutWaterOrForAnUnknownSalt) {
  ExpectCases(Globals::Molality, {
      {{1, 100, 0}, 0.0},
      {{1, 10, -1}, 0.0},
      {{1, 10, equations_test::kNaN}, 0.0},
      {{0, 10, 90}, 0.0},
      {{4, 10, 90}, 0.0},
  });
}

TEST(Amount, FractionOfEachComponent) {
  ExpectCases(Globals::Amount, {
      {{0, 10, 5, 0}, 0.9519603500994063},
      {{1, 10, 5, 0}, 0.034511497602668736},
      {{2, 10, 5, 0}, 0.01352815229792494},
      {{3, 10, 5, 0}, 0.0},
      {{3, 0, 0, 30}, 0.06502070885510905},
      {{0, 0, 0, 0}, 1.0},
      {{1, 100, 0, 0}, 1.0},
      {{0, 100, 0, 0}, 0.0},
      // Salts above 100 in sum make the water part negative.
      {{0, 60, 40, 30}, -9.932429315774266},
  });
}

// With 200 NaCl the water part is -100 and the moles sum below zero, so the fraction is 0 rather
// than a ratio.
TEST(Amount, ZeroForAnUnknownComponentOrNoSubstance) {
  ExpectCases(Globals::Amount, {
      {{4, 10, 5, 0}, 0.0},
      {{-1, 10, 5, 0}, 0.0},
      {{1, 200, 0, 0}, 0.0},
  });
}

TEST(ModuleState, StartsAtZero) {
  // No test of this library writes them, so they still hold their start values.
  auto zero = [](const std::array<double, 4>& a) {
    return std::all_of(a.begin(), a.end(), [](double v) { return v == 0.0; });
  };
  EXPECT_TRUE(zero(Globals::MASSnumber));
  EXPECT_TRUE(zero(Globals::ASnumber));
  EXPECT_TRUE(zero(Globals::Mnumber));
  EXPECT_EQ(Globals::Tbv, 0.0);
  EXPECT_EQ(Globals::Pbv, 0);
  EXPECT_EQ(Globals::Systeem, 0);
}

TEST(Constants, FollowFromTheMolarMasses) {
  using namespace Globals;
  // EXPECT_EQ asks for bit-equal values, so each constant passes only if it comes out of exactly
  // this expression.
  EXPECT_EQ(100 * kMolarMassNaCl / (kMolarMassNaCl + 2 * kMolarMassH2O), kHydrohaliteNaCl);
  EXPECT_EQ(100 * kMolarMassCaCl2 / (kMolarMassCaCl2 + 6 * kMolarMassH2O), kAntarcticiteCaCl2);
  EXPECT_EQ(100 * kMolarMassCaCl2 / (kMolarMassCaCl2 + 4 * kMolarMassH2O), kTetrahydrateCaCl2);
  EXPECT_EQ(1000 / kMolarMassH2O, kWaterMolesPerKg);
}

}  // namespace
