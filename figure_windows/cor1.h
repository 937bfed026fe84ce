#pragma once

#include "toolkit/window.h"

// Why the isotherms of the halite and sylvite fields after Didodiv et al.
// (1988) need correcting: their figure and a note.
class Cor1 : public fw::Window {
public:
    static const fw::Layout& layout();
    Cor1() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(Label, StaticText2)
};
