/*
 * Drives the H2O - KCl salinity calculator through its widgets: its opening state, its layout, the
 * row it shows for each dissolving phase and temperature unit, and what edits and radio choices
 * empty. It also covers compare data, reopening, and text that is no number. Each test fetches the
 * window through window(), types into dataEntry1 and presses calculate. It then reads the three
 * result labels as one row. Table-driven tests close every window after each case, because a case
 * with both flags false relies on the opening choice of Ice in Celsius.
 */
#include "calculators/h2o_kcl/sal_h2o_kcl.h"
#include "support/compare_data.h"
#include "support/places.h"
#include "support/window_test.h"

#include <QCoreApplication>

#include <vector>

namespace {

using support::u8;

class SalH2OKClTest : public support::WindowTest {
protected:
    SalH2OKCl& window() { return fw::getWindow<SalH2OKCl>(); }

    // The row's order is fixed: mass %, molality, citation.
    static QStringList row(SalH2OKCl& w) { return {w.Result1().Text(), w.Result1a().Text(), w.Result1b().Text()}; }
    // Presses the button, not Return; the Return path has its own test below.
    static void calculate(SalH2OKCl& w, const QString& entry) {
        ui::type(w.dataEntry1(), entry);
        ui::click(w.calculate());
    }
};

// What the row shows at opening and after anything that empties it.
const QStringList kEmptyRow{"", "", ""};

TEST_F(SalH2OKClTest, OpensWithIceInCelsiusAndAnEmptyRow) {
    SalH2OKCl& w = window();
    EXPECT_EQ(w.objectName(), "SalH2OKCl");
    EXPECT_EQ(w.windowTitle(), "Salinity: H2O - KCl");
    EXPECT_EQ(w.centralWidget()->size(), QSize(390, 300));
    EXPECT_TRUE(w.Ice().Value());
    EXPECT_FALSE(w.Sylvite().Value());
    EXPECT_TRUE(w.Celsius().Value());
    EXPECT_FALSE(w.Kelvin().Value());
    EXPECT_EQ(w.FluidSystem().Caption(), "Select Dissolving Phase");
    EXPECT_EQ(w.Ice().Caption(), " Ice");
    EXPECT_EQ(w.Sylvite().Caption(), " Sylvite");
    EXPECT_EQ(w.Celsius().Caption(), u8(" in ˚C"));
    EXPECT_EQ(w.Kelvin().Caption(), " in K");
    EXPECT_EQ(w.Tm().Text(), "Dissolution Temperature");
    EXPECT_EQ(w.StaticText1().Text(), u8("˚Celsius"));
    // Pins the exact mark, U+02DA, so that a lookalike degree sign fails.
    EXPECT_EQ(w.StaticText1().Text().at(0), QChar(0x02DA));
    EXPECT_EQ(w.Limits().Text(), "Limits:");
    EXPECT_EQ(w.Limits1().Text(), u8("0 to -10.7 ˚C"));
    EXPECT_EQ(w.Limits().TextColor(), 0xFF0000u);
    EXPECT_EQ(w.Limits1().TextColor(), 0xFF0000u);
    EXPECT_EQ(w.Temperature111().Text(), "mass%");
    EXPECT_EQ(w.Temperature112().Text(), "molality (mole/kg)");
    EXPECT_EQ(w.data().Caption(), "compare data");
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_EQ(row(w), kEmptyRow);
    // The calculate button is the window's default, which is what lets Return in the entry
    // calculate.
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
}

TEST_F(SalH2OKClTest, ControlsStandWhereTheLayoutPutsThem) {
    SalH2OKCl& w = window();
    using support::Place;
    // Boxes are in the central widget's coordinates even for controls inside group boxes, since
    // expectPlaces maps each origin there.
    support::expectPlaces(w, {Place{&w.Ice(), &w.FluidSystem(), {40, 45, 100, 20}},
                               Place{&w.Sylvite(), &w.FluidSystem(), {40, 70, 100, 20}},
                               // " in ˚C" stands above " in K", which is created first.
                               Place{&w.Celsius(), &w.GroupBox1(), {299, 165, 56, 20}},
                               Place{&w.Kelvin(), &w.GroupBox1(), {299, 186, 56, 20}},
                               Place{&w.dataEntry1(), nullptr, {205, 114, 100, 25}},
                               Place{&w.Result1(), nullptr, {40, 260, 91, 20}},
                               Place{&w.Result1a(), nullptr, {140, 260, 91, 20}},
                               Place{&w.Result1b(), nullptr, {235, 260, 140, 20}},
                               Place{&w.calculate(), nullptr, {50, 175, 100, 30}},
                               Place{&w.data(), nullptr, {272, 20, 100, 25}}});
    // The line runs between the calculate button and the result row at y 260.
    EXPECT_EQ(w.Line1().From(), QPoint(20, 252));
    EXPECT_EQ(w.Line1().To(), QPoint(370, 252));
    // Keyboard focus follows the creation order.
    EXPECT_EQ(w.Ice().nextInFocusChain(), &w.Sylvite());
    // Kelvin precedes Celsius in the focus chain although it stands below it, because it is
    // created first.
    EXPECT_EQ(w.Kelvin().nextInFocusChain(), &w.Celsius());
    EXPECT_EQ(w.Celsius().nextInFocusChain(), &w.dataEntry1());
}

// One press of "calculate": phase, unit and typed text, and the row shown.
struct Case {
    // When true, Sylvite is clicked before the calculation; when false, the opening Ice stays on.
    bool sylvite;
    // When true, Kelvin is clicked; when false, the entry is read in ˚C.
    bool kelvin;
    const char* typed;
    QStringList shown;  // Result1 (mass %), Result1a (molality), Result1b
};

const char* const kReva = "(Reva et al., 1988)";
const char* const kDidodiv = "(Didodiv et al., 1988)";

// The citation follows the phase alone and stays even when the row shows "error".
TEST_F(SalH2OKClTest, EachPhaseAndUnitGivesItsSalinityAndCitation) {
    const std::vector<Case> cases{
        {false, false, "-5", {"10.34095", "1.546657", kReva}},
        {false, true, "268.15", {"10.34095", "1.546657", kReva}},
        {false, false, "0", {"0", "0", kReva}},
        // Outside the limits: computed all the same, with no message, where
        // the salinity is a brine. Above the ice point the fit gives less
        // than no salt (-4.311828 %): no salinity.
        {false, false, "2", {"error", "error", kReva}},
        {false, false, "-20", {"30.18419", "5.797666", kReva}},
        {false, false, "-10.7", {"19.61821", "3.272875", kReva}},
        // No temperature is at or below 0 K.
        {false, true, "0", {"error", "error", kReva}},
        {true, false, "25", {"26.41663", "4.814214", kDidodiv}},
        {true, false, "-10.7", {"19.60144", "3.269394", kDidodiv}},
        {true, false, "770", {"99.91257", "15323.71", kDidodiv}},
        // More salt than brine (100.4564 %), and less than none at 0 K
        // (-252.3472 %): no salinity.
        {true, false, "800", {"error", "error", kDidodiv}},
        {true, true, "0", {"error", "error", kDidodiv}},
        {true, true, "298.15", {"26.41663", "4.814214", kDidodiv}},
    };
    for (const Case& c : cases) {
        SalH2OKCl& w = window();
        if (c.sylvite) ui::click(w.Sylvite());
        if (c.kelvin) ui::click(w.Kelvin());
        // The click on Sylvite or Kelvin comes first, because each click empties the entry.
        calculate(w, u8(c.typed));
        EXPECT_EQ(row(w), c.shown) << c.typed << (c.sylvite ? " sylvite" : " ice") << (c.kelvin ? " K" : " C");
        // Calculating never rewrites what was typed.
        EXPECT_EQ(w.dataEntry1().Text(), u8(c.typed));
        // Closing lets the next window() open a window in its opening state.
        ui::closeAllWindows();
    }
}

// Typing and clearing both empty the row; only a press of calculate fills it again.
TEST_F(SalH2OKClTest, NoResultOutlivesTheTextItCameFrom) {
    SalH2OKCl& w = window();
    calculate(w, "-5");
    ASSERT_EQ(row(w), QStringList({"10.34095", "1.546657", kReva}));
    ui::type(w.dataEntry1(), "-20");
    EXPECT_EQ(row(w), kEmptyRow);
    // This row is thrown away at once by the clear that follows.
    ui::click(w.calculate());
    ui::clear(w.dataEntry1());
    EXPECT_EQ(row(w), kEmptyRow);
    ui::type(w.dataEntry1(), "-20");
    ui::click(w.calculate());
    EXPECT_EQ(row(w), QStringList({"30.18419", "5.797666", kReva}));
}

TEST_F(SalH2OKClTest, EachChoiceSetsItsOwnLabelAndEmptiesEntryAndRow) {
    struct Choice {
        // A member-function pointer lets one loop press each of the four buttons.
        fw::RadioButton& (SalH2OKCl::*button)() const;
        const char* limits;
        const char* unit;
    };
    // Each step keeps the label that the other pair of buttons set.
    const std::vector<Choice> steps{
        {&SalH2OKCl::Sylvite, "-10.7 to 770 ˚C", "˚Celsius"},
        {&SalH2OKCl::Kelvin, "-10.7 to 770 ˚C", "Kelvin"},
        {&SalH2OKCl::Ice, "0 to -10.7 ˚C", "Kelvin"},
        {&SalH2OKCl::Celsius, "0 to -10.7 ˚C", "˚Celsius"},
    };
    SalH2OKCl& w = window();
    for (const Choice& c : steps) {
        // A fresh result before each click proves that the click itself empties the row.
        calculate(w, "-5");
        ASSERT_NE(row(w), kEmptyRow);
        fw::RadioButton& button = (w.*c.button)();
        ui::click(button);
        const std::string name = button.objectName().toStdString();
        EXPECT_TRUE(button.Value()) << name;
        EXPECT_EQ(w.Limits1().Text(), u8(c.limits)) << name;
        EXPECT_EQ(w.StaticText1().Text(), u8(c.unit)) << name;
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty()) << name;
        EXPECT_EQ(row(w), kEmptyRow) << name;
    }
    // Ice comes last among the phase steps and Celsius last among the unit steps, so the window
    // ends in its opening choices.
    EXPECT_TRUE(w.Ice().Value());
    EXPECT_FALSE(w.Sylvite().Value());
    EXPECT_FALSE(w.Kelvin().Value());
}

TEST_F(SalH2OKClTest, ReturnPressesCalculate) {
    SalH2OKCl& w = window();
    ui::type(w.dataEntry1(), "-5");
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(row(w), QStringList({"10.34095", "1.546657", kReva}));
}

// Sylvite, Kelvin and a result are set first, so anything compare data reset would show.
TEST_F(SalH2OKClTest, CompareDataShowsOneDataWindowAndChangesNothingHere) {
    SalH2OKCl& w = window();
    ui::click(w.Sylvite());
    ui::click(w.Kelvin());
    calculate(w, "298.15");
    const QStringList before = row(w);
    support::expectOneDataWindow(w.data(), "Data3");
    EXPECT_EQ(w.dataEntry1().Text(), "298.15");
    EXPECT_TRUE(w.Sylvite().Value());
    EXPECT_TRUE(w.Kelvin().Value());
    EXPECT_EQ(row(w), before);
}

TEST_F(SalH2OKClTest, ReopenedWindowStartsAfresh) {
    SalH2OKCl& first = window();
    ui::click(first.Sylvite());
    ui::click(first.Kelvin());
    calculate(first, "300");
    first.close();
    // Runs any deletion that close() posted, so the closed window is gone before window() is
    // called again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SalH2OKCl& second = window();
    EXPECT_TRUE(second.Ice().Value());
    EXPECT_TRUE(second.Celsius().Value());
    EXPECT_EQ(second.Limits1().Text(), u8("0 to -10.7 ˚C"));
    EXPECT_EQ(second.StaticText1().Text(), u8("˚Celsius"));
    EXPECT_TRUE(second.dataEntry1().Text().isEmpty());
    EXPECT_EQ(row(second), kEmptyRow);
}

TEST_F(SalH2OKClTest, AnyTypedTextIsComputedWithoutCrashing) {
    // Text that holds no number is no temperature: no salinity. An overflow
    // is an infinity, where the equations give no brine.
    const QString tooLarge(400, QLatin1Char('9'));
    const std::vector<Case> cases{
        {false, false, "", {"error", "error", kReva}},
        {true, false, "", {"error", "error", kDidodiv}},
        {false, false, "abc", {"error", "error", kReva}},
        {true, true, " - ", {"error", "error", kDidodiv}},
        {false, true, "nan", {"error", "error", kReva}},
        // A comma or the minus sign U+2212 as a user's keyboard gives them.
        {false, false, "-5,0", {"10.34095", "1.546657", kReva}},
        {false, false, "\u22125", {"10.34095", "1.546657", kReva}},
        {false, false, "-5abc", {"10.34095", "1.546657", kReva}},
        {false, false, "1e400", {"error", "error", kReva}},
        {true, false, "1e400", {"error", "error", kDidodiv}},
        {false, true, "-1e400", {"error", "error", kReva}},
        {true, true, "-1e400", {"error", "error", kDidodiv}},
    };
    for (const Case& c : cases) {
        SalH2OKCl& w = window();
        if (c.sylvite) ui::click(w.Sylvite());
        if (c.kelvin) ui::click(w.Kelvin());
        calculate(w, u8(c.typed));
        EXPECT_EQ(row(w), c.shown) << c.typed;
        ui::closeAllWindows();
    }
    // The 400-digit text is a runtime QString, which Case's const char* cannot hold, so it gets
    // its own check.
    SalH2OKCl& w = window();
    calculate(w, tooLarge);
    // Even a text of this length is kept unchanged in the entry.
    EXPECT_EQ(w.dataEntry1().Text(), tooLarge);
    EXPECT_EQ(row(w), QStringList({"error", "error", kReva}));
}

}  // namespace
