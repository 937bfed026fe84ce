#pragma once

#include "toolkit/window.h"

// Tielines between brine and salt, and the temperature above which none can
// be calculated: their figure and a note.
class Cor4 : public fw::Window {
public:
    static const fw::Layout& layout();
    Cor4() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Canvas, Canvas1)
};
