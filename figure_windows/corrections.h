#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class Corrections : public fw::Window {
public:
    static const fw::Layout& layout();
    Corrections() : fw::Window(layout()) {}
};
