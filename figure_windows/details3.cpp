#include "figure_windows/details3.h"

#include "figure_windows/static_window.h"

const fw::Layout& Details3::layout() {
    static const fw::Layout l = figures::window("Details3", "H2O - NaCl - CaCl2", 770, 615, {});
    return l;
}
