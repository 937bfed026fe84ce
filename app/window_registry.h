#pragma once
// Every window class of the program, one line each: its class, its title and
// how a user reaches it. The start window opens the calculators by it, and the
// tests that every window must pass run over it; a new window joins by its
// line in window_registry.cpp.

#include "toolkit/window.h"

#include <vector>

namespace registry {

// A way to a window: a push button of another window, pressed with some of
// that window's radio buttons chosen.
struct Way {
    const char* opener;  // class name of the window that holds the button
    const char* button;
    std::vector<const char*> radios;
};

struct Entry {
    const char* className;
    const char* title;
    fw::Window& (*open)();  // the class's getter: the open window or a new one
    std::vector<fw::Accessor> (*accessors)();
    std::vector<Way> ways;  // none: start-up opens it
};

// "next" of the start window with a fluid system and a calculation method.
Way FromStart(const char* system, const char* method);
// A button of an open window.
Way By(const char* opener, const char* button);

template <class W>
Entry Window(const char* title, std::vector<Way> ways) {
    return Entry{W::layout().className, title, [] () -> fw::Window& { return fw::getWindow<W>(); },
                 &fw::Accessors<W>, std::move(ways)};
}

const std::vector<Entry>& Windows();
// The entry of the class, or nullptr.
const Entry* Find(const char* className);

}  // namespace registry
