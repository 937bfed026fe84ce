#include "figure_windows/details1.h"

#include "figure_windows/static_window.h"

const fw::Layout& Details1::layout() {
    static const fw::Layout l = figures::window("Details1", "Phase Diagram", 515, 735, {});
    return l;
}
