#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class TempH2OCaCl2 : public fw::Window {
public:
    static const fw::Layout& layout();
    TempH2OCaCl2();
};
