// Time of every closed-form function of the equation library at
// representative inputs, off round temperatures where the power function
// takes its shortcuts. The searches are set against their residuals in
// search_ratio.
//
//   equations_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only

#include <benchmark/benchmark.h>

#include <cstdint>

#include "equations/globals.h"

namespace {

using namespace Globals;

// --- Closed forms -----------------------------------------------------------

template <class F, class... Args>
void Call(benchmark::State& state, F f, Args... args) {
  // The library picks the number of passes; each pass makes one call.
  for (auto _ : state) {
    (benchmark::DoNotOptimize(args), ...);
    // The arguments go through DoNotOptimize on every pass and the result is kept. That way the
    // compiler can neither fold the call from constant inputs nor drop it as unused.
    benchmark::DoNotOptimize(f(args...));
  }
}

// Each CALL line registers one benchmark named by its first argument, calling the function with
// the fixed inputs captured by value.
#define CALL(name, f, ...) BENCHMARK_CAPTURE(Call, name, f, __VA_ARGS__)

// Selector arguments are spelled std::int64_t, so Args deduces that type rather than int.
CALL(Molality, Molality, std::int64_t{1}, 10.0, 90.0);
CALL(Amount, Amount, std::int64_t{1}, 10.0, 5.0, 0.0);
CALL(CubicEquation_one_real, CubicEquation, -79.35368043087972, 3195.6912028725314,
     -17953.321364452426);
CALL(CubicEquation_three_real, CubicEquation, 0.0, -1.0, 0.1);
CALL(Mass_Potter78, Mass_Potter78, 263.37);
CALL(Mass_Zuvovo93, Mass_Zuvovo93, 263.37);
CALL(FPD_Zuvovo93, FPD_Zuvovo93, 10.0);
CALL(FPD_Hall87, FPD_Hall87, 5.0, 5.0);
CALL(Mass_Hall87, Mass_Hall87, 263.37, 0.5);
// Several rows call the same function with different first arguments and inputs, so each such call
// gets its own timed row.
CALL(Mass_Didodiv88_hydrohalite, Mass_Didodiv88, std::int64_t{2}, 263.37, 0.8);
CALL(Mass_Didodiv88_halite, Mass_Didodiv88, std::int64_t{3}, 373.42, 0.7);
CALL(Mass_Didodiv88_sylvite, Mass_Didodiv88, std::int64_t{4}, 373.42, 0.3);
CALL(MassDifferences_Exact_ice_hydrohalite_KCl, MassDifferences_Exact, std::int64_t{1}, 252.0, 0.5);
CALL(MassDifferences_Exact_ice_hydrohalite_CaCl2, MassDifferences_Exact, std::int64_t{10}, 250.0, 0.5);
CALL(MassCotectic_Zuvovo89, MassCotectic_Zuvovo89, std::int64_t{5}, 298.61);
CALL(MassRatioCotectic_Zuvovo89, MassRatioCotectic_Zuvovo89, std::int64_t{5}, 30.0);
CALL(MassRatioSolvus_Zuvovo89, MassRatioSolvus_Zuvovo89, std::int64_t{4}, 573.44);
CALL(Mass_Razud90, Mass_Razud90, 263.37, 0.5);
CALL(MassDensity_Razud90, MassDensity_Razud90, 263.37, 1.1, 0.5);
CALL(Mass_Zadide2011_ice, Mass_Zadide2011, std::int64_t{1}, 263.37, 0.5);
CALL(Mass_Zadide2011_hydrohalite, Mass_Zadide2011, std::int64_t{2}, 263.37, 0.8);
CALL(Mass_Zadide2011_halite, Mass_Zadide2011, std::int64_t{3}, 298.61, 0.8);
CALL(Mass_Zadide2011_antarcticite, Mass_Zadide2011, std::int64_t{5}, 223.52, 0.1);
CALL(Mass_Zadide2011_tetrahydrate, Mass_Zadide2011, std::int64_t{6}, 300.0, 0.05);
CALL(Mass_Zadide2011_sinjarite, Mass_Zadide2011, std::int64_t{7}, 350.0, 0.0);
CALL(Mass_Davezarodev_ice, Mass_Davezarodev, std::int64_t{1}, 250.0);
CALL(Mass_Davezarodev_tetrahydrate, Mass_Davezarodev, std::int64_t{6}, 300.0);
CALL(FPD_Davezarodev_antarcticite, FPD_Davezarodev, std::int64_t{5}, 45.0);
CALL(FPD_Davezarodev_tetrahydrate, FPD_Davezarodev, std::int64_t{6}, 55.0);
CALL(FPD_Davezarodev_sinjarite, FPD_Davezarodev, std::int64_t{7}, 60.0);

}  // namespace

// Supplies main, which parses the --benchmark flags and runs every registered row.
BENCHMARK_MAIN();
