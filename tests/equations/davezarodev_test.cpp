#include <cmath>
#include <cstdint>
#include <optional>

#include "equations/globals.h"
#include "near.h"

namespace {

using equations_test::ExpectCases;
using equations_test::kNaN;

TEST(Mass_Davezarodev, ConcentrationOnEachCurve) {
  ExpectCases(Globals::Mass_Davezarodev, {
      {{1, 263.15}, 14.3066},
      {{1, 250}, 22.96372619679936},
      {{1, 223.15}, 30.22499999999993},
      {{1, 300}, -125.63101448570083},
      {{6, 273.15}, 45.291},
      {{61, 273.15}, 47.725},
      {{62, 273.15}, 49.545},
      {{6, 300}, 48.946186220250006},
      {{61, 300}, 51.55410682675},
      {{62, 320}, 59.89804816225001},
      {{5, 250}, 34.24341706853539},
      {{5, 273.15}, 37.439624958313296},
      {{5, 300}, 46.679979428712585},
      {{5, 200}, 0.0},  // the search fails
      {{7, 320}, 56.73427923572157},
      {{7, 350}, 59.27038070790172},
      {{7, 400}, 64.14014672732547},
      // No curve: the zero residual ends the search on 0/0.
      {{0, 300}, kNaN},
      {{2, 300}, kNaN},
      {{4, 300}, kNaN},
  });
}

TEST(Mass_Davezarodev, IceCurveGivesNegativeZeroAtTheIcePoint) {
  const double w = Globals::Mass_Davezarodev(1, 273.15);
  EXPECT_EQ(w, 0.0);
  EXPECT_TRUE(std::signbit(w));
}

TEST(FPD_Davezarodev, DissolutionTemperatureInCelsius) {
  ExpectCases(Globals::FPD_Davezarodev, {
      {{1, 20}, -17.31356896673543},
      {{1, 10}, -6.210222714480835},
      {{1, 30}, -47.951230236091135},
      {{5, 30.22}, -49.8},
      {{5, 45}, 24.27171049018098},
      {{7, 60}, 85.14079999999649},
      {{7, 70}, 164.34229999999297},
      {{6, 55}, 43.039921886162794},
      {{61, 55}, 37.90578908311},
      {{62, 55}, 34.347370644904245},
      // At W = c0 the larger root, which is 0 only where c1 is positive.
      {{6, 45.291}, 2.2099947510362177},
      {{62, 49.545}, 2.4054222561895378},
      {{61, 47.725}, 0.0},
  });
}

TEST(FPD_Davezarodev, ZeroWhereThereIsNoTemperature) {
  ExpectCases(Globals::FPD_Davezarodev, {
      {{1, 0}, 0.0},        // pure water
      {{1, -1}, 0.0},
      {{1, kNaN}, 0.0},
      {{1, 30.35}, 0.0},    // above the ice curve's highest salinity
      {{1, 30.4}, 0.0},
      {{6, 45}, 0.0},       // below the parabola's vertex
      {{62, 49}, 0.0},
      {{6, kNaN}, 0.0},
      {{0, 20}, 0.0},       // no such curve
      {{2, 20}, 0.0},
  });
}

// The same values where the curves give one, and none where they fail, so
// that a 0.0 that is an answer is told apart from a failure.
TEST(Davezarodev_Found, NoneOnlyWhereTheCurveFails) {
  struct Case {
    std::int64_t phase;
    double x;  // T (K) for the mass, W for the temperature
    std::optional<double> value;
  };
  for (const Case& c : {Case{5, 250, 34.24341706853539}, Case{5, 200, std::nullopt}, Case{5, 273.15 - 55, std::nullopt},
                        Case{5, 273.15 + 37.5, std::nullopt}, Case{7, 350, 59.27038070790172},
                        Case{7, 273.15 + 176, std::nullopt}, Case{1, 273.15, 0.0}, Case{6, 300, 48.946186220250006},
                        Case{1, 300, -125.63101448570083}, Case{0, 300, std::nullopt}, Case{2, 300, std::nullopt},
                        Case{1, kNaN, std::nullopt}}) {
    EXPECT_EQ(Globals::Mass_Davezarodev_Found(c.phase, c.x), c.value) << c.phase << " at " << c.x;
  }
  for (const Case& c : {Case{1, 20, -17.31356896673543}, Case{1, 0, 0.0}, Case{1, -1, 0.0}, Case{1, 30.35, std::nullopt},
                        Case{6, 55, 43.039921886162794}, Case{61, 47.725, 0.0}, Case{6, 45, std::nullopt},
                        Case{62, 49, std::nullopt}, Case{5, 45, 24.27171049018098}, Case{7, 60, 85.14079999999649},
                        Case{0, 20, std::nullopt}, Case{2, 20, std::nullopt}, Case{6, kNaN, std::nullopt}}) {
    EXPECT_EQ(Globals::FPD_Davezarodev_Found(c.phase, c.x), c.value) << c.phase << " at " << c.x;
  }
}

}  // namespace
