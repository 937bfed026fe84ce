#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"

const fw::Layout& TempH2ONaClKCl::layout() {
    static const fw::Layout l{"TempH2ONaClKCl", "Melting Temperatures: H2O - NaCl - KCl", 400, 200, {}};
    return l;
}

TempH2ONaClKCl::TempH2ONaClKCl() : fw::Window(layout()) {}
