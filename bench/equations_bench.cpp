// Time of every public function of the equation library at representative
// inputs. For the nine searches also the number of residual evaluations and
// the time of those same evaluations alone, so that the search's own
// overhead shows: Search/<name> against Residuals/<name>.
//
//   equations_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "equations/globals.h"
#include "equations/searches.h"

namespace {

using namespace Globals;
namespace detail = Globals::detail;

// --- Closed forms -----------------------------------------------------------

template <class F, class... Args>
void Call(benchmark::State& state, F f, Args... args) {
  for (auto _ : state) {
    (benchmark::DoNotOptimize(args), ...);
    benchmark::DoNotOptimize(f(args...));
  }
}

#define CALL(name, f, ...) BENCHMARK_CAPTURE(Call, name, f, __VA_ARGS__)

CALL(Molality, Molality, std::int64_t{1}, 10.0, 90.0);
CALL(Amount, Amount, std::int64_t{1}, 10.0, 5.0, 0.0);
CALL(CubicEquation_one_real, CubicEquation, -79.35368043087972, 3195.6912028725314,
     -17953.321364452426);
CALL(CubicEquation_three_real, CubicEquation, 0.0, -1.0, 0.1);
CALL(Mass_Potter78, Mass_Potter78, 263.15);
CALL(Mass_Zuvovo93, Mass_Zuvovo93, 263.15);
CALL(FPD_Zuvovo93, FPD_Zuvovo93, 10.0);
CALL(FPD_Hall87, FPD_Hall87, 5.0, 5.0);
CALL(Mass_Hall87, Mass_Hall87, 263.15, 0.5);
CALL(Mass_Didodiv88_hydrohalite, Mass_Didodiv88, std::int64_t{2}, 263.15, 0.8);
CALL(Mass_Didodiv88_halite, Mass_Didodiv88, std::int64_t{3}, 373.15, 0.7);
CALL(Mass_Didodiv88_sylvite, Mass_Didodiv88, std::int64_t{4}, 373.15, 0.3);
CALL(MassDifferences_Exact_ice_hydrohalite_KCl, MassDifferences_Exact, std::int64_t{1}, 252.0, 0.5);
CALL(MassDifferences_Exact_ice_hydrohalite_CaCl2, MassDifferences_Exact, std::int64_t{10}, 250.0, 0.5);
CALL(MassCotectic_Zuvovo89, MassCotectic_Zuvovo89, std::int64_t{5}, 298.15);
CALL(MassRatioCotectic_Zuvovo89, MassRatioCotectic_Zuvovo89, std::int64_t{5}, 30.0);
CALL(MassRatioSolvus_Zuvovo89, MassRatioSolvus_Zuvovo89, std::int64_t{4}, 573.15);
CALL(Mass_Razud90, Mass_Razud90, 263.15, 0.5);
CALL(MassDensity_Razud90, MassDensity_Razud90, 263.15, 1.1, 0.5);
CALL(Mass_Zadide2011_ice, Mass_Zadide2011, std::int64_t{1}, 263.15, 0.5);
CALL(Mass_Zadide2011_hydrohalite, Mass_Zadide2011, std::int64_t{2}, 263.15, 0.8);
CALL(Mass_Zadide2011_halite, Mass_Zadide2011, std::int64_t{3}, 298.15, 0.8);
CALL(Mass_Zadide2011_antarcticite, Mass_Zadide2011, std::int64_t{5}, 223.15, 0.1);
CALL(Mass_Zadide2011_tetrahydrate, Mass_Zadide2011, std::int64_t{6}, 300.0, 0.05);
CALL(Mass_Zadide2011_sinjarite, Mass_Zadide2011, std::int64_t{7}, 350.0, 0.0);
CALL(Mass_Davezarodev_ice, Mass_Davezarodev, std::int64_t{1}, 250.0);
CALL(Mass_Davezarodev_tetrahydrate, Mass_Davezarodev, std::int64_t{6}, 300.0);
CALL(FPD_Davezarodev_antarcticite, FPD_Davezarodev, std::int64_t{5}, 45.0);
CALL(FPD_Davezarodev_tetrahydrate, FPD_Davezarodev, std::int64_t{6}, 55.0);
CALL(FPD_Davezarodev_sinjarite, FPD_Davezarodev, std::int64_t{7}, 60.0);

// --- Searches ---------------------------------------------------------------

// Each search at one representative input: the public function, and the
// same search with a probe on its residual.
#define SEARCH_AT(name, public_call, probed_call)                          \
  constexpr auto k##name##Public = [] { return public_call; };             \
  constexpr auto k##name = [](auto probe) { return probed_call; }

SEARCH_AT(FPD_Didodiv88, FPD_Didodiv88(3, 20, 10), detail::FPD_Didodiv88(3, 20, 10, probe));
SEARCH_AT(MassRatioCotectic_Exact, MassRatioCotectic_Exact(10, 250, 0.5),
          detail::MassRatioCotectic_Exact(10, 250, 0.5, probe));
SEARCH_AT(FinalRatio_Zuvovo89, FinalRatio_Zuvovo89(2, 260, 0.8, 22, 1, kHydrohaliteNaCl),
          detail::FinalRatio_Zuvovo89(2, 260, 0.8, 22, 1, kHydrohaliteNaCl, probe));
SEARCH_AT(FinalRatio_Zadide, FinalRatio_Zadide(5, 240, 0.2, 30, 0, kAntarcticiteCaCl2),
          detail::FinalRatio_Zadide(5, 240, 0.2, 30, 0, kAntarcticiteCaCl2, probe));
SEARCH_AT(FPD_Razud90, FPD_Razud90(5, 5), detail::FPD_Razud90(5, 5, probe));
SEARCH_AT(Density_Razud90, Density_Razud90(263.15, 1), detail::Density_Razud90(263.15, 1, probe));
SEARCH_AT(FPD_Zadide2011, FPD_Zadide2011(6, 0, 52), detail::FPD_Zadide2011(6, 0, 52, probe));
SEARCH_AT(Mass_Davezarodev_antarcticite, Mass_Davezarodev(5, 250),
          detail::Mass_Davezarodev(5, 250, probe));
SEARCH_AT(Mass_Davezarodev_sinjarite, Mass_Davezarodev(7, 350),
          detail::Mass_Davezarodev(7, 350, probe));
SEARCH_AT(FPD_Davezarodev_ice, FPD_Davezarodev(1, 20),
          detail::DavezarodevIceTemperature(20, probe));

// Remembers where the search evaluated its residual.
struct Recorder {
  std::vector<double>* points;
  template <class F>
  auto operator()(F f) const {
    return [f, points = points](double x) {
      points->push_back(x);
      return f(x);
    };
  }
};

template <class Search>
std::vector<double> PointsOf(Search search) {
  std::vector<double> points;
  search(Recorder{&points});
  return points;
}

// The public function, with the number of residual evaluations it makes.
template <class Public, class Search>
void SearchBench(benchmark::State& state, Public call, Search search) {
  for (auto _ : state) benchmark::DoNotOptimize(call());
  state.counters["evaluations"] = static_cast<double>(PointsOf(search).size());
}

// Times the search's own residual over the points the search visited, each
// evaluation waiting for the one before, as in the search; reports the time
// of all of them, to set beside the search's.
struct Sweeper {
  benchmark::State* state;
  const std::vector<double>* points;
  template <class F>
  F operator()(F f) const {
    std::uint64_t zero = 0;  // a mask the compiler cannot see through
    benchmark::DoNotOptimize(zero);
    for (auto _ : *state) {
      double previous = 0;
      for (double p : *points) {
        const auto chained = std::bit_cast<std::uint64_t>(p) |
                             (std::bit_cast<std::uint64_t>(previous) & zero);
        previous = f(std::bit_cast<double>(chained));
      }
      benchmark::DoNotOptimize(previous);
    }
    return f;
  }
};

template <class Search>
void ResidualsBench(benchmark::State& state, Search search) {
  const std::vector<double> points = PointsOf(search);
  search(Sweeper{&state, &points});
  state.counters["evaluations"] = static_cast<double>(points.size());
}

#define SEARCH(name)                                          \
  BENCHMARK_CAPTURE(SearchBench, name, k##name##Public, k##name); \
  BENCHMARK_CAPTURE(ResidualsBench, name, k##name)

SEARCH(FPD_Didodiv88);
SEARCH(MassRatioCotectic_Exact);
SEARCH(FinalRatio_Zuvovo89);
SEARCH(FinalRatio_Zadide);
SEARCH(FPD_Razud90);
SEARCH(Density_Razud90);
SEARCH(FPD_Zadide2011);
SEARCH(Mass_Davezarodev_antarcticite);
SEARCH(Mass_Davezarodev_sinjarite);
SEARCH(FPD_Davezarodev_ice);

}  // namespace

BENCHMARK_MAIN();
