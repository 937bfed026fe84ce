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
// every number in it as the windows write numbers (the default conversion or
// two decimals: no "-0", no leading zeros or trailing zeros of a fraction, no
// more digits than those give) and no not-a-number or infinity other than
// "NaN", "INF" and "-INF".
QString FaultInShownText(const QString& text);

// The text as [prefix] number [suffix] when it shows one computed number:
// a prefix ending in "= ", a suffix after a blank, neither holding a number.
struct NumberSlot {
    QString prefix, suffix;
};
bool AsNumberSlot(const QString& text, NumberSlot& slot);

}  // namespace ui
