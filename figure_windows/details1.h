#pragma once

#include "toolkit/window.h"

// The H2O - NaCl - KCl phase diagram, with a note on its marks and a worked
// example: the bulk salinity of an inclusion with halite and sylvite.
class Details1 : public fw::Window {
public:
    static const fw::Layout& layout();
    Details1() : fw::Window(layout()) {}

    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Canvas, Canvas1)
};
