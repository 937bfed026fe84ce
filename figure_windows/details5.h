#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class Details5 : public fw::Window {
public:
    static const fw::Layout& layout();
    Details5() : fw::Window(layout()) {}
};
