#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class Cor1 : public fw::Window {
public:
    static const fw::Layout& layout();
    Cor1() : fw::Window(layout()) {}
};
