#pragma once

#include "toolkit/window.h"

// The dissolution fields of H2O - NaCl - CaCl2, in two pictures, for choosing
// the field in the temperature window.
class Details5 : public fw::Window {
public:
    static const fw::Layout& layout();
    Details5() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(Canvas, Canvas2)
};
