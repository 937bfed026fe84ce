#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"

const fw::Layout& TempH2ONaClCaCl2::layout() {
    static const fw::Layout l{"TempH2ONaClCaCl2", "Melting Temperatures: H2O - NaCl - CaCl2", 400, 200, {}};
    return l;
}

TempH2ONaClCaCl2::TempH2ONaClCaCl2() : fw::Window(layout()) {}
