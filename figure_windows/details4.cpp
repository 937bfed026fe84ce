#include "figure_windows/details4.h"

#include "figure_windows/static_window.h"

const fw::Layout& Details4::layout() {
    static const fw::Layout l = figures::window("Details4", "H2O - NaCl - CaCl2", 510, 490, {});
    return l;
}
