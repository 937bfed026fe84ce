#pragma once

#include "toolkit/window.h"

// Errors and limits of the published H2O - NaCl - CaCl2 models: a list for
// Zadide-VurIradi et al. (2011), the ice field after Razud et al. (1990) with
// its legend.
class Corrections : public fw::Window {
public:
    static const fw::Layout& layout();
    Corrections() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(Label, StaticText4)
};
