#pragma once
// The one table every benchmark prints into: a measure, its time, the time
// it is set against, their ratio, the goal and whether the ratio meets it.
// Both sides of a ratio are measured in the same run, alternating, so a busy
// moment of the machine weighs on both alike; each side is a median.

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// A ratio row: "ours" against "base", both in the unit given, goal as a
// largest ratio.
inline void ratioRow(const std::string& what, double ours, double base, const char* unit, double goal) {
    const double ratio = ours / base;
    std::printf("%-46s %10.1f %-2s %10.1f %-2s %7.2fx   <= %.2fx  %s\n", what.c_str(), ours, unit, base, unit, ratio,
                goal, ratio <= goal ? "pass" : "FAIL");
}

// A row with no baseline: an absolute time against a largest time, both in
// the unit given.
inline void timeRow(const std::string& what, double ours, const char* unit, double goal) {
    std::printf("%-46s %10.1f %-2s %13s %8s   <= %.0f %s  %s\n", what.c_str(), ours, unit, "", "", goal, unit,
                ours <= goal ? "pass" : "FAIL");
}

inline void section(const char* title) { std::printf("%s\n", title); }

}  // namespace bench
