#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"

const fw::Layout& SalH2OCaCl2::layout() {
    static const fw::Layout l{"SalH2OCaCl2", "Salinity: H2O - CaCl2", 400, 200, {}};
    return l;
}

SalH2OCaCl2::SalH2OCaCl2() : fw::Window(layout()) {}
