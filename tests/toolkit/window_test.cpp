/*
 * Tests a fixed-layout toolkit window by driving it through gtest and QTest, both as a user would
 * (typing, clicking, pressing Return) and from code. Each test gets the shared Demo window from
 * fw::getWindow and checks its geometry, fonts, palettes, focus order and the handler calls
 * recorded in its events list. TearDown closes every window, so each test starts from the layout's
 * initial values. UnitFirst and Results declare their own static layouts: one checks where
 * keyboard focus starts, the other checks that user input empties the labels marked as results.
 */
#include "demo_window.h"
#include "support/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class WindowTest : public ::testing::Test {
protected:
    // Closing every window here makes the next getWindow build a new one, so typed text or a
    // clicked radio button never carries over into the following test.
    void TearDown() override { ui::closeAllWindows(); }
    // getWindow returns the open Demo while there is one; once it is closed, it builds and shows a
    // fresh one (see GetterKeepsOneWindowAndBuildsAFreshOneAfterClose).
    Demo& demo() { return fw::getWindow<Demo>(); }
};

TEST_F(WindowTest, LayoutBecomesWidgetsInWindowCoordinates) {
    Demo& w = demo();
    EXPECT_EQ(w.objectName(), "Demo");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Demo ˚C"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.centralWidget()->size(), QSize(400, 300));

    EXPECT_EQ(w.Title().geometry(), QRect(10, 10, 200, 40));
    EXPECT_EQ(w.Title().objectName(), "Title");
    // Inside a group box the layout still speaks window coordinates.
    EXPECT_EQ(w.Ice().parentWidget(), &w.Phase());
    // Ice sits inside the Phase group box, yet its origin mapped to the central widget is (210,
    // 40), its layout coordinate, not an offset within Phase.
    EXPECT_EQ(w.Ice().mapTo(w.centralWidget(), QPoint(0, 0)), QPoint(210, 40));
    EXPECT_EQ(w.Ice().size(), QSize(120, 20));
    EXPECT_EQ(w.Result(1).parentWidget(), &w.Frame());
    EXPECT_EQ(w.Result(1).mapTo(w.centralWidget(), QPoint(0, 0)), QPoint(100, 230));
    EXPECT_EQ(w.Line1().From(), QPoint(0, 215));
    EXPECT_EQ(w.Line1().To(), QPoint(400, 215));
    EXPECT_EQ(w.Line1().Thickness(), 2);
    EXPECT_EQ(w.Canvas1().Backdrop().size(), QSize(20, 20));
}

TEST_F(WindowTest, AThickLevelLineGrowsBelowItsCoordinate) {
    Demo& w = demo();
    // The whole central widget is grabbed as an image so that single pixels can be checked under
    // Line1, which lies at y = 215 with thickness 2.
    const QImage image = w.centralWidget()->grab().toImage();
    const QColor black(0, 0, 0);
    // Rows 215 and 216 are black and rows 214 and 217 are not, so a 2-pixel line covers its
    // coordinate and the row below it.
    EXPECT_NE(image.pixelColor(300, 214), black);
    EXPECT_EQ(image.pixelColor(300, 215), black);
    EXPECT_EQ(image.pixelColor(300, 216), black);
    EXPECT_NE(image.pixelColor(300, 217), black);
}

TEST_F(WindowTest, TextsFontsAndColours) {
    Demo& w = demo();
    // Text() keeps the carriage return the layout gave, while the Qt label shows it as a newline;
    // the SetText call at the end checks the same round trip with two separators.
    EXPECT_EQ(w.Title().Text(), "first\rsecond");
    EXPECT_EQ(w.Title().text(), "first\nsecond");
    EXPECT_TRUE(w.Title().wordWrap());
    EXPECT_EQ(w.Title().textFormat(), Qt::PlainText);
    EXPECT_TRUE(w.Title().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(w.Title().alignment() & Qt::AlignTop);
    EXPECT_EQ(w.Title().font().pixelSize(), 16);
    EXPECT_TRUE(w.Title().font().bold());
    EXPECT_EQ(w.Warning().TextColor(), 0xFF0000u);
    EXPECT_EQ(w.Warning().palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A palette of its own only where the colour differs from the inherited one.
    EXPECT_TRUE(w.Warning().testAttribute(Qt::WA_SetPalette));
    EXPECT_FALSE(w.Title().testAttribute(Qt::WA_SetPalette));
    EXPECT_FALSE(w.Ice().testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(w.Ice().palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    // Setting the colour back to black from code updates the palette's WindowText at once.
    w.Warning().SetTextColor(0x000000);
    EXPECT_EQ(w.Warning().palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(w.Celsius().Caption(), QString::fromUtf8(" in ˚C"));
    // Index 4 of " in ˚C" must be the single code point 0x02DA, which holds only if the UTF-8 text
    // was decoded correctly.
    EXPECT_EQ(w.Celsius().Caption().at(4).unicode(), 0x02DA);
    // The group box caption is italic; its radio buttons are not.
    EXPECT_TRUE(w.Phase().font().italic());
    EXPECT_FALSE(w.Ice().font().italic());
    EXPECT_EQ(w.Ice().font().pixelSize(), 14);
    EXPECT_TRUE(ui::drawsInArial(w.Ice()));
    EXPECT_TRUE(ui::drawsInArial(w.Title()));

    w.Title().SetText("a\rb\rc");
    EXPECT_EQ(w.Title().Text(), "a\rb\rc");
    EXPECT_EQ(w.Title().text(), "a\nb\nc");
}

TEST_F(WindowTest, RadioButtonsAreExclusivePerParentOnly) {
    Demo& w = demo();
    EXPECT_TRUE(w.Ice().Value());
    EXPECT_TRUE(w.Celsius().Value());
    // Ice and Halite share one parent, while Celsius and Kelvin share another; clicking Halite
    // turns Ice off but leaves Celsius on.
    ui::click(w.Halite());
    EXPECT_TRUE(w.Halite().Value());
    EXPECT_FALSE(w.Ice().Value());
    EXPECT_TRUE(w.Celsius().Value());
    ui::click(w.Kelvin());
    EXPECT_TRUE(w.Halite().Value());
    EXPECT_TRUE(w.Kelvin().Value());
    EXPECT_FALSE(w.Celsius().Value());
}

TEST_F(WindowTest, InitialValuesAndCodeRaiseNoHandler) {
    Demo& w = demo();
    EXPECT_TRUE(w.events.empty());
    // Changes made from code record no event: SetValue(true) on Ice after Halite makes Ice the
    // chosen button, and SetValue(false) later leaves Ice off, all without a handler call.
    w.entry().SetText("12");
    w.Halite().SetValue(true);
    w.Ice().SetValue(true);
    w.Peritectic().SetValue(true);
    EXPECT_TRUE(w.events.empty());
    EXPECT_TRUE(w.Ice().Value());
    EXPECT_FALSE(w.Halite().Value());
    w.Ice().SetValue(false);
    EXPECT_FALSE(w.Ice().Value());
    EXPECT_TRUE(w.events.empty());
}

TEST_F(WindowTest, UserEditsRaiseTextChange) {
    Demo& w = demo();
    ui::type(w.entry(), "-2");
    // Every keystroke raises a TextChange, so typing "-2" records two events, one for each
    // intermediate text.
    EXPECT_EQ(w.events, (std::vector<QString>{"entry:-", "entry:-2"}));
    EXPECT_EQ(w.lastSender, &w.entry());

    w.events.clear();
    QTest::keyClick(&w.entry(), Qt::Key_Z, Qt::ControlModifier);  // undo the typing
    // Undo returns the field to its initial "0" in a single step and raises a single event.
    EXPECT_EQ(w.events, (std::vector<QString>{"entry:0"}));

    w.events.clear();
    QApplication::clipboard()->setText("5,5");
    w.entry().selectAll();
    w.entry().paste();
    EXPECT_EQ(w.events, (std::vector<QString>{"entry:5,5"}));

    w.events.clear();
    w.entry().selectAll();
    w.entry().del();
    EXPECT_EQ(w.events, (std::vector<QString>{"entry:"}));
}

TEST_F(WindowTest, TextFieldsTakeTextsOfAnyLength) {
    Demo& w = demo();
    // A 100,000-character text is pasted and must read back whole, so the field cuts nothing off.
    const QString longText(100'000, QLatin1Char('7'));
    QApplication::clipboard()->setText(longText);
    w.entry().selectAll();
    w.entry().paste();
    EXPECT_EQ(w.entry().Text(), longText);
}

TEST_F(WindowTest, RadioActionOnlyForTheButtonTurnedOn) {
    Demo& w = demo();
    ui::click(w.Ice());  // already chosen: nothing changes
    EXPECT_TRUE(w.events.empty());
    ui::click(w.Halite());
    EXPECT_EQ(w.events, (std::vector<QString>{"Halite"}));
    EXPECT_EQ(w.lastSender, &w.Halite());
    ui::click(w.Halite());
    ui::click(w.Ice());
    EXPECT_EQ(w.events, (std::vector<QString>{"Halite", "Ice"}));
}

TEST_F(WindowTest, CheckBoxActionSeesTheNewValue) {
    Demo& w = demo();
    ui::click(w.Peritectic());
    ui::click(w.Peritectic());
    // The handler records "checked" and then "unchecked", so it reads the value after the click
    // has toggled it.
    EXPECT_EQ(w.events, (std::vector<QString>{"checked", "unchecked"}));
}

TEST_F(WindowTest, ReturnPressesCalculateAmongSeveralDefaults) {
    Demo& w = demo();
    // calculate is the window's default button, so Return in the text field or on the check box
    // runs calculate's action.
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
    ui::pressReturn(w, w.entry());
    EXPECT_EQ(w.events, (std::vector<QString>{"calculate"}));
    w.events.clear();
    ui::pressReturn(w, w.Peritectic());
    EXPECT_EQ(w.events, (std::vector<QString>{"calculate"}));
}

TEST_F(WindowTest, TabFollowsTabIndexWithinEachParent) {
    Demo& w = demo();
    const std::vector<QWidget*> expected = {&w.entry(),      &w.Ice(),   &w.Halite(),    &w.Celsius(),
                                            &w.Kelvin(),     &w.Peritectic(), &w.clear(), &w.calculate()};
    std::vector<QWidget*> chain;
    QWidget* widget = &w.entry();
    // The focus chain is followed at most 100 steps, keeping only the expected widgets and
    // stopping once as many have been found as expected; the step limit ends the loop if some
    // expected widget never appears.
    for (int i = 0; i < 100 && chain.size() < expected.size(); ++i, widget = widget->nextInFocusChain()) {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end()) chain.push_back(widget);
    }
    EXPECT_EQ(chain, expected);
}

// Radio buttons before the fields, as in the salinity windows: a blank typed
// at once must not switch the unit.
class UnitFirst : public fw::Window {
public:
    static const fw::Layout& layout() {
        // The layout is a function-local static, so it is built once and shared by every
        // UnitFirst.
        static const fw::Layout l{"UnitFirst", "U", 200, 100, {
            fw::groupBox("Unit",      10, 10, 80, 60),
            fw::radioButton("Kelvin", 15, 20, 60, 20).in("Unit").text(" in K"),
            fw::radioButton("Celsius",15, 40, 60, 20).in("Unit").text(" in ˚C").chosen(),
            fw::textField("first",   100, 10, 80, 22),
            fw::textField("second",  100, 40, 80, 22),
        }};
        return l;
    }
    UnitFirst() : fw::Window(layout()) {}
    FW_CONTROL(TextField, first)
};

TEST_F(WindowTest, OpensWithTheKeyboardInItsFirstTextField) {
    UnitFirst& w = fw::getWindow<UnitFirst>();
    w.Show();
    // Focus is checked only after the window is active, because before that
    // QApplication::focusWidget() does not yet report it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), &w.first());
}

TEST_F(WindowTest, GetterKeepsOneWindowAndBuildsAFreshOneAfterClose) {
    Demo& first = demo();
    ui::type(first.entry(), "7");
    ui::click(first.Halite());
    // A second call while the window is open returns the same object, with the "7" typed into it
    // still there.
    EXPECT_EQ(&demo(), &first);
    EXPECT_EQ(demo().entry().Text(), "7");

    first.close();
    Demo& second = demo();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.entry().Text(), "0");
    EXPECT_TRUE(second.Ice().Value());
    EXPECT_FALSE(second.Halite().Value());
    EXPECT_TRUE(second.isVisible());
}

TEST_F(WindowTest, AWindowBuiltBesideTheOpenOneLeavesThatOneTheOpenWindow) {
    Demo& open = demo();
    ui::type(open.entry(), "7");
    {
        // A Demo built directly does not replace the open window: Window::Open("Demo") still
        // returns the getter's window, and destroying `beside` at the end of the block leaves that
        // window untouched.
        Demo beside;
        EXPECT_EQ(fw::Window::Open("Demo"), &open);
        EXPECT_EQ(beside.entry().Text(), "0");
    }
    EXPECT_EQ(&demo(), &open);
    EXPECT_EQ(open.entry().Text(), "7");
}

TEST_F(WindowTest, ShowBringsAnOpenWindowForwardUnchanged) {
    Demo& w = demo();
    ui::type(w.entry(), "3");
    w.hide();
    w.Show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.entry().Text(), "3");
}

TEST_F(WindowTest, EventsImplementedAreTheBoundControlEvents) {
    Demo& w = demo();
    // Only names of the form control_Event whose handler is bound in the layout count; a control
    // without a handler, or an event the control has no handler for, gives false, as do window
    // events and the empty string.
    for (const char* bound : {"entry_TextChange", "Ice_Action", "Peritectic_Action", "calculate_Action"}) {
        EXPECT_TRUE(w.IsEventImplemented(QString::fromLatin1(bound))) << bound;
    }
    for (const char* other : {"other_Action", "Title_Action", "entry_Action", "Open", "Close", ""}) {
        EXPECT_FALSE(w.IsEventImplemented(QString::fromLatin1(other))) << other;
    }
}

TEST_F(WindowTest, WindowHasFixedSizeAndCloseBoxOnly) {
    Demo& w = demo();
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Pending events are processed first so that the fixed size has been applied before minimum
    // and maximum are compared.
    QApplication::processEvents();
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

}  // namespace

// A calculator in miniature: its result labels are marked, its message
// label is written by the entry's own handler.
class Results : public fw::Window {
public:
    static const fw::Layout& layout() {
        // The two labels named "Result" with set(0) and set(1) form one indexed set, reached as
        // Result(0) and Result(1) through FW_CONTROL_SET; result() marks the labels that user
        // input must empty.
        static const fw::Layout l{"Results", "Results", 300, 200, {
            fw::textField("entry",      10,  10, 100, 22).on(&Results::entry_TextChange),
            fw::textField("unhandled",  10,  40, 100, 22),
            fw::radioButton("Ice",     150,  10, 100, 20).chosen(),
            fw::radioButton("Halite",  150,  35, 100, 20),
            fw::checkBox("Change",     150,  60, 100, 20),
            fw::label("Mass",           10,  90, 100, 20).result(),
            fw::label("Result",         10, 120, 100, 20).set(0).result(),
            fw::label("Result",        120, 120, 100, 20).set(1).result(),
            fw::label("Message",        10, 150, 200, 20).result(),
            fw::label("Caption",        10, 175, 200, 20).text("mass %"),
            fw::pushButton("calculate", 200, 170, 80, 25).defaultButton().on(&Results::calculate_Action),
        }};
        return l;
    }
    Results() : fw::Window(layout()) {}
    FW_CONTROL(TextField, entry)
    FW_CONTROL(TextField, unhandled)
    FW_CONTROL(RadioButton, Ice)
    FW_CONTROL(RadioButton, Halite)
    FW_CONTROL(CheckBox, Change)
    FW_CONTROL(Label, Mass)
    FW_CONTROL_SET(Label, Result)
    FW_CONTROL(Label, Message)
    FW_CONTROL(Label, Caption)
    FW_CONTROL(PushButton, calculate)

    void calculate_Action() {
        // Fills every result label and Message with the same text, so a test can tell whether each
        // one was later emptied.
        for (fw::Label* label : {&Mass(), &Result(0), &Result(1), &Message()}) label->SetText("12.5");
    }
    // A handler that writes a result runs after the results are emptied.
    void entry_TextChange() { Message().SetText("typed"); }

    // Message is left out on purpose: the entry's handler refills it after the results are
    // emptied.
    bool resultsEmpty() {
        return Mass().Text().isEmpty() && Result(0).Text().isEmpty() && Result(1).Text().isEmpty();
    }
};

TEST_F(WindowTest, AnyUserInputEmptiesTheResultsAndNothingElse) {
    Results& w = fw::getWindow<Results>();
    const std::vector<std::pair<const char*, std::function<void()>>> inputs{
        {"typed into a handled entry", [&] { ui::type(w.entry(), "5"); }},
        {"typed into an entry without handler", [&] { ui::type(w.unhandled(), "5"); }},
        {"another radio button", [&] { ui::click(w.Halite()); }},
        {"the check box", [&] { ui::click(w.Change()); }},
    };
    // Each input is checked after a fresh calculate; ASSERT stops the loop if calculate did not
    // fill the labels, which would make the emptiness check meaningless.
    for (const auto& [what, input] : inputs) {
        SCOPED_TRACE(what);
        ui::click(w.calculate());
        ASSERT_EQ(w.Mass().Text(), "12.5");
        input();
        EXPECT_TRUE(w.resultsEmpty());
        // Caption has no result() mark, so its layout text "mass %" must survive every input.
        EXPECT_EQ(w.Caption().Text(), "mass %");
    }
    ui::click(w.calculate());
    ui::type(w.entry(), "1");
    // Message is emptied by the typing and then refilled by entry_TextChange, which shows that the
    // handler runs after the clearing.
    EXPECT_EQ(w.Message().Text(), "typed");
}

TEST_F(WindowTest, ValuesSetFromCodeAndTheChosenRadioKeepTheResults) {
    Results& w = fw::getWindow<Results>();
    ui::click(w.calculate());
    // Values set from code, including choosing Halite, leave the results filled; the later click
    // on the already chosen Halite changes nothing either.
    w.entry().SetText("3");
    w.Halite().SetValue(true);
    w.Change().SetValue(true);
    EXPECT_EQ(w.Result(1).Text(), "12.5");
    ui::click(w.Halite());  // already chosen: nothing changes
    EXPECT_EQ(w.Result(1).Text(), "12.5");
}
