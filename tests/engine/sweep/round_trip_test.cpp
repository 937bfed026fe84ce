// The two ternary salinity calculations checked against the other
// direction at the cotectic: the cotectic brine a salinity window shows,
// put into the dissolution equations of both its solids as the temperature
// window computes them, gives back the cotectic reading. The final brines'
// round trip and the control set run in the one walk of every reading pair
// (ternary_salinity_sweep_test.cpp, round_trip.h).

#include "round_trip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ternary_roads;

// How far each solid's dissolution in the H2O-NaCl-KCl cotectic brine lies
// from the cotectic reading, back - Tc (K): the cotectic fits' own mismatch
// with the liquidus fits, which runs one way along long stretches of a line
// and differs by solid (halite dissolves up to 3.99 K above the halite +
// sylvite reading, sylvite up to 1.07 K below it). Measured every 0.01 K
// along each line, by the solids of the cotectic there: each band holds from
// its cotectic reading (degC) on, reaches 0.01 K past what was measured on
// either side, and is no wider than 0.251 K, so that a dissolution moved by
// 0.3 K anywhere along a line leaves it. H2O-NaCl-CaCl2's cotectics are
// where two surfaces meet: they give back their reading to the searches'
// tolerance.
struct Mismatch {
    Phase first, second;  // the cotectic's solids
    Phase solid;          // the one that dissolves
    double from;          // degC
    double lo, hi;        // K
};
constexpr Mismatch kCotecticMismatch[] = {
    {Ice, Hydrohalite, Ice, -INFINITY, -0.016, +0.012},  // measured -0.0056 to +0.0019
    {Ice, Hydrohalite, Hydrohalite, -INFINITY, -0.016, +0.054},  // measured -0.0050 to +0.0430
    {Ice, Sylvite, Ice, -INFINITY, -0.012, +0.017},  // measured -0.0014 to +0.0070
    {Ice, Sylvite, Sylvite, -INFINITY, -0.030, +0.158},  // measured -0.0195 to +0.1476
    {Hydrohalite, Sylvite, Hydrohalite, -INFINITY, -0.014, +0.022},  // measured -0.0037 to +0.0116
    {Hydrohalite, Sylvite, Sylvite, -INFINITY, -0.011, +0.016},  // measured -0.0008 to +0.0056
    // Past the peritectic, halite: -0.003 to +3.988 K.
    {Halite, Sylvite, Halite, kHaliteWithKCl, +3.780, +3.999},  // measured +3.7905 to +3.9881
    {Halite, Sylvite, Halite, 7, +3.593, +3.800},  // measured +3.6034 to +3.7899
    {Halite, Sylvite, Halite, 10, +3.367, +3.613},  // measured +3.3778 to +3.6027
    {Halite, Sylvite, Halite, 13, +3.203, +3.388},  // measured +3.2131 to +3.3770
    {Halite, Sylvite, Halite, 15, +3.031, +3.223},  // measured +3.0414 to +3.2122
    {Halite, Sylvite, Halite, 17, +2.856, +3.051},  // measured +2.8661 to +3.0405
    {Halite, Sylvite, Halite, 19, +2.680, +2.876},  // measured +2.6902 to +2.8652
    {Halite, Sylvite, Halite, 21, +2.506, +2.700},  // measured +2.5163 to +2.6893
    {Halite, Sylvite, Halite, 23, +2.336, +2.526},  // measured +2.3465 to +2.5154
    {Halite, Sylvite, Halite, 25, +2.172, +2.356},  // measured +2.1827 to +2.3457
    {Halite, Sylvite, Halite, 27, +2.016, +2.192},  // measured +2.0262 to +2.1819
    {Halite, Sylvite, Halite, 29, +1.797, +2.036},  // measured +1.8078 to +2.0255
    {Halite, Sylvite, Halite, 32, +1.601, +1.818},  // measured +1.6113 to +1.8071
    {Halite, Sylvite, Halite, 35, +1.375, +1.621},  // measured +1.3855 to +1.6107
    {Halite, Sylvite, Halite, 39, +1.152, +1.395},  // measured +1.1623 to +1.3850
    {Halite, Sylvite, Halite, 44, +0.922, +1.172},  // measured +0.9321 to +1.1619
    {Halite, Sylvite, Halite, 52, +0.805, +1.052},  // measured +0.8151 to +1.0417
    {Halite, Sylvite, Halite, 100, +0.834, +1.081},  // measured +0.8448 to +1.0702
    {Halite, Sylvite, Halite, 148, +0.610, +0.855},  // measured +0.6204 to +0.8447
    {Halite, Sylvite, Halite, 170, +0.382, +0.631},  // measured +0.3923 to +0.6203
    {Halite, Sylvite, Halite, 204, +0.152, +0.403},  // measured +0.1629 to +0.3923
    {Halite, Sylvite, Halite, 334, +0.006, +0.249},  // measured +0.0161 to +0.2389
    {Halite, Sylvite, Halite, 426, +0.229, +0.469},  // measured +0.2390 to +0.4586
    {Halite, Sylvite, Halite, 482, +0.024, +0.252},  // measured +0.0342 to +0.2416
    {Halite, Sylvite, Halite, 489, -0.014, +0.044},  // measured -0.0034 to +0.0339
    // Past the peritectic, sylvite: -1.073 to +0.270 K.
    {Halite, Sylvite, Sylvite, kHaliteWithKCl, -0.765, -0.568},  // measured -0.7541 to -0.5789
    {Halite, Sylvite, Sylvite, 0, -0.992, -0.744},  // measured -0.9811 to -0.7547
    {Halite, Sylvite, Sylvite, 5, -1.083, -0.839},  // measured -1.0725 to -0.8494
    {Halite, Sylvite, Sylvite, 38, -0.860, -0.610},  // measured -0.8493 to -0.6208
    {Halite, Sylvite, Sylvite, 64, -0.631, -0.382},  // measured -0.6207 to -0.3921
    {Halite, Sylvite, Sylvite, 89, -0.403, -0.154},  // measured -0.3920 to -0.1642
    {Halite, Sylvite, Sylvite, 123, -0.175, +0.073},  // measured -0.1641 to +0.0623
    {Halite, Sylvite, Sylvite, 271, +0.032, +0.280},  // measured +0.0424 to +0.2698
    {Halite, Sylvite, Sylvite, 400, -0.187, +0.053},  // measured -0.1766 to +0.0423
    {Halite, Sylvite, Sylvite, 421, -0.407, -0.166},  // measured -0.3968 to -0.1767
    {Halite, Sylvite, Sylvite, 439, -0.630, -0.386},  // measured -0.6197 to -0.3969
    {Halite, Sylvite, Sylvite, 458, -0.857, -0.609},  // measured -0.8461 to -0.6198
    {Halite, Sylvite, Sylvite, 487, -0.872, -0.836},  // measured -0.8613 to -0.8462
};

// The last row that holds from below Tc decides.
Band cotecticBand(const Road& r, const std::array<Phase, 2>& pair, Phase solid, double TcC) {
    Band band = kSearchTolerance;
    if (!r.choice.kcl) return band;
    for (const Mismatch& m : kCotecticMismatch) {
        if (m.first == pair[0] && m.second == pair[1] && m.solid == solid && TcC >= m.from) band = {m.lo, m.hi};
    }
    return band;
}

// Cotectic readings (degC) every 0.05 K along the line and beside every
// labelled bound: a reading costs one calculation here, so the line is
// walked densely where the pairs thin it.
std::vector<double> cotecticReadings(const Road& r) {
    std::vector<double> celsius = readings(r);
    for (long k = std::lround(r.lineLo * 100); k <= std::lround(r.lineHi * 100); k += 5) {
        celsius.push_back(double(k) / 100);
    }
    std::sort(celsius.begin(), celsius.end());
    celsius.erase(std::unique(celsius.begin(), celsius.end()), celsius.end());
    return celsius;
}

// The cotectic brine, within the line's labelled limits, gives back the
// cotectic reading through the equations of both its solids, within the
// fits' measured mismatch. The cotectic rests on its reading alone: the other reading is
// the lowest the road's rules allow above it.
TEST(TernaryRoundTrip, EveryCotecticBrineGivesBackItsReading) {
    for (const Road& r : roads()) {
        SCOPED_TRACE(r.name);
        std::size_t cotectics = 0;
        for (const double Tc : cotecticReadings(r)) {
            const double b = std::max({Tc, floorOf(r, r.other.solid), r.other.lo});
            if (!withinRows(r, Tc, b) || !withinLine(r, Tc)) continue;
            if (againstTheRules(r, Tc, b)) continue;
            const Seen s = r.run(pair(r, Tc, b));
            if (!s.cotectic) continue;
            ++cotectics;
            const std::array<Phase, 2> solids = r.pairAt(Tc);
            for (const Phase solid : solids) {
                EXPECT_TRUE(givesBack(r, solid, *s.cotectic, Tc + kKelvin, cotecticBand(r, solids, solid, Tc)))
                    << "the cotectic: " << describe(r, Tc, b);
            }
        }
        EXPECT_GT(cotectics, 0u);
    }
}

}  // namespace
