// Every public function: no allocation, no exception, and the same result
// whatever the shared module variables hold, which it leaves untouched
// (ResetModuleVariables, the one that writes them, excepted).

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "equations/globals.h"
#include "near.h"

namespace {
// Every call of the replacement operator new below bumps this counter. The purity test reads it
// before and after one round of calls, so a single allocation anywhere in that round shows up. It
// is atomic so that counting from any thread is not a data race.
std::atomic<long> g_allocations{0};
}

// Replacements over malloc, which GCC takes for a mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  // The count goes up before malloc is tried, so even a request that fails is counted.
  ++g_allocations;
  // A zero-byte request still needs a distinct non-null pointer, so one byte is asked for instead.
  // When malloc returns null, the function throws bad_alloc.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Every block came from malloc above, so both the unsized and the sized delete hand it back to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace Globals;

// One call of each function, searches included, at inputs that exercise it.
std::array<double, 40> CallEverything() {
  // The cubic's roots are computed outside the brace list so that one entry of the result can be
  // read inside it.
  const CubicRoots cubic = CubicEquation(0, -1, 0.1);
  // There are forty entries, matching the array size, and their order fixes the index printed as
  // "call i". Some searches are called at inputs where they fail, so failure paths are covered
  // too. The call value_or(-1) turns an empty optional into a number.
  return {
      Molality(1, 10, 90),
      Amount(1, 10, 5, 0),
      cubic[0][2],
      Mass_Potter78(263.15),
      Mass_Zuvovo93(263.15),
      FPD_Zuvovo93(10),
      FPD_Hall87(5, 5),
      Mass_Hall87(263.15, 0.5),
      Mass_Didodiv88(3, 373.15, 0.5),
      FPD_Didodiv88(3, 20, 10),
      FPD_Didodiv88(1, 10, 0),
      MassDifferences_Exact(1, 252, 0.5),
      MassRatioCotectic_Exact(10, 250, 0.5),
      MassRatioCotectic_Exact(1, 252, 0.5),
      FinalRatio_Zuvovo89(2, 260, 0.8, 22, 1, kHydrohaliteNaCl),
      FinalRatio_Zadide(5, 240, 0.2, 30, 0, kAntarcticiteCaCl2),
      MassCotectic_Zuvovo89(5, 298.15),
      MassRatioCotectic_Zuvovo89(5, 30),
      MassRatioSolvus_Zuvovo89(4, 573.15),
      Mass_Razud90(263.15, 1),
      MassDensity_Razud90(263.15, 1.1, 1),
      FPD_Razud90(5, 5),
      Density_Razud90(250, 0.5),
      Density_Razud90(300, 1.5),
      Mass_Zadide2011(6, 300, 0.1),
      FPD_Zadide2011(7, 0, 62),
      FPD_Zadide2011(0, 5, 5),
      Mass_Davezarodev(5, 250),
      Mass_Davezarodev(7, 350),
      FPD_Davezarodev(1, 20),
      FPD_Davezarodev(61, 55),
      Mass_Davezarodev(0, 300),
      Density_Razud90_Found(200, 1).value_or(-1),
      Mass_Davezarodev_Found(5, 200).value_or(-1),
      FPD_Davezarodev_Found(6, 45).value_or(-1),
      MassRatioCotectic_Exact_Found(11, 230, 0.01).value_or(-1),
      FinalRatio_Zuvovo89_Found(2, 260, 0.8, 22, 1, kHydrohaliteNaCl).value_or(-1),
      FinalRatio_Zadide_Found(3, 300, 0.6, 30, 1, 100).value_or(-1),
      MassRatioCotectic_Zuvovo89_Found(5, 30).value_or(-1),
      MassRatioSolvus_Zuvovo89_Found(4, 573.15).value_or(-1),
  };
}

TEST(Purity, NoAllocationAndNoException) {
  const long before = g_allocations;
  std::array<double, 40> results{};
  // The assignment sits inside EXPECT_NO_THROW, so an escaping exception is reported rather than
  // ending the test.
  EXPECT_NO_THROW(results = CallEverything());
  EXPECT_EQ(g_allocations - before, 0);
}

TEST(Purity, ModuleVariablesNeitherReadNorWritten) {
  const std::array<double, 40> plain = CallEverything();

  // Each module variable gets a distinctive value. A function that read any of them would give a
  // result different from the plain round.
  MASSnumber = {1, 2, 3, 4};
  ASnumber = {5, 6, 7, 8};
  Mnumber = {9, 10, 11, 12};
  Tbv = 250;
  Pbv = 6;
  Systeem = 7;
  const std::array<double, 40> loaded = CallEverything();
  // This is captured before the reset, which overwrites these same variables and would hide any
  // write.
  const bool untouched = MASSnumber == std::array<double, 4>{1, 2, 3, 4} &&
                         ASnumber == std::array<double, 4>{5, 6, 7, 8} &&
                         Mnumber == std::array<double, 4>{9, 10, 11, 12} && Tbv == 250 &&
                         Pbv == 6 && Systeem == 7;
  // Restores the shared variables for later tests, whatever the expectations below conclude.
  ResetModuleVariables();

  EXPECT_TRUE(untouched);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // Comparing bit patterns lets a NaN result match itself, which == would not, and also tells -0
    // from 0.
    EXPECT_EQ(std::memcmp(&plain[i], &loaded[i], sizeof(double)), 0) << "call " << i;
  }
}

}  // namespace
