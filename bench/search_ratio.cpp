// Every search of the equation library against the least it could cost: its
// own evaluation count times one evaluation of its residual, at the very
// points the search visits, plus the arithmetic of one secant step each.
// The ratio is what the search's bookkeeping adds to that. Inputs stay off
// round temperatures, where the power function takes its shortcuts.
//   search_ratio [rounds]

#include "bench/table.h"

#include "equations/globals.h"
#include "equations/searches.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Globals;
namespace detail = Globals::detail;

// Keeps a value alive and opaque to the optimiser.
inline void keep(double& value) { asm volatile("" : "+x"(value) : : "memory"); }
inline void keep(std::uint64_t& value) { asm volatile("" : "+r"(value) : : "memory"); }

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

constexpr int kCalls = 2000;  // calls in one timed sample

// Handed the search's own residual, times the public search and the sweep
// over the visited points in turn, sample by sample.
template <class Public>
struct Timer {
    Public call;
    const std::vector<double>* points;
    int rounds;
    double* search;  // ns per call, median
    double* sweep;   // ns per call, median

    template <class F>
    F operator()(F f) const {
        std::uint64_t zero = 0;  // a mask the compiler cannot see through
        keep(zero);
        std::vector<double> a, b;
        for (int r = 0; r < rounds; ++r) {
            auto start = bench::Clock::now();
            for (int i = 0; i < kCalls; ++i) {
                double result = call();
                keep(result);
            }
            auto end = bench::Clock::now();
            a.push_back(std::chrono::duration<double, std::nano>(end - start).count() / kCalls);

            start = bench::Clock::now();
            for (int i = 0; i < kCalls; ++i) {
                // Each evaluation waits for the step before it, as in the search.
                double x0 = 0, f0 = 1, x1 = 0, dx = 0;
                for (double p : *points) {
                    const double x = std::bit_cast<double>(std::bit_cast<std::uint64_t>(p) |
                                                           (std::bit_cast<std::uint64_t>(dx) & zero));
                    const double fx = f(x);
                    dx = ((0.5 * (x0 - x)) * fx) / (fx - f0);
                    x0 = x1;
                    x1 = x;
                    f0 = fx;
                }
                keep(dx);
            }
            end = bench::Clock::now();
            b.push_back(std::chrono::duration<double, std::nano>(end - start).count() / kCalls);
        }
        *search = bench::median(a);
        *sweep = bench::median(b);
        return f;
    }
};

template <class Public, class Probed>
void measure(const char* name, int rounds, Public call, Probed search) {
    std::vector<double> points;
    search(Recorder{&points});
    const double result = call();
    if (result == 0.0) std::fprintf(stderr, "%s fails at its input\n", name);
    double ns = 0, baseline = 0;
    search(Timer<Public>{call, &points, rounds, &ns, &baseline});
    bench::ratioRow(std::string("  ") + name + " (" + std::to_string(points.size()) + " evaluations)", ns, baseline,
                    "ns", 1.1);
}

// The inputs go through a variable the optimiser cannot see, so each call
// searches afresh.
inline double opaque(double value) {
    keep(value);
    return value;
}


}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    bench::section("library searches, against their evaluation count x (one residual evaluation + one secant step)");
    // Hydrohalite liquidus of a NaCl - KCl brine; halite liquidus.
    measure("FPD_Didodiv88 hydrohalite", rounds, [] { return FPD_Didodiv88(2, opaque(21.3), 3.7); },
            [](auto probe) { return detail::FPD_Didodiv88(2, 21.3, 3.7, probe); });
    measure("FPD_Didodiv88 halite", rounds, [] { return FPD_Didodiv88(3, opaque(27.4), 6.1); },
            [](auto probe) { return detail::FPD_Didodiv88(3, 27.4, 6.1, probe); });
    measure("MassRatioCotectic_Exact", rounds, [] { return MassRatioCotectic_Exact(10, opaque(251.37), 0.5); },
            [](auto probe) { return detail::MassRatioCotectic_Exact(10, 251.37, 0.5, probe); });
    measure("FinalRatio_Zuvovo89", rounds,
            [] { return FinalRatio_Zuvovo89(2, opaque(259.42), 0.8, 22, 1, kHydrohaliteNaCl); },
            [](auto probe) { return detail::FinalRatio_Zuvovo89(2, 259.42, 0.8, 22, 1, kHydrohaliteNaCl, probe); });
    measure("FinalRatio_Zadide", rounds,
            [] { return FinalRatio_Zadide(5, opaque(241.73), 0.2, 30, 0, kAntarcticiteCaCl2); },
            [](auto probe) { return detail::FinalRatio_Zadide(5, 241.73, 0.2, 30, 0, kAntarcticiteCaCl2, probe); });
    measure("FPD_Razud90", rounds, [] { return FPD_Razud90(opaque(5.3), 4.6); },
            [](auto probe) { return detail::FPD_Razud90(5.3, 4.6, probe); });
    measure("Density_Razud90", rounds, [] { return Density_Razud90(opaque(258.37), 0.63); },
            [](auto probe) { return detail::Density_Razud90(258.37, 0.63, probe); });
    measure("FPD_Zadide2011 tetrahydrate", rounds, [] { return FPD_Zadide2011(6, opaque(0.0), 51.7); },
            [](auto probe) { return detail::FPD_Zadide2011(6, 0.0, 51.7, probe); });
    measure("FPD_Zadide2011 ice", rounds, [] { return FPD_Zadide2011(1, opaque(8.3), 6.2); },
            [](auto probe) { return detail::FPD_Zadide2011(1, 8.3, 6.2, probe); });
    measure("Mass_Davezarodev antarcticite", rounds, [] { return Mass_Davezarodev(5, opaque(248.61)); },
            [](auto probe) { return detail::Mass_Davezarodev(5, 248.61, probe); });
    measure("Mass_Davezarodev sinjarite", rounds, [] { return Mass_Davezarodev(7, opaque(351.27)); },
            [](auto probe) { return detail::Mass_Davezarodev(7, 351.27, probe); });
    measure("FPD_Davezarodev ice", rounds, [] { return FPD_Davezarodev(1, opaque(19.3)); },
            [](auto probe) { return detail::DavezarodevIceTemperature(19.3, probe); });
    return 0;
}
