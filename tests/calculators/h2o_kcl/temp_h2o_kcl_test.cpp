#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "support/compare_data.h"
#include "support/places.h"
#include "support/window_test.h"
#include "support/near.h"
#include "support/shown.h"
#include "toolkit/convert.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using support::Near;
using support::u8;

constexpr double kM = 74.57143;  // KCl
constexpr double kW = 18.01528;  // H2O
constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();

using support::Unit;

class TempH2OKClTest : public support::WindowTest {
protected:
    TempH2OKCl& window() { return fw::getWindow<TempH2OKCl>(); }

    static fw::RadioButton& button(TempH2OKCl& w, Unit unit) { return support::unitButton(w, unit); }
    static void enter(TempH2OKCl& w, Unit unit, const QString& typed) {
        ui::click(button(w, unit));
        ui::type(w.dataEntry1(), typed);
    }
    static QStringList boxes(TempH2OKCl& w) { return {w.massKCl().Text(), w.asKCl().Text(), w.molKCl().Text()}; }
    static QStringList results(TempH2OKCl& w) {
        return {w.DisPhase2().Text(), w.Result1a().Text(), w.Result1b().Text()};
    }
};

const QStringList kEmpty3{"", "", ""};

TEST_F(TempH2OKClTest, OpensInMassPercentWithEverythingEmpty) {
    TempH2OKCl& w = window();
    EXPECT_EQ(w.objectName(), "TempH2OKCl");
    EXPECT_EQ(w.windowTitle(), "Temperature: H2O - KCl");
    EXPECT_EQ(w.centralWidget()->size(), QSize(440, 355));
    EXPECT_TRUE(w.Mass().Value());
    EXPECT_FALSE(w.Mole().Value());
    EXPECT_FALSE(w.Molality().Value());
    EXPECT_EQ(w.Mass().Caption(), " mass %");
    EXPECT_EQ(w.Mole().Caption(), " as %");
    EXPECT_EQ(w.Molality().Caption(), " molality");
    EXPECT_EQ(w.Tm().Text(), "Composition KCl");
    EXPECT_EQ(w.StaticText1().Text(), "mass %");
    EXPECT_EQ(w.StaticText2().Text(), "as % = amount-of-substance percentage (\"mole\" percentage)");
    EXPECT_EQ((QStringList{w.StaticText4().Text(), w.StaticText5().Text(), w.StaticText3().Text()}),
              (QStringList{"mass %", "as %", "molality"}));
    EXPECT_EQ(w.DisPhase1().Text(), "Dissolving phase:");
    EXPECT_EQ(w.Tm1().Text(), "Dissolution Temperature:");
    EXPECT_EQ(w.data().Caption(), "compare data");
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_EQ(boxes(w), kEmpty3);
    EXPECT_EQ(results(w), kEmpty3);
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
    // Opening touches no composition.
    EXPECT_EQ(Globals::MASSnumber, (std::array<double, 4>{}));
}

TEST_F(TempH2OKClTest, BoxesAndResultsStandWhereTheLayoutPutsThem) {
    TempH2OKCl& w = window();
    using support::Place;
    support::expectPlaces(w, {Place{&w.massKCl(), &w.Rectangle4(), {45, 185, 91, 20}},
                               Place{&w.asKCl(), &w.Rectangle2(), {180, 185, 91, 20}},
                               Place{&w.molKCl(), &w.Rectangle3(), {310, 185, 91, 20}},
                               Place{&w.Rectangle4(), nullptr, {37, 183, 106, 24}},
                               Place{&w.Mass(), &w.GroupBox1(), {317, 40, 75, 20}},
                               Place{&w.Molality(), &w.GroupBox1(), {317, 90, 75, 20}},
                               Place{&w.dataEntry1(), nullptr, {40, 55, 100, 25}},
                               Place{&w.DisPhase2(), nullptr, {150, 280, 150, 20}},
                               Place{&w.Result1a(), nullptr, {190, 315, 110, 20}},
                               Place{&w.Result1b(), nullptr, {300, 315, 130, 20}},
                               Place{&w.calculate(), nullptr, {20, 225, 100, 30}},
                               Place{&w.data(), nullptr, {312, 230, 100, 25}}});
    EXPECT_EQ(w.Line1().From(), QPoint(190, 310));
    EXPECT_EQ(w.Line1().To(), QPoint(410, 310));
    // Tab goes in the creation order, into the unit group and out of it.
    auto nextTab = [](QWidget& from) {
        QWidget* next = from.nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextTab(w.dataEntry1()), &w.Mass());
    EXPECT_EQ(nextTab(w.Mass()), &w.Mole());
    EXPECT_EQ(nextTab(w.Molality()), &w.calculate());
}

// What one edit stores. The arrays start from sentinels; kKeep marks an
// element that keeps its sentinel, i.e. its earlier value. A content that is
// no brine is stored all the same, but only its own unit's box shows it.
struct Entry {
    Unit unit;
    const char* typed;
    double mass2, mass0, amount2, amount0, molality2;
    bool brine = true;
};

constexpr std::array<double, 4> kMassBefore{41, -1, 43, -3};
constexpr std::array<double, 4> kAmountBefore{51, -1, 53, -3};
constexpr std::array<double, 4> kMolalityBefore{61, -1, 63, -3};

TEST_F(TempH2OKClTest, EveryEditIsConvertedIntoAllThreeUnitsAndShown) {
    const double g5 = 5 * kM + 95 * kW;
    const double mass5 = 100 * 5 * kM / g5;
    const double gMinus5 = -5 * kM + 105 * kW;
    const double massMinus5 = 100 * -5 * kM / gMinus5;
    const std::vector<Entry> cases{
        {Unit::Mass, "10", 10, 90, 100 * (10 / kM) / (10 / kM + 90 / kW), kKeep, 10 * (1000 / 90.0) / kM},
        {Unit::Mass, "10,5", 10.5, 89.5, 100 * (10.5 / kM) / (10.5 / kM + 89.5 / kW), kKeep, 10.5 * (1000 / 89.5) / kM},
        {Unit::Mass, "-5", -5, 105, 100 * (-5 / kM) / (-5 / kM + 105 / kW), kKeep, -5 * (1000 / 105.0) / kM, false},
        {Unit::Mass, "0", 0, 100, 0, kKeep, 0},
        {Unit::Mole, "5", mass5, 100 - mass5, 5, 95, mass5 * (1000 / (100 - mass5)) / kM},
        {Unit::Mole, "-5", massMinus5, 100 - massMinus5, -5, 105, massMinus5 * (1000 / (100 - massMinus5)) / kM,
         false},
        {Unit::Molality, "1", 100 * kM * 1 / (1000 + kM), kKeep, 100 * 1 / (1 + 55.508435061791985), kKeep, 1},
        {Unit::Molality, "-1", 100 * kM * -1 / (1000 - kM), kKeep, 100 * -1 / (-1 + 55.508435061791985), kKeep, -1,
         false},
        // No water left, or a weighted sum of zero or below: the guarded
        // values keep what was there before, and the boxes show them.
        {Unit::Mass, "100", 100, 0, kKeep, kKeep, kKeep},
        {Unit::Mass, "150", 150, -50, kKeep, kKeep, kKeep, false},
        // An amount of 100 % or more still has a mass %, but no molality.
        {Unit::Mole, "100", 100 * 100 * kM / (100 * kM), 100 - 100 * 100 * kM / (100 * kM), 100, 0, kKeep},
        {Unit::Mole, "-50", kKeep, kKeep, -50, 150, kKeep, false},
        {Unit::Molality, "-20", kKeep, kKeep, 100 * -20 / (-20 + 55.508435061791985), kKeep, -20, false},
        {Unit::Molality, "-60", kKeep, kKeep, kKeep, kKeep, -60, false},
    };
    for (const Entry& c : cases) {
        Globals::MASSnumber = kMassBefore;
        Globals::ASnumber = kAmountBefore;
        Globals::Mnumber = kMolalityBefore;
        TempH2OKCl& w = window();
        // One edit: pasted, since typing key by key converts every prefix.
        ui::click(button(w, c.unit));
        ui::paste(w.dataEntry1(), u8(c.typed));
        auto expected = [](double value, double before) { return std::isnan(value) ? before : value; };
        EXPECT_TRUE(Near(Globals::MASSnumber[2], expected(c.mass2, 43))) << c.typed;
        EXPECT_TRUE(Near(Globals::MASSnumber[0], expected(c.mass0, 41))) << c.typed;
        EXPECT_TRUE(Near(Globals::ASnumber[2], expected(c.amount2, 53))) << c.typed;
        EXPECT_TRUE(Near(Globals::ASnumber[0], expected(c.amount0, 51))) << c.typed;
        EXPECT_TRUE(Near(Globals::Mnumber[2], expected(c.molality2, 63))) << c.typed;
        // Only water and KCl are this window's; molality of water is never written.
        EXPECT_EQ(Globals::Mnumber[0], 61) << c.typed;
        EXPECT_EQ((std::array{Globals::MASSnumber[1], Globals::MASSnumber[3], Globals::ASnumber[1],
                              Globals::ASnumber[3], Globals::Mnumber[1], Globals::Mnumber[3]}),
                  (std::array<double, 6>{-1, -3, -1, -3, -1, -3}))
            << c.typed;
        // A box shows its value where the edit computed it, zero and below
        // too; elsewhere it is empty, and so is every other unit's box of a
        // content that is no brine.
        const QStringList shown = boxes(w);
        const double computed[] = {c.mass2, c.amount2, c.molality2};
        const int typedBox = static_cast<int>(c.unit);
        for (int box = 0; box < 3; ++box) {
            if (std::isnan(computed[box]) || (!c.brine && box != typedBox)) {
                EXPECT_EQ(shown[box], "") << c.typed << " box " << box;
            } else
            {
                EXPECT_TRUE(support::Shows(shown[box], computed[box])) << c.typed << " box " << box;
            }
        }
        ui::closeAllWindows();
    }
}

TEST_F(TempH2OKClTest, BoxesShowTheConvertedTexts) {
    struct Shown { Unit unit; const char* typed; QStringList boxes; };
    const std::vector<Shown> cases{
        {Unit::Mass, "10", {"10", "2.6141", "1.489996"}},
        {Unit::Mole, "5", {"17.88877", "5", "2.921497"}},
        {Unit::Molality, "1", {"6.939644", "1.769647", "1"}},
        // Below zero is no brine: only its own unit shows it.
        {Unit::Mass, "-5", {"-5", "", ""}},
    };
    TempH2OKCl& w = window();
    for (const Shown& c : cases) {
        enter(w, c.unit, c.typed);
        EXPECT_EQ(boxes(w), c.boxes) << c.typed;
    }
    // After an edit in molality the water elements still hold those of the
    // last edit in mass %.
    EXPECT_EQ(Globals::MASSnumber[0], 105);
    EXPECT_EQ(Globals::ASnumber[0], 95);
}

TEST_F(TempH2OKClTest, ABoxThatAnEditDidNotRecomputeIsEmpty) {
    TempH2OKCl& w = window();
    enter(w, Unit::Mass, "10");
    ui::type(w.dataEntry1(), "100");
    // The arrays keep the conversions of 10; the boxes do not show them
    // beside 100.
    EXPECT_EQ(boxes(w), QStringList({"100", "", ""}));
    EXPECT_EQ(Globals::MASSnumber[0], 0);
    EXPECT_TRUE(Near(Globals::ASnumber[2], 100 * (10 / kM) / (10 / kM + 90 / kW)));
    ui::type(w.dataEntry1(), "10");
    EXPECT_EQ(boxes(w), QStringList({"10", "2.6141", "1.489996"}));
    // The same in the other units.
    enter(w, Unit::Mole, "100");
    EXPECT_EQ(boxes(w), QStringList({"100", "100", ""}));
    enter(w, Unit::Molality, "-60");
    EXPECT_EQ(boxes(w), QStringList({"", "", "-60"}));
}

TEST_F(TempH2OKClTest, UnitChoiceEmptiesEverythingButKeepsTheArrays) {
    struct Step { Unit unit; const char* label; };
    const std::vector<Step> steps{{Unit::Mole, "as %"}, {Unit::Molality, "mole / kg H2O"}, {Unit::Mass, "mass %"}};
    TempH2OKCl& w = window();
    for (const Step& s : steps) {
        ui::type(w.dataEntry1(), "10");
        ui::click(w.calculate());
        const auto mass = Globals::MASSnumber;
        const auto amount = Globals::ASnumber;
        const auto molality = Globals::Mnumber;
        ui::click(button(w, s.unit));
        EXPECT_TRUE(button(w, s.unit).Value()) << s.label;
        EXPECT_EQ(w.StaticText1().Text(), s.label);
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty()) << s.label;
        EXPECT_EQ(boxes(w), kEmpty3) << s.label;
        EXPECT_EQ(results(w), kEmpty3) << s.label;
        EXPECT_EQ(Globals::MASSnumber, mass) << s.label;
        EXPECT_EQ(Globals::ASnumber, amount) << s.label;
        EXPECT_EQ(Globals::Mnumber, molality) << s.label;
    }
}

TEST_F(TempH2OKClTest, AUnitHandlerActsOnlyForItsOwnButtonWhenOn) {
    TempH2OKCl& w = window();
    ui::type(w.dataEntry1(), "10");
    ui::click(w.calculate());
    const QStringList shown = boxes(w) + results(w);
    // Clicking the unit that is already on, or a handler of a unit that is
    // off, changes nothing.
    ui::click(w.Mass());
    w.Mole_Action();
    w.Molality_Action();
    EXPECT_EQ(w.StaticText1().Text(), "mass %");
    EXPECT_EQ(w.dataEntry1().Text(), "10");
    EXPECT_EQ(boxes(w) + results(w), shown);
}

// "calculate": the stored KCl content picks the phase and its equation.
struct Calculation {
    Unit unit;
    const char* typed;
    QStringList shown;  // DisPhase2, Result1a, Result1b
};

const QString kReva = QStringLiteral("(Reva et al., 1988)");
const QString kDidodiv = QStringLiteral("(Didodiv et al., 1988)");

TEST_F(TempH2OKClTest, TheKClContentChoosesIceOrSylvite) {
    const std::vector<Calculation> cases{
        {Unit::Mass, "10", {"Ice", u8("-4.82 ˚C"), kReva}},
        {Unit::Mass, "19.6", {"Ice", u8("-10.69 ˚C"), kReva}},
        {Unit::Mass, "19.61", {"Sylvite", u8("-10.66 ˚C"), kDidodiv}},
        {Unit::Mass, "25", {"Sylvite", u8("16.56 ˚C"), kDidodiv}},
        // Pure KCl leaves no water: sylvite, but no temperature (the fit
        // gives 772.33 degC there); with a little water it has one.
        {Unit::Mass, "100", {"Sylvite", "error", kDidodiv}},
        {Unit::Mass, "99.9", {"Sylvite", u8("769.68 ˚C"), kDidodiv}},
        {Unit::Mole, "5", {"Ice", u8("-9.5 ˚C"), kReva}},
        {Unit::Molality, "1", {"Ice", u8("-3.26 ˚C"), kReva}},
        // The pure-water point for no KCl; less than none, or more than all
        // salt, is no brine and has no temperature.
        {Unit::Mass, "0", {"Ice", u8("0 ˚C"), kReva}},
        {Unit::Mass, "-5", {"error", "", ""}},
        {Unit::Mass, "1000", {"error", "", ""}},
    };
    for (const Calculation& c : cases) {
        TempH2OKCl& w = window();
        enter(w, c.unit, c.typed);
        ui::click(w.calculate());
        EXPECT_EQ(results(w), c.shown) << c.typed;
        EXPECT_EQ(w.dataEntry1().Text(), c.typed);
        ui::closeAllWindows();
    }
}

TEST_F(TempH2OKClTest, CalculateAtProgramStartWithAnEmptyEntryIsAnError) {
    TempH2OKCl& w = window();
    ui::click(w.calculate());
    EXPECT_EQ(results(w), QStringList({"error", "", ""}));
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_EQ(boxes(w), kEmpty3);
}

TEST_F(TempH2OKClTest, TypingEmptiesTheResults) {
    TempH2OKCl& w = window();
    enter(w, Unit::Mass, "10");
    ui::click(w.calculate());
    ASSERT_EQ(results(w), QStringList({"Ice", u8("-4.82 ˚C"), kReva}));
    // A result beside the new content would not be its result.
    ui::type(w.dataEntry1(), "25");
    EXPECT_EQ(results(w), kEmpty3);
    ui::click(w.calculate());
    EXPECT_EQ(results(w), QStringList({"Sylvite", u8("16.56 ˚C"), kDidodiv}));
}

TEST_F(TempH2OKClTest, CalculateShowsTheSharedArrayItReads) {
    TempH2OKCl& w = window();
    enter(w, Unit::Mass, "10");
    // Another temperature window stores its KCl content in the same element:
    // the entry and the boxes show it before the result.
    Globals::MASSnumber[2] = 25;
    ui::click(w.calculate());
    EXPECT_EQ(results(w), QStringList({"Sylvite", u8("16.56 ˚C"), kDidodiv}));
    EXPECT_EQ(w.dataEntry1().Text(), "25");
    // 25 % KCl in 75 % water, by the definitions.
    const double amount = 100 * (25 / kM) / (25 / kM + 75 / kW), molality = 25 / kM * 1000 / 75;
    ASSERT_TRUE(support::Shows("7.452659", amount));
    ASSERT_TRUE(support::Shows("4.469987", molality));
    EXPECT_EQ(boxes(w), QStringList({"25", "7.452659", "4.469987"}));

    // A change of unit empties the entry; the next calculation shows the
    // stored content again, in the new unit.
    ui::click(button(w, Unit::Molality));
    ASSERT_TRUE(w.dataEntry1().Text().isEmpty());
    ui::click(w.calculate());
    EXPECT_EQ(results(w), QStringList({"Sylvite", u8("16.56 ˚C"), kDidodiv}));
    EXPECT_EQ(w.dataEntry1().Text(), "4.469987");
    EXPECT_EQ(boxes(w), QStringList({"25", "7.452659", "4.469987"}));
}

TEST_F(TempH2OKClTest, TheCompositionOutlivesTheWindow) {
    TempH2OKCl& first = window();
    enter(first, Unit::Mole, "5");
    first.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TempH2OKCl& second = window();
    EXPECT_TRUE(second.Mass().Value());
    EXPECT_TRUE(second.dataEntry1().Text().isEmpty());
    EXPECT_EQ(boxes(second), kEmpty3);
    ui::click(second.calculate());
    EXPECT_EQ(results(second), QStringList({"Ice", u8("-9.5 ˚C"), kReva}));
    // The entry shows what the result comes from: 5 as % in mass %.
    EXPECT_TRUE(support::Shows(second.dataEntry1().Text(), 100 * 5 * kM / (5 * kM + 95 * kW)));
}

TEST_F(TempH2OKClTest, CompareDataShowsOneDataWindowAndChangesNothingHere) {
    TempH2OKCl& w = window();
    enter(w, Unit::Mole, "5");
    ui::click(w.calculate());
    const QStringList before = boxes(w) + results(w);
    support::expectOneDataWindow(w.data(), "Data3");
    EXPECT_TRUE(w.Mole().Value());
    EXPECT_EQ(w.dataEntry1().Text(), "5");
    EXPECT_EQ(boxes(w) + results(w), before);
}

TEST_F(TempH2OKClTest, AnyTextInAnyUnitIsTakenWithoutCrashing) {
    // Text that is not a number is no content: nothing is stored or shown,
    // and there is no temperature. An overflow is an infinity, which no box
    // shows; a content below zero, infinite or not a number is no brine: no
    // temperature. Each text is one edit, pasted.
    struct Odd { Unit unit; QString typed; QStringList boxes; };
    const QString tooLarge(400, QLatin1Char('9'));
    const std::vector<Odd> cases{
        {Unit::Mass, "abc", kEmpty3},
        {Unit::Mole, " - ", kEmpty3},
        {Unit::Molality, "nan", kEmpty3},
        {Unit::Mass, "-", kEmpty3},
        {Unit::Mass, u8("\u22125"), {"-5", "", ""}},
        {Unit::Mass, "1e400", kEmpty3},
        {Unit::Mass, tooLarge, kEmpty3},
        {Unit::Mass, "-1e400", kEmpty3},
        // An amount too large for a number gives no mass %: no brine is
        // known, whatever an earlier edit stored.
        {Unit::Mole, "1e400", kEmpty3},
        // An infinite molality gives a mass % and an amount that are not numbers.
        {Unit::Molality, "1e400", kEmpty3},
        {Unit::Molality, "1e999", kEmpty3},
        {Unit::Molality, "-1e400", kEmpty3},
    };
    for (const Odd& c : cases) {
        Globals::ResetModuleVariables();
        TempH2OKCl& w = window();
        ui::click(button(w, c.unit));
        ui::paste(w.dataEntry1(), c.typed);
        const std::string what = c.typed.left(12).toStdString();
        EXPECT_EQ(w.dataEntry1().Text(), c.typed) << what;
        EXPECT_EQ(boxes(w), c.boxes) << what;
        ui::click(w.calculate());
        EXPECT_EQ(results(w), QStringList({"error", "", ""})) << what;
        EXPECT_EQ(w.dataEntry1().Text(), c.typed) << what;
        ui::closeAllWindows();
    }
    // What the boxes leave out is stored all the same.
    Globals::ResetModuleVariables();
    TempH2OKCl& w = window();
    ui::click(w.Molality());
    ui::paste(w.dataEntry1(), "1e999");
    EXPECT_EQ(Globals::Mnumber[2], std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Globals::MASSnumber[2]));
    EXPECT_TRUE(std::isnan(Globals::ASnumber[2]));
}

TEST_F(TempH2OKClTest, AnEmptiedEntryStoresNothingAndHasNoTemperature) {
    // 5 in each unit as mass %: the content the emptied entry leaves stored.
    struct Emptied { Unit unit; double mass; };
    const std::vector<Emptied> cases{
        {Unit::Mass, 5},
        {Unit::Mole, 100 * 5 * kM / (5 * kM + 95 * kW)},
        {Unit::Molality, 100 * 5 * kM / (1000 + 5 * kM)},
    };
    TempH2OKCl& w = window();
    for (const Emptied& c : cases) {
        enter(w, c.unit, "5");
        ui::click(w.calculate());
        ASSERT_NE(w.Result1a().Text(), "");
        ui::clear(w.dataEntry1());
        EXPECT_EQ(boxes(w), kEmpty3);
        EXPECT_TRUE(Near(Globals::MASSnumber[2], c.mass)) << c.mass;
        ui::click(w.calculate());
        EXPECT_EQ(results(w), QStringList({"error", "", ""})) << c.mass;
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    }
    // A typed 0 is a content: the pure-water point.
    ui::type(w.dataEntry1(), "0");
    EXPECT_EQ(boxes(w), QStringList({"0", "0", "0"}));
    ui::click(w.calculate());
    EXPECT_EQ(results(w), QStringList({"Ice", u8("0 ˚C"), kReva}));
}

TEST_F(TempH2OKClTest, AStoredContentTheUnitCannotShowIsAnError) {
    // Stored by another window: not a number, or all salt, which has no
    // molality. The entry says it shows no value, and nothing is calculated.
    struct Stored { Unit unit; double mass; QStringList boxes; };
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Stored> cases{
        {Unit::Mass, kNaN, kEmpty3},
        {Unit::Mole, kNaN, kEmpty3},
        {Unit::Molality, kNaN, kEmpty3},
        {Unit::Molality, 100, {"100", "", ""}},
    };
    for (const Stored& c : cases) {
        TempH2OKCl& w = window();
        enter(w, c.unit, "5");
        Globals::MASSnumber[2] = c.mass;
        ui::click(w.calculate());
        EXPECT_EQ(w.dataEntry1().Text(), " - ") << c.mass;
        EXPECT_EQ(boxes(w), c.boxes) << c.mass;
        EXPECT_EQ(results(w), QStringList({"error", "", ""})) << c.mass;
        ui::closeAllWindows();
    }
}

}  // namespace
