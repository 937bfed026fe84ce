#include "calculators/h2o_nacl/sal_h2o_nacl.h"

const fw::Layout& SalH2ONaCl::layout() {
    static const fw::Layout l{"SalH2ONaCl", "Salinity: H2O - NaCl", 400, 200, {}};
    return l;
}

SalH2ONaCl::SalH2ONaCl() : fw::Window(layout()) {}
