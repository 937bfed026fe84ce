#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class Cor2 : public fw::Window {
public:
    static const fw::Layout& layout();
    Cor2() : fw::Window(layout()) {}
};
