#include "toolkit/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fw {
namespace {

QHash<QString, Window*>& openWindows() {
    static QHash<QString, Window*> windows;
    return windows;
}

std::string key(const char* name, int index) {
    std::string k = name;
    if (index >= 0) k += '#' + std::to_string(index);
    return k;
}

// Arial itself, or the font with its metrics that stands in for it on this
// system. Naming that family directly spares every arial control a
// substitution search of the font configuration.
const QString& arialFamily() {
    static const QString family = [] {
        const QString arial = QStringLiteral("Arial");
        if (QFontDatabase::hasFamily(arial)) return arial;
        const QString liberation = QStringLiteral("Liberation Sans");
        return QFontDatabase::hasFamily(liberation) ? liberation : arial;
    }();
    return family;
}

QFont toFont(const Font& f) {
    QFont font = QApplication::font();
    const QString name = QString::fromLatin1(f.name);
    if (name.compare(QLatin1String("arial"), Qt::CaseInsensitive) == 0) {
        font.setFamilies({arialFamily()});
    } else if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        font.setFamilies({name});
    }
    font.setPixelSize(f.size > 0 ? f.size : 13);
    // Set explicitly so a group box's italic caption does not spread to its children.
    font.setItalic(f.isItalic);
    font.setBold(f.isBold);
    return font;
}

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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(layout.title);

    content_->setObjectName(QStringLiteral("content"));
    content_->setFixedSize(layout.width, layout.height);
    content_->setAutoFillBackground(true);
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content_->setPalette(palette);
    setCentralWidget(content_);
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (MenuBar* bar = ApplicationMenuBar()) bar->ShowIn(*menuBar());

    // Return presses "calculate" where a window marks several default buttons,
    // else the last one marked.
    PushButton* calculate = nullptr;
    for (const Control& row : layout.controls) {
        QWidget* widget = create(row);
        if (row.isDefault) {
            defaultButton_ = static_cast<PushButton*>(widget);
            if (qstrcmp(row.name, "calculate") == 0) calculate = defaultButton_;
        }
        if (row.handler) bind(row, *widget);
    }
    if (calculate) defaultButton_ = calculate;
    if (defaultButton_) defaultButton_->setDefault(true);
    orderTabs();

    Window*& slot = openWindows()[objectName()];
    slot = this;
}

Window::~Window() {
    auto it = openWindows().find(objectName());
    if (it != openWindows().end() && it.value() == this) openWindows().erase(it);
}

Window* Window::Open(const char* className) {
    return openWindows().value(QString::fromLatin1(className), nullptr);
}

void Window::Show() {
    show();
    raise();
    activateWindow();
}

bool Window::IsEventImplemented(QStringView eventName) const {
    for (const Control& row : layout_.controls) {
        if (!row.handler) continue;
        const QLatin1String event(row.kind == Kind::TextField ? "_TextChange" : "_Action");
        if (eventName == QString(QLatin1String(row.name) + event)) return true;
    }
    return false;
}

void Window::SetMenuBar(const MenuBar& bar) { bar.ShowIn(*menuBar()); }

QWidget* Window::find(const char* name, int index) const {
    auto it = controls_.find(key(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

void Window::missing(const char* name, int index) const {
    std::fprintf(stderr, "window %s has no control %s of that kind\n", layout_.className, key(name, index).c_str());
    std::abort();
}

QWidget* Window::create(const Control& row) {
    QWidget* parent = content_;
    QPoint origin(0, 0);
    if (row.parent[0] != '\0') {
        parent = find(row.parent);
        if (!parent) missing(row.parent, -1);
        // Layout coordinates are the window's, also inside a group box.
        origin = parent->mapTo(content_, QPoint(0, 0));
    }
    const QRect geometry(QPoint(row.left, row.top) - origin, QSize(row.width, row.height));

    QWidget* widget = nullptr;
    switch (row.kind) {
        case Kind::Label: {
            auto* label = new Label(parent);
            label->SetText(row.caption);
            label->SetTextColor(row.colour);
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
            if (row.picture) canvas->SetBackdrop(row.picture());
            widget = canvas;
            break;
        }
    }
    widget->setObjectName(QString::fromLatin1(row.name));
    if (row.index >= 0) widget->setProperty("index", row.index);
    if (row.kind != Kind::Line) widget->setGeometry(geometry);
    if (row.kind != Kind::Line && row.kind != Kind::Rectangle && row.kind != Kind::Canvas) {
        widget->setFont(toFont(row.typeface));
        if (row.kind != Kind::Label) setTextColour(*widget, row.colour);
    }
    widget->show();
    controls_[key(row.name, row.index)] = widget;
    return widget;
}

void Window::bind(const Control& row, QWidget& widget) {
    Handler handler = row.handler;
    auto fire = [this, handler, &widget] { handler(*this, widget); };
    switch (row.kind) {
        case Kind::PushButton:
            connect(static_cast<PushButton*>(&widget), &QPushButton::clicked, this, fire);
            break;
        case Kind::CheckBox:
            connect(static_cast<CheckBox*>(&widget), &QCheckBox::clicked, this, fire);
            break;
        case Kind::RadioButton:
            // Only the button the user turns on; a click on the chosen one changes nothing.
            connect(static_cast<RadioButton*>(&widget), &QRadioButton::toggled, this, [fire](bool on) {
                if (on) fire();
            });
            break;
        case Kind::TextField:
            connect(static_cast<TextField*>(&widget), &QLineEdit::textEdited, this, fire);
            break;
        default:
            missing(row.name, row.index);
    }
}

void Window::orderTabs() {
    // Focus follows the tab index among the controls of one parent; a group's
    // controls follow the group box itself.
    std::vector<const Control*> rows;
    for (const Control& row : layout_.controls) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });

    QWidget* previous = nullptr;
    std::function<void(const char*)> visit = [&](const char* parentName) {
        for (const Control* row : rows) {
            if (qstrcmp(row->parent, parentName) != 0) continue;
            QWidget* widget = find(row->name, row->index);
            if (widget->focusPolicy() & Qt::TabFocus) {
                if (previous) QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
            if (row->kind == Kind::GroupBox || row->kind == Kind::Rectangle) visit(row->name);
        }
    };
    visit("");
}

void Window::closeEvent(QCloseEvent* event) {
    // A getter after a close builds a fresh window, even before this one is deleted.
    auto it = openWindows().find(objectName());
    if (it != openWindows().end() && it.value() == this) openWindows().erase(it);
    QMainWindow::closeEvent(event);
}

void Window::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
        defaultButton_->isEnabled() && defaultButton_->isVisible()) {
        defaultButton_->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace fw
