#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::ExpectCases;
using equations_test::kNaN;

TEST(Mass_Zadide2011, SalinityOnEachLiquidus) {
  ExpectCases(Globals::Mass_Zadide2011, {
      {{1, 263.15, 1}, 13.991611068270002},
      {{1, 263.15, 0}, 14.172626591},
      // The ice fit does not vanish at the ice point.
      {{1, 273.15, 1}, -0.401572},
      {{1, 273.15, 0}, 0.46685},
      {{2, 263.15, 1}, 25.131394723513065},
      {{3, 298.15, 1}, 26.84580013160201},
      {{3, 573.15, 1}, 37.19857246597105},
      {{5, 223.15, 0}, 30.328672505159737},
      {{6, 300, 0}, 49.84545903793458},
      {{7, 350, 0}, 58.28443072541863},
      {{6, 300, 0.1}, 101.23009450825457},  // unclamped, above 100
  });
}

TEST(Mass_Zadide2011, ZeroWithoutNaClOrForAnotherPhase) {
  for (double T : {250.0, 273.15, 400.0}) {
    for (std::int64_t phase : {2, 3}) EXPECT_EQ(Globals::Mass_Zadide2011(phase, T, 0), 0.0) << phase;
    for (std::int64_t phase : {0, 4, 8, 61}) {
      EXPECT_EQ(Globals::Mass_Zadide2011(phase, T, 0.5), 0.0) << phase;
    }
  }
}

TEST(FPD_Zadide2011, DissolutionTemperatureOfEachPhase) {
  ExpectCases(Globals::FPD_Zadide2011, {
      {{1, 10, 0}, 266.6925336650162},
      {{1, 0, 10}, 267.1796286851824},
      {{1, 0, 0}, 273.15},
      {{2, 25, 0}, 262.16000434670457},
      {{3, 30, 0}, 426.5711503286169},
      {{5, 0, 45}, 297.3043614348397},
      {{6, 0, 52}, 311.1047240438892},
      {{7, 0, 62}, 387.0241680130078},
      {{3, kNaN, 5}, 273.15},
  });
}

TEST(FPD_Zadide2011, FailsWhereThePhaseHasNoLiquidus) {
  ExpectCases(Globals::FPD_Zadide2011, {
      // No NaCl for hydrohalite or halite, no fit for sylvite: the residual
      // never changes, so there is no root.
      {{2, 0, 20}, 0.0},
      {{3, 0, 20}, 0.0},
      {{4, 5, 5}, 0.0},
      // Start points 1 and -1: the guard holds the search below zero.
      {{0, 5, 5}, 0.0},
  });
}

}  // namespace
