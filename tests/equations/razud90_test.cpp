#include <optional>

#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::ExpectCases;
using equations_test::kNaN;

TEST(Mass_Razud90, IceLiquidusBelowTheIcePoint) {
  ExpectCases(Globals::Mass_Razud90, {
      {{263.15, 1}, 13.990482540000004},
      {{263.15, 0}, 14.184936130000002},
      {{273.15, 0}, 0.0},
      {{273.15, 0.5}, 0.0},
      {{273.15, 1}, 0.0},
      {{kNaN, 1}, 0.0},
  });
}

TEST(MassDensity_Razud90, SalinityFromDensityInsideItsDomain) {
  ExpectCases(Globals::MassDensity_Razud90, {
      {{263.15, 1.1, 1}, 12.005410670270003},
      {{0, 1.1, 1}, 0.0},
      {{263.15, 0, 1}, 0.0},
      {{263.15, 1.1, 1.0000001}, 0.0},
      {{263.15, 1.1, -0.1}, 0.0},
      {{263.15, kNaN, 1}, 0.0},
  });
}

TEST(FPD_Razud90, IceMeltingTemperature) {
  ExpectCases(Globals::FPD_Razud90, {
      {{10, 0}, 266.55531999591784},
      {{0, 10}, 267.3031370495251},
      {{5, 5}, 266.8628979008379},
      {{0, 30}, 224.88309335537912},
      {{0, 0}, 273.15},
      {{-1, 0.5}, 273.15},
      // The ice liquidus never reaches these salinities.
      {{30, 0}, 0.0},
      {{0, 40}, 0.0},
  });
}

TEST(Density_Razud90, DensityAtTwentyFiveDegrees) {
  ExpectCases(Globals::Density_Razud90, {
      {{263.15, 1}, 1.115696563031197},
      {{263.15, 0}, 1.135138781348104},
      {{250, 0.5}, 1.2134193976456389},
      // At and above the ice point: the density of zero salinity.
      {{273.15, 1}, 1.0053354125978498},
      {{300, 0}, 0.9968488439030684},
      {{200, 1}, 0.0},  // the search fails
  });
}

TEST(Density_Razud90, NoDensityOutsideTheDensityFit) {
  ExpectCases(Globals::Density_Razud90, {
      // The density fit is 0 here while the ice liquidus is not: the residual
      // never changes, so there is no root.
      {{0, 1}, 0.0},
      {{263.15, 1.5}, 0.0},
      // Both fits are 0 everywhere: the first step is 0/0.
      {{300, 1.5}, kNaN},
  });
}

TEST(Density_Razud90_Found, NoneWhereTheSearchFails) {
  EXPECT_EQ(Globals::Density_Razud90_Found(263.15, 1), std::optional(1.115696563031197));
  EXPECT_EQ(Globals::Density_Razud90_Found(273.15, 1), std::optional(1.0053354125978498));
  for (const double T : {200.0, 0.0}) EXPECT_EQ(Globals::Density_Razud90_Found(T, 1), std::nullopt) << T;
  EXPECT_EQ(Globals::Density_Razud90_Found(263.15, 1.5), std::nullopt);
  EXPECT_EQ(Globals::Density_Razud90_Found(300, 1.5), std::nullopt);  // not a number
}

}  // namespace
