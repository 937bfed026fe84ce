#pragma once
// The first window: the program's name and maker, and the choice of fluid
// system and calculation that "next" opens.

#include "toolkit/window.h"

class StartWindow : public fw::Window {
public:
    static const fw::Layout& layout();
    StartWindow();

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(Label, StaticText6)
    FW_CONTROL(Canvas, Canvas2)
    FW_CONTROL(PushButton, PushButton1)
    FW_CONTROL(GroupBox, FluidSystem)
    FW_CONTROL(RadioButton, system1)
    FW_CONTROL(RadioButton, system3)
    FW_CONTROL(RadioButton, system4)
    FW_CONTROL(RadioButton, system5)
    FW_CONTROL(RadioButton, system2)
    FW_CONTROL(PushButton, PushButton2)
    FW_CONTROL(GroupBox, Calculation)
    FW_CONTROL(RadioButton, Salinity)
    FW_CONTROL(RadioButton, Tm)

    void PushButton1_Action();
    void PushButton2_Action();
};
