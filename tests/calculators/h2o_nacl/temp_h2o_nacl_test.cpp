#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "equations/globals.h"
#include "figure_windows/data1.h"
#include "support/compare_data.h"
#include "support/shown.h"
#include "support/window_test.h"
#include "support/near.h"
#include "support/ui.h"
#include "toolkit/convert.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using support::u8;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using support::Near;

using support::Unit;

class TempH2ONaClTest : public support::WindowTest {
protected:
    TempH2ONaCl& window() { return fw::getWindow<TempH2ONaCl>(); }

    static void choose(TempH2ONaCl& w, Unit unit) { ui::click(support::unitButton(w, unit)); }
    static void enter(TempH2ONaCl& w, const QString& text) { support::enter(w.dataEntry1(), text); }
    static QStringList boxes(TempH2ONaCl& w) {
        return {w.massNaCl().Text(), w.asNaCl().Text(), w.molNaCl().Text()};
    }
    // The phase and the four rows, temperature then citation.
    static QStringList results(TempH2ONaCl& w) {
        return {w.DisPhase2().Text(), w.Result1a().Text(), w.Result1b().Text(), w.Result2a().Text(),
                w.Result2b().Text(),  w.Result3a().Text(), w.Result3b().Text(), w.Result4a().Text(),
                w.Result4b().Text()};
    }
    static void calculateAt(TempH2ONaCl& w, double massPercent) {
        Globals::MASSnumber[1] = massPercent;
        ui::click(w.calculate());
    }
};

TEST_F(TempH2ONaClTest, OpensInMassPercentWithEverythingEmpty) {
    TempH2ONaCl& w = window();
    EXPECT_EQ(w.windowTitle(), "Temperature: H2O - NaCl");
    EXPECT_EQ(w.centralWidget()->size(), QSize(475, 440));
    EXPECT_TRUE(w.Mass().Value());
    EXPECT_FALSE(w.Mole().Value());
    EXPECT_FALSE(w.Molality().Value());
    EXPECT_EQ(w.StaticText1().Text(), "mass %");
    EXPECT_EQ(w.StaticText2().Text(), "as % = amount-of-substance percentage (\"mole\" percentage)");
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_EQ(boxes(w), QStringList({"", "", ""}));
    EXPECT_EQ(results(w), QStringList(9, QString()));
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
}

TEST_F(TempH2ONaClTest, BoxesAndRowsStandWhereTheLayoutPutsThem) {
    TempH2ONaCl& w = window();
    struct Place { fw::Label* label; QWidget* parent; QRect at; };
    for (const Place& p : {Place{&w.massNaCl(), &w.Rectangle3(), {45, 170, 91, 20}},
                           Place{&w.asNaCl(), &w.Rectangle1(), {180, 170, 91, 20}},
                           Place{&w.molNaCl(), &w.Rectangle2(), {310, 170, 91, 20}},
                           Place{&w.DisPhase2(), w.centralWidget(), {150, 265, 160, 20}},
                           Place{&w.Result1a(), w.centralWidget(), {210, 300, 110, 20}},
                           Place{&w.Result1b(), w.centralWidget(), {320, 300, 135, 20}},
                           Place{&w.Result4a(), w.centralWidget(), {210, 390, 110, 20}},
                           Place{&w.Result4b(), w.centralWidget(), {320, 390, 135, 20}}}) {
        EXPECT_EQ(p.label->parentWidget(), p.parent) << p.label->objectName().toStdString();
        EXPECT_EQ(QRect(p.label->mapTo(w.centralWidget(), QPoint()), p.label->size()), p.at)
            << p.label->objectName().toStdString();
    }
    EXPECT_EQ(w.Rectangle3().geometry(), QRect(37, 168, 106, 24));
}

// What one edit stores; NaN marks an element that must keep its earlier value.
struct Entry {
    Unit unit;
    const char* typed;
    double mass1, mass0, amount1, amount0, molality1;
    QStringList shown;  // massNaCl, asNaCl, molNaCl
};

TEST_F(TempH2ONaClTest, EachUnitIsConvertedIntoTheOtherTwo) {
    const std::vector<Entry> cases{
        {Unit::Mass, "10", 10, 90, 3.310552212255041, kNaN, 1.900554576503871, {"10", "3.310552", "1.900555"}},
        {Unit::Mole, "10", 26.501573517764655, 73.49842648223535, 10, 90, 6.167603895754666,
         {"26.50157", "10", "6.167604"}},
        {Unit::Molality, "2", 10.468468581133013, kNaN, 3.4777506949215864, kNaN, 2, {"10.46847", "3.477751", "2"}},
        // A comma is read as the decimal point.
        {Unit::Mass, "10,0", 10, 90, 3.310552212255041, kNaN, 1.900554576503871, {"10", "3.310552", "1.900555"}},
    };
    for (const Entry& c : cases) {
        SetUp();
        // Sentinels: an element that the edit leaves alone keeps them.
        Globals::MASSnumber[0] = Globals::ASnumber[0] = 42;
        Globals::Mnumber[0] = 7;
        TempH2ONaCl& w = window();
        choose(w, c.unit);
        enter(w, c.typed);
        EXPECT_TRUE(Near(Globals::MASSnumber[1], c.mass1)) << c.typed;
        EXPECT_TRUE(Near(Globals::MASSnumber[0], std::isnan(c.mass0) ? 42 : c.mass0)) << c.typed;
        EXPECT_TRUE(Near(Globals::ASnumber[1], c.amount1)) << c.typed;
        EXPECT_TRUE(Near(Globals::ASnumber[0], std::isnan(c.amount0) ? 42 : c.amount0)) << c.typed;
        EXPECT_TRUE(Near(Globals::Mnumber[1], c.molality1)) << c.typed;
        EXPECT_EQ(Globals::Mnumber[0], 7) << c.typed;
        EXPECT_EQ((std::array{Globals::MASSnumber[2], Globals::MASSnumber[3], Globals::ASnumber[2], Globals::Mnumber[3]}),
                  (std::array{0.0, 0.0, 0.0, 0.0}));
        EXPECT_EQ(boxes(w), c.shown) << c.typed;
        ui::closeAllWindows();
    }
}

TEST_F(TempH2ONaClTest, ABoxThatAnEditDoesNotRecomputeIsEmptied) {
    // The arrays keep what the guards leave; the boxes never show a value of
    // an earlier composition.
    struct Step {
        Unit unit;
        QString typed;
        QStringList shown;
        double amount1, molality1;  // as stored after the step
    };
    const std::vector<Step> steps{
        {Unit::Mass, "10", {"10", "3.310552", "1.900555"}, 3.310552212255041, 1.900554576503871},
        // No water: the earlier conversions stay in the arrays, not on screen.
        {Unit::Mass, "100", {"100", "", ""}, 3.310552212255041, 1.900554576503871},
        {Unit::Mass, "10", {"10", "3.310552", "1.900555"}, 3.310552212255041, 1.900554576503871},
        // Empty text is no content: nothing stored, nothing shown.
        {Unit::Mass, "", {"", "", ""}, 3.310552212255041, 1.900554576503871},
        {Unit::Mass, "10", {"10", "3.310552", "1.900555"}, 3.310552212255041, 1.900554576503871},
        // Negative values are stored and never shown.
        {Unit::Mass, "-5", {"", "", ""}, 100 * (-5 / 58.462468) / (-5 / 58.462468 + 105 / 18.01528),
         -5 * (1000 / 105.0) / 58.462468},
    };
    TempH2ONaCl& w = window();
    for (const Step& s : steps) {
        enter(w, s.typed);
        EXPECT_EQ(boxes(w), s.shown) << s.typed.toStdString();
        EXPECT_TRUE(Near(Globals::ASnumber[1], s.amount1)) << s.typed.toStdString();
        EXPECT_TRUE(Near(Globals::Mnumber[1], s.molality1)) << s.typed.toStdString();
    }
    EXPECT_EQ(Globals::MASSnumber[1], -5);
    EXPECT_EQ(Globals::MASSnumber[0], 105);
}

TEST_F(TempH2ONaClTest, AmountOfHundredPercentOrMoreStillGivesMassPercent) {
    TempH2ONaCl& w = window();
    choose(w, Unit::Mole);
    enter(w, "10");
    const double molality = Globals::Mnumber[1];
    enter(w, "100");
    EXPECT_TRUE(Near(Globals::MASSnumber[1], 100));
    EXPECT_EQ(Globals::ASnumber[0], 0);
    EXPECT_EQ(Globals::Mnumber[1], molality);  // no water, no molality
    EXPECT_EQ(boxes(w), QStringList({"100", "100", ""}));

    // "calculate" uses this NaCl content, not the one typed before.
    ui::click(w.calculate());
    EXPECT_EQ(w.DisPhase2().Text(), "Halite");

    // Beyond 100 % is no brine: stored, but only its own unit shows it.
    enter(w, "150");
    const double g = 150 * 58.462468 + (100 - 150) * 18.01528;
    EXPECT_TRUE(Near(Globals::MASSnumber[1], 100 * 150 * 58.462468 / g));
    EXPECT_TRUE(Near(Globals::MASSnumber[0], 100 - Globals::MASSnumber[1]));
    EXPECT_EQ(boxes(w), QStringList({"", "150", ""}));
}

TEST_F(TempH2ONaClTest, AllSaltShownInAsPercentIsWhatTheResultComesFrom) {
    TempH2ONaCl& w = window();
    enter(w, "100");
    ui::click(w.calculate());
    ASSERT_EQ(w.DisPhase2().Text(), "Halite");
    // The change of unit empties the entry; the next calculation refills it
    // from the stored 100 mass %, which has no water and so no as % is
    // computed from it: the entry says so, and no result stands beside it.
    choose(w, Unit::Mole);
    ui::click(w.calculate());
    EXPECT_EQ(w.dataEntry1().Text(), " - ");
    EXPECT_EQ(boxes(w), QStringList({"100", "", ""}));
    EXPECT_EQ(results(w), QStringList({"error", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Globals::MASSnumber[1], 100);
}

TEST_F(TempH2ONaClTest, MolalityGuardsAndBoxes) {
    TempH2ONaCl& w = window();
    choose(w, Unit::Molality);
    enter(w, "2");
    // Below -1000 / M(NaCl) the mass % has no positive denominator. Pasted,
    // so that no shorter number is stored on the way.
    ui::paste(w.dataEntry1(), "-20");
    EXPECT_TRUE(Near(Globals::MASSnumber[1], 10.468468581133013));
    EXPECT_TRUE(Near(Globals::ASnumber[1], 100 * -20.0 / (-20 + 55.508435061791985)));
    EXPECT_EQ(boxes(w), QStringList({"", "", ""}));
    // Below -55.508... neither conversion runs.
    ui::paste(w.dataEntry1(), "-60");
    EXPECT_TRUE(Near(Globals::ASnumber[1], 100 * -20.0 / (-20 + 55.508435061791985)));
    EXPECT_EQ(Globals::Mnumber[1], -60);
}

TEST_F(TempH2ONaClTest, UnitChangeEmptiesEverythingButKeepsTheArrays) {
    struct Case { Unit unit; const char* label; };
    for (const Case& c : {Case{Unit::Mole, "as %"}, Case{Unit::Molality, "mole / kg H2O"}, Case{Unit::Mass, "mass %"}}) {
        TempH2ONaCl& w = window();
        if (c.unit == Unit::Mass) choose(w, Unit::Mole);
        enter(w, "20");
        ui::click(w.calculate());
        const auto mass = Globals::MASSnumber, amount = Globals::ASnumber, molality = Globals::Mnumber;
        choose(w, c.unit);
        EXPECT_EQ(w.StaticText1().Text(), c.label);
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
        EXPECT_EQ(boxes(w), QStringList({"", "", ""}));
        EXPECT_EQ(results(w), QStringList(9, QString()));
        EXPECT_EQ(Globals::MASSnumber, mass);
        EXPECT_EQ(Globals::ASnumber, amount);
        EXPECT_EQ(Globals::Mnumber, molality);
        ui::closeAllWindows();
    }
}

TEST_F(TempH2ONaClTest, TypingEmptiesTheResults) {
    TempH2ONaCl& w = window();
    enter(w, "10");
    ui::click(w.calculate());
    ASSERT_EQ(w.DisPhase2().Text(), "Ice");
    // Also a text that stores nothing: the results would be of a content
    // the entry no longer shows.
    for (const char* typed : {"30", "abc", ""}) {
        ui::click(w.calculate());
        enter(w, typed);
        EXPECT_EQ(results(w), QStringList(9, QString())) << typed;
    }
}

struct Calculation {
    double w;
    QStringList shown;  // phase, then temperature and citation of rows 1 to 4
    QString entry;      // the stored content as the entry shows it
};

TEST_F(TempH2ONaClTest, ThePhaseFieldChoosesTheEquations) {
    const double aboveIce = std::nextafter(23.2, 100.0), aboveHydrohalite = std::nextafter(26.3, 100.0);
    // The temperatures in kelvin that the cited equations give, each
    // evaluated once from the published coefficients.
    auto text = [](double T) { return support::TwoDecimals(T - 273.15, u8(" ˚C ")); };
    // The entry shows the content stored elsewhere.
    const QStringList noBrine{"error", "", "", "", "", "", "", "", ""};
    const std::vector<Calculation> cases{
        {23.2, {"Ice", u8("-21.26 ˚C "), "(Reva et al., 1988)", text(251.8922374095344),
                "(Razud et al., 1990)", u8("-21.23 ˚C "), "(Zuvovo, 1993)",
                text(252.11441910672426), "(Zadide et al., 2011)"}, "23.2"},
        {10, {"Ice", text(266.53177), "(Reva et al., 1988)", u8("-6.59 ˚C "),
              "(Razud et al., 1990)", u8("-6.61 ˚C "), "(Zuvovo, 1993)", u8("-6.46 ˚C "), "(Zadide et al., 2011)"},
         "10"},
        {0, {"Ice", u8("0 ˚C "), "(Reva et al., 1988)", u8("0 ˚C "), "(Razud et al., 1990)", u8("0 ˚C "),
             "(Zuvovo, 1993)", u8("0 ˚C "), "(Zadide et al., 2011)"}, "0"},
        {aboveIce, {"Hydrohalite", text(252.3021666342866), "(Didodiv et al., 1988)",
                    text(251.3769808627181), "(Zadide et al., 2011)", "", "", "", ""}, "23.2"},
        {25, {"Hydrohalite", text(264.45798833598906), "(Didodiv et al., 1988)", u8("-10.99 ˚C "),
              "(Zadide et al., 2011)", "", "", "", ""}, "25"},
        {aboveHydrohalite, {"Halite", text(282.4631433736376), "(Didodiv et al., 1988)",
                            text(279.7914793565039), "(Zadide et al., 2011)", "", "", "", ""}, "26.3"},
        {30, {"Halite", u8("158.56 ˚C "), "(Didodiv et al., 1988)", u8("153.42 ˚C "), "(Zadide et al., 2011)", "",
              "", "", ""}, "30"},
        // A search that fails shows its placeholder, not -273.15 ˚C.
        {26.3, {"Hydrohalite", u8("0.09 ˚C "), "(Didodiv et al., 1988)", "error", "(Zadide et al., 2011)", "", "",
                "", ""}, "26.3"},
        // More than all salt, or less than none, is no brine: no phase and no
        // temperature.
        {1e300, noBrine, "1e+300"},
        {-5, noBrine, "-5"},
    };
    TempH2ONaCl& w = window();
    for (const Calculation& c : cases) {
        calculateAt(w, 23.2);  // four rows filled first, so that leftovers would show
        calculateAt(w, c.w);
        EXPECT_EQ(results(w), c.shown) << c.w;
        EXPECT_EQ(w.dataEntry1().Text(), c.entry) << c.w;
    }
    // The degree mark is U+02DA throughout.
    calculateAt(w, 10);
    EXPECT_EQ(w.Result1a().Text().right(3).at(0).unicode(), 0x02DA);
}

// Hydrohalite is gone above +0.15 degC, and salts without water have no
// dissolution temperature: typed here, those rows say "error" where the fits
// gave a number (the 2011 hydrohalite fit +0.16 degC at 26.09 % and +6.31
// at 26.28 %; the halite fits 800.08 and 800.15 degC for pure NaCl). The
// phase and the citations stand, and so does every row below the ceiling.
TEST_F(TempH2ONaClTest, NoHydrohaliteAboveItsCeilingAndNoTemperatureWithoutWater) {
    const QString didodiv = "(Didodiv et al., 1988)", zadide = "(Zadide et al., 2011)";
    struct Case {
        const char* typed;
        QStringList shown;  // phase, then temperature and citation of rows 1 and 2
    };
    const std::vector<Case> cases{
        {"26.28", {"Hydrohalite", u8("-0.05 ˚C "), didodiv, "error", zadide}},
        {"26.09", {"Hydrohalite", u8("-1.33 ˚C "), didodiv, "error", zadide}},
        {"26.08", {"Hydrohalite", u8("-1.4 ˚C "), didodiv, u8("-0.01 ˚C "), zadide}},
        {"100", {"Halite", "error", didodiv, "error", zadide}},
        {"99.99", {"Halite", u8("799.99 ˚C "), didodiv, u8("800.06 ˚C "), zadide}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TempH2ONaCl& w = window();
        enter(w, c.typed);
        ui::click(w.calculate());
        EXPECT_EQ(results(w).mid(0, 5), c.shown);
        EXPECT_EQ(results(w).mid(5), QStringList(4, QString()));
        ui::closeAllWindows();
    }
}

TEST_F(TempH2ONaClTest, CalculateShowsAndReadsTheSharedArray) {
    // A NaCl content stored by another temperature window, with this
    // window's entry empty: the entry shows it.
    TempH2ONaCl& w = window();
    Globals::MASSnumber[1] = 30;
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(w.DisPhase2().Text(), "Halite");
    EXPECT_EQ(w.Result1a().Text(), u8("158.56 ˚C "));
    EXPECT_EQ(w.dataEntry1().Text(), "30");

    // Typed here, then changed elsewhere: the last store wins, and is what
    // the window shows.
    enter(w, "10");
    Globals::MASSnumber[1] = 25;
    ui::click(w.calculate());
    EXPECT_EQ(w.DisPhase2().Text(), "Hydrohalite");
    EXPECT_EQ(w.dataEntry1().Text(), "25");
    // 25 % NaCl in 75 % water, by the definitions.
    const double amount = 100 * (25 / 58.462468) / (25 / 58.462468 + 75 / 18.01528);
    const double molality = 25 / 58.462468 * 1000 / 75;
    ASSERT_TRUE(support::Shows("9.314907", amount));
    ASSERT_TRUE(support::Shows("5.701664", molality));
    EXPECT_EQ(boxes(w), QStringList({"25", "9.314907", "5.701664"}));
}

TEST_F(TempH2ONaClTest, TheCompositionOutlivesTheWindow) {
    TempH2ONaCl& first = window();
    choose(first, Unit::Molality);
    enter(first, "2");
    first.close();
    ui::closeAllWindows();
    TempH2ONaCl& second = window();
    EXPECT_TRUE(second.Mass().Value());
    EXPECT_EQ(second.StaticText1().Text(), "mass %");
    EXPECT_EQ(boxes(second), QStringList({"", "", ""}));
    EXPECT_TRUE(Near(Globals::MASSnumber[1], 10.468468581133013));
    ui::click(second.calculate());
    // 266.16349592214505 K: the 1993 ice cubic solved at that salinity.
    EXPECT_EQ(second.Result3a().Text(), support::TwoDecimals(266.16349592214505 - 273.15, u8(" ˚C ")));
    // The entry shows what the result comes from, in the window's mass %.
    EXPECT_TRUE(support::Shows(second.dataEntry1().Text(), 10.468468581133013));
}

TEST_F(TempH2ONaClTest, CompareDataOpensOneDataWindowAndChangesNothingHere) {
    TempH2ONaCl& w = window();
    enter(w, "10");
    ui::click(w.calculate());
    const QStringList before = results(w) + boxes(w);
    support::expectOneDataWindow(w.data(), "Data1");
    EXPECT_EQ(results(w) + boxes(w), before);
    EXPECT_EQ(w.dataEntry1().Text(), "10");
}

TEST_F(TempH2ONaClTest, AnyTypedTextInAnyUnitIsTakenWithoutCrashing) {
    const QString longDigits(10000, QLatin1Char('9'));
    const QString longLetters(10000, QLatin1Char('x'));
    struct Case {
        Unit unit;
        QString typed;
        QStringList shown;
        const char* phase;  // "error": no brine, no temperature
        const char* after = nullptr;  // the entry after "calculate"; none: as typed
    };
    // Text without a number is no content: nothing stored, no temperature.
    // An overflow leaves a mass % that is no brine: an infinity, no number
    // (from an infinite molality), or what a shorter text stored on the way;
    // pasted whole in as %, it stores nothing but the entry. No box shows a
    // value that is not finite.
    const QStringList none{"", "", ""};
    const std::vector<Case> cases{
        {Unit::Mass, "", none, "error"},
        {Unit::Mass, "x", none, "error"},
        {Unit::Mass, "abc", none, "error"},
        {Unit::Mass, "nan", none, "error"},
        {Unit::Mass, "-", none, "error"},
        {Unit::Mass, "1e400", none, "error"},
        {Unit::Mass, longDigits, none, "error"},
        {Unit::Mass, longLetters, none, "error"},
        // Untyped after a change of unit, the entry is refilled from the
        // store before the calculation: no salt, shown as 0.
        {Unit::Mole, "", none, "Ice", "0"},
        {Unit::Mole, "abc", none, "error"},
        // Typed key by key, "1e40" has stored about 144 mass % on the way.
        {Unit::Mole, "1e400", none, "error"},
        // An amount too large for a number gives no mass %: no brine is
        // known, whatever an earlier edit stored.
        {Unit::Mole, longDigits, none, "error"},
        {Unit::Molality, "", none, "Ice", "0"},
        {Unit::Molality, "-", none, "error"},
        {Unit::Molality, "1e400", none, "error"},
        {Unit::Molality, longDigits, none, "error"},
        // A typed 0 is a content: pure water.
        {Unit::Mass, "0", none, "Ice"},
        {Unit::Molality, "0", none, "Ice"},
    };
    for (const Case& c : cases) {
        SetUp();
        TempH2ONaCl& w = window();
        choose(w, c.unit);
        enter(w, c.typed);
        SCOPED_TRACE(testing::Message() << "unit " << static_cast<int>(c.unit) << ": \""
                                        << c.typed.left(10).toStdString() << "\"");
        EXPECT_EQ(w.dataEntry1().Text(), c.typed);
        EXPECT_EQ(boxes(w), c.shown);
        ui::click(w.calculate());
        EXPECT_EQ(w.DisPhase2().Text(), c.phase);
        EXPECT_EQ(w.dataEntry1().Text(), c.after ? u8(c.after) : c.typed);
        const bool brine = QLatin1String(c.phase) != QLatin1String("error");
        for (fw::Label* t : {&w.Result1a(), &w.Result2a()}) {
            EXPECT_EQ(t->Text().isEmpty(), !brine);
            EXPECT_NE(t->Text(), u8("-273.15 ˚C "));
        }
        ui::closeAllWindows();
    }
}

}  // namespace
