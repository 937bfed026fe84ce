#include "figure_windows/data3.h"

const fw::Layout& Data3::layout() {
    static const fw::Layout l{"Data3", "Experimental Data", 400, 200, {}};
    return l;
}

Data3::Data3() : fw::Window(layout()) {}
