// A long session of a user who types anything and clicks anything: legs of
// the window tests' random walk, each from a window of the registry chosen
// at random, opening the windows its buttons open and closing windows as it
// goes, then closing everything and opening a fresh start window. The live
// heap (the allocator's own count of bytes in use) is read with only that
// start window open. What a session keeps per action shows as a slope, a
// bounded cache as a plateau; the goal is a plateau over the second half of
// the session.
//   session_soak [actions] [interval]   (interval: print the heap every so
//                                         many actions; 0 prints the row only)

#include "app/window_registry.h"
#include "bench/window_main.h"
#include "support/ui.h"
#include "support/walk.h"

#include <QApplication>
#include <QClipboard>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

constexpr long kLeg = 250;  // steps of one walk

// With only a fresh start window open and the clipboard empty: what is then
// in use is what the session kept.
double liveBytes() {
    QApplication::clipboard()->clear();
    return double(mallinfo2().uordblks);
}

void backToStart() {
    ui::closeAllWindows();
    registry::Windows().front().open();
    QApplication::processEvents();
}

void leg(const registry::Entry& entry, unsigned seed) {
    ui::Moves moves;
    for (const registry::Entry& other : registry::Windows()) {
        for (const registry::Way& way : other.ways) {
            if (std::strcmp(way.opener, entry.className) == 0) moves.opens.push_back({way.radios, way.button});
        }
    }
    moves.reopen = entry.open;
    ui::RandomWalk(entry.open(), seed, kLeg, {}, moves);
}

long interval = 0;

void soak(const bench::Options& options) {
    const long actions = std::max<long>(options.rounds, 2 * kLeg);
    const std::vector<registry::Entry>& windows = registry::Windows();
    std::mt19937 random(1);
    backToStart();
    if (interval > 0) {
        std::printf("%10s %14s\n", "actions", "live heap MB");
        std::printf("%10d %14.2f\n", 0, liveBytes() / 1e6);
    }
    double middle = 0;
    long done = 0;
    while (done < actions) {
        leg(windows[random() % windows.size()], unsigned(random()));
        done += kLeg;
        backToStart();
        if (done - kLeg < actions / 2 && done >= actions / 2) middle = liveBytes();
        if (interval > 0 && done % interval < kLeg) {
            std::printf("%10ld %14.2f\n", done, liveBytes() / 1e6);
            std::fflush(stdout);
        }
    }
    // A bounded cache has filled long before the half-way point.
    const double growth = (liveBytes() - middle) / double(done - actions / 2);
    const double goal = 0.5;
    bench::section("a long random session over every window: the live heap with a fresh start window open");
    std::printf("%-46s %10.2f B %13s %8s   <= %.1f B  %s\n", "  live heap growth per action, second half", growth,
                "", "", goal, growth <= goal ? "pass" : "FAIL");
}

}  // namespace

// The command line of the other programs, [rounds] [name], read as
// [actions] [interval].
int main(int argc, char** argv) {
    interval = argc > 2 ? std::atol(argv[2]) : 0;
    return bench::WindowMain(argc, argv, 400'000, soak);
}
