#include "calculators/h2o_nacl_cacl2/sal_h2o_nacl_cacl2.h"

const fw::Layout& SalH2ONaClCaCl2::layout() {
    static const fw::Layout l{"SalH2ONaClCaCl2", "Salinity: H2O - NaCl - CaCl2", 400, 200, {}};
    return l;
}

SalH2ONaClCaCl2::SalH2ONaClCaCl2() : fw::Window(layout()) {}
