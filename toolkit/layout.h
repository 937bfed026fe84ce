#pragma once
// A window's layout as data: one row per control, in creation order, in the
// window's own coordinates. Rows are written with a small builder, e.g.
//   fw::label("StaticText1", 220, 100, 105, 30).text("Ninq Jyx").font(fw::arial(24))
// and everything a row does not say takes the common values: no text, the
// platform's default font, black, left-aligned, and the next place in the tab
// order of its parent's controls. Window checks a layout when it builds it
// (CheckLayout) and refuses one that contradicts itself.

#include "toolkit/controls.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace fw {

class Window;

enum class Kind { Label, TextField, PushButton, RadioButton, CheckBox, GroupBox, Line, Rectangle, Canvas };
enum class Align { Left, Centre, Right };

// The default Font{} is the platform's default font at its default size:
// a row that means it says no font at all.
struct Font {
    const char* name = "System";  // "System": the platform's system font
    int size = 0;                 // points; 0: the platform's default size
    bool isItalic = false;
    bool isBold = false;
    constexpr Font italic() const { Font f = *this; f.isItalic = true; return f; }
    constexpr Font bold() const { Font f = *this; f.isBold = true; return f; }
};
constexpr Font font(const char* name, int size) { return Font{name, size}; }
constexpr Font arial(int size) { return Font{"arial", size}; }

using PictureGetter = QPixmap (*)();
using Handler = std::function<void(Window&, QWidget&)>;

template <class K> struct KindOf;
template <> struct KindOf<Label> { static constexpr Kind value = Kind::Label; };
template <> struct KindOf<TextField> { static constexpr Kind value = Kind::TextField; };
template <> struct KindOf<PushButton> { static constexpr Kind value = Kind::PushButton; };
template <> struct KindOf<RadioButton> { static constexpr Kind value = Kind::RadioButton; };
template <> struct KindOf<CheckBox> { static constexpr Kind value = Kind::CheckBox; };
template <> struct KindOf<GroupBox> { static constexpr Kind value = Kind::GroupBox; };
template <> struct KindOf<Line> { static constexpr Kind value = Kind::Line; };
template <> struct KindOf<Rectangle> { static constexpr Kind value = Kind::Rectangle; };
template <> struct KindOf<Canvas> { static constexpr Kind value = Kind::Canvas; };

const char* KindName(Kind kind);

struct Control {
    const char* name = "";
    int index = -1;  // member of a control set when >= 0
    Kind kind = Kind::Label;
    const char* parent = "";  // "" is the window itself
    int left = 0, top = 0, width = 0, height = 0;  // a Line: x1, y1, x2, y2
    // The control's place in the tab order among its parent's controls,
    // counted from 0; kUnset: the first free place, in creation order.
    static constexpr int kUnset = -1;
    int tabIndex = kUnset;
    QString caption;
    Font typeface;
    Rgb colour = 0x000000;
    Align alignment = Align::Left;
    bool isMultiline = false;
    bool value = false;  // chosen radio button, checked check box
    bool isDefault = false;
    bool isOpaque = false;
    int lineThickness = 1;
    Rgb fillColour = 0xFFFFFF, borderTopLeft = 0x000000, borderBottomRight = 0x000000;
    PictureGetter picture = nullptr;
    Handler handler;
    // The kind of control the handler takes, where it takes one.
    std::optional<Kind> handlerTakes;
    bool fontSaid = false;  // whether the row names a font
    // A label that shows what a calculation wrote: emptied by any input the
    // user gives the window, so that no result outlives what it came from.
    bool isResult = false;

    Control& set(int i) { index = i; return *this; }
    Control& in(const char* group) { parent = group; return *this; }
    Control& tab(int t) { tabIndex = t; return *this; }
    Control& text(const char* utf8) { caption = QString::fromUtf8(utf8); return *this; }
    Control& font(Font f) { typeface = f; fontSaid = true; return *this; }
    Control& color(Rgb rgb) { colour = rgb; return *this; }
    Control& centred() { alignment = Align::Centre; return *this; }
    Control& right() { alignment = Align::Right; return *this; }
    Control& multiline() { isMultiline = true; return *this; }
    Control& chosen() { value = true; return *this; }
    Control& checked() { value = true; return *this; }
    Control& defaultButton() { isDefault = true; return *this; }
    Control& opaque() { isOpaque = true; return *this; }
    Control& thickness(int t) { lineThickness = t; return *this; }
    Control& fill(Rgb rgb) { fillColour = rgb; return *this; }
    Control& border(int t, Rgb topLeft, Rgb bottomRight) {
        lineThickness = t; borderTopLeft = topLeft; borderBottomRight = bottomRight; return *this;
    }
    Control& backdrop(PictureGetter getter) { picture = getter; return *this; }
    Control& result() { isResult = true; return *this; }

    // Binds the control's event (Action or TextChange) to a handler of the
    // window class W. A handler may take the control whose event fired.
    template <class W, class C>
    Control& on(void (W::*handle)(C&)) {
        handlerTakes = KindOf<C>::value;
        handler = [handle](Window& window, QWidget& control) {
            (static_cast<W&>(window).*handle)(static_cast<C&>(control));
        };
        return *this;
    }
    template <class W>
    Control& on(void (W::*handle)()) {
        handler = [handle](Window& window, QWidget&) { (static_cast<W&>(window).*handle)(); };
        return *this;
    }
};

inline Control row(Kind kind, const char* name, int left, int top, int width, int height) {
    Control c;
    c.kind = kind;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}
inline Control label(const char* n, int l, int t, int w, int h) { return row(Kind::Label, n, l, t, w, h); }
inline Control textField(const char* n, int l, int t, int w, int h) { return row(Kind::TextField, n, l, t, w, h); }
inline Control pushButton(const char* n, int l, int t, int w, int h) { return row(Kind::PushButton, n, l, t, w, h); }
inline Control radioButton(const char* n, int l, int t, int w, int h) { return row(Kind::RadioButton, n, l, t, w, h); }
inline Control checkBox(const char* n, int l, int t, int w, int h) { return row(Kind::CheckBox, n, l, t, w, h); }
inline Control groupBox(const char* n, int l, int t, int w, int h) { return row(Kind::GroupBox, n, l, t, w, h); }
inline Control rectangle(const char* n, int l, int t, int w, int h) { return row(Kind::Rectangle, n, l, t, w, h); }
inline Control canvas(const char* n, int l, int t, int w, int h) { return row(Kind::Canvas, n, l, t, w, h); }
// A line from (x1, y1) to (x2, y2).
inline Control line(const char* n, int x1, int y1, int x2, int y2) { return row(Kind::Line, n, x1, y1, x2, y2); }

struct Layout {
    const char* className;  // also the window's objectName
    QString title;
    int width = 0;
    int height = 0;
    std::vector<Control> controls;

    Layout(const char* cls, const char* utf8Title, int w, int h, std::vector<Control> rows)
        : className(cls), title(QString::fromUtf8(utf8Title)), width(w), height(h), controls(std::move(rows)) {}
};

// What is wrong with the layout, naming the window and the first faulty
// control, or the empty text for a sound layout: names (a control set's
// members by index) unique; a parent a group box or rectangle defined before
// its children; handlers, the default-button flag, a chosen or checked value,
// a backdrop, multiple lines and the result mark only on kinds that take them; a tab place
// only where it departs from creation order, within the parent's range and
// taken once; a font of size 0 only as the platform's default font.
QString CheckLayout(const Layout& layout);

// The rows of the parent's controls ("" for the window) in tab order.
std::vector<const Control*> TabOrder(const Layout& layout, const char* parent);

}  // namespace fw
