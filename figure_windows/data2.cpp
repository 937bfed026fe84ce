#include "figure_windows/data2.h"

const fw::Layout& Data2::layout() {
    static const fw::Layout l{"Data2", "Experimental Data", 400, 200, {}};
    return l;
}

Data2::Data2() : fw::Window(layout()) {}
