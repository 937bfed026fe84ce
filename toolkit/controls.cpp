/*
 * Thin Qt widget subclasses that make up the toolkit's controls. Setters that change a value from
 * code block the widget's signals, and text colours only rebuild a palette when the colour
 * actually changes. Line, Rectangle and Canvas keep their look in fields; each setter stores the
 * values and calls update(), so paintEvent always draws the latest state. Line sizes and places
 * itself from end points given in the parent's coordinates.
 */
#include "toolkit/controls.h"

#include <QPainter>
#include <QSignalBlocker>

#include <limits>

namespace fw {

// Takes one byte per channel and ignores anything above bit 23; for example 0x336699 becomes (51,
// 102, 153).
QColor toColor(Rgb rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

namespace {

// A palette of its own is most of what a control costs to build: a control
// in the colour it inherits keeps the inherited one.
void setTextColour(QWidget& widget, QPalette::ColorRole role, Rgb rgb) {
    const QColor colour = toColor(rgb);
    if (widget.palette().color(role) == colour) return;
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Text() returns the string exactly as given, while the widget shows each CR as LF, so "a\r\nb"
// shows with an empty line between.
void Label::SetText(const QString& text) {
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void Label::SetTextColor(Rgb rgb) {
    colour_ = rgb;
    setTextColour(*this, QPalette::WindowText, rgb);
}

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());  // no length limit, not Qt's 32767
}

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {}

void RadioButton::SetValue(bool chosen) {
    // The blocker lasts to the end of the scope, so neither branch emits toggled or clicked and
    // handlers stay quiet.
    const QSignalBlocker quiet(this);
    if (chosen) {
        setChecked(true);
    } else if (isChecked()) {
        // An exclusive button cannot be cleared directly.
        setAutoExclusive(false);
        setChecked(false);
        // Turning auto-exclusivity back on does not re-check anything, so the group is left with
        // no button chosen.
        setAutoExclusive(true);
    }
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void CheckBox::SetValue(bool checked) {
    const QSignalBlocker quiet(this);
    setChecked(checked);
}

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

Line::Line(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::SetPoints(QPoint from, QPoint to, int thickness, Rgb colour) {
    from_ = from;
    to_ = to;
    thickness_ = thickness;
    colour_ = colour;
    // Pad is half the thickness rounded up, plus one pixel, so the stroke is not clipped at the
    // widget's edge; thickness 3 gives pad 3 around the end points' bounding box.
    const int pad = (thickness + 1) / 2 + 1;
    setGeometry(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                    .adjusted(-pad, -pad, pad, pad));
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(toColor(colour_), thickness_, Qt::SolidLine, Qt::FlatCap));
    // A level or upright line grows below or right of its coordinate, so a
    // control drawn later above it cannot hide part of its thickness.
    QPoint shift(0, 0);
    // Integer halving: thickness 1 gives no shift and thickness 4 a shift of 2, moving the centred
    // pen stroke to one side of the coordinate.
    if (from_.y() == to_.y()) shift.setY(thickness_ / 2);
    else if (from_.x() == to_.x()) shift.setX(thickness_ / 2);
    // Subtracting pos() turns the stored parent coordinates into this widget's own coordinates.
    painter.drawLine(from_ - pos() + shift, to_ - pos() + shift);
}

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Rectangle::SetLook(int borderThickness, Rgb fill, Rgb borderTopLeft, Rgb borderBottomRight) {
    border_ = borderThickness;
    fill_ = fill;
    topLeft_ = borderTopLeft;
    bottomRight_ = borderBottomRight;
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width(), h = height(), b = border_;
    // The fill goes first and the bands over it. Bottom and right are painted last, so the
    // top-right and bottom-left corners take the bottom-right colour.
    painter.fillRect(rect(), toColor(fill_));
    // A zero or negative border paints only the fill.
    if (b <= 0) return;
    painter.fillRect(0, 0, w, b, toColor(topLeft_));
    painter.fillRect(0, 0, b, h, toColor(topLeft_));
    painter.fillRect(0, h - b, w, b, toColor(bottomRight_));
    painter.fillRect(w - b, 0, b, h, toColor(bottomRight_));
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(const QPixmap& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    // With no picture nothing is painted, and whatever lies behind the widget shows through.
    if (backdrop_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, backdrop_);
}

}  // namespace fw
