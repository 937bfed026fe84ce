#include "calculators/h2o_kcl/sal_h2o_kcl.h"

const fw::Layout& SalH2OKCl::layout() {
    static const fw::Layout l{"SalH2OKCl", "Salinity: H2O - KCl", 400, 200, {}};
    return l;
}

SalH2OKCl::SalH2OKCl() : fw::Window(layout()) {}
