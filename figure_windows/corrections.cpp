#include "figure_windows/corrections.h"

#include "figure_windows/static_window.h"

const fw::Layout& Corrections::layout() {
    static const fw::Layout l = figures::window("Corrections", "Corrections", 635, 580, {});
    return l;
}
