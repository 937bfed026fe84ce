// Every search of the equation library against the least it could cost
// (its floor): the same function with the search itself taken out, i.e. its
// preparation, then its residual evaluated at each point the search visits,
// with each pass's own arithmetic as the damped secant prescribes it: the
// flat-residual test and the step, the guard, the runaway and stop tests.
// The search cannot do less, so the ratio is what its own machinery adds
// (the residual's wrapping and calls). Inputs stay off round temperatures,
// where the power function takes its shortcuts.
//   search_ratio [rounds] [search]

#include "bench/table.h"

#include "equations/globals.h"
#include "equations/searches.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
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

// Takes the search's place once the function has prepared its residual: the
// floor's evaluations and arithmetic, then a residual of 0, on which the
// search runs its start and one pass and stops. That start makes the test of
// which start point goes first and the threshold a root must meet, so the
// floor leaves those out: it takes the order from the record (add finds it).
// Each pass steps, guards and tests as the search does, with its limit of
// passes, and lands on the point the search visits; the floor stops where
// the stop test says, as the search does: a branch on the last residual,
// which the processor cannot foresee (stopped by a count known beforehand,
// a floor ran 13% faster than the search it stood for).
template <class Guard>
struct Floor {
    const std::vector<double>* points;
    bool swapped;  // the search starts from the second point

    template <class F>
    auto operator()(F f) const {
        const double* x = points->data();
        double a = x[0], fa = f(a), b = x[1], fb = f(b);
        if (swapped) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
        double dx = (b - a) / 2;
        for (int pass = 0; pass < 101; ++pass) {
            if (fb == fa && fb != 0) {
                dx = a == b ? 2 * dx : (b - a) / 2;
            } else {
                dx = ((0.5 * (a - b)) * fb) / (fb - fa);
            }
            a = b;
            fa = fb;
            b = Guard{}(b + dx, dx);
            fb = f(b);
            if (std::abs(dx) > 1e300 || std::abs(dx / b) < 1e-12 || fb == 0) break;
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

// `call` is the public function, `probed` the same search with a probe, Guard
// the search's guard.
template <class Guard, class Public, class Probed>
void add(std::vector<std::unique_ptr<Row>>& rows, const bench::Options& options, const char* name, Public call,
         Probed probed) {
    if (!options.wants(name)) return;
    auto row = std::make_unique<Row>();
    row->name = name;
    probed(Recorder{&row->points});
    if (call() == 0.0 || row->points.size() < 3) std::fprintf(stderr, "%s fails at its input\n", name);
    // The floor that visits the search's points, in the search's order.
    Floor<Guard> floor{&row->points, false};
    auto visits = [&](bool swapped) {
        floor.swapped = swapped;
        std::vector<double> visited;
        probed([&](auto f) { return floor(Recorder{&visited}(f)); });
        return visited == row->points;
    };
    if (!visits(false) && !visits(true)) std::fprintf(stderr, "the floor of %s leaves the search's path\n", name);
    const int calls = callsPerSample(call);
    row->search = [calls, call] { return sample(calls, call); };
    row->floor = [calls, probed, floor] {
        return sample(calls, [&] { return probed(floor); });
    };
    rows.push_back(std::move(row));
}

void measures(const bench::Options& options) {
    std::vector<std::unique_ptr<Row>> rows;
    using Positive = detail::PositiveGuard;
    using Cotectic = detail::CotecticRatioGuard;
    using Line = detail::LineParameterGuard;
    // Hydrohalite liquidus of a NaCl - KCl brine; halite liquidus.
    add<Positive>(rows, options, "FPD_Didodiv88 hydrohalite", [] { return FPD_Didodiv88(2, opaque(21.3), 3.7); },
        [](auto probe) { return detail::FPD_Didodiv88(2, opaque(21.3), 3.7, probe); });
    add<Positive>(rows, options, "FPD_Didodiv88 halite", [] { return FPD_Didodiv88(3, opaque(27.4), 6.1); },
        [](auto probe) { return detail::FPD_Didodiv88(3, opaque(27.4), 6.1, probe); });
    add<Cotectic>(rows, options, "MassRatioCotectic_Exact",
        [] { return MassRatioCotectic_Exact(10, opaque(251.37), 0.5); },
        [](auto probe) { return detail::MassRatioCotectic_Exact(10, opaque(251.37), 0.5, probe); });
    add<Line>(rows, options, "FinalRatio_Zuvovo89",
        [] { return FinalRatio_Zuvovo89(2, opaque(259.42), 0.8, 22, 1, kHydrohaliteNaCl); },
        [](auto probe) { return detail::FinalRatio_Zuvovo89(2, opaque(259.42), 0.8, 22, 1, kHydrohaliteNaCl, probe); });
    add<Line>(rows, options, "FinalRatio_Zadide",
        [] { return FinalRatio_Zadide(5, opaque(241.73), 0.2, 30, 0, kAntarcticiteCaCl2); },
        [](auto probe) { return detail::FinalRatio_Zadide(5, opaque(241.73), 0.2, 30, 0, kAntarcticiteCaCl2, probe); });
    add<Positive>(rows, options, "FPD_Razud90", [] { return FPD_Razud90(opaque(5.3), 4.6); },
        [](auto probe) { return detail::FPD_Razud90(opaque(5.3), 4.6, probe); });
    add<Positive>(rows, options, "Density_Razud90", [] { return Density_Razud90(opaque(258.37), 0.63); },
        [](auto probe) { return detail::Density_Razud90(opaque(258.37), 0.63, probe); });
    add<Positive>(rows, options, "FPD_Zadide2011 tetrahydrate", [] { return FPD_Zadide2011(6, opaque(0.0), 51.7); },
        [](auto probe) { return detail::FPD_Zadide2011(6, opaque(0.0), 51.7, probe); });
    add<Positive>(rows, options, "FPD_Zadide2011 ice", [] { return FPD_Zadide2011(1, opaque(8.3), 6.2); },
        [](auto probe) { return detail::FPD_Zadide2011(1, opaque(8.3), 6.2, probe); });
    add<Positive>(rows, options, "Mass_Davezarodev antarcticite", [] { return Mass_Davezarodev(5, opaque(248.61)); },
        [](auto probe) { return detail::Mass_Davezarodev(5, opaque(248.61), probe); });
    add<Positive>(rows, options, "Mass_Davezarodev sinjarite", [] { return Mass_Davezarodev(7, opaque(351.27)); },
        [](auto probe) { return detail::Mass_Davezarodev(7, opaque(351.27), probe); });
    add<Positive>(rows, options, "FPD_Davezarodev ice", [] { return FPD_Davezarodev(1, opaque(19.3)); },
        [](auto probe) { return detail::DavezarodevIceTemperature(opaque(19.3), probe); });

    // Round by round over all the searches, so that a busy spell of the
    // machine falls on many rows a little rather than on one row's every pair.
    for (int i = 0; i < options.rounds; ++i) {
        for (const auto& row : rows) bench::runPair(row->pairs, i, row->search, row->floor);
    }
    bench::section("library searches, against preparation + evaluations + each pass's arithmetic (the floor)");
    for (const auto& row : rows) {
        const std::string what = "  " + row->name + " (" + std::to_string(row->points.size()) + " evaluations)";
        bench::ratioRow(what, row->pairs, "ns", 1.1);
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, 301, measures); }
