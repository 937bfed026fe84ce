#pragma once

#include "toolkit/window.h"

// Experimental solubility data of H2O - NaCl after Linke (1965), the ice,
// hydrohalite and halite fields, to set beside the calculated results.
class Data1 : public fw::Window {
public:
    static const fw::Layout& layout();
    Data1() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(Label, StaticText5)
    FW_CONTROL(Label, StaticText6)
    FW_CONTROL(Label, StaticText7)
    FW_CONTROL(Label, StaticText8)
    FW_CONTROL(Label, StaticText9)
    FW_CONTROL(Label, StaticText10)
    FW_CONTROL(Label, StaticText11)
};
