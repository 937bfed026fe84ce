#include "figure_windows/data1.h"

const fw::Layout& Data1::layout() {
    static const fw::Layout l{"Data1", "Experimental Data", 400, 200, {}};
    return l;
}

Data1::Data1() : fw::Window(layout()) {}
