#pragma once
// The standard controls that window layouts are made of. Each is the Qt
// widget that stands in for it, with the small interface that handlers use.
// Setting a text or value from code never raises a handler.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>

namespace fw {

using Rgb = std::uint32_t;  // 24-bit 0xRRGGBB

QColor toColor(Rgb rgb);

class Label : public QLabel {
public:
    explicit Label(QWidget* parent);
    // The text as set, with CR line breaks kept; the widget shows them as breaks.
    QString Text() const { return text_; }
    void SetText(const QString& text);
    Rgb TextColor() const { return colour_; }
    void SetTextColor(Rgb rgb);

private:
    QString text_;
    Rgb colour_ = 0;
};

class TextField : public QLineEdit {
public:
    explicit TextField(QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
};

class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};

class RadioButton : public QRadioButton {
public:
    explicit RadioButton(QWidget* parent);
    QString Caption() const { return text(); }
    bool Value() const { return isChecked(); }
    void SetValue(bool chosen);

protected:
    // The whole control answers a click, not only its indicator and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent);
    QString Caption() const { return text(); }
    bool Value() const { return isChecked(); }
    void SetValue(bool checked);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class GroupBox : public QGroupBox {
public:
    explicit GroupBox(QWidget* parent);
    QString Caption() const { return title(); }
};

// A straight line between two points, painted; transparent to the mouse.
class Line : public QWidget {
public:
    explicit Line(QWidget* parent);
    // End points in the parent's coordinates.
    void SetPoints(QPoint from, QPoint to, int thickness, Rgb colour);
    QPoint From() const { return from_; }
    QPoint To() const { return to_; }
    int Thickness() const { return thickness_; }
    Rgb Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    int thickness_ = 1;
    Rgb colour_ = 0;
};

class Rectangle : public QWidget {
public:
    explicit Rectangle(QWidget* parent);
    void SetLook(int borderThickness, Rgb fill, Rgb borderTopLeft, Rgb borderBottomRight);
    Rgb Fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int border_ = 1;
    Rgb fill_ = 0xFFFFFF, topLeft_ = 0, bottomRight_ = 0;
};

// Paints its backdrop picture at its top-left corner, unscaled.
class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent);
    const QPixmap& Backdrop() const { return backdrop_; }
    void SetBackdrop(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap backdrop_;
};

}  // namespace fw
