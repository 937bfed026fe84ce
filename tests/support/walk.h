#pragma once
// A user who types anything and clicks anything, in any order: a random walk
// over a window's own text fields and buttons, the same walk for the same seed;
// and the check that a calculation gives what its entries give in a fresh
// window.

#include "toolkit/window.h"

#include <QString>

#include <functional>
#include <vector>

namespace ui {

// Ordinary, hostile and huge texts for a field: empty, letters, lone signs,
// overflowing and not-a-number spellings, comma decimals, the minus sign
// U+2212, Latin-1 letters and signs ("é", "ß", "°"), control characters,
// 100,000 characters.
std::vector<QString> AnyTexts();

// Called after a step that pressed a window's default button ("calculate"),
// with that window.
using Calculated = std::function<void(fw::Window&)>;

// Steps of the walk: a text typed or pasted into a field, or a click on a
// push button, radio button or check box. After each step calls `afterStep`,
// and after a press of the default button `calculated` first.
void RandomWalk(fw::Window& window, unsigned seed, int steps, const std::function<void()>& afterStep = {},
                const Calculated& calculated = {});

// Where a walk may go beyond the window under walk.
struct Moves {
    // A button of the window under walk that opens another window, pressed
    // after choosing the radio buttons named.
    struct Press {
        std::vector<const char*> radios;
        const char* button;
    };
    std::vector<Press> opens;
    // Opens the window under walk again once a step has closed it.
    std::function<fw::Window&()> reopen;
    Calculated calculated;
};

// The walk above, with the steps of a user who also moves between windows:
// pressing a button that opens another window, typing and clicking in any
// other open window, closing the active window or any open one (the window
// under walk too, which `moves.reopen` then opens again).
void RandomWalk(fw::Window& window, unsigned seed, int steps, const std::function<void()>& afterStep,
                const Moves& moves);

// Windows walked side by side, as a user keeps several open: each step acts
// in one of them chosen at random, entering texts of `corpus`; now and then
// one closes, and the next step that chooses it opens it again by its
// getter.
void RandomWalk(const std::vector<fw::Window& (*)()>& windows, unsigned seed, int steps,
                const Calculated& calculated, const std::vector<QString>& corpus = AnyTexts());

// Builds a window of a class in the state of a program just started, hands
// it to `use`, drops it and puts the program's state back.
using FreshWindow = std::function<void(const std::function<void(fw::Window&)>& use)>;

// The fresh-window check: whether a fresh window of the class of `window`
// gives the results that `window` shows when given the same entries. Chooses
// in the fresh window the radio buttons and check boxes chosen in `window`,
// pastes the text of each text field (one edit each, in layout order, and
// again where an edit filled another) and presses its default button.
// Answers how the first result that differs differs, naming its label, or
// the empty text. Numbers are alike to one unit in the last digit their
// label shows: two decimals of a temperature in degrees Celsius, seven
// significant digits of any other number. An entry that the program filled
// shows seven significant digits of what it stored: where a result changes
// within the last digit the entry shows, it is alike if one of the numbers
// half a digit either side of each entry gives it.
QString DiffersFromAFreshWindow(const fw::Window& window, const FreshWindow& fresh);

// The program's windows that are open and shown.
std::vector<fw::Window*> OpenWindows();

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
