#pragma once
// What every benchmark program shares: its command line, the paired runs of
// its two sides and the one table it prints into (a measure, its time, the
// time it is set against, their ratio, the goal and whether the ratio meets
// it).
//
// Both sides of a ratio run in pairs, one right after the other, the side
// that goes first changing from pair to pair; a busy moment of the machine
// then weighs on both sides of a pair alike, and neither side is always the
// one that finds the caches warm. A row shows each side's median and the
// median of the pairs' ratios: one run decides nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    if (n == 0) return 0;
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The command line of every benchmark program: [rounds] [name], where name
// keeps only the measures whose names hold it (to profile one measure).
struct Options {
    int rounds;
    std::string only;

    bool wants(const std::string& name) const { return name.find(only) != std::string::npos; }
};

// Parses the command line and runs the program's measures.
inline int Main(int argc, char** argv, int defaultRounds, void (*measures)(const Options&)) {
    const Options options{argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultRounds, argc > 2 ? argv[2] : ""};
    measures(options);
    return 0;
}

// The two sides' times, pair by pair.
struct Pairs {
    std::vector<double> ours, base;

    void add(double o, double b) {
        ours.push_back(o);
        base.push_back(b);
    }
    // Each pair's ratio, then the median of those.
    double ratio() const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ours.size(); ++i) ratios.push_back(ours[i] / base[i]);
        return median(ratios);
    }
};

// Runs the two sides once each as the i-th pair, each returning its own
// time; the side that goes first alternates with i.
template <class Ours, class Base>
void runPair(Pairs& pairs, int i, Ours ours, Base base) {
    double o = 0, b = 0;
    if (i % 2 == 0) {
        o = ours();
        b = base();
    } else {
        b = base();
        o = ours();
    }
    pairs.add(o, b);
}

// Runs the two sides `rounds` times in pairs.
template <class Ours, class Base>
Pairs alternate(int rounds, Ours ours, Base base) {
    Pairs pairs;
    for (int i = 0; i < rounds; ++i) runPair(pairs, i, ours, base);
    return pairs;
}

// A ratio row: our time against the baseline's, both in the unit given, and
// their ratio against the goal, a largest ratio.
inline void ratioRow(const std::string& what, double ours, double base, double ratio, const char* unit, double goal) {
    std::printf("%-46s %10.1f %-2s %10.1f %-2s %7.2fx   <= %.2fx  %s\n", what.c_str(), ours, unit, base, unit, ratio,
                goal, ratio <= goal ? "pass" : "FAIL");
}

// The row of paired runs: each side's median and the median of the pairs'
// ratios.
inline void ratioRow(const std::string& what, const Pairs& pairs, const char* unit, double goal) {
    ratioRow(what, median(pairs.ours), median(pairs.base), pairs.ratio(), unit, goal);
}

// A row with no baseline: an absolute time against a largest time, both in
// the unit given.
inline void timeRow(const std::string& what, double ours, const char* unit, double goal) {
    std::printf("%-46s %10.1f %-2s %13s %8s   <= %.0f %s  %s\n", what.c_str(), ours, unit, "", "", goal, unit,
                ours <= goal ? "pass" : "FAIL");
}

inline void section(const char* title) { std::printf("%s\n", title); }

}  // namespace bench
