/*
 * Checks the salt-liquidus fits. Mass_Didodiv88 gives the salinity at a temperature in kelvin,
 * FPD_Didodiv88 searches back for the temperature in kelvin from two salinities, and 0.0 marks a
 * code without a liquidus or a failed search.
 */
#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::ExpectCases;
using equations_test::kNaN;

// Codes 2 to 4 have a liquidus, and the third argument moves the result for codes 3 and 4. Codes 1
// and 5 give 0.
TEST(Mass_Didodiv88, SalinityOnEachSaltLiquidus) {
  ExpectCases(Globals::Mass_Didodiv88, {
      {{2, 263.15, 1}, 24.806316754},
      {{2, 273.15, 1}, 26.28708872},
      {{3, 273.15, 1}, 26.241965790000002},
      {{3, 373.15, 1}, 27.977469479999996},
      {{3, 773.15, 1}, 59.768021640000015},
      {{4, 273.15, 0}, 21.88644809},
      {{4, 373.15, 0}, 35.85680108},
      {{3, 373.15, 0.5}, 37.062891104296874},
      {{4, 373.15, 0.5}, 39.42752668902344},
      {{1, 300, 1}, 0.0},
      {{5, 300, 0.5}, 0.0},
  });
}

TEST(FPD_Didodiv88, DissolutionTemperatureOfEachSalt) {
  ExpectCases(Globals::FPD_Didodiv88, {
      {{2, 25, 0}, 264.45798833598906},
      {{3, 26.5, 0}, 302.2162428873181},
      {{3, 30, 0}, 431.70959041882116},
      {{3, Globals::kHydrohaliteNaCl, 0}, 788.4681848899744},
      {{4, 0, 25}, 289.713859890983},
      {{4, 0, 30}, 322.523575899225},
      {{3, 20, 10}, 253.58021137399138},
      {{4, 10, 20}, 312.373620797893},
  });
}

// Every row here whose two salinities sum to zero or less, or to not a number, gives the ice point
// 273.15.
TEST(FPD_Didodiv88, IcePointWithoutSaltAndFailureWithoutLiquidus) {
  ExpectCases(Globals::FPD_Didodiv88, {
      {{2, 0, 0}, 273.15},
      {{3, -1, 0.5}, 273.15},
      {{3, kNaN, 5}, 273.15},
      // No liquidus for these codes: the residual never changes, no root.
      {{1, 10, 0}, 0.0},
      {{5, 5, 5}, 0.0},
      // An infinite salinity leaves the residual infinite wherever it looks.
      {{4, 0, INFINITY}, 0.0},
      {{3, INFINITY, 0}, 0.0},
  });
}

}  // namespace
