// A layout that contradicts itself is refused when its window is built, with
// the window's and the control's name, not at some later click.

#include "demo_window.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lends member functions of three shapes to the handler rows; check passes the rows straight to
// CheckLayout, so no Faulty window is built.
class Faulty : public fw::Window {
public:
    // Shaped as a push button's, a text field's and a radio button's handlers, which the cases
    // below match against the kind of each control.
    void click() {}
    void edit(fw::TextField&) {}
    void choose(fw::RadioButton&) {}
};

struct Case {
    const char* what;
    std::vector<fw::Control> rows;
    const char* fault;  // the message, or "" for a sound layout
};

// Wraps the rows in a 200 by 200 layout named Faulty, so each message begins "window Faulty"; an
// empty text means the layout is sound.
QString check(const std::vector<fw::Control>& rows) { return fw::CheckLayout(fw::Layout("Faulty", "F", 200, 200, rows)); }

// Each case holds one fault or none, and the message names the first row at fault, with a set
// member written as its name, '#' and its index, as R#0.
TEST(LayoutCheck, NamesTheWindowAndTheFirstFaultyControl) {
    // Tab places count from 0 among one parent's controls: with two top-level labels the places
    // are 0 and 1, so B.tab(1) only repeats where B already stands and tab(2) lies outside. In the
    // last case X and Y are the box's places 0 and 1, apart from A and Box above them, and
    // Y.tab(0) moves Y ahead of X.
    const std::vector<Case> cases = {
        {"sound",
         {fw::groupBox("Box", 0, 0, 100, 100), fw::radioButton("A", 5, 5, 50, 20).in("Box").on(&Faulty::choose),
          fw::label("R", 0, 0, 9, 9).set(0), fw::label("R", 0, 0, 9, 9).set(1),
          fw::pushButton("go", 0, 0, 9, 9).defaultButton().on(&Faulty::click), fw::canvas("C", 0, 0, 9, 9)},
         ""},
        {"same name twice",
         {fw::label("A", 0, 0, 9, 9), fw::textField("A", 0, 0, 9, 9)},
         "window Faulty, control A: the name is taken by an earlier control"},
        {"same member twice",
         {fw::label("R", 0, 0, 9, 9).set(0), fw::label("R", 0, 0, 9, 9).set(0)},
         "window Faulty, control R#0: the name is taken by an earlier control"},
        {"a set's name for a single control",
         {fw::label("R", 0, 0, 9, 9).set(0), fw::label("R", 0, 0, 9, 9)},
         "window Faulty, control R: a name is either a control set's (with an index) or one control's"},
        {"no name", {fw::label("", 0, 0, 9, 9)}, "window Faulty, control : a control needs a name"},
        {"parent after its child",
         {fw::radioButton("A", 5, 5, 50, 20).in("Box"), fw::groupBox("Box", 0, 0, 100, 100)},
         "window Faulty, control A: its parent is not defined before it"},
        {"parent that holds nothing",
         {fw::label("Box", 0, 0, 100, 100), fw::radioButton("A", 5, 5, 50, 20).in("Box")},
         "window Faulty, control A: its parent is neither a group box nor a rectangle"},
        {"handler on a label",
         {fw::label("L", 0, 0, 9, 9).on(&Faulty::click)},
         "window Faulty, control L: this kind of control raises no event for a handler"},
        {"handler for another kind",
         {fw::pushButton("B", 0, 0, 9, 9).on(&Faulty::edit)},
         "window Faulty, control B: its handler takes a TextField, not a PushButton"},
        {"default flag on a label",
         {fw::label("L", 0, 0, 9, 9).defaultButton()},
         "window Faulty, control L: only a push button can be a default button"},
        {"a chosen label",
         {fw::label("L", 0, 0, 9, 9).chosen()},
         "window Faulty, control L: only a radio button is chosen, only a check box checked"},
        {"backdrop on a label",
         {fw::label("L", 0, 0, 9, 9).backdrop(&Demo::picture)},
         "window Faulty, control L: only a canvas has a backdrop"},
        {"a multi-line button",
         {fw::pushButton("B", 0, 0, 9, 9).multiline()},
         "window Faulty, control B: only a label has several lines"},
        {"a button marked as a result",
         {fw::pushButton("B", 0, 0, 9, 9).result()},
         "window Faulty, control B: only a label shows a result"},
        {"a second spelling of the default font",
         {fw::label("L", 0, 0, 9, 9).font(fw::arial(0))},
         "window Faulty, control L: size 0 is the platform's default font: the row says no font"},
        {"a third spelling of the default font",
         {fw::groupBox("G", 0, 0, 9, 9).font(fw::font("System", 0))},
         "window Faulty, control G: size 0 is the platform's default font: the row says no font"},
        {"tab that repeats creation order",
         {fw::label("A", 0, 0, 9, 9), fw::label("B", 0, 0, 9, 9).tab(1)},
         "window Faulty, control B: its tab place repeats creation order: the row says no tab"},
        {"tab beyond the parent's controls",
         {fw::label("A", 0, 0, 9, 9), fw::label("B", 0, 0, 9, 9).tab(2)},
         "window Faulty, control B: its tab place lies outside its parent's controls"},
        {"tab place taken twice",
         {fw::label("A", 0, 0, 9, 9).tab(1), fw::label("B", 0, 0, 9, 9).tab(1), fw::label("C", 0, 0, 9, 9)},
         "window Faulty, control B: its tab place is taken by an earlier control"},
        // Tab places count within the parent: the group's own controls from 0.
        {"tab within a group",
         {fw::label("A", 0, 0, 9, 9), fw::groupBox("Box", 0, 0, 100, 100), fw::radioButton("X", 0, 0, 9, 9).in("Box"),
          fw::radioButton("Y", 0, 0, 9, 9).in("Box").tab(0)},
         ""},
    };
    // The whole message is compared, so a change in any wording fails its case by its description.
    for (const Case& c : cases) {
        EXPECT_EQ(check(c.rows), QString::fromUtf8(c.fault)) << c.what;
    }
}

TEST(LayoutCheck, ARowNamesOnlyThePlaceThatDepartsFromCreationOrder) {
    // Created A B C D, tabbed A D B C: only D says where it goes.
    const fw::Layout layout("Order", "O", 100, 100,
                            {fw::label("A", 0, 0, 9, 9), fw::label("B", 0, 0, 9, 9), fw::label("C", 0, 0, 9, 9),
                             fw::label("D", 0, 0, 9, 9).tab(1)});
    // D's place 1 differs from its creation place 3, so naming it is not a repetition.
    EXPECT_EQ(fw::CheckLayout(layout), QString());
    std::vector<QString> names;
    // With an empty parent name the top-level rows come back in tab order: D takes place 1, A
    // keeps 0, and B and C follow in creation order at 2 and 3.
    for (const fw::Control* row : fw::TabOrder(layout, "")) names.push_back(QString::fromLatin1(row->name));
    EXPECT_EQ(names, (std::vector<QString>{"A", "D", "B", "C"}));
}

// The windows of the program pass the check when they are built; a faulty
// one stops the program with the message.
class LabelWithDefaultFlag : public fw::Window {
public:
    // One row that pairs a label with the default-button flag, which CheckLayout refuses.
    static const fw::Layout& layout() {
        static const fw::Layout l{"LabelWithDefaultFlag", "L", 100, 100, {
            fw::label("Caption", 0, 0, 50, 20).text("x").defaultButton(),
        }};
        return l;
    }
    LabelWithDefaultFlag() : fw::Window(layout()) {}
};

TEST(LayoutCheckDeathTest, AFaultyWindowStopsWhenItIsBuilt) {
    // The threadsafe style runs the death test in a freshly started copy of the test binary rather
    // than a fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_DEATH matches this text as a regular expression against what the child writes to
    // stderr before it dies.
    EXPECT_DEATH(fw::getWindow<LabelWithDefaultFlag>(),
                 "window LabelWithDefaultFlag, control Caption: only a push button can be a default button");
}

}  // namespace
