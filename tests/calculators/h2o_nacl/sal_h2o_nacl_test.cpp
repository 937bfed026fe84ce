/*
 * Drives the NaCl salinity window through its user interface and checks what its labels show. The
 * window turns a temperature at which ice, hydrohalite or halite is in equilibrium with brine into
 * a salinity and a molality by several equations, and adds a comparison value and a density. Each
 * test takes the window from the fixture, enters text into `dataEntry1` and clicks `calculate`
 * through `calculate()`, and then reads the seventeen result labels in the fixed order that
 * `grid()` gives. Phase and unit choices persist on one window, so tests that need a fresh start
 * close every window before asking for the next one.
 */
#include "calculators/h2o_nacl/sal_h2o_nacl.h"
#include "equations/globals.h"
#include "support/compare_data.h"
#include "support/shown.h"
#include "support/window_test.h"
#include "figure_windows/data1.h"
#include "support/ui.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kDegree = QString(QChar(0x02DA));
using support::u8;

// Molality of w mass % NaCl: moles of salt per kilogram of water.
double molality(double w) { return w / 58.462468 / ((100 - w) / 1000); }

class SalH2ONaClTest : public support::WindowTest {
protected:
    SalH2ONaCl& window() { return fw::getWindow<SalH2ONaCl>(); }

    // The seventeen labels of the result grid, rows first.
    static std::vector<fw::Label*> grid(SalH2ONaCl& w) {
        return {&w.Result1(), &w.Result1a(), &w.Result1b(), &w.Result2(), &w.Result2a(), &w.Result2b(),
                &w.Result3(), &w.Result3a(), &w.Result3b(), &w.Result4(), &w.Result4a(), &w.Result4b(),
                &w.Result5(), &w.Result5a(), &w.Density1(), &w.ResultDens(), &w.Density2()};
    }
    static QStringList texts(SalH2ONaCl& w) {
        QStringList all;
        for (fw::Label* label : grid(w)) all << label->Text();
        return all;
    }
    // The grid counts as empty only if every label has empty text, including the citations and
    // captions.
    static bool gridEmpty(SalH2ONaCl& w) {
        for (fw::Label* label : grid(w)) {
            if (!label->Text().isEmpty()) return false;
        }
        return true;
    }
    void calculate(SalH2ONaCl& w, const QString& entry) {
        support::enter(w.dataEntry1(), entry);
        ui::click(w.calculate());
    }
};

TEST_F(SalH2ONaClTest, OpensWithIceInCelsiusAndAnEmptyGrid) {
    SalH2ONaCl& w = window();
    EXPECT_EQ(w.windowTitle(), "Salinity: H2O - NaCl");
    EXPECT_EQ(w.centralWidget()->size(), QSize(405, 525));
    EXPECT_TRUE(w.Ice().Value());
    EXPECT_FALSE(w.Hydrohalite().Value());
    EXPECT_FALSE(w.Halite().Value());
    EXPECT_TRUE(w.Celsius().Value());
    EXPECT_FALSE(w.Kelvin().Value());
    EXPECT_EQ(w.StaticText1().Text(), u8("˚Celsius"));
    EXPECT_EQ(w.StaticText1().Text().at(0), kDegree.at(0));
    EXPECT_EQ(w.Limits().Text(), "Limits:");
    EXPECT_EQ(w.Limits1().Text(), u8("0 to -21.2 ˚C"));
    EXPECT_EQ(w.Limits().TextColor(), 0xFF2600u);
    EXPECT_EQ(w.Limits1().TextColor(), 0xFF2600u);
    EXPECT_EQ(w.comparison().Text(), "comparison (Ruviza et al., 1978):");
    EXPECT_EQ(w.Celsius().Caption(), u8(" in ˚C"));
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_TRUE(gridEmpty(w));
    // Because calculate is the default button, pressing Return in the entry runs it, as
    // ReturnPressesCalculate relies on.
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
}

TEST_F(SalH2ONaClTest, ResultGridStandsWhereTheLayoutPutsIt) {
    SalH2ONaCl& w = window();
    struct Place { fw::Label* label; QRect at; };
    for (const Place& p : {Place{&w.Result1(), {40, 285, 91, 20}}, Place{&w.Result1a(), {135, 285, 91, 20}},
                           Place{&w.Result1b(), {230, 285, 150, 20}}, Place{&w.Result3(), {40, 343, 91, 20}},
                           Place{&w.Result4b(), {230, 375, 150, 20}}, Place{&w.Result5(), {231, 450, 150, 20}},
                           Place{&w.Result5a(), {210, 475, 193, 20}}, Place{&w.Density1(), {40, 410, 240, 20}},
                           Place{&w.ResultDens(), {285, 410, 79, 20}}, Place{&w.Density2(), {366, 410, 35, 20}}}) {
        // The object name is streamed so that a failing comparison names the misplaced label.
        EXPECT_EQ(p.label->geometry(), p.at) << p.label->objectName().toStdString();
    }
    // Kelvin is created first but stands below Celsius.
    EXPECT_EQ(w.Kelvin().mapTo(w.centralWidget(), QPoint()), QPoint(317, 220));
    EXPECT_EQ(w.Celsius().mapTo(w.centralWidget(), QPoint()), QPoint(317, 200));
    EXPECT_EQ(w.Line4().From(), QPoint(30, 280));
    EXPECT_EQ(w.Line5().To(), QPoint(380, 400));
}

TEST_F(SalH2ONaClTest, IceAtMinusTenShowsTheFourEquationsComparisonAndDensity) {
    SalH2ONaCl& w = window();
    calculate(w, "-10");
    const double hall = 13.950548317811913;  // -10 ˚C on the 1988 ice liquidus, its cubic solved
    // These assertions tie the literal texts in the first row to the computed salinity and its
    // molality. A change in display precision fails here rather than in the list comparison.
    ASSERT_TRUE(support::Shows("13.95055", hall));
    ASSERT_TRUE(support::Shows("2.773103", molality(hall)));
    const QStringList expected{
        "13.95055", "2.773103", "(Reva et al., 1988)",
        "13.99048", "2.782333", "(Vove et al., 1990)*",
        "13.937", "2.769974", "(Zuvovo, 1993)",
        "13.99161", "2.782594", "(Zadide et al., 2011)",
        "w = 13.98518 %", "m = 2.781107 mol/kgH2O",
        u8("* extra: density of aqueous solution (25 ˚C) ="), "1.115697", "g/cc",
    };
    EXPECT_EQ(texts(w), expected);

    // The same temperature typed in kelvin gives the same texts.
    ui::click(w.Kelvin());
    // 263.15 K equals -10 ˚C, so all seventeen texts must match the Celsius run.
    calculate(w, "263.15");
    EXPECT_EQ(texts(w), expected);
    // And pressing again with nothing changed writes them again.
    ui::click(w.calculate());
    EXPECT_EQ(texts(w), expected);
}

TEST_F(SalH2ONaClTest, SaltPhasesFillTwoRowsAndLeaveThePlaceholders) {
    struct Case {
        // Captureless lambdas convert to this function pointer, which selects the phase button on
        // each new window.
        QAbstractButton& (*phase)(SalH2ONaCl&);
        const char* entry;
        QStringList rows;
    };
    const double zadideHalite = 28.652002113312886;  // 100 ˚C on the 2011 halite surface
    ASSERT_TRUE(support::Shows("28.652", zadideHalite));
    ASSERT_TRUE(support::Shows("6.86904", molality(zadideHalite)));
    const std::vector<Case> cases{
        {[](SalH2ONaCl& w) -> QAbstractButton& { return w.Hydrohalite(); }, "-10",
         {"24.80632", "5.642919", "(Didodiv et al., 1988)", "25.13139", "5.74169", "(Zadide.. et al., 2011)"}},
        {[](SalH2ONaCl& w) -> QAbstractButton& { return w.Halite(); }, "100",
         {"27.97747", "6.644509", "(Didodiv et al., 1988)", "28.652", "6.86904",
          "(Zadide.. et al., 2011)"}},
    };
    for (const Case& c : cases) {
        SalH2ONaCl& w = window();
        calculate(w, "-10");  // an ice result first, so that leftovers would show
        ui::click(c.phase(w));
        calculate(w, c.entry);
        QStringList expected = c.rows;
        // Only the first two rows are used for salt phases. Rows three and four and the density
        // line are blank, while the comparison labels show "-" rather than an empty text.
        expected << "" << "" << "" << "" << "" << "" << "-" << "-" << "" << "" << "";
        EXPECT_EQ(texts(w), expected) << c.entry;
        // Closing every window makes the next window() start again in ice and Celsius, so the
        // phase clicked here does not carry over.
        ui::closeAllWindows();
    }
}

TEST_F(SalH2ONaClTest, IcePointAndAboveAreComputedNotRefused) {
    SalH2ONaCl& w = window();
    calculate(w, "0");
    EXPECT_EQ(w.Result2().Text(), "0");
    EXPECT_EQ(w.Result2a().Text(), "0");
    EXPECT_EQ(w.Result3().Text(), "0");
    EXPECT_EQ(w.Result5().Text(), "w = 0 %");
    EXPECT_EQ(w.Result5a().Text(), "m = 0 mol/kgH2O");
    // The 2011 ice fit does not vanish at the ice point: its -0.401572 % is
    // no brine, and so no salinity.
    EXPECT_EQ(w.Result4().Text(), "error");
    EXPECT_EQ(w.Result4a().Text(), "error");
    EXPECT_EQ(w.Result4b().Text(), "(Zadide et al., 2011)");
    EXPECT_EQ(w.Limits1().Text(), u8("0 to -21.2 ˚C"));

    // An empty entry is no temperature, not 0 ˚C: no value at all, the
    // citations and captions stay.
    calculate(w, "");
    // Every value label shows "error", while citations, the density caption and the unit stay in
    // place.
    const QStringList expected{
        "error", "error", "(Reva et al., 1988)",
        "error", "error", "(Vove et al., 1990)*",
        "error", "error", "(Zuvovo, 1993)",
        "error", "error", "(Zadide et al., 2011)",
        "error", "error",
        u8("* extra: density of aqueous solution (25 ˚C) ="), "error", "g/cc",
    };
    EXPECT_EQ(texts(w), expected);
    EXPECT_EQ(w.Limits1().Text(), u8("0 to -21.2 ˚C"));
}

// Hydrohalite decomposes at +0.15 ˚C, the highest any row labels: read up
// to there it gives both fits' salinities, above it none.
TEST_F(SalH2ONaClTest, NoHydrohaliteAboveItsDecomposition) {
    SalH2ONaCl& w = window();
    ui::click(w.Hydrohalite());
    calculate(w, "0.15");
    for (const QString& shown : {w.Result1().Text(), w.Result2().Text()}) {
        bool number = false;
        EXPECT_GT(shown.toDouble(&number), 26) << shown.toStdString();
        EXPECT_TRUE(number) << shown.toStdString();
    }
    for (const char* typed : {"0.16", "5"}) {
        calculate(w, typed);
        // Only the six hydrohalite labels are checked. The citations stay in place when the values
        // fail.
        EXPECT_EQ(texts(w).mid(0, 6), QStringList({"error", "error", "(Didodiv et al., 1988)", "error", "error",
                                                    "(Zadide.. et al., 2011)"}))
            << typed;
    }
}

TEST_F(SalH2ONaClTest, HaliteAboveHundredPercentIsNoBrine) {
    SalH2ONaCl& w = window();
    ui::click(w.Halite());
    calculate(w, "900");
    // Far above the salt's melting point both halite fits give more than
    // 100 % salt: neither row has a salinity or a molality.
    EXPECT_EQ(texts(w).mid(0, 6), QStringList({"error", "error", "(Didodiv et al., 1988)", "error", "error",
                                                "(Zadide.. et al., 2011)"}));
}

TEST_F(SalH2ONaClTest, ChoicesSetTheirTextAndEmptyEntryAndGrid) {
    struct Case {
        QAbstractButton& (*button)(SalH2ONaCl&);
        const char* limits;
        const char* unit;
    };
    // These cases run in order on one window, so each expectation includes the earlier clicks.
    // Kelvin keeps the halite limits, and Ice keeps the Kelvin unit label.
    const std::vector<Case> cases{
        {[](SalH2ONaCl& w) -> QAbstractButton& { return w.Hydrohalite(); }, "+0.1 to -21.2 ˚C", "˚Celsius"},
        {[](SalH2ONaCl& w) -> QAbstractButton& { return w.Halite(); }, "+0.1 to 801 ˚C", "˚Celsius"},
        {[](SalH2ONaCl& w) -> QAbstractButton& { return w.Kelvin(); }, "+0.1 to 801 ˚C", "Kelvin"},
        {[](SalH2ONaCl& w) -> QAbstractButton& { return w.Ice(); }, "0 to -21.2 ˚C", "Kelvin"},
        {[](SalH2ONaCl& w) -> QAbstractButton& { return w.Celsius(); }, "0 to -21.2 ˚C", "˚Celsius"},
    };
    SalH2ONaCl& w = window();
    for (const Case& c : cases) {
        calculate(w, "-5");
        // Even in Kelvin, -5 fills the grid, if only with "error" texts, so the emptying after the
        // click is observable.
        ASSERT_FALSE(gridEmpty(w));
        ui::click(c.button(w));
        EXPECT_EQ(w.Limits1().Text(), u8(c.limits));
        EXPECT_EQ(w.StaticText1().Text(), u8(c.unit));
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty()) << c.limits;
        EXPECT_TRUE(gridEmpty(w)) << c.limits;
    }
}

TEST_F(SalH2ONaClTest, AnEditEmptiesTheGridAndClearEmptiesEntryToo) {
    SalH2ONaCl& w = window();
    ui::click(w.Hydrohalite());
    calculate(w, "-5");
    ASSERT_FALSE(gridEmpty(w));
    // One backspace turns "-5" into "-". Any edit of the entry blanks the grid before a new
    // calculation.
    QTest::keyClick(&w.dataEntry1(), Qt::Key_Backspace);
    EXPECT_EQ(w.dataEntry1().Text(), "-");
    EXPECT_TRUE(gridEmpty(w));

    calculate(w, "-5");
    ui::click(w.clearALL());
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_TRUE(gridEmpty(w));
    // clearALL empties only the entry and the grid. The phase and unit choices, and the limits and
    // unit texts they set, stay.
    EXPECT_TRUE(w.Hydrohalite().Value());
    EXPECT_TRUE(w.Celsius().Value());
    EXPECT_EQ(w.Limits1().Text(), u8("+0.1 to -21.2 ˚C"));
    EXPECT_EQ(w.StaticText1().Text(), u8("˚Celsius"));
}

TEST_F(SalH2ONaClTest, ReturnPressesCalculate) {
    SalH2ONaCl& w = window();
    ui::type(w.dataEntry1(), "-10");
    ui::pressReturn(w, w.dataEntry1());
    // Return gives the same 1993 ice value, 13.937, as clicking at -10 ˚C does.
    EXPECT_EQ(w.Result3().Text(), "13.937");
}

TEST_F(SalH2ONaClTest, CompareDataOpensOneDataWindowAndChangesNothingHere) {
    SalH2ONaCl& w = window();
    calculate(w, "-10");
    const QStringList before = texts(w);
    // Opening the comparison data must not touch the entry or any result label.
    support::expectOneDataWindow(w.data(), "Data1");
    EXPECT_EQ(w.dataEntry1().Text(), "-10");
    EXPECT_EQ(texts(w), before);
}

TEST_F(SalH2ONaClTest, ReopenedWindowStartsAfresh) {
    SalH2ONaCl& first = window();
    ui::click(first.Halite());
    // The halite choice and its result must not carry over to the window opened after close().
    calculate(first, "50");
    first.close();
    SalH2ONaCl& second = window();
    EXPECT_TRUE(second.Ice().Value());
    EXPECT_EQ(second.Limits1().Text(), u8("0 to -21.2 ˚C"));
    EXPECT_TRUE(gridEmpty(second));
}

TEST_F(SalH2ONaClTest, AnyTypedTextGivesACompleteGridWithoutCrashing) {
    const QString longText(10000, QLatin1Char('7'));
    struct Case { QString entry; bool kelvin; QString result4; QString density; };
    // A text without a number is no temperature: nothing is calculated. Nor
    // is 0 K, or an overflow, an infinite temperature: no ice melts there.
    const std::vector<Case> cases{
        {"", false, "error", "error"},
        {"abc", false, "error", "error"},
        {"nan", true, "error", "error"},
        {"-", true, "error", "error"},
        {"0", true, "error", "error"},
        {"1e400", false, "error", "error"},
        {"1e400", true, "error", "error"},
        {longText, false, "error", "error"},
    };
    for (const Case& c : cases) {
        SalH2ONaCl& w = window();
        if (c.kelvin) ui::click(w.Kelvin());
        calculate(w, c.entry);
        // The entry keeps the text exactly as typed, even 10000 characters of it.
        EXPECT_EQ(w.dataEntry1().Text(), c.entry);
        const QStringList shown = texts(w);
        // Only the first ten characters go into failure messages, which keeps the long case
        // readable.
        const std::string what = c.entry.left(10).toStdString();
        // These are every computed label: value and molality of the four rows, the comparison pair
        // and the density value. Each must show something, "error" at worst, and never stay blank.
        // The citations and captions are left out.
        for (int i : {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15}) EXPECT_FALSE(shown[i].isEmpty()) << what << " label " << i;
        EXPECT_EQ(w.Result1b().Text(), "(Reva et al., 1988)") << what;
        EXPECT_EQ(w.Result4().Text(), c.result4) << what;
        EXPECT_EQ(w.ResultDens().Text(), c.density) << what;
        // Closing every window here stops the Kelvin choice from leaking into the next case.
        ui::closeAllWindows();
    }
}

}  // namespace
