#pragma once
// The one machinery behind every window: a window class is a layout table
// plus handlers. fw::Window builds the widgets from the table, binds the
// handlers after the initial values are in place (so they raise nothing),
// keeps its class to one open instance, and presses the default button on
// Return.

#include "toolkit/layout.h"
#include "toolkit/menubar.h"

#include <QMainWindow>

#include <string>
#include <unordered_map>

namespace fw {

class Window : public QMainWindow {
public:
    explicit Window(const Layout& layout);
    ~Window() override;

    // Makes the window visible and brings it to the front, unchanged.
    void Show();
    void SetMenuBar(const MenuBar& menuBar);
    PushButton* DefaultButton() const { return defaultButton_; }
    const Layout& WindowLayout() const { return layout_; }
    // Whether the class handles the named event: a control event that its
    // layout binds ("calculate_Action", "dataEntry1_TextChange"). Windows
    // handle none of their own (opening, closing, activation).
    bool IsEventImplemented(QStringView eventName) const;

    // The control of that name (and index, for a member of a control set).
    // Asking for a control that the layout does not have is a programming
    // error and stops the program.
    template <class C>
    C& control(const char* name, int index = -1) const {
        auto* widget = dynamic_cast<C*>(find(name, index));
        if (!widget) missing(name, index);
        return *widget;
    }
    QWidget* find(const char* name, int index = -1) const;

    // The open window of a class, or nullptr.
    static Window* Open(const char* className);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* create(const Control& row);
    void bind(const Control& row, QWidget& widget);
    void orderTabs();
    void focusFirstField();
    [[noreturn]] void missing(const char* name, int index) const;

    const Layout& layout_;
    QWidget* content_;
    std::unordered_map<std::string, QWidget*> controls_;
    PushButton* defaultButton_ = nullptr;
};

// The single open window of class W, or a new one, visible at once. Never
// shows an open window again: callers that open a window call Show().
template <class W>
W& getWindow() {
    if (Window* open = Window::Open(W::layout().className)) return static_cast<W&>(*open);
    auto* window = new W;
    window->show();
    return *window;
}

}  // namespace fw

// Accessors named after their control, as handlers use them.
#define FW_CONTROL(KIND, NAME) \
    fw::KIND& NAME() const { return control<fw::KIND>(#NAME); }
#define FW_CONTROL_SET(KIND, NAME) \
    fw::KIND& NAME(int index) const { return control<fw::KIND>(#NAME, index); }
