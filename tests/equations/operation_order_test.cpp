// Values whose last digits follow from the order of operations of the
// equations as printed.
// A multiply and add fused into one rounding (which the compiler may emit
// where the target has the instruction and contraction is allowed) changes
// each of them in the last digits, while the relative comparison of the
// other tests still passes; so these are compared bit for bit.

#include <functional>
#include <sstream>

#include "equations/globals.h"
#include "near.h"

namespace {

using namespace Globals;

struct Exact {
  const char* call;
  std::function<double()> value;
  double expected;
};

TEST(OperationOrder, ValuesToTheLastBit) {
  const Exact cases[] = {
      // A polynomial in the depression.
      {"Mass_Potter78(263.15)", [] { return Mass_Potter78(263.15); }, 13.985179999999998},
      // The closed form of the cubic.
      {"CubicEquation(Zuvovo 1993 at 10 %)",
       [] {
         return CubicEquation(-79.35368043087972, 3195.6912028725314, -17953.321364452426)[0][0];
       },
       6.613568243743991},
      // A quartic that cancels to 85.1408 but for the rounding of its terms.
      {"FPD_Davezarodev(7, 60)", [] { return FPD_Davezarodev(7, 60); }, 85.14079999999649},
      // Searches: each step carries the residual's last digits on.
      {"FPD_Didodiv88(3, 30, 0)", [] { return FPD_Didodiv88(3, 30, 0); }, 431.70959041882116},
      {"FPD_Razud90(0, 30)", [] { return FPD_Razud90(0, 30); }, 224.88309335537912},
      {"Mass_Zadide2011(6, 300, 0)", [] { return Mass_Zadide2011(6, 300, 0); }, 49.84545903793458},
      {"MassRatioCotectic_Exact(12, 250, 0.5)", [] { return MassRatioCotectic_Exact(12, 250, 0.5); },
       0.030118065585540758},
      {"FinalRatio_Zuvovo89(4, 500, 0.6, 40, 0.2, 100)",
       [] { return FinalRatio_Zuvovo89(4, 500, 0.6, 40, 0.2, 100); }, 0.4235233157299884},
  };
  for (const Exact& c : cases) {
    const double got = c.value();
    std::ostringstream digits;
    digits.precision(17);
    digits << "got " << got << ", expected " << c.expected;
    EXPECT_TRUE(got == c.expected) << c.call << ": " << digits.str();
  }
}

}  // namespace
