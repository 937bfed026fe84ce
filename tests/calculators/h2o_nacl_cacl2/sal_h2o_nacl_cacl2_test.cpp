// The H2O-NaCl-CaCl2 salinity window, used as a user uses it: its layout,
// the eutectic-pair buttons, typing temperatures and calculating, the
// messages, and the figure buttons.

#include "app/app.h"
#include "app/start_window.h"
#include "figure_windows/corrections.h"
#include "figure_windows/details3.h"
#include "figure_windows/details4.h"
#include "sal_test_support.h"

#include <array>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <random>
#include <string>
#include <vector>

namespace {

using sal_nacl_cacl2::expectEverythingFits;
using sal_nacl_cacl2::results;
using sal_nacl_cacl2::rows;
using sal_nacl_cacl2::texts;
using sal_nacl_cacl2::u8;
using SalNaClCaCl2 = sal_nacl_cacl2::WindowTest;

// One control's expected place in the layout: its name, its parent group box, its rectangle, its
// font size and its shown text.
struct Place {
    const char* name;
    const char* parent;
    // For a line, the four numbers are its two end points, not a rectangle.
    QRect at;      // in the window's coordinates
    // This is compared with the font's pixel size. It is 0 for a line, whose font is never
    // checked.
    int size;      // font size in points, 0 for a line
    const char* text;
};

TEST_F(SalNaClCaCl2, StandsAsLaidOut) {
    SalH2ONaClCaCl2& w = window();
    EXPECT_EQ(w.windowTitle(), "Salinity: H2O - NaCl - CaCl2");
    // The size of the central widget, which excludes the window frame and title, is fixed at 470
    // by 745.
    EXPECT_EQ(w.centralWidget()->size(), QSize(470, 745));
    EXPECT_TRUE(w.isVisible());

    // The order must match WindowLayout's controls one for one, because each entry is compared
    // with the layout entry at the same index.
    const Place places[] = {
        {"FluidSystem", "", {20, 20, 240, 120}, 16, "Remaining Solids at T(eutectic)"},
        {"IHH", "FluidSystem", {40, 50, 190, 20}, 14, " Ice + Hydrohalite"},
        {"IA", "FluidSystem", {40, 80, 190, 20}, 14, " Ice + Antarcticite"},
        {"HHA", "FluidSystem", {40, 110, 190, 20}, 14, " Hydrohalite + Antarcticite"},
        {"Tm", "", {20, 330, 210, 25}, 16, "Dissolution Temperatures"},
        {"cottext", "", {50, 365, 390, 15}, 11, ""},
        {"dataEntry1", "", {275, 420, 100, 25}, 15, ""},
        {"StaticText1", "", {385, 420, 30, 20}, 14, "˚C"},
        {"phase1", "", {60, 420, 205, 20}, 12, ""},
        {"dataEntry2", "", {275, 450, 100, 25}, 15, ""},
        {"StaticText2", "", {385, 450, 30, 20}, 14, "˚C"},
        {"phase2", "", {60, 450, 205, 20}, 12, ""},
        {"calculate", "", {175, 570, 100, 30}, 18, "calculate"},
        {"mass1", "", {80, 615, 75, 35}, 12, "cotectic\rmass%"},
        {"mass2", "", {178, 615, 75, 35}, 12, "final\rmass%"},
        {"molality", "", {272, 615, 75, 35}, 12, "as %"},
        {"Line1", "", {174, 610, 174, 720}, 0, ""},
        {"NaCl", "", {20, 665, 50, 20}, 16, "NaCl"},
        {"KCl", "", {20, 695, 50, 20}, 16, "CaCl2"},
        {"Result1c", "", {80, 665, 91, 20}, 14, ""},
        {"Result2c", "", {80, 695, 91, 20}, 14, ""},
        {"Result1", "", {178, 665, 91, 20}, 14, ""},
        {"Result2", "", {178, 695, 91, 20}, 14, ""},
        {"Result1a", "", {272, 665, 91, 20}, 14, ""},
        {"Result2a", "", {272, 695, 91, 20}, 14, ""},
        {"clarification1", "", {310, 100, 120, 25}, 12, "phase diagram"},
        {"Line2", "", {25, 655, 460, 655}, 0, ""},
        {"Line3", "", {25, 720, 460, 720}, 0, ""},
        {"Line4", "", {25, 688, 460, 688}, 0, ""},
        {"Line5", "", {75, 610, 75, 720}, 0, ""},
        {"Maximum", "", {20, 540, 430, 15}, 12, ""},
        {"FluidSystem1", "", {20, 160, 240, 155}, 16, "Peritectic Phase changes"},
        {"CheckBox1", "FluidSystem1", {40, 190, 60, 20}, 14, " none"},
        {"CheckBox2", "FluidSystem1", {40, 220, 200, 20}, 14, " Hydrohalite to Halite"},
        {"CheckBox3", "FluidSystem1", {40, 250, 200, 20}, 14, " Antarcticite to Tetrahydrate"},
        {"CheckBox4", "FluidSystem1", {41, 280, 200, 20}, 14, " Tetrahydrate to Sinjarite"},
        {"mass3", "FluidSystem1", {130, 180, 120, 35}, 10, "more than one transition can be selected"},
        {"StaticText3", "", {385, 480, 30, 20}, 14, "˚C"},
        {"phase3", "", {60, 480, 205, 20}, 12, ""},
        {"dataEntry3", "", {275, 480, 100, 25}, 15, ""},
        {"StaticText4", "", {60, 510, 110, 15}, 10, ""},
        {"clarification2", "", {310, 240, 120, 25}, 12, "metastability"},
        {"molality1", "", {366, 615, 75, 35}, 12, "molality\r(mole/kg)"},
        {"Result1b", "", {366, 665, 91, 20}, 14, ""},
        {"Result2b", "", {366, 695, 91, 20}, 14, ""},
        {"clarification21", "", {310, 170, 120, 25}, 12, "corrections"},
        {"melttext", "", {240, 510, 179, 15}, 10, ""},
        {"cottext1", "", {50, 390, 300, 15}, 11, ""},
    };
    const std::vector<fw::Control>& layout = w.WindowLayout().controls;
    // If the counts differ, the index-by-index walk would read past one of the two lists.
    ASSERT_EQ(layout.size(), std::size(places));
    QWidget* content = w.centralWidget();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const Place& p = places[i];
        SCOPED_TRACE(p.name);
        EXPECT_STREQ(layout[i].name, p.name);
        QWidget* control = w.find(p.name);
        ASSERT_NE(control, nullptr);
        // An empty parent string stands for the central widget. Otherwise the control must sit in
        // the named group box, as the radio buttons sit in FluidSystem.
        EXPECT_EQ(control->parentWidget(), p.parent[0] ? w.find(p.parent) : content);
        if (auto* line = dynamic_cast<fw::Line*>(control)) {
            // A line's box holds its end points: (x1, y1) and (x2, y2).
            EXPECT_EQ(line->From(), QPoint(p.at.x(), p.at.y()));
            // For example, Line1's {174, 610, 174, 720} is a vertical line at x 174 from y 610 to
            // y 720.
            EXPECT_EQ(line->To(), QPoint(p.at.width(), p.at.height()));
            EXPECT_EQ(line->Thickness(), 1);
            EXPECT_EQ(line->Colour(), 0x000000u);
            continue;
        }
        // The position is mapped into central-widget coordinates, so controls inside a group box
        // are checked in window coordinates. IHH, for example, must be at (40, 50) even though its
        // parent is FluidSystem.
        EXPECT_EQ(QRect(control->mapTo(content, QPoint()), control->size()), p.at);
        EXPECT_EQ(control->font().pixelSize(), p.size);
        EXPECT_TRUE(ui::drawsInArial(*control));
        // Only the two group boxes and the 'more than one transition' note are italic.
        EXPECT_EQ(control->font().italic(), std::string(p.name) == "FluidSystem" ||
                                                std::string(p.name) == "FluidSystem1" || std::string(p.name) == "mass3");
        // The shown text comes from whichever kind of control this is: label text, field text,
        // button text or group title. Any other kind compares an empty string.
        QString text;
        if (auto* label = dynamic_cast<fw::Label*>(control)) text = label->Text();
        else if (auto* field = dynamic_cast<fw::TextField*>(control)) text = field->Text();
        else if (auto* button = dynamic_cast<QAbstractButton*>(control)) text = button->text();
        else if (auto* group = dynamic_cast<fw::GroupBox*>(control)) text = group->title();
        EXPECT_EQ(text, u8(p.text));
    }

    // The four message labels draw in red: both cotectic lines, melttext and the Maximum message
    // line.
    for (fw::Label* red : {&w.cottext(), &w.cottext1(), &w.melttext(), &w.Maximum()}) {
        EXPECT_EQ(red->TextColor(), 0xFF0000u) << red->objectName().toStdString();
    }
    // The note beside ' none' uses its own orange-red and is right-aligned.
    EXPECT_EQ(w.mass3().TextColor(), 0xFF2600u);
    EXPECT_EQ(w.mass3().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w.phase1().TextColor(), 0x000000u);
    // A new window starts with no pair and no box chosen.
    for (fw::RadioButton* radio : {&w.IHH(), &w.IA(), &w.HHA()}) EXPECT_FALSE(radio->Value());
    for (fw::CheckBox* box : {&w.CheckBox1(), &w.CheckBox2(), &w.CheckBox3(), &w.CheckBox4()}) EXPECT_FALSE(box->Value());
    // Because calculate is the default button, pressing Return in an entry calculates, as the
    // calculation tests rely on.
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
    expectEverythingFits(w);

    // The keyboard runs through the entries, then the figure buttons in the
    // order of their creation.
    std::vector<QWidget*> chain;
    QWidget* next = &w.dataEntry1();
    do {
        // The chain keeps only widgets that take Tab focus inside the central widget. The walk
        // ends when it comes back round to entry 1.
        if ((next->focusPolicy() & Qt::TabFocus) && content->isAncestorOf(next)) chain.push_back(next);
        next = next->nextInFocusChain();
    } while (next != &w.dataEntry1());
    // Entry 3 comes after the four boxes, not after entry 2, and the pair buttons come last.
    const std::vector<QWidget*> expected{&w.dataEntry1(), &w.dataEntry2(), &w.calculate(), &w.clarification1(),
                                         &w.CheckBox1(),  &w.CheckBox2(),  &w.CheckBox3(), &w.CheckBox4(),
                                         &w.dataEntry3(), &w.clarification2(), &w.clarification21(), &w.IHH(),
                                         &w.IA(),         &w.HHA()};
    EXPECT_EQ(chain, expected);
}

// One eutectic pair: its button, the code it sets and the two phase rows and cotectic line it
// shows.
struct PairRow {
    fw::RadioButton& (SalH2ONaClCaCl2::*radio)() const;
    std::int64_t code;
    const char* phase1;
    const char* phase2;
    const char* cottext;
};

TEST_F(SalNaClCaCl2, AEutecticPairStartsTheAssemblageAfresh) {
    const PairRow pairs[] = {
        {&SalH2ONaClCaCl2::IHH, 1, "Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*",
         "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C"},
        {&SalH2ONaClCaCl2::IA, 3, "Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*",
         "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C"},
        {&SalH2ONaClCaCl2::HHA, 6, "Hydrohalite (-51.75 to -19.0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*",
         "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C"},
    };
    SalH2ONaClCaCl2& w = window();
    for (const PairRow& pair : pairs) {
        SCOPED_TRACE(pair.code);
        // Results with a warning on show, a box ticked, temperatures typed.
        Globals::Systeem = 3;
        ui::type(w.dataEntry1(), "-51.8");
        ui::type(w.dataEntry2(), "10");
        ui::click(w.calculate());
        ASSERT_EQ(w.Maximum().Text(), "Warning: cotectic temperature out of range");
        ASSERT_FALSE(w.Result1().Text().isEmpty());
        w.CheckBox2().SetValue(true);

        // A single click on the pair must clear all that state: the code, the rows, the results
        // and the boxes.
        ui::click((w.*pair.radio)());
        EXPECT_TRUE((w.*pair.radio)().Value());
        EXPECT_EQ(Globals::Systeem, pair.code);
        // Every pair reads entries 1 and 2 and marks entry 3 with "-".
        EXPECT_EQ(rows(w), rows({pair.phase1, pair.phase2, "", "(* maximum variation)", pair.cottext, "", "", "", "", "-"}));
        EXPECT_EQ(results(w), QStringList(9, QString()));
        for (fw::CheckBox* box : {&w.CheckBox1(), &w.CheckBox2(), &w.CheckBox3(), &w.CheckBox4()}) {
            EXPECT_FALSE(box->Value()) << box->objectName().toStdString();
        }
        expectEverythingFits(w);
    }
}

// Changing pairs empties temperatures typed for the old pair, and the old pair's button goes off.
TEST_F(SalNaClCaCl2, AnotherPairReplacesCodeRowsAndTypedTemperatures) {
    SalH2ONaClCaCl2& w = window();
    ui::click(w.IA());
    ui::type(w.dataEntry1(), "-51");
    ui::type(w.dataEntry2(), "-10");
    ui::click(w.HHA());
    EXPECT_EQ(Globals::Systeem, 6);
    EXPECT_EQ(w.phase1().Text(), u8("Hydrohalite (-51.75 to -19.0 ˚C)*"));
    EXPECT_EQ(w.dataEntry1().Text(), "");
    EXPECT_EQ(w.dataEntry2().Text(), "");
    EXPECT_FALSE(w.IA().Value());
}

// One calculation with the code set directly: a label for the trace, the code, the three entry
// texts and the nine expected results.
struct Calculation {
    const char* what;
    std::int64_t code;
    const char* typed[3];
    // The order of the nine results is cotectic NaCl, cotectic CaCl2, final mass % NaCl and CaCl2,
    // amount % NaCl and CaCl2, molality NaCl and CaCl2, and then the message.
    QStringList results;  // as results() lists them
};

// A user who has chosen the assemblage types the temperatures its rows ask
// for and calculates; an entry the code does not read holds a stray number.
// The numbers were worked out once from the published fits.
TEST_F(SalNaClCaCl2, CalculatesEveryAssemblageFromTheEntriesItsRowsName) {
    // Each typed 99 sits in an entry the code does not read. In case "1 ice last", swapping -30
    // and -10 between ice and hydrohalite leaves the cotectic columns as in case "1" and changes
    // only the final ones.
    const Calculation calculations[] = {
        {"1", 1, {"-30", "-10", "99"}, texts({"7.96864", "18.26142", "10.18236", "17.51142", "4.008036", "3.629668", "2.408773", "2.181379", ""})},
        {"1 ice last", 1, {"-10", "-30", "99"}, texts({"7.96864", "18.26142", "4.271568", "9.788985", "1.481571", "1.787867", "0.8501932", "1.02596", ""})},
        {"2", 2, {"-30", "99", "20"}, texts({"7.96864", "18.26142", "11.61443", "17.02624", "4.606115", "3.555643", "2.784006", "2.149085", ""})},
        {"3", 3, {"-51", "-10", "99"}, texts({"0.8696477", "29.91107", "0.6327292", "35.56616", "0.2794667", "8.272024", "0.1696338", "5.021045", ""})},
        {"4", 4, {"-51", "99", "33"}, texts({"0.8696477", "29.91107", "0.02240143", "50.13428", "0.01190479", "14.02954", "0.007687616", "9.059691", ""})},
        {"5", 5, {"-51", "99", "100"}, texts({"0.8696477", "29.91107", "0.009133519", "60.31778", "0.005690076", "19.78736", "0.003937903", "13.69414", ""})},
        {"6", 6, {"-30", "-10", "99"}, texts({"1.38307", "32.58026", "1.181238", "35.21995", "0.5224044", "8.202021", "0.3176956", "4.987987", ""})},
        {"7", 7, {"-30", "99", "100"}, texts({"1.38307", "32.58026", "6.965147", "30.7361", "3.091231", "7.18311", "1.912378", "4.443803", ""})},
        {"7 halite first", 7, {"-10", "99", "-15"}, texts({"1.310105", "34.50494", "1.256232", "35.16963", "0.5556483", "8.191444", "0.3379966", "4.982792", ""})},
        {"8", 8, {"-30", "99", "33"}, texts({"1.38307", "32.58026", "0.04586399", "50.06915", "0.0243574", "14.00206", "0.01572624", "9.040362", ""})},
        {"9", 9, {"99", "33", "10"}, texts({"1.100096", "38.37883", "0.05628188", "50.04022", "0.02988135", "13.98986", "0.01929125", "9.031786", ""})},
        {"9 halite at 27.8", 9, {"99", "33", "27.8"}, texts({"0.6303805", "47.03292", "0.1581236", "49.75693", "0.08371082", "13.87078", "0.05400232", "8.948119", ""})},
        {"10", 10, {"99", "100", "35"}, texts({"0.5674679", "49.50604", "0.01723442", "60.30235", "0.01073525", "19.77937", "0.007429221", "13.68811", ""})},
        {"10 halite last", 10, {"99", "50", "100"}, texts({"0.4431256", "55.7077", "0.700274", "55.56381", "0.407399", "17.02184", "0.2738752", "11.44299", ""})},
        // Typed at the peritectic is at it: the halite + antarcticite cotectic.
        {"7 antarcticite at -22.4, halite 800.1", 7, {"-22.4", "99", "800.1"},
         texts({"1.365824", "33.53193", "99.99325", "0.0022931", "99.98435", "0.001207388", "384178.5", "4.639253", ""})},
        {"7 antarcticite at -22.39", 7, {"-22.39", "99", "50"}, texts({"1.365745", "33.53324", "3.608347", "32.77081", "1.587311", "7.591078", "0.9701341", "4.639522", ""})},
    };
    SalH2ONaClCaCl2& w = window();
    for (const Calculation& c : calculations) {
        SCOPED_TRACE(c.what);
        // The code is set without clicking a pair, so the rows are not relabelled and all three
        // entries take what is typed.
        Globals::Systeem = c.code;
        ui::type(w.dataEntry1(), c.typed[0]);
        ui::type(w.dataEntry2(), c.typed[1]);
        ui::type(w.dataEntry3(), c.typed[2]);
        // Return in entry 3 reaches the default button, calculate.
        ui::pressReturn(w, w.dataEntry3());
        EXPECT_EQ(results(w), c.results);
        expectEverythingFits(w);
    }
}

// One reading and the exact text the Maximum line must show, where an empty text means no message.
struct Message {
    const char* what;
    std::int64_t code;
    const char* typed[3];
    const char* message;
};

TEST_F(SalNaClCaCl2, WarnsOfACotecticOutOfRangeAndRejectsATooHotLastSolid) {
    // The cases go in pairs across each limit. Ice at -51.76 is silent while -51.77 warns, and ice
    // last at 0 passes while 0.01 is rejected with maximum 0.
    const Message messages[] = {
        {"ice at -51.76", 1, {"-51.76", "-10", ""}, ""},
        {"ice at -51.77", 3, {"-51.77", "10", ""}, "Warning: cotectic temperature out of range"},
        // Above the line's 251.96 K, below where its surfaces meet at pure
        // NaCl (-21.188 degC); from there on there is no cotectic.
        {"ice at -21.189", 1, {"-21.189", "-10", ""}, "Warning: cotectic temperature out of range"},
        {"ice last at 0", 1, {"0", "-30", ""}, ""},
        {"ice last at 0.01", 1, {"0.01", "-30", ""}, " Error: maximum temperature = 0 ˚C"},
        {"hydrohalite last at 0.1", 1, {"-30", "0.1", ""}, ""},
        {"hydrohalite last at 0.11", 1, {"-30", "0.11", ""}, " Error: maximum temperature = 0.1 ˚C"},
        {"hydrohalite last above -20", 6, {"-19.99", "-30", ""}, " Error: maximum temperature = -20 ˚C"},
        {"tetrahydrate last at 35", 4, {"-51", "", "35"}, " Error: maximum temperature = 34.69503 ˚C"},
        {"halite last at 800.11", 7, {"-30", "", "800.11"}, " Error: maximum temperature = 800.1 ˚C"},
        {"sinjarite at its maximum", 5, {"-51", "", "102.78623122450006"},
         " Error: maximum temperature = 102.7862 ˚C"},
        {"sinjarite at its maximum in code 10", 10, {"", "102.78623122450006", "35"}, ""},
        // Equal temperatures below the peritectics at which both solids form.
        {"equal in code 10", 10, {"", "40", "40"}, " Error: sinjarite temperature below the peritectic (43.7 ˚C)"},
    };
    SalH2ONaClCaCl2& w = window();
    for (const Message& m : messages) {
        SCOPED_TRACE(m.what);
        Globals::Systeem = m.code;
        ui::type(w.dataEntry1(), m.typed[0]);
        ui::type(w.dataEntry2(), m.typed[1]);
        ui::type(w.dataEntry3(), m.typed[2]);
        ui::click(w.calculate());
        EXPECT_EQ(w.Maximum().Text(), u8(m.message));
        support::expectFits(w.Maximum());
        // An error leaves the cotectic numbers in place but puts " - " in all six final columns.
        // Without an error, none of the first eight columns is " - ".
        if (QString(m.message).contains("Error")) {
            // The cotectic stays on show beside the error.
            EXPECT_NE(w.Result1c().Text(), " - ");
            EXPECT_EQ(results(w).mid(2, 6), QStringList(6, " - "));
        } else {
            EXPECT_FALSE(results(w).mid(0, 8).contains(" - "));
        }
    }
}

// Types the three entries for an assemblage code and calculates.
void calculate(SalH2ONaClCaCl2& w, std::int64_t code, const char* const (&typed)[3]) {
    Globals::Systeem = code;
    ui::type(w.dataEntry1(), u8(typed[0]));
    ui::type(w.dataEntry2(), u8(typed[1]));
    ui::type(w.dataEntry3(), u8(typed[2]));
    ui::click(w.calculate());
}

// Below the eutectic a warned cotectic stands while both its solids
// dissolve in it near where they did on the labelled line: ice typed 0.01
// degC below its label's -51.75 is in range, 0.01 lower gives the warning
// with a brine within 0.002 % of the eutectic one, and a last step's own
// error beside it. A cotectic whose own reading lies below the peritectic
// its solid forms at shows none beside that error. Code 10's halite below
// +27.8 degC lies on code 9's line but outside the range code 10 labels.
TEST_F(SalNaClCaCl2, TheCotecticBesideAWarningOrAnError) {
    // A null expected cotectic only requires the shown text to parse as a number; its digits are
    // not fixed.
    const char* const anyNumber = nullptr;
    const char* const outOfRange = "Warning: cotectic temperature out of range";
    const char* const haliteBelow = " Error: halite temperature below the peritectic (-22.4 ˚C)";
    const struct {
        const char* what;
        std::int64_t code;
        const char* typed[3];
        // A case gives either exact texts, " - " for no cotectic, or anyNumber.
        const char* cotectic[2];  // nullptr: a number
        // When true, the six final columns hold numbers. When false, all six show " - ".
        bool final;
        const char* message;
    } cases[] = {
        {"ice at -51.76", 1, {"-51.76", "-20", ""}, {anyNumber, anyNumber}, true, ""},
        {"ice at -51.77", 1, {"-51.77", "-20", ""}, {"1.836179", "29.40675"}, true, outOfRange},
        {"ice at -51.77, hydrohalite too hot", 1, {"-51.77", "0.2", ""}, {"1.836179", "29.40675"}, false,
         " Error: maximum temperature = 0.1 ˚C"},
        {"ice at -51.9", 1, {"-51.9", "-30", ""}, {anyNumber, anyNumber}, true, outOfRange},
        {"ice at -52.1, past the extension's end", 1, {"-52.1", "-10", ""}, {" - ", " - "}, false,
         " Error: no solution of the equations at these temperatures"},
        {"hydrohalite at -52.5, past the extension's end", 6, {"-52.5", "-20", ""}, {" - ", " - "}, false,
         " Error: no solution of the equations at these temperatures"},
        {"code 9, halite at -30", 9, {"", "30", "-30"}, {" - ", " - "}, false, haliteBelow},
        {"code 10, halite at -30", 10, {"", "50", "-30"}, {" - ", " - "}, false, haliteBelow},
        {"code 10, halite at -48.82", 10, {"", "50", "-48.82"}, {" - ", " - "}, false, haliteBelow},
        {"code 7, halite at -30 beside antarcticite at -10", 7, {"-10", "", "-30"}, {"1.27722", "35.15542"}, false,
         haliteBelow},
        {"code 9, halite at its peritectic", 9, {"", "30", "-22.4"}, {anyNumber, anyNumber}, true, outOfRange},
        {"code 10, halite at its peritectic", 10, {"", "50", "-22.4"}, {anyNumber, anyNumber}, true, outOfRange},
        {"code 10, halite at -22.39", 10, {"", "50", "-22.39"}, {anyNumber, anyNumber}, true, outOfRange},
        {"code 10, halite at 10", 10, {"", "50", "10"}, {anyNumber, anyNumber}, true, outOfRange},
        {"code 10, halite at 27.79", 10, {"", "50", "27.79"}, {anyNumber, anyNumber}, true, outOfRange},
        {"code 10, halite at 27.8", 10, {"", "50", "27.8"}, {anyNumber, anyNumber}, true, ""},
    };
    SalH2ONaClCaCl2& w = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calculate(w, c.code, c.typed);
        const QStringList shown = results(w);
        for (int i = 0; i < 2; ++i) {
            if (c.cotectic[i]) {
                EXPECT_EQ(shown[i], u8(c.cotectic[i]));
            } else {
                bool number = false;
                shown[i].toDouble(&number);
                EXPECT_TRUE(number) << shown[i].toStdString();
            }
        }
        // The count of " - " in the final columns is either 0 or 6, never a partial row.
        EXPECT_EQ(shown.mid(2, 6).count(" - "), c.final ? 0 : 6);
        EXPECT_EQ(shown[8], u8(c.message));
    }
    // Code 10's cotectic below +27.8 degC is code 9's.
    for (const char* halite : {"-22.39", "10", "27.79"}) {
        calculate(w, 10, {"", "50", halite});
        const QStringList ten = results(w).mid(0, 2);
        calculate(w, 9, {"", "30", halite});
        EXPECT_EQ(ten, results(w).mid(0, 2)) << halite;
    }
}

// An entry that the assemblage reads and that holds no number gives no
// result, and the message says which entry; an entry it does not read, or a
// text that begins with a number, is no error.
TEST_F(SalNaClCaCl2, AnEntryWithoutANumberGivesNoResultAndSaysWhichEntry) {
    // Each text is one a calculation must reject. They include blanks, a lone sign or point,
    // letters, a non-ASCII minus and the " ---- " placeholder.
    const char* const noNumbers[] = {"", "  ", "-", "+", ".", "abc", "−", " ---- "};
    const struct {
        std::int64_t code;
        const char* typed[3];  // "?": one of the texts without a number
        const char* solid;
    } cases[] = {
        {1, {"-30", "?", "5"}, "hydrohalite"},
        {1, {"?", "?", "5"}, "ice"},
        {2, {"-30", "5", "?"}, "halite"},
        {3, {"-51", "?", "5"}, "antarcticite"},
        {4, {"-51", "5", "?"}, "tetrahydrate"},
        {5, {"-51", "5", "?"}, "sinjarite"},
        {6, {"?", "-10", "5"}, "hydrohalite"},
        {7, {"?", "5", "100"}, "antarcticite"},
        {8, {"-30", "5", "?"}, "tetrahydrate"},
        {9, {"5", "?", "10"}, "tetrahydrate"},
        {10, {"5", "?", "35"}, "sinjarite"},
        {10, {"5", "100", "?"}, "halite"},
    };
    SalH2ONaClCaCl2& w = window();
    for (const auto& c : cases) {
        for (const char* text : noNumbers) {
            SCOPED_TRACE(::testing::Message() << c.code << " " << c.solid << ": \"" << text << '"');
            const char* typed[3];
            // Each "?" is replaced by the current text, so the {1, "?", "?"} case has both read
            // entries without a number. Its message names ice, which is read from entry 1.
            for (int i = 0; i < 3; ++i) typed[i] = std::string(c.typed[i]) == "?" ? text : c.typed[i];
            calculate(w, c.code, typed);
            // The eight number columns all show " - ", cotectic included, and the ninth line names
            // the solid.
            QStringList expected(8, " - ");
            expected << QString(" Error: the %1 temperature holds no number").arg(c.solid);
            EXPECT_EQ(results(w), expected);
            support::expectFits(w.Maximum());
        }
    }
    // An entry that the code does not read, and numbers followed by text.
    calculate(w, 1, {"-30abc", "−10,0", "abc"});
    EXPECT_EQ(results(w), texts({"7.96864", "18.26142", "10.18236", "17.51142", "4.008036", "3.629668", "2.408773", "2.181379", ""}));
}

// Two solids of the cotectic that go at one reading leave the cotectic
// liquid, and readings a little apart a liquid close to it.
TEST_F(SalNaClCaCl2, TwoSolidsAtOneReadingLeaveTheCotecticLiquid) {
    // When both solids go at one reading, the final columns equal the cotectic ones, as in -30/-30
    // for code 1. A reading 0.1 K higher moves the final NaCl only from 7.96864 to 7.978882.
    const Calculation calculations[] = {
        {"ice + hydrohalite at -30", 1, {"-30", "-30", ""}, texts({"7.96864", "18.26142", "7.96864", "18.26142", "3.10088", "3.741949", "1.847684", "2.22967", ""})},
        {"hydrohalite 0.1 K higher", 1, {"-30", "-29.9", ""}, texts({"7.96864", "18.26142", "7.978882", "18.25795", "3.105029", "3.741436", "1.850228", "2.229451", ""})},
        {"ice + antarcticite at -51", 3, {"-51", "-51", ""}, texts({"0.8696477", "29.91107", "0.8696477", "29.91107", "0.360479", "6.528767", "0.2149013", "3.892156", ""})},
        {"hydrohalite + antarcticite at -25", 6, {"-25", "-25", ""}, texts({"1.36765", "33.20409", "1.36765", "33.20409", "0.5916019", "7.563257", "0.3575463", "4.571004", ""})},
        {"antarcticite 0.01 K higher", 6, {"-25", "-24.99", ""}, texts({"1.36765", "33.20409", "1.367547", "33.2054", "0.591566", "7.563664", "0.3575261", "4.571269", ""})},
        {"halite + antarcticite at 20", 7, {"20", "", "20"}, texts({"0.8627963", "41.98811", "0.8627963", "41.98811", "0.4139487", "10.60784", "0.258239", "6.61763", ""})},
    };
    SalH2ONaClCaCl2& w = window();
    for (const Calculation& c : calculations) {
        SCOPED_TRACE(c.what);
        calculate(w, c.code, c.typed);
        EXPECT_EQ(results(w), c.results);
    }
}

TEST_F(SalNaClCaCl2, NoImpossibleSalinityIsShownAndRoundOffOfZeroShowsAsZero) {
    SalH2ONaClCaCl2& w = window();
    // Ice last at 0 degC: the ice surface gives salt below zero there.
    calculate(w, 1, {"0", "-22.4", ""});
    EXPECT_EQ(results(w), texts({"19.92565", "3.842027", " - ", " - ", " - ", " - ", " - ", " - ",
                                 " Error: final salinity outside 0 to 100%"}));
    support::expectFits(w.Maximum());
    // Far below its range the extension has long turned back; above the
    // binary end no liquid holds ice and hydrohalite, whatever the search
    // returns (hydrohalite 0.1, ice -10).
    for (const auto& typed : {std::array{"-58", "-10", ""}, {"-21.17", "-10", ""}, {"-10", "0.1", ""}}) {
        // In all three cases every number column is " - ", the cotectic included, so a search
        // result with no matching liquid never reaches the labels.
        calculate(w, 1, {typed[0], typed[1], typed[2]});
        EXPECT_EQ(results(w), texts({" - ", " - ", " - ", " - ", " - ", " - ", " - ", " - ",
                                     " Error: no solution of the equations at these temperatures"}))
            << typed[0];
    }
    // At the line's labelled end, -21.18 degC, where the 2011 surfaces have
    // parted (they meet at pure NaCl at -21.188 degC), the cotectic is the
    // end's own liquid, NaCl alone on its ice liquidus, with the warning; the
    // final brine 25.13139 % NaCl is 100 (w / 58.462468) / (w / 58.462468 +
    // (100 - w) / 18.01528) = 9.374168 amount %, and 1000 w / 58.462468 /
    // (100 - w) = 5.74169 mol/kg.
    calculate(w, 1, {"-21.18", "-10", ""});
    // The CaCl2 columns show exactly "0", not a tiny round-off value or "-0".
    EXPECT_EQ(results(w), texts({"23.30731", "0", "25.13139", "0", "9.374168", "0", "5.74169", "0",
                                 "Warning: cotectic temperature out of range"}));
}

TEST_F(SalNaClCaCl2, WithoutAnAssemblageOrASolutionNoSalinityIsShown) {
    SalH2ONaClCaCl2& w = window();
    // A fresh window starts at code 0, so calculating reports only that no assemblage is chosen.
    EXPECT_EQ(Globals::Systeem, 0);
    ui::type(w.dataEntry1(), "-30");
    ui::type(w.dataEntry2(), "-10");
    ui::click(w.calculate());
    EXPECT_EQ(results(w), (QStringList{"", "", " - ", " - ", " - ", " - ", " - ", " - ",
                                       " Error: select the remaining solids and peritectic phase changes"}));
    expectEverythingFits(w);

    // Halite read below the antarcticite to tetrahydrate peritectic
    // dissolves beside antarcticite on code 10 as on code 9: the same
    // cotectic, with code 10's warning, as its line is labelled from
    // +27.8 degC on.
    ui::click(w.IA());
    // Returns the two cotectic columns and the message, with entry 1 empty and halite typed as 12
    // in entry 3.
    const auto cotecticAndMessage = [&](std::int64_t code, const char* last) {
        Globals::Systeem = code;
        ui::type(w.dataEntry1(), "");
        ui::type(w.dataEntry2(), last);
        ui::type(w.dataEntry3(), "12");
        ui::click(w.calculate());
        const QStringList all = results(w);
        return QStringList{all[0], all[1], all.back()};
    };
    // At halite 12, code 10 with sinjarite 60 and code 9 with tetrahydrate 34 give the same
    // cotectic, 1.063194 and 38.91261. Only code 10 adds the warning.
    EXPECT_EQ(cotecticAndMessage(10, "60"),
              (QStringList{"1.063194", "38.91261", "Warning: cotectic temperature out of range"}));
    EXPECT_EQ(cotecticAndMessage(9, "34"), (QStringList{"1.063194", "38.91261", ""}));
}

// A ticked change forms the last solid after the cotectic, and each formed
// solid at its peritectic: a reading against that order shows the cotectic
// of the cotectic reading, the failure text in the final columns and which
// reading lies below which, or below which peritectic.
TEST_F(SalNaClCaCl2, ReadingsAgainstTheAssemblagesOrderAreErrors) {
    using Pair = fw::RadioButton& (SalH2ONaClCaCl2::*)() const;
    using Box = fw::CheckBox& (SalH2ONaClCaCl2::*)() const;
    const struct {
        const char* what;
        Pair pair;
        Box change;
        // A null entry is left as the pair-and-box choice set it.
        const char* typed[3];  // nullptr: the entry keeps what the choice put there
        const char* cotectic[2];
        const char* message;
    } cases[] = {
        {"hydrohalite + antarcticite, hydrohalite to halite", &SalH2ONaClCaCl2::HHA, &SalH2ONaClCaCl2::CheckBox2,
         {"-51", nullptr, "-51.75"}, {"1.793664", "29.57535"},
         " Error: halite temperature below the peritectic (-22.4 ˚C)"},
        {"ice + hydrohalite, hydrohalite to halite", &SalH2ONaClCaCl2::IHH, &SalH2ONaClCaCl2::CheckBox2,
         {"-40", nullptr, "-50"}, {"3.210476", "25.72704"}, " Error: halite temperature below the peritectic (-22.4 ˚C)"},
        {"ice + hydrohalite, halite above its peritectic below the ice", &SalH2ONaClCaCl2::IHH,
         &SalH2ONaClCaCl2::CheckBox2, {"-21.5", nullptr, "-22"}, {"22.39358", "1.039751"},
         " Error: halite temperature below the ice temperature"},
        {"ice + antarcticite, tetrahydrate to sinjarite", &SalH2ONaClCaCl2::IA, &SalH2ONaClCaCl2::CheckBox4,
         {"-51", nullptr, "-60"}, {"0.8696477", "29.91107"},
         " Error: sinjarite temperature below the peritectic (43.7 ˚C)"},
        {"ice + antarcticite, antarcticite to tetrahydrate, tetrahydrate above the ice", &SalH2ONaClCaCl2::IA,
         &SalH2ONaClCaCl2::CheckBox3, {"-51", nullptr, "23.5"}, {"0.8696477", "29.91107"},
         " Error: tetrahydrate temperature below the peritectic (27.8 ˚C)"},
        {"hydrohalite + antarcticite, antarcticite to tetrahydrate", &SalH2ONaClCaCl2::HHA,
         &SalH2ONaClCaCl2::CheckBox3, {"-30", nullptr, "-35"}, {"1.38307", "32.58026"},
         " Error: tetrahydrate temperature below the peritectic (27.8 ˚C)"},
        {"antarcticite above the peritectic, halite below it", &SalH2ONaClCaCl2::HHA, &SalH2ONaClCaCl2::CheckBox2,
         {"-10", nullptr, "-30"}, {"1.27722", "35.15542"},
         " Error: halite temperature below the peritectic (-22.4 ˚C)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on a new window, with every window closed at the end of the case, so no
        // box ticked in one case stays for the next.
        SalH2ONaClCaCl2& w = window();
        // The pair is clicked and then a single box, so each case's code follows from the window's
        // own handlers and not from a value set directly.
        ui::click((w.*c.pair)());
        ui::click((w.*c.change)());
        fw::TextField* entries[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
        for (int i = 0; i < 3; ++i) {
            if (c.typed[i]) ui::type(*entries[i], u8(c.typed[i]));
        }
        ui::click(w.calculate());
        // The cotectic shown is worked from the cotectic reading alone. The final six columns show
        // " - " beside the message naming the reading that lies too low.
        EXPECT_EQ(results(w), texts({c.cotectic[0], c.cotectic[1], " - ", " - ", " - ", " - ", " - ", " - ", c.message}));
        support::expectFits(w.Maximum());
        ui::closeAllWindows();
    }
}

TEST_F(SalNaClCaCl2, ANewWindowStartsWithoutTheClosedOnesAssemblage) {
    SalH2ONaClCaCl2& first = window();
    ui::click(first.IA());
    ASSERT_EQ(Globals::Systeem, 3);
    // While the first window is open, window() returns it instead of building another.
    EXPECT_EQ(&window(), &first);
    first.close();
    // Delivering the deferred deletes destroys the closed window before the next window() call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    SalH2ONaClCaCl2& second = window();
    // The new window must not keep the closed one's code 3, so it calculates nothing.
    EXPECT_EQ(Globals::Systeem, 0);
    EXPECT_FALSE(second.IA().Value());
    EXPECT_EQ(rows(second), QStringList(10, QString()));
    ui::type(second.dataEntry1(), "-51");
    ui::type(second.dataEntry2(), "-10");
    ui::click(second.calculate());
    // At code 0 the calculation shows " - " in the final columns, here checked through Result1.
    EXPECT_EQ(second.Result1().Text(), " - ");
}

TEST_F(SalNaClCaCl2, OneKeystrokeEmptiesTheNineResultLabelsOnly) {
    SalH2ONaClCaCl2& w = window();
    for (fw::TextField* field : {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        ui::click(w.IHH());
        ui::type(w.dataEntry1(), "-51.8");
        ui::type(w.dataEntry2(), "-10");
        ui::click(w.calculate());
        // Ice at -51.8 with hydrohalite -10 puts a message on the Maximum line, so the keystroke's
        // clearing of it can be seen.
        ASSERT_FALSE(w.Maximum().Text().isEmpty());
        const QStringList before = rows(w);

        field->setFocus();
        // A real key press goes through the field's editing path, not through setting its text.
        QTest::keyClick(field, Qt::Key_5);
        EXPECT_EQ(results(w), QStringList(9, QString()));
        QStringList after = before;
        // Rows 7 to 9 are entries 1 to 3. Only the edited entry's row may change, and it must
        // equal the field's new text.
        after[7 + (field == &w.dataEntry2() ? 1 : field == &w.dataEntry3() ? 2 : 0)] = field->Text();
        EXPECT_EQ(rows(w), after);
        // Editing an entry keeps the assemblage: the code stays at 1.
        EXPECT_EQ(Globals::Systeem, 1);
    }
}

TEST_F(SalNaClCaCl2, FigureButtonsShowOneWindowEach) {
    SalH2ONaClCaCl2& w = window();
    ui::click(w.HHA());
    ui::type(w.dataEntry1(), "-30");
    const QStringList rowsBefore = rows(w);
    struct Figure {
        fw::PushButton& button;
        const char* className;
    };
    // Each figure button opens a window of the named class.
    for (const Figure& f : {Figure{w.clarification1(), "Details3"}, Figure{w.clarification2(), "Details4"},
                            Figure{w.clarification21(), "Corrections"}}) {
        SCOPED_TRACE(f.className);
        ui::click(f.button);
        fw::Window* shown = fw::Window::Open(f.className);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        // A second click on the same button shows the same window instead of opening a second one.
        ui::click(f.button);
        EXPECT_EQ(fw::Window::Open(f.className), shown);
    }
    // Opening figures leaves the salinity window's rows, and the -30 typed in them, as they were.
    EXPECT_EQ(rows(w), rowsBefore);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SalNaClCaCl2, ANewUserFromTheStartWindow) {
    StartWindow& start = StartUp();
    // In the start window, system5 followed by PushButton2 opens the salinity window.
    ui::click(start.system5());
    ui::click(start.PushButton2());
    auto* opened = dynamic_cast<SalH2ONaClCaCl2*>(fw::Window::Open("SalH2ONaClCaCl2"));
    ASSERT_NE(opened, nullptr);
    SalH2ONaClCaCl2& w = *opened;
    EXPECT_TRUE(w.isVisible());

    ui::click(w.IA());
    EXPECT_EQ(w.phase1().Text(), u8("Ice (-51.75 to 0 ˚C)*"));
    EXPECT_EQ(w.phase2().Text(), u8("Antarcticite (-51.75 to +30.43 ˚C)*"));
    EXPECT_EQ(w.dataEntry3().Text(), "-");
    ui::type(w.dataEntry1(), "-51");
    ui::type(w.dataEntry2(), "-10");
    // Return in entry 2 calculates through the default button.
    ui::pressReturn(w, w.dataEntry2());
    EXPECT_EQ(results(w), texts({"0.8696477", "29.91107", "0.6327292", "35.56616", "0.2794667", "8.272024", "0.1696338",
                                 "5.021045", ""}));

    // A comma typed for the decimal point reads the same.
    ui::type(w.dataEntry1(), "-51,5");
    // -51,5 reads as -51.5: the cotectic NaCl changes from 0.8696477 at -51 to 1.490779.
    ui::click(w.calculate());
    EXPECT_EQ(w.Result1c().Text(), "1.490779");
}

// Whatever a user types or clicks, in any order, the window neither crashes
// nor hangs.
TEST_F(SalNaClCaCl2, AnyInput) {
    SalH2ONaClCaCl2& w = window();
    std::vector<fw::TextField*> fields{&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
    std::vector<QAbstractButton*> buttons{&w.IHH(),       &w.IA(),        &w.HHA(),       &w.calculate(),
                                          &w.CheckBox1(), &w.CheckBox2(), &w.CheckBox3(), &w.CheckBox4()};
    const QStringList texts{"",      " - ",   "-",     "abc",  "1e400", "-1e400", "-273.15", "-300", "0",
                            "-51.8", "-21.2", "-22.4", "27.8", "43.7",  "800.1",  "1e-300",  "-30",  "100"};
    // The fixed seed 17 replays the same 1500 steps on every run, so a failure can be reproduced.
    std::mt19937 random(17);
    for (int step = 0; step < 1500; ++step) {
        // Each step either types one of the listed texts into a random entry or clicks a random
        // button. The texts include overflow, tiny values and each boundary temperature.
        if (random() % 2 == 0) ui::type(*fields[random() % fields.size()], texts[int(random() % texts.size())]);
        else ui::click(*buttons[random() % buttons.size()]);
    }
    // The only checks are that the steps finish and that the window is still shown.
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
