/*
 * Tests the H2O - NaCl - KCl salinity window on the shared SalWindowTest fixture. It checks the
 * window's opening state and fixed texts, where the layout places its controls and how focus runs,
 * and the captions and entries each pair of radio choices writes. It also checks that every choice
 * or edit empties the eleven outputs, that each figure button opens a single window, that texts
 * fit, and that a reopened window starts afresh. Every test drives the window through ui::click,
 * ui::type or key presses and then reads texts back. The kCaptions table serves two tests: one
 * tries each row on a fresh window in both click orders, the other walks between the complete
 * pairs on one window.
 */
#include "sal_test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace nacl_kcl_test;

// A fresh window has no radio button chosen, empty entries, captions and outputs, and only the
// texts, colours and default button it was built with.
TEST_F(SalWindowTest, OpensWithNoChoiceEmptyRowsAndItsFixedTexts) {
    SalH2ONaClKCl& w = window();
    EXPECT_EQ(w.objectName(), "SalH2ONaClKCl");
    EXPECT_EQ(w.windowTitle(), "Salinity: H2O - NaCl - kCl");
    EXPECT_EQ(w.centralWidget()->size(), QSize(470, 710));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // Button is a pointer to a const member returning a radio button, so (w.*b)() fetches that
    // button from w.
    for (Button b : {&SalH2ONaClKCl::IHH, &SalH2ONaClKCl::SI, &SalH2ONaClKCl::HHS, &SalH2ONaClKCl::HHH,
                     &SalH2ONaClKCl::none}) {
        // The streamed object name tells which button failed.
        EXPECT_FALSE((w.*b)().Value()) << (w.*b)().objectName().toStdString();
    }
    for (fw::TextField* field : {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()}) EXPECT_TRUE(field->Text().isEmpty());
    for (fw::Label* label : {&w.phase0(), &w.phase1(), &w.phase2(), &w.phase3(), &w.StaticText4()}) {
        EXPECT_TRUE(label->Text().isEmpty());
    }
    for (fw::Label* label : outputs(w)) EXPECT_TRUE(label->Text().isEmpty());

    EXPECT_EQ(w.FluidSystem().Caption(), "Remaining Solids at T(eutectic)");
    EXPECT_EQ(w.IHH().Caption(), " Ice + Hydrohalite");
    EXPECT_EQ(w.SI().Caption(), " Ice + Sylvite");
    EXPECT_EQ(w.HHS().Caption(), " Hydrohalite + Sylvite");
    EXPECT_EQ(w.FluidSystem1().Caption(), "Peritectic Phase changes");
    EXPECT_EQ(w.HHH().Caption(), " Hydrohalite to Halite");
    EXPECT_EQ(w.none().Caption(), " none");
    EXPECT_EQ(w.Tm().Text(), "Dissolution Temperatures");
    for (fw::Label* unit : {&w.StaticText1(), &w.StaticText2(), &w.StaticText3()}) {
        // The unit is the modifier letter ring above, U+02DA, followed by C, rather than a degree
        // sign.
        EXPECT_EQ(unit->Text(), QString(QChar(0x02DA)) + "C");
    }
    EXPECT_EQ(w.mass1().Text(), "cotectic\rmass%");
    EXPECT_EQ(w.mass2().Text(), "final\rmass%");
    EXPECT_EQ(w.molality().Text(), "as %");
    EXPECT_EQ(w.molality1().Text(), "molality\r(mole/kg)");
    EXPECT_EQ(w.NaCl().Text(), "NaCl");
    EXPECT_EQ(w.KCl().Text(), "KCl");
    EXPECT_EQ(w.Solvus().Text(), "Composition remaining solid at cotectic temperature:");
    EXPECT_EQ(w.GroupBox1().Caption(), "Corrections");
    // Only the start of this caption and its single line break are checked, so it must stay two
    // lines.
    EXPECT_EQ(w.mass3().Text().count(QLatin1Char('\r')), 1);
    EXPECT_TRUE(w.mass3().Text().startsWith("Varnow TE (2012)"));
    EXPECT_EQ(w.calculate().Caption(), "calculate");
    EXPECT_EQ(w.clarification1().Caption(), "phase diagram");
    EXPECT_EQ(w.correction1().Caption(), "isotherm");
    EXPECT_EQ(w.correction2().Caption(), "cotectic");
    EXPECT_EQ(w.correction3().Caption(), "solvus");
    EXPECT_EQ(w.correction4().Caption(), "tieline");
    EXPECT_EQ(w.phase0().TextColor(), 0xFF2600u);
    EXPECT_EQ(w.Maximum().TextColor(), 0xFF0000u);
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
}

// Each control is checked for its parent and its rectangle in the central widget's coordinates.
TEST_F(SalWindowTest, ControlsStandWhereTheLayoutPutsThem) {
    SalH2ONaClKCl& w = window();
    struct Place {
        QWidget* control;
        QWidget* parent;
        QRect at;  // in the window's coordinates
    };
    QWidget* content = w.centralWidget();
    for (const Place& p : {Place{&w.IHH(), &w.FluidSystem(), {40, 50, 187, 20}},
                           Place{&w.HHS(), &w.FluidSystem(), {40, 110, 200, 20}},
                           // " none" stands above " Hydrohalite to Halite", which is created first.
                           Place{&w.none(), &w.FluidSystem1(), {40, 190, 180, 20}},
                           Place{&w.HHH(), &w.FluidSystem1(), {40, 220, 180, 20}},
                           Place{&w.correction4(), &w.GroupBox1(), {330, 225, 80, 20}},
                           Place{&w.mass3(), &w.GroupBox1(), {315, 90, 120, 35}},
                           Place{&w.dataEntry3(), content, {270, 404, 100, 25}},
                           Place{&w.Result1a(), content, {272, 590, 91, 20}},
                           Place{&w.Result2a(), content, {272, 620, 91, 20}},
                           Place{&w.Maximum(), content, {20, 460, 400, 20}},
                           Place{&w.calculate(), content, {175, 485, 100, 30}}}) {
        const std::string name = p.control->objectName().toStdString();
        EXPECT_EQ(p.control->parentWidget(), p.parent) << name;
        // mapTo(content, QPoint()) turns the control's top-left into central-widget coordinates,
        // so IHH inside FluidSystem must land at (40, 50) whatever offset the group box has.
        EXPECT_EQ(QRect(p.control->mapTo(content, QPoint()), p.control->size()), p.at) << name;
    }
    EXPECT_EQ(w.Line1().From(), QPoint(174, 535));
    EXPECT_EQ(w.Line4().To(), QPoint(460, 613));
    // GroupBox1 fills its own background; FluidSystem does not.
    EXPECT_TRUE(w.GroupBox1().autoFillBackground());
    EXPECT_FALSE(w.FluidSystem().autoFillBackground());
    // The keyboard goes through a group's buttons in their creation order.
    EXPECT_EQ(w.IHH().nextInFocusChain(), &w.SI());
    // HHH comes before none in focus even though none stands above it on screen.
    EXPECT_EQ(w.HHH().nextInFocusChain(), &w.none());
    EXPECT_EQ(w.correction1().nextInFocusChain(), &w.correction2());
}

// The rows' texts for each pair of choices. "~" stands for what the field
// held before: the choices leave it alone.
struct Captions {
    Button solids;      // nullptr: none chosen yet
    Button peritectic;  // nullptr: none chosen yet
    // Expected texts of the four phase labels; an empty string means the label is blank.
    const char* phase0;
    const char* phase1;
    const char* phase2;
    const char* phase3;
    // The three entries after the choices: "~" keeps what was typed, anything else replaces it.
    const char* entry[3];
};

const char* const kIce = "Ice (-22.9 to 0 ˚C)*";
const char* const kHydrohalite = "Hydrohalite (-22.9 to +0.1 ˚C)*";
const char* const kSylvite = "Sylvite (-22.9 to 770 ˚C)*";
const char* const kHalite = "Halite (-22.4 to 800 ˚C)*";
const char* const kIHHLimits = "Limits cotectic line: from -22.9 to -21.2 ˚C";
const char* const kSILimits = "Limits cotectic line: from -22.9 to -10.7 ˚C";
const char* const kHHSLimits = "Limits cotectic line: from -22.9 to -2.3 ˚C";
// Used only when HHS is paired with HHH, in place of kHHSLimits.
const char* const kHHSPeritecticLimits = "Limits cotectic line: from -22.9 to max. 490 ˚C";

// Twelve rows, one for each pairing of the solids (unchosen, IHH, SI, HHS) with the peritectic
// (unchosen, none, HHH). Choosing none clears entries 1 and 2 and writes "-" into entry 3, and SI
// with HHH writes " error" into all three.
const std::vector<Captions> kCaptions{
    {nullptr, nullptr, "", "", "", "", {"~", "~", "~"}},
    {nullptr, &SalH2ONaClKCl::none, "", "", "", "-", {"", "", "-"}},
    {nullptr, &SalH2ONaClKCl::HHH, "", "", "", kHalite, {"~", "~", ""}},
    {&SalH2ONaClKCl::IHH, nullptr, kIHHLimits, kIce, kHydrohalite, "-", {"", "", "-"}},
    {&SalH2ONaClKCl::IHH, &SalH2ONaClKCl::none, kIHHLimits, kIce, kHydrohalite, "-", {"", "", "-"}},
    {&SalH2ONaClKCl::IHH, &SalH2ONaClKCl::HHH, kIHHLimits, kIce, kHydrohalite, kHalite, {"", " trajectory", ""}},
    {&SalH2ONaClKCl::SI, nullptr, kSILimits, kIce, kSylvite, "-", {"", "", "-"}},
    {&SalH2ONaClKCl::SI, &SalH2ONaClKCl::none, kSILimits, kIce, kSylvite, "-", {"", "", "-"}},
    {&SalH2ONaClKCl::SI, &SalH2ONaClKCl::HHH, kSILimits, kIce, kSylvite, kHalite, {" error", " error", " error"}},
    {&SalH2ONaClKCl::HHS, nullptr, kHHSLimits, kHydrohalite, kSylvite, "-", {"", "", "-"}},
    {&SalH2ONaClKCl::HHS, &SalH2ONaClKCl::none, kHHSLimits, kHydrohalite, kSylvite, "-", {"", "", "-"}},
    {&SalH2ONaClKCl::HHS, &SalH2ONaClKCl::HHH, kHHSPeritecticLimits, kHydrohalite, kSylvite, kHalite, {"trajectory", "", ""}},
};

// Compares the four phase labels, the footnote and the entries with one row, then checks that
// every label and field still fits its box.
void expectCaptions(const SalH2ONaClKCl& w, const Captions& c, const QStringList& typed) {
    EXPECT_EQ(w.phase0().Text(), u8(c.phase0));
    EXPECT_EQ(w.phase1().Text(), u8(c.phase1));
    EXPECT_EQ(w.phase2().Text(), u8(c.phase2));
    EXPECT_EQ(w.phase3().Text(), u8(c.phase3));
    // The footnote appears as soon as any solids button is chosen, whatever the peritectic choice
    // is.
    EXPECT_EQ(w.StaticText4().Text(), c.solids ? "(* maximum variation)" : "");
    const fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
    for (int i = 0; i < 3; ++i) {
        // With typed {"-22", "-5", "300"} and the row {"~", "~", ""}, the fields must read "-22",
        // "-5" and "".
        const QString expected = qstrcmp(c.entry[i], "~") == 0 ? typed[i] : u8(c.entry[i]);
        EXPECT_EQ(fields[i]->Text(), expected) << "dataEntry" << i + 1;
    }
    for (const fw::Label* label : {&w.phase0(), &w.phase1(), &w.phase2(), &w.phase3(), &w.StaticText4()}) {
        expectFits(*label);
    }
    for (const fw::TextField* field : fields) expectFits(*field);
}

// Builds a trace such as "solids first: IHH none", with "-" for a choice the row leaves unmade.
std::string describe(const SalH2ONaClKCl& w, const Captions& c, const char* order) {
    std::string text = order;
    for (Button b : {c.solids, c.peritectic}) text.append(" ").append(b ? (w.*b)().objectName().toStdString() : "-");
    return text;
}

// Each of the twelve rows is tried twice, solids first and then peritectic first, so 24 windows
// are checked against the same expected texts.
TEST_F(SalWindowTest, EachPairOfChoicesCaptionsTheRowsWhicheverCameFirst) {
    const QStringList typed{"-22", "-5", "300"};
    for (const Captions& c : kCaptions) {
        for (bool solidsFirst : {true, false}) {
            SalH2ONaClKCl& w = window();
            SCOPED_TRACE(describe(w, c, solidsFirst ? "solids first:" : "peritectic first:"));
            ui::type(w.dataEntry1(), typed[0]);
            ui::type(w.dataEntry2(), typed[1]);
            ui::type(w.dataEntry3(), typed[2]);
            // A null member in the row is skipped, so rows with one choice click a single button.
            Button order[] = {solidsFirst ? c.solids : c.peritectic, solidsFirst ? c.peritectic : c.solids};
            for (Button b : order) {
                if (b) ui::click((w.*b)());
            }
            expectCaptions(w, c, typed);
            // Every window is closed after each pass; the next pass fetches its window again
            // through window().
            ui::closeAllWindows();
        }
    }
}

// Only the six rows with both choices set take part, giving 30 ordered moves between different
// pairs on one window.
TEST_F(SalWindowTest, GoingFromChoiceToChoiceLeavesNothingOfTheLastBehind) {
    // Every pair after every other, on one window, with temperatures typed
    // into every row in between.
    SalH2ONaClKCl& w = window();
    const QStringList typed{"1", "2", "3"};
    std::vector<const Captions*> chosen;
    for (const Captions& c : kCaptions) {
        if (c.solids && c.peritectic) chosen.push_back(&c);
    }
    for (const Captions* from : chosen) {
        for (const Captions* to : chosen) {
            // Re-clicking the pair already chosen would not be a move, so it is skipped.
            if (from == to) continue;
            // The from-pair is clicked before typing, so every row holds "1", "2" and "3" when the
            // move starts. A "~" in the to-row therefore expects that typed text.
            ui::click((w.*from->solids)());
            ui::click((w.*from->peritectic)());
            ui::type(w.dataEntry1(), typed[0]);
            ui::type(w.dataEntry2(), typed[1]);
            ui::type(w.dataEntry3(), typed[2]);
            SCOPED_TRACE(describe(w, *from, "from") + describe(w, *to, " to"));
            // The solids first or the peritectic first: the end is the same.
            for (Button b : {to->solids, to->peritectic}) ui::click((w.*b)());
            expectCaptions(w, *to, typed);
        }
    }
}

// Each step calculates under the current choices until all eleven outputs hold text, then changes
// one choice and expects every output empty.
TEST_F(SalWindowTest, EveryChoiceAndEveryEditEmptiesAllElevenResults) {
    SalH2ONaClKCl& w = window();
    // True only when none of the eleven outputs is empty.
    auto filled = [&w] {
        for (fw::Label* label : outputs(w)) {
            if (label->Text().isEmpty()) return false;
        }
        return true;
    };
    auto empty = [&w] {
        for (fw::Label* label : outputs(w)) {
            if (!label->Text().isEmpty()) return false;
        }
        return true;
    };
    // Each step: the texts that fill every output under the choices then
    // on (results with a warning, or an error with the cotectic values),
    // then the choice that empties them.
    struct Step {
        const char* entry[3];  // nullptr: left as it is
        Button choose;
    };
    // IHH with none gives the first step a complete pair to calculate under.
    ui::click(w.IHH());
    ui::click(w.none());
    // Starting from IHH + none, the choices run IHH+HHH, IHH+none, SI+none, HHS+none, HHS+HHH,
    // IHH+HHH and finally IHH+none again. Each step changes only one of the two groups.
    const std::vector<Step> steps{
        {{"0.05", "0.05", nullptr}, &SalH2ONaClKCl::HHH},
        {{"-25", nullptr, "300"}, &SalH2ONaClKCl::none},
        {{"0.05", "0.05", nullptr}, &SalH2ONaClKCl::SI},
        {{"-25", "-11", nullptr}, &SalH2ONaClKCl::HHS},
        {{"-1", "50", nullptr}, &SalH2ONaClKCl::HHH},
        {{nullptr, "300", "800"}, &SalH2ONaClKCl::IHH},
        {{"-21.5", nullptr, "700"}, &SalH2ONaClKCl::none},
    };
    for (const Step& s : steps) {
        fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
        for (int i = 0; i < 3; ++i) {
            // A null entry keeps whatever the last choice or step left in that row.
            if (s.entry[i]) ui::type(*fields[i], QString::fromLatin1(s.entry[i]));
        }
        ui::click(w.calculate());
        // ASSERT stops the test here, because a step whose outputs never filled proves nothing
        // about emptying; the message lists the outputs in table order.
        ASSERT_TRUE(filled()) << shown(w).join(" | ").toStdString();
        ui::click((w.*s.choose)());
        EXPECT_TRUE(empty()) << "after " << (w.*s.choose)().objectName().toStdString();
    }

    // An edit of any row: the other rows and the captions stay.
    for (fw::TextField* edited : {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()}) {
        // All three rows are retyped on every pass, because the last pass's Backspace shortened
        // one of them.
        ui::type(w.dataEntry1(), "0.05");
        ui::type(w.dataEntry2(), "0.05");
        ui::type(w.dataEntry3(), "7");
        ui::click(w.calculate());
        ASSERT_TRUE(filled());
        const QStringList captions{w.phase0().Text(), w.phase1().Text(), w.phase2().Text(), w.phase3().Text(),
                                   w.StaticText4().Text()};
        // A single Backspace is one edit to one row; it must empty the outputs without touching
        // the captions or the other rows.
        QTest::keyClick(edited, Qt::Key_Backspace);
        EXPECT_TRUE(empty()) << edited->objectName().toStdString();
        EXPECT_EQ(QStringList({w.phase0().Text(), w.phase1().Text(), w.phase2().Text(), w.phase3().Text(),
                               w.StaticText4().Text()}),
                  captions);
        for (fw::TextField* other : {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()}) {
            if (other != edited) {
                EXPECT_FALSE(other->Text().isEmpty());
            }
        }
    }
}

// Each figure button must open a window of its own class and title, and a second click must bring
// back that same window rather than a new one.
TEST_F(SalWindowTest, EachFigureButtonShowsOneWindowOfItsOwn) {
    struct Case {
        // The button is reached through a function, since each lookup needs the window passed in.
        QAbstractButton& (*button)(SalH2ONaClKCl&);
        const char* className;
        const char* title;
    };
    const std::vector<Case> cases{
        {[](SalH2ONaClKCl& w) -> QAbstractButton& { return w.clarification1(); }, "Details1", "Phase Diagram"},
        {[](SalH2ONaClKCl& w) -> QAbstractButton& { return w.correction1(); }, "Cor1", "Isotherm Corrections"},
        {[](SalH2ONaClKCl& w) -> QAbstractButton& { return w.correction2(); }, "Cor2", "Cotectic Lines Corrections"},
        {[](SalH2ONaClKCl& w) -> QAbstractButton& { return w.correction3(); }, "Cor3", "NaCl - KCl Solvus Corrections"},
        {[](SalH2ONaClKCl& w) -> QAbstractButton& { return w.correction4(); }, "Cor4", "Tieline Corrections"},
    };
    // A finished calculation is recorded in before, so opening figures can be shown to leave the
    // results and the typed -5 alone.
    SalH2ONaClKCl& w = window();
    ui::click(w.HHS());
    ui::click(w.none());
    ui::type(w.dataEntry1(), "-5");
    ui::type(w.dataEntry2(), "-10");
    ui::click(w.calculate());
    const QStringList before = shown(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        ui::click(c.button(w));
        // Looks up the open window by class name; null fails this case.
        fw::Window* opened = fw::Window::Open(c.className);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), c.title);
        ui::click(c.button(w));
        EXPECT_EQ(fw::Window::Open(c.className), opened);
        int windows = 0;
        // Counts the visible top-level widgets named after the class; a second window would make
        // this 2.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == c.className && top->isVisible()) ++windows;
        }
        EXPECT_EQ(windows, 1);
    }
    EXPECT_EQ(shown(w), before);
    EXPECT_EQ(w.dataEntry1().Text(), "-5");
}

// Each label and button must fit its text and draw in Arial, except the SolvusRatio labels. Each
// group box caption plus 10 pixels must fit its width.
TEST_F(SalWindowTest, FixedTextsFitTheirBoxes) {
    SalH2ONaClKCl& w = window();
    // measured counts every control checked, so the total can be compared with the layout's count
    // of measurable controls.
    std::size_t measured = 0;
    for (fw::Label* label : w.centralWidget()->findChildren<fw::Label*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        expectFits(*label);
        EXPECT_TRUE(label->objectName().startsWith("SolvusRatio") || ui::drawsInArial(*label));
        ++measured;
    }
    for (QAbstractButton* button : w.centralWidget()->findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(ui::drawsInArial(*button));
        // The size the style asks for the caption, indicator and margins included.
        EXPECT_LE(button->sizeHint().width(), button->width());
        ++measured;
    }
    for (fw::GroupBox* group : w.centralWidget()->findChildren<fw::GroupBox*>()) {
        EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(group->Caption()) + 10, group->width());
        ++measured;
    }
    // Every label, button and group box of the layout.
    EXPECT_EQ(measured, support::MeasurableControls(w.WindowLayout().controls));
}

// A window that was used, closed and deleted must come back with no choice, no captions, no
// entries and no results.
TEST_F(SalWindowTest, AReopenedWindowStartsAfresh) {
    SalH2ONaClKCl& first = window();
    ui::click(first.HHS());
    ui::click(first.HHH());
    ui::type(first.dataEntry2(), "-5");
    ui::type(first.dataEntry3(), "300");
    ui::click(first.calculate());
    first.close();
    // Running the deferred deletes destroys the closed window, so window() builds a new one
    // instead of returning the old object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SalH2ONaClKCl& second = window();
    EXPECT_FALSE(second.HHS().Value());
    EXPECT_FALSE(second.HHH().Value());
    EXPECT_TRUE(second.phase0().Text().isEmpty());
    EXPECT_TRUE(second.dataEntry2().Text().isEmpty());
    for (fw::Label* label : outputs(second)) EXPECT_TRUE(label->Text().isEmpty());
}

}  // namespace
