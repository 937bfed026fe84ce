#pragma once

#include "toolkit/window.h"

// Not built yet: an empty window of the class's name.
class SalH2OKCl : public fw::Window {
public:
    static const fw::Layout& layout();
    SalH2OKCl();
};
