// The two ternary salinity calculations checked against the other
// direction at the cotectic: the cotectic brine a salinity window shows,
// put into the dissolution equations of both its solids as the temperature
// window computes them, gives back the cotectic reading. The final brines'
// round trip and the control set run in the one walk of every reading pair
// (ternary_salinity_sweep_test.cpp, round_trip.h).

#include "round_trip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ternary_roads;

// How far the H2O-NaCl-KCl cotectic fits and the liquidus fits of its
// solids part within the line's limits (K), from a cotectic reading (degC)
// on, measured by this test. H2O-NaCl-CaCl2's cotectics are where two
// surfaces meet: they give back their reading to the searches' tolerance.
struct Mismatch {
    const char* road;
    double from;  // degC
    double K;
};
constexpr Mismatch kCotecticMismatch[] = {
    {"H2O-NaCl-KCl ice + hydrohalite", -INFINITY, 0.044},
    {"H2O-NaCl-KCl ice + hydrohalite, hydrohalite to halite", -INFINITY, 0.044},
    // Sylvite's, 0.148 K at the eutectic, no more than 0.036 K near the end.
    {"H2O-NaCl-KCl ice + sylvite", -INFINITY, 0.15},
    {"H2O-NaCl-KCl ice + sylvite", -21.9, 0.09},
    {"H2O-NaCl-KCl ice + sylvite", -20.9, 0.063},
    {"H2O-NaCl-KCl ice + sylvite", -12.9, 0.036},
    {"H2O-NaCl-KCl hydrohalite + sylvite", -INFINITY, 0.012},
    // Past the peritectic, halite's: 3.99 K there, falling to 1.07 K from
    // 50 degC on and to 0.41 K above 200 degC, 0.86 K again at the top.
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", -INFINITY, 0.012},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", -2.3, 4.0},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 10, 3.65},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 20, 2.8},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 30, 2.0},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 40, 1.4},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 50, 1.1},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 150, 0.85},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 200, 0.42},
    {"H2O-NaCl-KCl hydrohalite + sylvite, hydrohalite to halite", 410, 0.87},
};

// The last row that holds from below Tc decides.
double cotecticMismatch(const Road& r, double TcC) {
    double K = kLiquidusRoundTrip;
    for (const Mismatch& m : kCotecticMismatch) {
        if (r.name == m.road && TcC >= m.from) K = m.K;
    }
    return K;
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
// cotectic reading through the equations of both its solids, to the fits'
// mismatch. The cotectic rests on its reading alone: the other reading is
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
            for (const Phase solid : r.pairAt(Tc)) {
                EXPECT_TRUE(givesBack(r, solid, *s.cotectic, Tc + kKelvin, cotecticMismatch(r, Tc)))
                    << "the cotectic: " << describe(r, Tc, b);
            }
        }
        EXPECT_GT(cotectics, 0u);
    }
}

}  // namespace
