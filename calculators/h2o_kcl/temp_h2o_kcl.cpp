#include "calculators/h2o_kcl/temp_h2o_kcl.h"

const fw::Layout& TempH2OKCl::layout() {
    static const fw::Layout l{"TempH2OKCl", "Melting Temperatures: H2O - KCl", 400, 200, {}};
    return l;
}

TempH2OKCl::TempH2OKCl() : fw::Window(layout()) {}
