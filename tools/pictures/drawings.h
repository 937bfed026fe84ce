#pragma once
// One drawing function per picture of resources/picture_list.h, named Draw and
// the picture's name; each paints on a white image of its canvas's size.

#include <QPainter>

#include "resources/picture_list.h"

namespace drawings {

#define NINQ_DECLARE_DRAWING(name, width, height) void Draw##name(QPainter& p);
NINQ_PICTURES(NINQ_DECLARE_DRAWING)
#undef NINQ_DECLARE_DRAWING

}  // namespace drawings
