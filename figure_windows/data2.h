#pragma once

#include "toolkit/window.h"

// Experimental solubility data of H2O - CaCl2 after Linke (1958), the ice,
// antarcticite, tetrahydrate, sinjarite and monohydrate fields, to set beside
// the calculated results.
class Data2 : public fw::Window {
public:
    static const fw::Layout& layout();
    Data2() : fw::Window(layout()) {}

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
    FW_CONTROL(Label, StaticText12)
    FW_CONTROL(Label, StaticText13)
    FW_CONTROL(Label, StaticText14)
    FW_CONTROL(Label, StaticText15)
    FW_CONTROL(Label, StaticText16)
    FW_CONTROL(Label, StaticText17)
};
