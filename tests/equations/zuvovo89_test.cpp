#include "equations/globals.h"
#include "near.h"

#include <optional>

namespace {

using equations_test::ExpectCases;
using equations_test::kNaN;

TEST(MassCotectic_Zuvovo89, SalinityAlongEachCotectic) {
  ExpectCases(Globals::MassCotectic_Zuvovo89, {
      // At 0 degC only the constant terms remain.
      {{1, 273.15}, 25.6743},
      {{4, 273.15}, 25.7374},
      {{5, 273.15}, 29.533},
      {{1, 252}, 23.096690914499963},
      {{2, 262.5}, 19.581095727926474},
      {{3, 250.25}, 25.988025763390002},
      {{4, 272}, 27.50971311599997},
      {{5, 298.15}, 31.47541641549881},
      {{0, 252}, 0.0},
      {{6, 252}, 0.0},
  });
}

TEST(MassRatioCotectic_Zuvovo89, RatioAlongEachCotecticClampedToOneAndZero) {
  ExpectCases(Globals::MassRatioCotectic_Zuvovo89, {
      // At the origin of each polynomial.
      {{1, 23.155912}, 1.0},
      {{2, 19.598744}, 0.0},
      {{3, 25.988025}, 0.780564},
      {{4, 26.219173}, 1.0},
      {{1, 24}, 0.9339500854174467},
      {{2, 22}, 0.46007799124532356},
      {{5, 30}, 0.7278306355737527},
      {{5, 35}, 0.5252129741858198},
      // Clamped: above 1, below 0.
      {{1, 10}, 1.0},
      {{2, 40}, 1.0},
      {{5, 20}, 0.0},
      // No salinity, or no such cotectic.
      {{1, 0}, 0.0},
      {{1, -1}, 0.0},
      {{1, kNaN}, 0.0},
      {{6, 24}, 0.0},
  });
}

TEST(MassRatioSolvus_Zuvovo89, SolidCompositionOnEachLimbBelowTheTop) {
  ExpectCases(Globals::MassRatioSolvus_Zuvovo89, {
      {{3, 298.15}, 1.0},  // clamped
      {{4, 298.15}, 0.007368607148849486},
      {{3, 573.15}, 0.972591189999999},
      {{4, 573.15}, 0.10849115700000889},
      {{4, 273.15}, 0.0},  // no constant term
      // Near the top the limbs meet; at it and beyond there is no solvus.
      {{3, 762.958}, 0.612057419748119},
      {{4, 762.958}, 0.6118206810900944},
      {{3, 762.959}, 0.0},
      {{3, 0}, 0.0},
      {{3, kNaN}, 0.0},
      {{5, 298.15}, 0.0},
  });
}

// The _Found forms tell the failure value apart from a ratio of 0: none
// where the plain function fails, its value (clamped alike) elsewhere.
TEST(Zuvovo89Found, NoneWhereThePlainFunctionFails) {
  const std::optional<double> none;
  const struct {
    std::int64_t cotectic;
    double W;
    std::optional<double> x;
  } cotectics[] = {
      {5, 30, 0.7278306355737527},
      {2, 19.598744, 0.0},  // the KCl end of ice + sylvite: a ratio of 0
      {1, 23.155912, 1.0},  // the NaCl end of ice + hydrohalite
      // Past a cotectic's end, where the plain function clamps.
      {5, 20, none},
      {1, 10, none},
      {2, 40, none},
      {1, 0, none},
      {1, -1, none},
      {1, kNaN, none},
      {6, 24, none},
  };
  for (const auto& c : cotectics) {
    EXPECT_EQ(Globals::MassRatioCotectic_Zuvovo89_Found(c.cotectic, c.W), c.x) << c.cotectic << " " << c.W;
  }
  const struct {
    std::int64_t limb;
    double T;
    std::optional<double> x;
  } solvus[] = {
      {4, 298.15, 0.007368607148849486},
      {3, 298.15, 1.0},  // the halite limb at the pure salt
      {4, 273.15, 0.0},
      {3, 762.958, 0.612057419748119},
      {3, 762.959, none},
      {4, 800, none},
      {4, 0, none},
      {3, kNaN, none},
      {5, 298.15, none},
  };
  for (const auto& c : solvus) {
    EXPECT_EQ(Globals::MassRatioSolvus_Zuvovo89_Found(c.limb, c.T), c.x) << c.limb << " " << c.T;
  }
}

}  // namespace
