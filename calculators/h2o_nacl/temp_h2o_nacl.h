#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class TempH2ONaCl : public fw::Window {
public:
    static const fw::Layout& layout();
    TempH2ONaCl();
};
