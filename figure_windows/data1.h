#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class Data1 : public fw::Window {
public:
    static const fw::Layout& layout();
    Data1();
};
