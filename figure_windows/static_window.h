#pragma once
// The figure and data windows are read-only: fixed labels and pictures, no
// handlers and no state. Their layouts are written with these rows, one per
// control in creation order, which is also their tab order.

#include "toolkit/layout.h"

#include <QString>

#include <vector>

namespace figures {

// A label in arial at the given size, black and left-aligned, multi-line so
// that the CRs of its text break its lines.
fw::Control text(const char* name, int left, int top, int width, int height, int size, const QString& text);

// A canvas showing the picture of its getter, unscaled at its top-left corner.
fw::Control picture(const char* name, int left, int top, int width, int height, fw::PictureGetter getter);

// The layout of a figure or data window of the given title and size.
fw::Layout window(const char* className, const char* title, int width, int height,
                  std::vector<fw::Control> controls);

// The closing line of the four H2O - NaCl - KCl correction windows, the same
// in each: where the improved model is to be found. One line of 11 points that
// fits 560 points unwrapped and two lines of 300.
inline constexpr const char* siblingProgramNote =
    "An improved model of this system is presented in the sibling program \"Ninq ZUX\" (Varnow, 2012).";

}  // namespace figures
