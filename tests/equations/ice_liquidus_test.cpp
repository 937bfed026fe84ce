/*
 * Checks the ice-liquidus fits: salinity from a temperature in kelvin, and the temperature back
 * from a salinity. The pairs meet at 23.2 mass % near 251.92 K, so each direction can be checked
 * against the other.
 */
#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::ExpectCases;
using equations_test::kInf;
using equations_test::kNaN;

TEST(Mass_Potter78, SalinityBelowTheIcePointOnly) {
  ExpectCases(Globals::Mass_Potter78, {
      {{263.15}, 13.985179999999998},
      {{252}, 23.46055859040748},
      {{273.15}, 0.0},
      {{280}, 0.0},
      {{kNaN}, 0.0},
  });
}

// Nothing holds the result below 100: at 200 K it gives 111.7 mass %.
TEST(Mass_Zuvovo93, SalinityBelowTheIcePointWithoutClamp) {
  ExpectCases(Globals::Mass_Zuvovo93, {
      {{263.15}, 13.937},
      {{252}, 23.145050577374988},
      {{273.15}, 0.0},
      {{200}, 111.71715484737484},
      {{251.91637318670422}, 23.199999999999985},
      {{kNaN}, 0.0},
  });
}

// At W = 10 the real root of the cubic is a depression of 6.613568243743991, and 273.15 minus it
// gives 266.536431756256.
TEST(FPD_Zuvovo93, InvertsTheFitAsACubic) {
  ExpectCases(Globals::FPD_Zuvovo93, {
      {{10}, 266.536431756256},
      {{23.2}, 251.91637318670422},
      {{0}, 273.15},
      {{-1}, 273.15},
      {{kNaN}, 273.15},
  });
}

// A sum of the two contents at or below zero, or not a number, gives the ice point 273.15.
TEST(FPD_Hall87, DepressionOfTheTwoSaltBrine) {
  ExpectCases(Globals::FPD_Hall87, {
      {{23.2, 0}, 251.88624334335998},
      {{10, 0}, 266.53177},
      {{0, 10}, 268.33029999999997},
      {{5, 5}, 267.48472999999996},
      {{20, 5}, 251.43736249999998},
      {{0, 0}, 273.15},
      {{-5, 0}, 273.15},
      {{kNaN, 5}, 273.15},
      // Contents are not checked one by one: the ratio here is -0.25.
      {{-1, 5}, 271.44407257999995},
  });
}

TEST(Mass_Hall87, TheRealRootOfTheDepressionCubic) {
  ExpectCases(Globals::Mass_Hall87, {
      {{252, 1}, 23.126095433131557},
      {{252, 0}, 31.239307083369766},
      {{263.15, 0.5}, 16.082799856460273},
      {{251.88624334335998, 1}, 23.19999999999998},
      // Above the ice point the depression, and so the salinity, is negative.
      {{300, 1}, -26.519396209822098},
  });
  // A round trip through the depression and back recovers 10 mass % of the second salt, up to
  // round-off.
  EXPECT_TRUE(equations_test::Near(Globals::Mass_Hall87(Globals::FPD_Hall87(0, 10), 0),
                                   10.00000000000002));
}

TEST(Mass_Hall87, ZeroAtTheIcePointAndOutsideItsDomain) {
  // At 273.15 K the depression is zero, so every ratio from 0 to 1 gives salinity 0. Ratios
  // outside that range, or not a number, give 0 as well.
  for (double x : {0.0, 0.25, 0.5, 1.0}) EXPECT_EQ(Globals::Mass_Hall87(273.15, x), 0.0) << x;
  ExpectCases(Globals::Mass_Hall87, {
      {{0, 1}, 0.0},
      {{-1, 1}, 0.0},
      {{252, 1.5}, 0.0},
      {{252, -0.1}, 0.0},
      {{kNaN, 1}, 0.0},
      {{252, kNaN}, 0.0},
      {{-kInf, 0.5}, 0.0},
  });
}

}  // namespace
