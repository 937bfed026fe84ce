#include "figure_windows/cor1.h"

#include "figure_windows/static_window.h"

const fw::Layout& Cor1::layout() {
    static const fw::Layout l = figures::window("Cor1", "Isotherm Corrections", 435, 520, {});
    return l;
}
