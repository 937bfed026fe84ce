#pragma once

#include "toolkit/window.h"

// An H2O - NaCl - CaCl2 inclusion that passes through metastable assemblages
// on heating: its citation, its figure and the temperatures of each step.
class Details4 : public fw::Window {
public:
    static const fw::Layout& layout();
    Details4() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Canvas, Canvas1)
};
