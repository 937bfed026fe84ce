#pragma once
// The program's one menu bar: File with Quit, Edit with the standard editing
// items, which act on whichever text field has the focus.

#include "toolkit/menubar.h"

class MenuBar1 : public fw::MenuBar {
public:
    // The single shared instance, made on the first call and kept for the run.
    static MenuBar1& get();

    // The item of that name (e.g. "FileQuit", "EditPaste"), or nullptr.
    QAction* Item(const char* name) const;

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
};
