// Every search of the equation library against the least it could cost
// (its floor): the same function with the search itself taken out, i.e. its
// preparation, then its residual evaluated at each point the search visits,
// each point after the first two waiting for one secant step from the
// residuals before it, as in the search. The ratio is what the search's
// bookkeeping adds to that: its tests, swaps and guards. Inputs stay off
// round temperatures, where the power function takes its shortcuts.
//   search_ratio [rounds] [search]

#include "bench/table.h"

#include "equations/globals.h"
#include "equations/searches.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Globals;
namespace detail = Globals::detail;

// Keeps a value alive and opaque to the optimiser.
inline void keep(double& value) { asm volatile("" : "+x"(value) : : "memory"); }

// The inputs go through a variable the optimiser cannot see, so each call
// prepares and searches afresh.
inline double opaque(double value) {
    keep(value);
    return value;
}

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

// The point p, to the bit, once the step dx is known: two bit operations of
// a cycle each with a mask of zeros the optimiser cannot see through (dx & 0,
// then | p), where the search adds the step and guards the sum.
inline double after(double p, double dx, double zeros) {
    asm("andpd %1, %0\n\torpd %2, %0" : "+x"(dx) : "x"(zeros), "x"(p));
    return dx;
}

// Takes the search's place once the function has prepared its residual: the
// floor's evaluations, then a residual of 0, on which the search stops at
// its first pass.
struct Floor {
    const std::vector<double>* points;
    double zeros;

    template <class F>
    auto operator()(F f) const {
        const std::vector<double>& x = *points;
        double a = x[0], fa = f(a), b = x[1], fb = f(b);
        for (std::size_t k = 2; k < x.size(); ++k) {
            // The search's own step formula.
            const double dx = ((0.5 * (a - b)) * fb) / (fb - fa);
            a = b;
            fa = fb;
            b = after(x[k], dx, zeros);
            fb = f(b);
        }
        keep(fb);
        return [](double) { return 0.0; };
    }
};

// Nanoseconds per call of `call`, over `calls` calls.
template <class Call>
double sample(int calls, Call call) {
    const auto start = bench::Clock::now();
    for (int i = 0; i < calls; ++i) {
        double result = call();
        keep(result);
    }
    return std::chrono::duration<double, std::nano>(bench::Clock::now() - start).count() / calls;
}

// Calls in one sample: about 100 us of them. A sample that short mostly
// runs between two of the machine's switches to other work, and the two of
// a pair meet the same load on the processor's other thread.
template <class Call>
int callsPerSample(Call call) {
    sample(100, call);  // warm
    return std::max(1, int(1e5 / sample(100, call)));
}

// One row of the table: the public search and its floor, each timed by a
// sample.
struct Row {
    std::string name;
    std::vector<double> points;  // where the search evaluates its residual
    std::function<double()> search, floor;
    bench::Pairs pairs;
};

// `call` is the public function, `probed` the same search with a probe.
template <class Public, class Probed>
void add(std::vector<std::unique_ptr<Row>>& rows, const bench::Options& options, const char* name, Public call,
         Probed probed) {
    if (!options.wants(name)) return;
    auto row = std::make_unique<Row>();
    row->name = name;
    probed(Recorder{&row->points});
    if (call() == 0.0 || row->points.size() < 2) std::fprintf(stderr, "%s fails at its input\n", name);
    const int calls = callsPerSample(call);
    row->search = [calls, call] { return sample(calls, call); };
    row->floor = [calls, probed, floor = Floor{&row->points, opaque(0.0)}] {
        return sample(calls, [&] { return probed(floor); });
    };
    rows.push_back(std::move(row));
}

void measures(const bench::Options& options) {
    std::vector<std::unique_ptr<Row>> rows;
    // Hydrohalite liquidus of a NaCl - KCl brine; halite liquidus.
    add(rows, options, "FPD_Didodiv88 hydrohalite", [] { return FPD_Didodiv88(2, opaque(21.3), 3.7); },
        [](auto probe) { return detail::FPD_Didodiv88(2, opaque(21.3), 3.7, probe); });
    add(rows, options, "FPD_Didodiv88 halite", [] { return FPD_Didodiv88(3, opaque(27.4), 6.1); },
        [](auto probe) { return detail::FPD_Didodiv88(3, opaque(27.4), 6.1, probe); });
    add(rows, options, "MassRatioCotectic_Exact", [] { return MassRatioCotectic_Exact(10, opaque(251.37), 0.5); },
        [](auto probe) { return detail::MassRatioCotectic_Exact(10, opaque(251.37), 0.5, probe); });
    add(rows, options, "FinalRatio_Zuvovo89",
        [] { return FinalRatio_Zuvovo89(2, opaque(259.42), 0.8, 22, 1, kHydrohaliteNaCl); },
        [](auto probe) { return detail::FinalRatio_Zuvovo89(2, opaque(259.42), 0.8, 22, 1, kHydrohaliteNaCl, probe); });
    add(rows, options, "FinalRatio_Zadide",
        [] { return FinalRatio_Zadide(5, opaque(241.73), 0.2, 30, 0, kAntarcticiteCaCl2); },
        [](auto probe) { return detail::FinalRatio_Zadide(5, opaque(241.73), 0.2, 30, 0, kAntarcticiteCaCl2, probe); });
    add(rows, options, "FPD_Razud90", [] { return FPD_Razud90(opaque(5.3), 4.6); },
        [](auto probe) { return detail::FPD_Razud90(opaque(5.3), 4.6, probe); });
    add(rows, options, "Density_Razud90", [] { return Density_Razud90(opaque(258.37), 0.63); },
        [](auto probe) { return detail::Density_Razud90(opaque(258.37), 0.63, probe); });
    add(rows, options, "FPD_Zadide2011 tetrahydrate", [] { return FPD_Zadide2011(6, opaque(0.0), 51.7); },
        [](auto probe) { return detail::FPD_Zadide2011(6, opaque(0.0), 51.7, probe); });
    add(rows, options, "FPD_Zadide2011 ice", [] { return FPD_Zadide2011(1, opaque(8.3), 6.2); },
        [](auto probe) { return detail::FPD_Zadide2011(1, opaque(8.3), 6.2, probe); });
    add(rows, options, "Mass_Davezarodev antarcticite", [] { return Mass_Davezarodev(5, opaque(248.61)); },
        [](auto probe) { return detail::Mass_Davezarodev(5, opaque(248.61), probe); });
    add(rows, options, "Mass_Davezarodev sinjarite", [] { return Mass_Davezarodev(7, opaque(351.27)); },
        [](auto probe) { return detail::Mass_Davezarodev(7, opaque(351.27), probe); });
    add(rows, options, "FPD_Davezarodev ice", [] { return FPD_Davezarodev(1, opaque(19.3)); },
        [](auto probe) { return detail::DavezarodevIceTemperature(opaque(19.3), probe); });

    // Round by round over all the searches, so that a busy spell of the
    // machine falls on many rows a little rather than on one row's every pair.
    for (int i = 0; i < options.rounds; ++i) {
        for (const auto& row : rows) bench::runPair(row->pairs, i, row->search, row->floor);
    }
    bench::section("library searches, against preparation + evaluations x (one residual evaluation + one secant step)");
    for (const auto& row : rows) {
        const std::string what = "  " + row->name + " (" + std::to_string(row->points.size()) + " evaluations)";
        bench::ratioRow(what, row->pairs, "ns", 1.1);
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, 301, measures); }
