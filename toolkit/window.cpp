/*
 * Builds a window from a Layout: the constructor checks the layout and ends the program on a
 * fault, then creates each row's widget under a white content widget and files it under its name
 * and set index in controls_. It then wires user input to clear result labels and each row's
 * handler to its event, chains the tab order and focuses the first text field. Open windows are
 * kept by class name, entered when a class has none and dropped on close or destruction, so Open
 * finds the one in use. CheckLayout and TabOrder share orderOf, which places rows by their tab
 * index.
 */
#include "toolkit/window.h"

#include "toolkit/look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fw {
namespace {

// Windows by class name; a window is entered only where its class has none, and only that window
// removes its entry.
QHash<QString, Window*>& openWindows() {
    static QHash<QString, Window*> windows;
    return windows;
}

// The name alone for a single control, with '#' and the index for a set member: ("Option", 2)
// gives "Option#2". The same keys file widgets in controls_ and name controls in faults.
std::string key(const char* name, int index) {
    std::string k = name;
    if (index >= 0) k += '#' + std::to_string(index);
    return k;
}

// Starts from the application font; "arial" in any case becomes ArialFamily(), "System" keeps the
// application's family, any other name is taken as given. The size is set in pixels, 13 where the
// row gives 0, as ApplyLook sets the application font.
QFont toFont(const Font& f) {
    QFont font = QApplication::font();
    const QString name = QString::fromLatin1(f.name);
    if (name.compare(QLatin1String("arial"), Qt::CaseInsensitive) == 0) {
        font.setFamilies({ArialFamily()});
    } else if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        font.setFamilies({name});
    }
    font.setPixelSize(f.size > 0 ? f.size : 13);
    // Set explicitly so a group box's italic caption does not spread to its children.
    font.setItalic(f.isItalic);
    font.setBold(f.isBold);
    return font;
}

// The horizontal part only; create adds the vertical alignment each kind needs.
Qt::Alignment toAlignment(Align a) {
    switch (a) {
        case Align::Centre: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
        case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// A palette of its own is most of what a control costs to build: a control
// in the colours it inherits keeps the inherited ones.
void setTextColour(QWidget& widget, Rgb rgb) {
    const QColor colour = toColor(rgb);
    const QPalette& inherited = widget.palette();
    // Skipped only when all three text roles already match, e.g. black asked of a control that
    // inherits black for each.
    if (inherited.color(QPalette::WindowText) == colour && inherited.color(QPalette::Text) == colour &&
        inherited.color(QPalette::ButtonText) == colour) {
        return;
    }
    QPalette palette = inherited;
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

}  // namespace

Window::Window(const Layout& layout) : layout_(layout), content_(new QWidget(this)) {
    setObjectName(QString::fromLatin1(layout.className));
    // Closing deletes the window, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);
    // A title bar with a close button only, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(layout.title);

    content_->setObjectName(QStringLiteral("content"));
    // With SetFixedSize below, the window takes the content's size plus any menu bar and cannot be
    // resized.
    content_->setFixedSize(layout.width, layout.height);
    content_->setAutoFillBackground(true);
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content_->setPalette(palette);
    setCentralWidget(content_);
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Without an application menu bar no bar is filled here; SetMenuBar can give one later.
    if (MenuBar* bar = ApplicationMenuBar()) bar->ShowIn(*menuBar());

    // A layout that contradicts itself would fail at some later click or
    // keystroke; it stops here, naming the window and the control.
    const QString fault = CheckLayout(layout);
    // qFatal ends the program with the message before any control is built.
    if (!fault.isEmpty()) qFatal("%s", qPrintable(fault));

    // Return presses "calculate" where a window marks several default buttons,
    // else the last one marked.
    PushButton* calculate = nullptr;
    // Creation order: CheckLayout has made each parent come before its children, so create finds
    // the parent widget already filed.
    for (const Control& row : layout.controls) {
        QWidget* widget = create(row);
        if (row.isDefault) {
            // CheckLayout refuses isDefault on any kind but a push button, so the widget is a
            // PushButton.
            defaultButton_ = static_cast<PushButton*>(widget);
            if (qstrcmp(row.name, "calculate") == 0) calculate = defaultButton_;
        }
        // Before the control's own handler, which may write a result afresh.
        watchInput(row, *widget);
        if (row.handler) bind(row, *widget);
    }
    if (calculate) defaultButton_ = calculate;
    // Set on the chosen button only, so Qt shows one default button even where several rows are
    // marked.
    if (defaultButton_) defaultButton_->setDefault(true);
    // Only once every widget exists, since the chain links widgets across the whole window.
    orderTabs();
    focusFirstField();

    // One built beside the open window of its class, as a test's fresh copy,
    // leaves that one the class's window.
    Window*& slot = openWindows()[objectName()];
    // operator[] enters a null slot for a new class name; a later window of the class leaves an
    // earlier open one in place.
    if (!slot) slot = this;
}

Window::~Window() {
    auto it = openWindows().find(objectName());
    // Only if this window holds the slot: a second copy of a class must not drop the first one's
    // entry.
    if (it != openWindows().end() && it.value() == this) openWindows().erase(it);
}

Window* Window::Open(const char* className) {
    // nullptr where no window of the class is open or the open one was closed.
    return openWindows().value(QString::fromLatin1(className), nullptr);
}

void Window::Show() {
    // raise and activateWindow bring an already open window to the front with the keyboard.
    show();
    raise();
    activateWindow();
}

bool Window::IsEventImplemented(QStringView eventName) const {
    for (const Control& row : layout_.controls) {
        if (!row.handler) continue;
        // The control's name plus "_TextChange" for a text field or "_Action" for the rest, e.g.
        // "calculate_Action"; a control set's members share one name and so one event.
        const QLatin1String event(row.kind == Kind::TextField ? "_TextChange" : "_Action");
        if (eventName == QString(QLatin1String(row.name) + event)) return true;
    }
    return false;
}

void Window::SetMenuBar(const MenuBar& bar) { bar.ShowIn(*menuBar()); }

QWidget* Window::find(const char* name, int index) const {
    // nullptr where no control has that name and index.
    auto it = controls_.find(key(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

void Window::missing(const char* name, int index) const {
    // Reached where a row's parent or event cannot be found; the program ends at once, naming the
    // window and the key.
    std::fprintf(stderr, "window %s has no control %s of that kind\n", layout_.className, key(name, index).c_str());
    std::abort();
}

QWidget* Window::create(const Control& row) {
    QWidget* parent = content_;
    QPoint origin(0, 0);
    if (row.parent[0] != '\0') {
        // Found by bare name, so only a single control can be a parent; CheckLayout finds no set
        // member by that name either.
        parent = find(row.parent);
        if (!parent) missing(row.parent, -1);
        // Layout coordinates are the window's, also inside a group box.
        origin = parent->mapTo(content_, QPoint(0, 0));
    }
    // E.g. a group box at (10, 20) in the window and a child row at (30, 50): origin is (10, 20)
    // and the child sits at (20, 30) in the box; mapTo also sums nested boxes.
    const QRect geometry(QPoint(row.left, row.top) - origin, QSize(row.width, row.height));

    QWidget* widget = nullptr;
    switch (row.kind) {
        case Kind::Label: {
            auto* label = new Label(parent);
            label->SetText(row.caption);
            label->SetTextColor(row.colour);
            // A label's text starts at its top; a field centres its text vertically.
            label->setAlignment(toAlignment(row.alignment) | Qt::AlignTop);
            label->setWordWrap(row.isMultiline);
            widget = label;
            break;
        }
        case Kind::TextField: {
            auto* field = new TextField(parent);
            field->SetText(row.caption);
            field->setAlignment(toAlignment(row.alignment) | Qt::AlignVCenter);
            widget = field;
            break;
        }
        case Kind::PushButton: {
            auto* button = new PushButton(parent);
            button->SetCaption(row.caption);
            widget = button;
            break;
        }
        case Kind::RadioButton: {
            auto* radio = new RadioButton(parent);
            radio->setText(row.caption);
            // Set before any signal is connected, so the starting value fires no handler and
            // clears no result.
            radio->SetValue(row.value);
            widget = radio;
            break;
        }
        case Kind::CheckBox: {
            auto* box = new CheckBox(parent);
            box->setText(row.caption);
            box->SetValue(row.value);
            widget = box;
            break;
        }
        case Kind::GroupBox: {
            auto* group = new GroupBox(parent);
            group->setTitle(row.caption);
            group->setAutoFillBackground(row.isOpaque);
            widget = group;
            break;
        }
        case Kind::Line: {
            auto* line = new Line(parent);
            // A Line's width and height hold its second end point, so both ends move by the
            // parent's origin.
            line->SetPoints(QPoint(row.left, row.top) - origin, QPoint(row.width, row.height) - origin,
                            row.lineThickness, row.colour);
            widget = line;
            break;
        }
        case Kind::Rectangle: {
            auto* rectangle = new Rectangle(parent);
            rectangle->SetLook(row.lineThickness, row.fillColour, row.borderTopLeft, row.borderBottomRight);
            widget = rectangle;
            break;
        }
        case Kind::Canvas: {
            auto* canvas = new Canvas(parent);
            // The getter runs once, when the window is built.
            if (row.picture) canvas->SetBackdrop(row.picture());
            widget = canvas;
            break;
        }
    }
    widget->setObjectName(QString::fromLatin1(row.name));
    if (row.index >= 0) widget->setProperty("index", row.index);
    // A Line's row holds end points, not a rectangle, so no geometry is taken from it.
    if (row.kind != Kind::Line) widget->setGeometry(geometry);
    if (row.kind != Kind::Line && row.kind != Kind::Rectangle && row.kind != Kind::Canvas) {
        widget->setFont(toFont(row.typeface));
        // Labels took their colour through SetTextColor above.
        if (row.kind != Kind::Label) setTextColour(*widget, row.colour);
    }
    widget->show();
    // Later rows find their parent here.
    controls_[key(row.name, row.index)] = widget;
    return widget;
}

void Window::bind(const Control& row, QWidget& widget) {
    // Copied into the connection; the widget is captured by reference, a child of this window.
    Handler handler = row.handler;
    if (!connectEvent(row.kind, widget, [this, handler, &widget] { handler(*this, widget); })) {
        // Only kinds with no event reach this; CheckLayout has refused handlers on them.
        missing(row.name, row.index);
    }
}

// What the user gives a window is an edit, a radio button turned on or a
// check box clicked; a push button asks for something and changes nothing.
void Window::watchInput(const Control& row, QWidget& widget) {
    // Kinds with no event make connectEvent return false, so nothing is connected for them.
    if (row.kind != Kind::PushButton) connectEvent(row.kind, widget, [this] { ClearResults(); });
}

bool Window::connectEvent(Kind kind, QWidget& widget, const std::function<void()>& fire) {
    switch (kind) {
        case Kind::PushButton:
            connect(static_cast<PushButton*>(&widget), &QPushButton::clicked, this, fire);
            return true;
        case Kind::CheckBox:
            // clicked comes from the user or click(), not from SetValue.
            connect(static_cast<CheckBox*>(&widget), &QCheckBox::clicked, this, fire);
            return true;
        case Kind::RadioButton:
            // Only the button the user turns on; a click on the chosen one changes nothing.
            connect(static_cast<RadioButton*>(&widget), &QRadioButton::toggled, this, [fire](bool on) {
                if (on) fire();
            });
            return true;
        case Kind::TextField:
            // textEdited fires for typing, not for SetText, so writing a field clears no result.
            connect(static_cast<TextField*>(&widget), &QLineEdit::textEdited, this, fire);
            return true;
        default:
            return false;
    }
}

void Window::ClearResults() {
    for (const Control& row : layout_.controls) {
        // CheckLayout allows the result mark only on labels, so each is a Label.
        if (row.isResult) static_cast<Label*>(find(row.name, row.index))->SetText(QString());
    }
}

void Window::orderTabs() {
    // A group's controls follow the group box itself.
    QWidget* previous = nullptr;
    // Depth first: a group box's or rectangle's children follow it, in their own tab order; rows
    // A, Box, B with C inside Box give A, C, B when the box takes no focus.
    std::function<void(const char*)> visit = [&](const char* parentName) {
        for (const Control* row : TabOrder(layout_, parentName)) {
            QWidget* widget = find(row->name, row->index);
            // Widgets without tab focus stay out of the chain, but their children are still
            // visited.
            if (widget->focusPolicy() & Qt::TabFocus) {
                if (previous) QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
            if (row->kind == Kind::GroupBox || row->kind == Kind::Rectangle) visit(row->name);
        }
    };
    visit("");
}

void Window::focusFirstField() {
    // Typing a value and pressing Return calculates at once; a radio button
    // with the focus would take a blank for a click.
    std::function<QWidget*(const char*)> first = [&](const char* parentName) -> QWidget* {
        // The same depth-first order as the tab chain, so the focus starts at the first text field
        // Tab would reach.
        for (const Control* row : TabOrder(layout_, parentName)) {
            if (row->kind == Kind::TextField) return find(row->name, row->index);
            if (row->kind == Kind::GroupBox || row->kind == Kind::Rectangle) {
                if (QWidget* inside = first(row->name)) return inside;
            }
        }
        return nullptr;
    };
    // Without any text field the focus is left to Qt.
    if (QWidget* field = first("")) field->setFocus(Qt::OtherFocusReason);
}

void Window::closeEvent(QCloseEvent* event) {
    // A getter after a close builds a fresh window, even before this one is deleted.
    auto it = openWindows().find(objectName());
    if (it != openWindows().end() && it.value() == this) openWindows().erase(it);
    QMainWindow::closeEvent(event);
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Return or the keypad's Enter clicks the default button while it is enabled and visible;
    // other keys go on to QMainWindow.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
        defaultButton_->isEnabled() && defaultButton_->isVisible()) {
        defaultButton_->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Label: return "Label";
        case Kind::TextField: return "TextField";
        case Kind::PushButton: return "PushButton";
        case Kind::RadioButton: return "RadioButton";
        case Kind::CheckBox: return "CheckBox";
        case Kind::GroupBox: return "GroupBox";
        case Kind::Line: return "Line";
        case Kind::Rectangle: return "Rectangle";
        case Kind::Canvas: return "Canvas";
    }
    return "?";
}

namespace {

// The rows of one parent in tab order: rows that name their place take it,
// the others fill the free places in creation order.
std::vector<const Control*> orderOf(const std::vector<const Control*>& siblings, const Control* ignoringPlaceOf) {
    std::vector<const Control*> order(siblings.size(), nullptr);
    std::vector<const Control*> rest;
    for (const Control* row : siblings) {
        const bool placed = row->tabIndex != Control::kUnset && row != ignoringPlaceOf;
        if (placed && row->tabIndex < int(order.size()) && !order[std::size_t(row->tabIndex)]) {
            order[std::size_t(row->tabIndex)] = row;
        } else {
            rest.push_back(row);
        }
    }
    auto next = rest.begin();
    for (const Control*& place : order) {
        // Cannot run past rest: each row not placed went there, one per empty place.
        if (!place) place = *next++;
    }
    return order;
}

std::vector<const Control*> childrenOf(const Layout& layout, const char* parent) {
    std::vector<const Control*> rows;
    for (const Control& row : layout.controls) {
        // Creation order, matched by parent name; "" gives the window's own controls.
        if (qstrcmp(row.parent, parent) == 0) rows.push_back(&row);
    }
    return rows;
}

// The kinds connectEvent wires.
bool takesAction(Kind kind) {
    return kind == Kind::PushButton || kind == Kind::CheckBox || kind == Kind::RadioButton ||
           kind == Kind::TextField;
}

}  // namespace

std::vector<const Control*> TabOrder(const Layout& layout, const char* parent) {
    return orderOf(childrenOf(layout, parent), nullptr);
}

QString CheckLayout(const Layout& layout) {
    // Keyed like controls_, so a set's members are told apart.
    std::unordered_map<std::string, const Control*> seen;
    std::unordered_map<std::string, bool> isSet;  // by name: whether a control set
    auto fault = [&](const Control& row, const char* what) {
        return QStringLiteral("window %1, control %2: %3")
            .arg(QLatin1String(layout.className), QString::fromStdString(key(row.name, row.index)),
                 QString::fromUtf8(what));
    };
    for (const Control& row : layout.controls) {
        if (row.name[0] == '\0') return fault(row, "a control needs a name");
        const std::string k = key(row.name, row.index);
        // A repeated key: two "Option#1" rows, or two plain "total" rows.
        if (seen.count(k)) return fault(row, "the name is taken by an earlier control");
        const auto kind = isSet.find(row.name);
        // "Opt" after "Opt#0", or the other way round, is refused.
        if (kind != isSet.end() && kind->second != (row.index >= 0)) {
            return fault(row, "a name is either a control set's (with an index) or one control's");
        }
        // -1 means no set, so anything lower is refused.
        if (row.index < -1) return fault(row, "a control set's index counts from 0");
        if (row.parent[0] != '\0') {
            const auto parent = seen.find(row.parent);
            // Earlier rows only, by bare name: a row naming itself or a later row fails here.
            if (parent == seen.end()) return fault(row, "its parent is not defined before it");
            if (parent->second->kind != Kind::GroupBox && parent->second->kind != Kind::Rectangle) {
                return fault(row, "its parent is neither a group box nor a rectangle");
            }
        }
        if (row.handler && !takesAction(row.kind)) return fault(row, "this kind of control raises no event for a handler");
        // Only handlers that take a control are matched; one taking none fits any kind with an
        // event.
        if (row.handler && row.handlerTakes && *row.handlerTakes != row.kind) {
            return fault(row, (std::string("its handler takes a ") + KindName(*row.handlerTakes) + ", not a " +
                               KindName(row.kind)).c_str());
        }
        if (row.isDefault && row.kind != Kind::PushButton) return fault(row, "only a push button can be a default button");
        if (row.value && row.kind != Kind::RadioButton && row.kind != Kind::CheckBox) {
            return fault(row, "only a radio button is chosen, only a check box checked");
        }
        if (row.picture && row.kind != Kind::Canvas) return fault(row, "only a canvas has a backdrop");
        if (row.isMultiline && row.kind != Kind::Label) return fault(row, "only a label has several lines");
        if (row.isResult && row.kind != Kind::Label) return fault(row, "only a label shows a result");
        // fontSaid tells a named font apart from the default Font{}, which also has size 0.
        if (row.fontSaid && row.typeface.size == 0) {
            return fault(row, "size 0 is the platform's default font: the row says no font");
        }
        // Recorded after every check, so a row is never its own earlier control or parent.
        seen.emplace(k, &row);
        isSet.emplace(row.name, row.index >= 0);
    }

    // The window itself and each group box or rectangle, the kinds a row may name as parent.
    std::vector<const char*> parents{""};
    for (const Control& row : layout.controls) {
        if (row.kind == Kind::GroupBox || row.kind == Kind::Rectangle) parents.push_back(row.name);
    }
    for (const char* parent : parents) {
        const std::vector<const Control*> siblings = childrenOf(layout, parent);
        std::vector<const Control*> placeTaken(siblings.size(), nullptr);
        for (const Control* row : siblings) {
            if (row->tabIndex == Control::kUnset) continue;
            // Places count from 0 within the parent's own controls: three siblings take 0 to 2.
            if (row->tabIndex < 0 || row->tabIndex >= int(siblings.size())) {
                return fault(*row, "its tab place lies outside its parent's controls");
            }
            if (placeTaken[std::size_t(row->tabIndex)]) return fault(*row, "its tab place is taken by an earlier control");
            placeTaken[std::size_t(row->tabIndex)] = row;
        }
        // Refused where leaving the place unset gives the same order: rows A, B with B.tab(1)
        // order as [A, B] either way.
        const std::vector<const Control*> order = orderOf(siblings, nullptr);
        for (const Control* row : siblings) {
            if (row->tabIndex != Control::kUnset && orderOf(siblings, row) == order) {
                return fault(*row, "its tab place repeats creation order: the row says no tab");
            }
        }
    }
    return QString();
}

}  // namespace fw
