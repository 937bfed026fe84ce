#include "figure_windows/details5.h"

#include "figure_windows/static_window.h"

const fw::Layout& Details5::layout() {
    static const fw::Layout l = figures::window("Details5", "H2O - NaCl - CaCl2", 815, 530, {});
    return l;
}
