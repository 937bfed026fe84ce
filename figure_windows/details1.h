#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class Details1 : public fw::Window {
public:
    static const fw::Layout& layout();
    Details1() : fw::Window(layout()) {}
};
