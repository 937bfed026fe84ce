#pragma once

#include "toolkit/window.h"

// Why the polynomial ("best-fit") cotectic lines of SALTY (Zuvovo et al.,
// 1989) need correcting: their figure and a note.
class Cor2 : public fw::Window {
public:
    static const fw::Layout& layout();
    Cor2() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(Label, StaticText2)
};
