#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"

const fw::Layout& TempH2OCaCl2::layout() {
    static const fw::Layout l{"TempH2OCaCl2", "Melting Temperatures: H2O - CaCl2", 400, 200, {}};
    return l;
}

TempH2OCaCl2::TempH2OCaCl2() : fw::Window(layout()) {}
