// Very dilute brines: every ice liquidus melts ice at the ice point itself.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "equations/globals.h"
#include "near.h"

namespace {

// Salinities from 1e-6 to 1e-3 mass %, ten steps a decade and the points
// around the step of the 1990 fit at 0.000793 %.
std::vector<double> DiluteSalinities() {
  std::vector<double> W;
  for (int i = 0; i <= 30; ++i) W.push_back(std::pow(10.0, -6 + i / 10.0));
  for (double w : {0.0005, 0.000793, 0.0007931, 0.000795, 0.0008}) W.push_back(w);
  W.push_back(std::nextafter(0.000793, 1.0));
  return W;
}

struct IceLiquidus {
  std::string name;
  std::function<double(double)> temperature;  // K, of the total salinity
};

std::vector<IceLiquidus> IceLiquidi() {
  std::vector<IceLiquidus> all{
      {"FPD_Zuvovo93", [](double W) { return Globals::FPD_Zuvovo93(W); }},
      {"FPD_Davezarodev(1)", [](double W) { return Globals::FPD_Davezarodev(1, W) + 273.15; }},
  };
  for (double x : {0.0, 0.5, 1.0}) {
    const std::string ratio = "(x = " + std::to_string(x) + ")";
    all.push_back({"FPD_Hall87" + ratio,
                   [x](double W) { return Globals::FPD_Hall87(x * W, (1 - x) * W); }});
    all.push_back({"FPD_Razud90" + ratio,
                   [x](double W) { return Globals::FPD_Razud90(x * W, (1 - x) * W); }});
  }
  return all;
}

TEST(IceLiquidus, ADiluteBrineMeltsIceAtTheIcePoint) {
  for (const IceLiquidus& liquidus : IceLiquidi()) {
    for (double W : DiluteSalinities()) {
      EXPECT_NEAR(liquidus.temperature(W), 273.15, 0.01) << liquidus.name << " at " << W << " %";
    }
  }
  // In degC the failure value 0.0 would pass for the ice point itself.
  for (double W : DiluteSalinities()) EXPECT_LT(Globals::FPD_Davezarodev(1, W), 0.0) << W;
}

TEST(IceLiquidus, The1990FitMeetsItsStepAtTheIcePoint) {
  // The fit is 0.000793 % just below the ice point and 0 from it up: a brine
  // no saltier melts ice exactly there, a saltier one just below.
  EXPECT_EQ(Globals::FPD_Razud90(0, 0.0005), 273.15);
  EXPECT_EQ(Globals::FPD_Razud90(0.000793, 0), 273.15);
  const double above = Globals::FPD_Razud90(0.0008, 0);
  EXPECT_LT(above, 273.15);
  EXPECT_NEAR(Globals::Mass_Razud90(above, 1), 0.0008, 1e-9);
}

TEST(IceLiquidus, The2011FitKeepsItsOffsetAtTheIcePoint) {
  // That fit is not 0 at the ice point (0.47 % for CaCl2, -0.40 % for NaCl),
  // so a dilute brine melts ice a fifth of a kelvin from it, on either side;
  // the search still finds the fit's own root.
  for (double y : {0.0, 0.5, 1.0}) {
    for (double W : DiluteSalinities()) {
      const double T = Globals::FPD_Zadide2011(1, y * W, (1 - y) * W);
      EXPECT_NEAR(T, 273.15, 0.3) << y << ", " << W;
      EXPECT_NEAR(Globals::Mass_Zadide2011(1, T, y), W, 1e-9) << y << ", " << W;
    }
  }
}

TEST(IceLiquidus, FalseConvergenceStillFails) {
  // No liquidus for phase 5, none for hydrohalite without NaCl: the residual
  // is the same everywhere and the search settles without a root.
  EXPECT_EQ(Globals::FPD_Didodiv88(5, 10, 0), 0.0);
  EXPECT_EQ(Globals::FPD_Zadide2011(2, 0, 20), 0.0);
}

}  // namespace
