#pragma once
// A user who types anything and clicks anything, in any order: a random walk
// over a window's own text fields and buttons, the same walk for the same seed.

#include "toolkit/window.h"

#include <QString>

#include <functional>
#include <vector>

namespace ui {

// Ordinary, hostile and huge texts for a field.
std::vector<QString> AnyTexts();

// Steps of the walk: a text typed or pasted into a field, or a click on a
// push button, radio button or check box. After each step calls `afterStep`.
void RandomWalk(fw::Window& window, unsigned seed, int steps, const std::function<void()>& afterStep = {});

// What is wrong with a label's text as a window shows it, or the empty text:
// no "-0", no not-a-number or infinity other than "NaN", "INF" and "-INF",
// and a computed number (see AsNumberSlot) as the windows write numbers: the
// default conversion or two decimals, without leading zeros or trailing zeros
// of a fraction, and no more digits than those give.
QString FaultInShownText(const QString& text);

// The text as [prefix] number [suffix] when it shows one computed number:
// a prefix ending in "= ", a suffix after a blank, neither holding a number.
struct NumberSlot {
    QString prefix, suffix;
};
bool AsNumberSlot(const QString& text, NumberSlot& slot);

}  // namespace ui
