#include "figure_windows/cor2.h"

#include "figure_windows/static_window.h"

const fw::Layout& Cor2::layout() {
    static const fw::Layout l = figures::window("Cor2", "Cotectic Lines Corrections", 435, 490, {});
    return l;
}
