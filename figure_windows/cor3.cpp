#include "figure_windows/cor3.h"

#include "figure_windows/static_window.h"

const fw::Layout& Cor3::layout() {
    static const fw::Layout l = figures::window("Cor3", "NaCl - KCl Solvus Corrections", 340, 500, {});
    return l;
}
