#pragma once
// The one machinery behind every window: a window class is a layout table
// plus handlers. fw::Window builds the widgets from the table, binds the
// handlers after the initial values are in place (so they raise nothing),
// keeps its class to one open instance, and presses the default button on
// Return.

#include "toolkit/layout.h"
#include "toolkit/menubar.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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

    // Empties every label the layout marks as a result. Any input the user
    // gives the window does so before the control's own handler runs.
    void ClearResults();

    // The open window of a class, or nullptr.
    static Window* Open(const char* className);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* create(const Control& row);
    void bind(const Control& row, QWidget& widget);
    void watchInput(const Control& row, QWidget& widget);
    // Calls `fire` on the control's event; false for a kind that raises none.
    bool connectEvent(Kind kind, QWidget& widget, const std::function<void()>& fire);
    void orderTabs();
    void focusFirstField();
    [[noreturn]] void missing(const char* name, int index) const;

    const Layout& layout_;
    QWidget* content_;
    std::unordered_map<std::string, QWidget*> controls_;
    PushButton* defaultButton_ = nullptr;
};

// The single open window of class W, or a new one, visible at once. Never
// shows an open window again: callers that open a window call Show(). A
// window of the class built otherwise while one is open stays out of it.
template <class W>
W& getWindow() {
    if (Window* open = Window::Open(W::layout().className)) return static_cast<W&>(*open);
    auto* window = new W;
    window->show();
    return *window;
}

// What an accessor of a window class asks for, so that a test can ask every
// accessor of a class whether its window has that control.
struct Accessor {
    const char* name;
    bool isSet;  // a control set's accessor, taking the member's index
    // Whether the window holds a control of that name (and index) and kind.
    bool (*resolves)(const Window& window, int index);
};

// Accessors are found by the header line they stand on: which lines hold
// one is asked of the type alone, and only those accessors are built.
inline constexpr int kAccessorLines = 400;
template <int Line> struct AccessorLine {};

template <class W, int... L>
constexpr auto AccessorLinesOf(std::integer_sequence<int, L...>) {
    constexpr bool holds[] = {requires { W::fwAccessor(AccessorLine<L>{}); }...};
    std::array<int, (0 + ... + int(requires { W::fwAccessor(AccessorLine<L>{}); }))> lines{};
    std::size_t n = 0;
    for (int line = 0; line < int(sizeof...(L)); ++line) {
        if (holds[line]) lines[n++] = line;
    }
    return lines;
}

// Every accessor that the window class declares with FW_CONTROL or
// FW_CONTROL_SET, in declaration order.
template <class W>
std::vector<Accessor> Accessors() {
    static constexpr auto lines = AccessorLinesOf<W>(std::make_integer_sequence<int, kAccessorLines>{});
    if constexpr (lines.empty()) {
        return {};
    } else {
        return []<std::size_t... I>(std::index_sequence<I...>) {
            return std::vector<Accessor>{W::fwAccessor(AccessorLine<lines[I]>{})...};
        }(std::make_index_sequence<lines.size()>{});
    }
}

}  // namespace fw

// Accessors named after their control, as handlers use them.
#define FW_CONTROL(KIND, NAME) \
    fw::KIND& NAME() const { return control<fw::KIND>(#NAME); } \
    FW_ACCESSOR(KIND, NAME, false)
#define FW_CONTROL_SET(KIND, NAME) \
    fw::KIND& NAME(int index) const { return control<fw::KIND>(#NAME, index); } \
    FW_ACCESSOR(KIND, NAME, true)
#define FW_ACCESSOR(KIND, NAME, IS_SET) \
    static_assert(__LINE__ < fw::kAccessorLines, "accessors stand within the first lines of a header"); \
    static constexpr fw::Accessor fwAccessor(fw::AccessorLine<__LINE__>) { \
        return {#NAME, IS_SET, [](const fw::Window& window, int index) { \
                    return dynamic_cast<fw::KIND*>(window.find(#NAME, index)) != nullptr; \
                }}; \
    }
