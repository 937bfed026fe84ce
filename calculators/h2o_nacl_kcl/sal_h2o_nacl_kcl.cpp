#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"

const fw::Layout& SalH2ONaClKCl::layout() {
    static const fw::Layout l{"SalH2ONaClKCl", "Salinity: H2O - NaCl - KCl", 400, 200, {}};
    return l;
}

SalH2ONaClKCl::SalH2ONaClKCl() : fw::Window(layout()) {}
