/*
 * A test window built from a static layout holding labels, a text field, group boxes, radio
 * buttons, a check box, a line, a rectangle, a canvas and push buttons, for toolkit tests to type,
 * click and read back. Its handlers append a short tag per event to `events`, and those that
 * receive a sender also keep it in `lastSender`, so a test can compare the exact sequence a user
 * action raised.
 */
#pragma once
// A window that uses every kind of control, as the program's windows do.

#include "toolkit/window.h"

#include <vector>

class Demo : public fw::Window {
public:
    // Built once, on first call, as a function-local static; every Demo is handed this same
    // object.
    static const fw::Layout& layout() {
        // The two rows named Result form a control set, told apart by their indices 0 and 1;
        // FW_CONTROL_SET below declares it, while each other FW_CONTROL names one row by kind and
        // name, as tests call w.entry().
        static const fw::Layout l{"Demo", "Demo ˚C", 400, 300, {
            // kind and name  left  top wide high  then what differs (a line: x1 y1 x2 y2)
            fw::label("Title",           10,  10, 200,  40).text("first\rsecond").font(fw::arial(16).bold()).multiline().centred(),
            fw::label("Warning",         10,  60, 200,  20).text("Limits:").font(fw::arial(12)).color(0xFF0000),
            fw::textField("entry",       10,  90, 100,  22).text("0").font(fw::arial(12)).on(&Demo::entry_TextChange),
            fw::groupBox("Phase",       200,  10, 180, 100).text("Select Phase").font(fw::arial(14).italic()),
            fw::radioButton("Ice",      210,  40, 120,  20).in("Phase").text(" Ice").font(fw::arial(14)).chosen().on(&Demo::Ice_Action),
            fw::radioButton("Halite",   210,  70, 120,  20).in("Phase").text(" Halite").font(fw::arial(14)).on(&Demo::Halite_Action),
            fw::groupBox("Unit",        200, 120, 180,  80).text("Unit").font(fw::arial(14).italic()),
            fw::radioButton("Celsius",  210, 150, 120,  20).in("Unit").text(" in ˚C").font(fw::arial(14)).chosen(),
            fw::radioButton("Kelvin",   210, 175, 120,  20).in("Unit").text(" in K").font(fw::arial(14)),
            fw::checkBox("Peritectic",   10, 120, 150,  20).text("peritectic").font(fw::arial(12)).on(&Demo::Peritectic_Action),
            fw::line("Line1",             0, 215, 400, 215).thickness(2),
            fw::rectangle("Frame",       10, 220, 180,  70).fill(0xEEEEEE).border(1, 0x808080, 0xFFFFFF),
            fw::label("Result",          20, 230,  80,  20).set(0).in("Frame").text("-"),
            fw::label("Result",         100, 230,  80,  20).set(1).in("Frame").text("-"),
            fw::canvas("Canvas1",       200, 220,  20,  20).backdrop(&Demo::picture),
            fw::pushButton("clear",     240, 260,  60,  25).text("clear").font(fw::arial(12)).defaultButton().on(&Demo::clear_Action),
            fw::pushButton("calculate", 310, 260,  80,  25).text("calculate").font(fw::arial(12)).defaultButton().on(&Demo::calculate_Action),
            fw::pushButton("other",     310, 230,  80,  25).text("other").font(fw::arial(12)).defaultButton(),
        }};
        return l;
    }
    Demo() : fw::Window(layout()) {}

    FW_CONTROL(Label, Title)
    FW_CONTROL(Label, Warning)
    FW_CONTROL(TextField, entry)
    FW_CONTROL(GroupBox, Phase)
    FW_CONTROL(RadioButton, Ice)
    FW_CONTROL(RadioButton, Halite)
    FW_CONTROL(RadioButton, Celsius)
    FW_CONTROL(RadioButton, Kelvin)
    FW_CONTROL(CheckBox, Peritectic)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(Rectangle, Frame)
    FW_CONTROL_SET(Label, Result)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(PushButton, clear)
    FW_CONTROL(PushButton, calculate)

    static QPixmap picture() {
        // The canvas backdrop: a red square of the same 20 by 20 size as Canvas1's row.
        QPixmap p(20, 20);
        p.fill(Qt::red);
        return p;
    }

    // What the handlers saw, in order.
    std::vector<QString> events;
    // Null until a handler that takes a sender has run; clear and calculate take none and leave it
    // as it was.
    QWidget* lastSender = nullptr;

    // Records the field's whole text at each change, so typing "-2" key by key gives "entry:-"
    // then "entry:-2".
    void entry_TextChange(fw::TextField& sender) { record("entry:" + sender.Text(), sender); }
    void Ice_Action(fw::RadioButton& sender) { record("Ice", sender); }
    void Halite_Action(fw::RadioButton& sender) { record("Halite", sender); }
    // Records the state Value() holds when the handler runs.
    void Peritectic_Action(fw::CheckBox& sender) { record(sender.Value() ? "checked" : "unchecked", sender); }
    // Push button handlers get no sender, so they append a tag only.
    void clear_Action() { events.push_back("clear"); }
    void calculate_Action() { events.push_back("calculate"); }

private:
    void record(const QString& what, QWidget& sender) {
        events.push_back(what);
        lastSender = &sender;
    }
};
