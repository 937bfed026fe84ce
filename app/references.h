#pragma once
// The literature behind the equations, and the papers they are compared with.

#include "toolkit/window.h"

class References : public fw::Window {
public:
    static const fw::Layout& layout();
    References();

    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(Label, StaticText5)
    FW_CONTROL(Label, Label2)
    FW_CONTROL(Label, Label1)
};
