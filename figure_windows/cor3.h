#pragma once

#include "toolkit/window.h"

// Where the published NaCl - KCl solvus is defined and how poorly it fits:
// its figure and a note.
class Cor3 : public fw::Window {
public:
    static const fw::Layout& layout();
    Cor3() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Canvas, Canvas1)
};
