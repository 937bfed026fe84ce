#include <cstdint>
#include <optional>
#include <tuple>

#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::ExpectCases;
using equations_test::kNaN;
using Globals::kAntarcticiteCaCl2;
using Globals::kHydrohaliteNaCl;

TEST(MassDifferences_Exact, FirstSurfaceMinusSecond) {
  ExpectCases(Globals::MassDifferences_Exact, {
      {{1, 252, 0.5}, 3.2435832413694676},
      {{2, 260, 0.5}, 3.1103197957666424},
      {{3, 260, 0.5}, 8.557033844156752},
      {{4, 273.15, 0.9}, 0.1577146629999966},
      {{5, 400, 0.5}, -4.463477842397381},
      {{10, 250, 0.5}, -2.067915109574738},
      {{11, 230, 0.1}, -3.4736027025705063},
      {{15, 250, 0.05}, -39.973071587715914},
      {{17, 320, 0.05}, 8.25058934619836},
      {{0, 250, 0.5}, 0.0},
      {{19, 250, 0.5}, 0.0},
  });
}

TEST(MassRatioCotectic_Exact, SaltRatioWhereTheSurfacesMeet) {
  ExpectCases(Globals::MassRatioCotectic_Exact, {
      {{10, 250, 0.5}, 0.7521208345714517},
      {{13, 240, 0.02}, 0.041707988129761675},
      {{14, 260, 0.02}, 0.03599651130646551},
      {{16, 300, 0.02}, 0.013223892464531557},
      {{18, 320, 0.02}, 0.007845568922795408},
      {{12, 250, 0.5}, 0.030118065585540758},
      {{3, 260, 0.5}, 0.7675840821333225},
      {{5, 400, 0.5}, 0.39529439875115585},
  });
}

TEST(MassRatioCotectic_Exact, EndsAtTheNaClEdgeWhereTheCotecticDoes) {
  ExpectCases(Globals::MassRatioCotectic_Exact, {
      // Pressed against the upper guard, the search settles just below 1
      // with the difference still at 0.029 (0.0076 for pair 10 at -21.18
      // degC): the cotectic has reached its NaCl-only end.
      {{1, 252, 0.5}, 0.999999999999999},
      {{10, 251.97, 0.5}, 0.9999999999999998},
      // The guard's midpoint may round to 1 itself.
      {{1, 370, 0.02}, 1.0},
  });
}

TEST(MassRatioCotectic_Exact, FailsWhereTheSurfacesDoNotMeet) {
  ExpectCases(Globals::MassRatioCotectic_Exact, {
      {{11, 230, 0.01}, 0.0},  // no convergence
      // Pressed against 0, the search settles with the difference at -12.
      {{11, 250, 0.01}, 0.0},
      // A code naming no pair: the difference is 0 everywhere and the first
      // step is 0/0.
      {{0, 250, 0.5}, kNaN},
      {{19, 250, 0.5}, kNaN},
  });
}

TEST(FinalRatio_Zuvovo89, RatioWhereTheLineMeetsTheLiquidus) {
  ExpectCases(Globals::FinalRatio_Zuvovo89, {
      {{2, 260, 0.8, 22, 1, kHydrohaliteNaCl}, 0.8519667627702373},
      {{4, 300, 0.3, 25, 0, 100}, 0.260639645158526},
      {{3, 400, 0.7, 30, 1, 100}, 0.7385589351317623},
      {{4, 500, 0.6, 40, 0.2, 100}, 0.4235233157299884},
      // Composition 1 without salt: its NaCl share is 0/0.
      {{2, 250, 0, 0, 1, kHydrohaliteNaCl}, 0.0},
  });
}

TEST(FinalRatio_Zadide, RatioWhereTheLineMeetsTheLiquidus) {
  ExpectCases(Globals::FinalRatio_Zadide, {
      {{2, 250, 0.8, 22, 1, kHydrohaliteNaCl}, 0.8223393277486811},
      {{5, 240, 0.2, 30, 0, kAntarcticiteCaCl2}, 0.13467607730705222},
      {{3, 300, 0.6, 30, 1, 100}, 0.0},  // no convergence
      {{2, 250, 0.8, 22, kNaN, kHydrohaliteNaCl}, 0.0},
  });
}

// The same values where the searches succeed; none where they fail, so that
// a ratio of 0 is told apart from a failure.
TEST(Intersections_Found, NoneOnlyWhereTheSearchFails) {
  EXPECT_EQ(Globals::MassRatioCotectic_Exact_Found(10, 250, 0.5), std::optional(0.7521208345714517));
  // Just below the binary end the surfaces meet a little short of pure NaCl.
  EXPECT_EQ(Globals::MassRatioCotectic_Exact_Found(10, 251.95, 0.5), std::optional(0.99827293046589616));
  // Past it the search presses against the upper guard, where the plain
  // function answers the end (0.999999999999999 at 252 K, 0.99999999999999933
  // at 263.15 K) with the surfaces still 0.029 % and 11.14 % apart: nothing
  // was found.
  EXPECT_EQ(Globals::MassRatioCotectic_Exact_Found(1, 252, 0.5), std::nullopt);
  EXPECT_EQ(Globals::MassRatioCotectic_Exact_Found(10, 263.15, 0.5), std::nullopt);
  EXPECT_NEAR(Globals::MassDifferences_Exact(10, 263.15, 0.99999999999999933), -11.14, 0.005);
  for (const auto& [pair, T, x0] : {std::tuple<std::int64_t, double, double>{11, 230, 0.01}, {11, 250, 0.01},
                                    {0, 250, 0.5}, {19, 250, 0.5}}) {
    EXPECT_EQ(Globals::MassRatioCotectic_Exact_Found(pair, T, x0), std::nullopt) << pair << " at " << T;
  }
  EXPECT_EQ(Globals::FinalRatio_Zuvovo89_Found(2, 260, 0.8, 22, 1, kHydrohaliteNaCl), std::optional(0.8519667627702373));
  EXPECT_EQ(Globals::FinalRatio_Zadide_Found(5, 240, 0.2, 30, 0, kAntarcticiteCaCl2), std::optional(0.13467607730705222));
  EXPECT_EQ(Globals::FinalRatio_Zadide_Found(3, 300, 0.6, 30, 1, 100), std::nullopt);
  EXPECT_EQ(Globals::FinalRatio_Zadide_Found(2, 250, 0.8, 22, kNaN, kHydrohaliteNaCl), std::nullopt);
}

}  // namespace
