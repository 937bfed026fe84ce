/*
 * Lists the H2O-NaCl-CaCl2 reference points: measured mass % NaCl and CaCl2 and degC, each paired
 * with the composition that BinaryPointNaClCaCl2 or TriplePointNaClCaCl2 returns for the solids
 * named; the last two rows carry none.
 */
#include "tools/plot/layouts.h"

namespace plot {

std::vector<ListedPoint> ReferencePointsNaClCaCl2() {
    return {
        {0, 30.22, -49.8, BinaryPointNaClCaCl2(kIce, kAntarcticite, false, 220, 233)},
        {0, 50, 30.1, BinaryPointNaClCaCl2(kAntarcticite, kTetrahydrate, false, 290, 315)},
        {0, 56.6, 45.1, BinaryPointNaClCaCl2(kTetrahydrate, kSinjarite, false, 310, 330)},
        {0, 74.8, 175.5, std::nullopt},
        {0, 100.0, 772, std::nullopt},
        {23.3, 0, -21.2, BinaryPointNaClCaCl2(kIce, kHydrohalite, true, 243, 263)},
        {26.3, 0, 0.1, BinaryPointNaClCaCl2(kHydrohalite, kHalite, true, 268, 278)},
        {1.8, 29.4, -52, TriplePointNaClCaCl2(kIce, kHydrohalite, kAntarcticite, {1.8, 29.4, 221})},
    };
}

}  // namespace plot
