#pragma once

#include "toolkit/window.h"

// The H2O - NaCl - CaCl2 phase diagram after Zadide-VurIradi et al. (2011) in
// two pictures, with its limits and Linke's (1958) experimental points.
class Details3 : public fw::Window {
public:
    static const fw::Layout& layout();
    Details3() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(Canvas, Canvas2)
    FW_CONTROL(Label, StaticText4)
};
