#include "figure_windows/cor4.h"

#include "figure_windows/static_window.h"

const fw::Layout& Cor4::layout() {
    static const fw::Layout l = figures::window("Cor4", "Tieline Corrections", 690, 300, {});
    return l;
}
