#include "calculators/h2o_nacl/temp_h2o_nacl.h"

const fw::Layout& TempH2ONaCl::layout() {
    static const fw::Layout l{"TempH2ONaCl", "Melting Temperatures: H2O - NaCl", 400, 200, {}};
    return l;
}

TempH2ONaCl::TempH2ONaCl() : fw::Window(layout()) {}
