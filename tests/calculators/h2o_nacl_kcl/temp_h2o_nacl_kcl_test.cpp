#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"
#include "app/app.h"
#include "resources/pictures.h"
#include "app/start_window.h"
#include "support/near.h"
#include "support/places.h"
#include "support/shown.h"
#include "support/window_test.h"
#include "calculators/two_salt_window_test.h"

#include <array>
#include <vector>

namespace {

using support::Near;
using support::u8;
using support::Unit;

constexpr double W = 18.01528;    // H2O
constexpr double N = 58.462468;   // NaCl
constexpr double K = 74.57143;    // KCl
constexpr double kWaterMoles = 55.508435061791985;

class TempH2ONaClKClTest : public support::WindowTest {
protected:
    static TempH2ONaClKCl& window() { return fw::getWindow<TempH2ONaClKCl>(); }

    static void choose(TempH2ONaClKCl& w, Unit unit) { ui::click(support::unitButton(w, unit)); }
    static two_salt_test::Boxes boxesOf(TempH2ONaClKCl& w) {
        return {&w.massNaCl(), &w.massKCl(), &w.asNaCl(), &w.asKCl(), &w.molNaCl(), &w.molKCl()};
    }
    static QStringList boxes(TempH2ONaClKCl& w) { return two_salt_test::texts(boxesOf(w)); }
};

const QStringList kNoBoxes{"", "", "", "", "", ""};

TEST_F(TempH2ONaClKClTest, ANewUserFindsTheEutecticFromTheStartWindow) {
    StartWindow& start = StartUp();
    ui::click(start.system4());
    ui::click(start.Tm());
    ui::click(start.PushButton2());
    auto* opened = dynamic_cast<TempH2ONaClKCl*>(fw::Window::Open("TempH2ONaClKCl"));
    ASSERT_NE(opened, nullptr);
    TempH2ONaClKCl& w = *opened;
    EXPECT_TRUE(w.isVisible());
    // The boxes follow every key.
    ui::type(w.dataEntry1(), "20.36");
    EXPECT_EQ(w.massNaCl().Text(), "20.36");
    ui::type(w.dataEntry2(), "5.56");
    EXPECT_EQ(w.massKCl().Text(), "5.56");
    EXPECT_FALSE(w.asKCl().Text().isEmpty());
    ui::pressReturn(w, w.dataEntry2());
    EXPECT_EQ(w.Result1().Text(), u8("-22.91 ˚C"));
    ui::click(w.field2());
    ui::pressReturn(w, w.dataEntry2());
    EXPECT_EQ(w.Tm2().Text(), "Hydrohalite");
    EXPECT_EQ(w.Result1().Text(), u8("-22.88 ˚C"));
    // A second "next" brings the same window forward unchanged.
    ui::click(start.PushButton2());
    EXPECT_EQ(fw::Window::Open("TempH2ONaClKCl"), &w);
    EXPECT_EQ(w.Result1().Text(), u8("-22.88 ˚C"));
}

TEST_F(TempH2ONaClKClTest, OpensAsItsLayoutSays) {
    TempH2ONaClKCl& w = window();
    EXPECT_EQ(w.objectName(), "TempH2ONaClKCl");
    EXPECT_EQ(w.windowTitle(), "Temperature: H2O - NaCl - KCl");
    EXPECT_EQ(w.centralWidget()->size(), QSize(450, 720));
    EXPECT_TRUE(w.Mass().Value());
    EXPECT_TRUE(w.field1().Value());
    EXPECT_EQ(w.StaticText1().Text(), "mass %");
    EXPECT_EQ(w.Tm2().Text(), "Ice");
    EXPECT_EQ(w.Field().Caption(), "Select Field ");
    EXPECT_EQ((QStringList{w.field1().Caption(), w.field2().Caption(), w.field3().Caption(), w.field4().Caption(),
                           w.Mass().Caption(), w.Mole().Caption(), w.Molality().Caption()}),
              (QStringList{" Ice", " Hydrohalite", " Halite", " Sylvite", " mass %", " as %", " molality"}));
    EXPECT_TRUE(w.GroupBox1().Caption().isEmpty());
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_TRUE(w.dataEntry2().Text().isEmpty());
    EXPECT_EQ(boxes(w), kNoBoxes);
    EXPECT_TRUE(w.Result1().Text().isEmpty());
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
    EXPECT_EQ(w.Maximum2().TextColor(), 0xFF2600u);
    EXPECT_EQ(w.Maximum1().Text(), "improvements of this model: see program \"Ninq ZUX\"");
    EXPECT_EQ(w.StaticText8().Text(), "as % = amount-of-substance percentage (\"mole\" percentage)");
    // The fifth line of the reference points is set under the first point.
    const QStringList references = w.references().Text().split(QLatin1Char('\r'));
    ASSERT_EQ(references.size(), 6);
    EXPECT_EQ(references[0], "Reference points:");
    EXPECT_EQ(references[1], u8(" 1. Eutectic point = 20.36 mass% NaCl, 5.56 mass% KCl (-22.9 ˚C)"));
    EXPECT_EQ(references[4], QString(30, QLatin1Char(' ')) + u8("= 0 mass% NaCl, 19.62 mass% KCl (-10.7 ˚C)"));
    EXPECT_EQ(references[5], u8(" 4. Binary peritectic = 26.24 mass% NaCl, 0 mass% KCl (+0.1 ˚C)"));
    // The column heads "mass %" and "as %" are one control set; "molality" is not in it.
    EXPECT_EQ(w.StaticText2(0).Text(), "mass %");
    EXPECT_EQ(w.StaticText2(0).geometry(), QRect(40, 170, 65, 20));
    EXPECT_EQ(w.StaticText2(1).Text(), "as %");
    EXPECT_EQ(w.StaticText2(1).geometry(), QRect(175, 170, 40, 20));
    EXPECT_EQ(w.find("StaticText2", 2), nullptr);
    EXPECT_EQ(w.StaticText3().Text(), "molality");
    // The canvas shows the fields picture, whatever the resources hold of it.
    EXPECT_EQ(w.Canvas1().geometry(), QRect(20, 275, 252, 226));
    EXPECT_EQ(w.Canvas1().Backdrop().cacheKey(), fields2().cacheKey());
    // Opening touches no composition.
    EXPECT_EQ(Globals::MASSnumber, (std::array<double, 4>{}));
}

TEST_F(TempH2ONaClKClTest, ValueBoxesSitInTheirFramesAndTabFollowsTheLayout) {
    TempH2ONaClKCl& w = window();
    using support::Place;
    support::expectPlaces(w, {Place{&w.massNaCl(), &w.Rectangle10(), {40, 200, 100, 20}},
                              Place{&w.massKCl(), &w.Rectangle11(), {40, 230, 100, 20}},
                              Place{&w.asNaCl(), &w.Rectangle6(), {175, 200, 100, 20}},
                              Place{&w.asKCl(), &w.Rectangle7(), {175, 230, 100, 20}},
                              Place{&w.molNaCl(), &w.Rectangle8(), {305, 200, 100, 20}},
                              Place{&w.molKCl(), &w.Rectangle9(), {305, 230, 100, 20}},
                              Place{&w.Result1(), &w.Rectangle5(), {305, 654, 125, 25}},
                              Place{&w.field4(), &w.Field(), {302, 400, 105, 20}},
                              Place{&w.Molality(), &w.GroupBox1(), {342, 105, 75, 20}}});
    auto nextTab = [](QWidget& from) {
        QWidget* next = from.nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextTab(w.calculate()), &w.field1());
    EXPECT_EQ(nextTab(w.field4()), &w.dataEntry1());
    EXPECT_EQ(nextTab(w.dataEntry1()), &w.Mass());
    EXPECT_EQ(nextTab(w.Molality()), &w.dataEntry2());
}

TEST_F(TempH2ONaClKClTest, EachEditConvertsBothSaltsIntoAllThreeUnits) {
    const double n10 = 90 / W + 10 / N + 0 / K;
    const double n15 = 85 / W + 10 / N + 5 / K;
    const double d2 = 1000 + 2 * N + 0 * K;
    const double g5 = 95 * W + 5 * N + 0 * K;
    const double w5 = 100 * 5 * N / g5;
    const double n30 = (100 - w5 - 30) / W + w5 / N + 30 / K;
    const double n80 = -10 / W + 80 / N + 30 / K;
    const std::vector<two_salt_test::Typed> steps{
        {Unit::Mass, 1, "10", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0},
         {"10", "0", "3.310552", "0", "1.900555", "0"}},
        // The NaCl comes from the arrays, not from its field.
        {Unit::Mass, 2, "5", {85, 10, 5}, {0, 100 * (10 / N) / n15, 100 * (5 / K) / n15},
         {0, 10 * (1000 / 85.0) / N, 5 * (1000 / 85.0) / K}, {"10", "5", "3.45115", "1.352815", "2.012352", "0.7888213"}},
        {Unit::Mass, 2, "0", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0},
         {"10", "0", "3.310552", "0", "1.900555", "0"}},
        {Unit::Mass, 1, "0", {100, 0, 0}, {0, 0, 0}, {0, 0, 0}, {"0", "0", "0", "0", "0", "0"}},
        {Unit::Molality, 1, "2", {100 - 5846.2468 * 2 / d2, 5846.2468 * 2 / d2, 0},
         {0, 100 * 2 / (2 + 0 + kWaterMoles), 0}, {0, 2, 0}, {"10.46847", "0", "3.477751", "0", "2", "0"}},
        {Unit::Molality, 1, "0", {100, 0, 0}, {0, 0, 0}, {0, 0, 0}, {"0", "0", "0", "0", "0", "0"}},
        {Unit::Mole, 1, "5", {100 - w5 - 0, w5, 0}, {95, 5, 0}, {0, w5 * (1000 / (100 - w5 - 0)) / N, 0},
         {"14.58816", "0", "5", "0", "2.921497", "0"}},
        // Beside the stored NaCl of the as % entry.
        {Unit::Mass, 2, "30", {100 - w5 - 30, w5, 30}, {95, 100 * (w5 / N) / n30, 100 * (30 / K) / n30},
         {0, w5 * (1000 / (100 - w5 - 30)) / N, 30 * (1000 / (100 - w5 - 30)) / K}, {}},
        // More salt than brine: the as % still follow, the molalities have no water.
        {Unit::Mass, 1, "80", {-10, 80, 30}, {95, 100 * (80 / N) / n80, 100 * (30 / K) / n80}, {0, 0, 0},
         {"80", "30", "112.5686", "33.0943", " - ", " - "}},
    };
    TempH2ONaClKCl& w = window();
    two_salt_test::typeSteps(w, boxesOf(w), {0, 1, 2}, 3, steps);
}

TEST_F(TempH2ONaClKClTest, CommasAndTheMinusSignAreReadAsTyped) {
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), u8("10,5"));
    EXPECT_EQ(boxes(w), (QStringList{"10.5", "0", "3.489046", "0", "2.006731", "0"}));
    ui::type(w.dataEntry2(), u8("\u22125"));
    EXPECT_EQ(Globals::MASSnumber[2], -5);
    EXPECT_EQ(Globals::MASSnumber[0], 94.5);
}

TEST_F(TempH2ONaClKClTest, ABoxWhoseConversionDidNotRunIsEmpty) {
    struct Case { Unit unit; const char* nacl; QStringList boxes; };
    // Each from the start; the KCl stays 0.
    const std::vector<Case> cases{
        // No positive grams in 100 mol: no mass %. The water part of the
        // start (0) gives no molality.
        {Unit::Mole, "-50", {"", "", "-50", "0", " - ", " - "}},
        // No positive grams per kilogram of water: no mass %. The water part
        // of the start (0) gives no molality either.
        {Unit::Molality, "-20", {"", "", "-56.32465", "0", " - ", " - "}},
        {Unit::Molality, "-60", {"", "", "", "", " - ", " - "}},
        // All salt: the mass % still follow from the as %.
        {Unit::Mole, "100", {"100", "0", "100", "0", " - ", " - "}},
        {Unit::Mass, "100", {"100", "0", "100", "0", " - ", " - "}},
    };
    for (const Case& c : cases) {
        Globals::ResetModuleVariables();
        TempH2ONaClKCl& w = window();
        choose(w, c.unit);
        ui::paste(w.dataEntry1(), u8(c.nacl));
        EXPECT_EQ(boxes(w), c.boxes) << c.nacl;
        ui::closeAllWindows();
    }
    // With water stored, a molality whose mass % cannot follow keeps its own.
    Globals::ResetModuleVariables();
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "10");
    choose(w, Unit::Molality);
    ui::paste(w.dataEntry1(), "-20");
    EXPECT_EQ(boxes(w), (QStringList{"", "", "-56.32465", "0", "-20", "0"}));
    EXPECT_EQ(Globals::MASSnumber[1], 10);
    EXPECT_EQ(Globals::MASSnumber[0], 90);
    EXPECT_EQ(Globals::Mnumber[1], -20);
}

TEST_F(TempH2ONaClKClTest, AChangeOfUnitEmptiesTheWindowButKeepsTheComposition) {
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "10");
    struct Step { Unit unit; const char* caption; };
    for (const Step& s : {Step{Unit::Mole, "as %"}, Step{Unit::Molality, "mole / kg H2O"}, Step{Unit::Mass, "mass %"}}) {
        ui::type(w.dataEntry2(), "1");
        ui::click(w.calculate());
        ASSERT_FALSE(w.Result1().Text().isEmpty());
        const std::array arrays{Globals::MASSnumber, Globals::ASnumber, Globals::Mnumber};
        choose(w, s.unit);
        EXPECT_EQ(w.StaticText1().Text(), s.caption);
        EXPECT_EQ(boxes(w), kNoBoxes);
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
        EXPECT_TRUE(w.dataEntry2().Text().isEmpty());
        EXPECT_TRUE(w.Result1().Text().isEmpty());
        EXPECT_EQ((std::array{Globals::MASSnumber, Globals::ASnumber, Globals::Mnumber}), arrays);
    }
    // A click on the unit already on changes nothing.
    ui::type(w.dataEntry1(), "10");
    ui::click(w.Mass());
    EXPECT_EQ(w.massNaCl().Text(), "10");
}

TEST_F(TempH2ONaClKClTest, AnEditInTheNewUnitTakesTheOtherSaltAsConvertedBefore) {
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "10");
    const double amountNaCl = 100 * (10 / N) / (90 / W + 10 / N + 0 / K);
    choose(w, Unit::Mole);
    ui::type(w.dataEntry2(), "2");
    EXPECT_TRUE(Near(Globals::ASnumber[1], amountNaCl));
    EXPECT_TRUE(Near(Globals::ASnumber[0], 100 - amountNaCl - 2));
    const double g = (100 - amountNaCl - 2) * W + amountNaCl * N + 2 * K;
    EXPECT_TRUE(Near(Globals::MASSnumber[1], 100 * amountNaCl * N / g));
    EXPECT_TRUE(Near(Globals::MASSnumber[2], 100 * 2 * K / g));
    EXPECT_EQ(w.asNaCl().Text(), "3.310552");
    EXPECT_EQ(w.asKCl().Text(), "2");
}

TEST_F(TempH2ONaClKClTest, EachFieldByItsEquation) {
    struct Case { const char* nacl; const char* kcl; fw::RadioButton& (TempH2ONaClKCl::*field)() const; const char* name; const char* shown; };
    const std::vector<Case> cases{
        {"", "", &TempH2ONaClKCl::field1, "Ice", "0 ˚C"},
        {"23.2", "0", &TempH2ONaClKCl::field1, "Ice", "-21.26 ˚C"},
        {"20.36", "5.56", &TempH2ONaClKCl::field1, "Ice", "-22.91 ˚C"},
        {"20.36", "5.56", &TempH2ONaClKCl::field2, "Hydrohalite", "-22.88 ˚C"},
        {"20.36", "5.56", &TempH2ONaClKCl::field3, "Halite", "-168.99 ˚C"},
        {"20.36", "5.56", &TempH2ONaClKCl::field4, "Sylvite", "-23.98 ˚C"},
        {"30", "0", &TempH2ONaClKCl::field3, "Halite", "158.56 ˚C"},
        {"0", "20", &TempH2ONaClKCl::field4, "Sylvite", "-8.91 ˚C"},
        // The halite search fails for a dilute brine; the ice fit runs below
        // 0 K for all salt.
        {"5", "0", &TempH2ONaClKCl::field3, "Halite", "error"},
        {"100", "0", &TempH2ONaClKCl::field1, "Ice", "error"},
    };
    for (const Case& c : cases) {
        Globals::ResetModuleVariables();
        TempH2ONaClKCl& w = window();
        ui::type(w.dataEntry1(), u8(c.nacl));
        ui::type(w.dataEntry2(), u8(c.kcl));
        fw::RadioButton& field = (w.*c.field)();
        ui::click(field);
        EXPECT_EQ(w.Tm2().Text(), c.name);
        ui::click(w.calculate());
        EXPECT_EQ(w.Result1().Text(), u8(c.shown)) << c.nacl << " " << c.kcl << " " << c.name;
        ui::closeAllWindows();
    }
}

TEST_F(TempH2ONaClKClTest, AFieldEmptiesTheResultAndCalculatesNothing) {
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "20.36");
    ui::type(w.dataEntry2(), "5.56");
    ui::pressReturn(w, w.dataEntry2());
    EXPECT_EQ(w.Result1().Text(), u8("-22.91 ˚C"));
    ui::click(w.field4());
    EXPECT_EQ(w.Tm2().Text(), "Sylvite");
    EXPECT_TRUE(w.Result1().Text().isEmpty());
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(w.Result1().Text(), u8("-23.98 ˚C"));
    // A click on the field already on changes nothing.
    ui::click(w.field4());
    EXPECT_EQ(w.Result1().Text(), u8("-23.98 ˚C"));
    // Any edit empties it too.
    ui::type(w.dataEntry2(), "5.5");
    EXPECT_TRUE(w.Result1().Text().isEmpty());
    EXPECT_EQ(w.Tm2().Text(), "Sylvite");
}

TEST_F(TempH2ONaClKClTest, MillionsOfPercentOfSaltAreNoBrineAndHaveNoTemperature) {
    // 1e6 % of each salt: on the 1988 hydrohalite surface, linear in T, that
    // would be a temperature above 1e7 degrees; no brine holds more salt
    // than all of it, so there is none.
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "1e6");
    ui::type(w.dataEntry2(), "1e6");
    ui::click(w.field2());
    ui::click(w.calculate());
    EXPECT_EQ(w.Result1().Text(), "error");
    EXPECT_EQ(w.dataEntry1().Text(), "1e6");
    EXPECT_EQ(w.dataEntry2().Text(), "1e6");
}

TEST_F(TempH2ONaClKClTest, TheCompositionIsSharedWithTheOneSaltWindows) {
    // KCl typed in the H2O-KCl window, calculated here.
    TempH2OKCl& kcl = fw::getWindow<TempH2OKCl>();
    ui::type(kcl.dataEntry1(), "20");
    TempH2ONaClKCl& w = window();
    ui::click(w.field4());
    ui::click(w.calculate());
    EXPECT_EQ(w.Result1().Text(), u8("-8.91 ˚C"));
    // The entries show the composition calculated from.
    EXPECT_EQ(w.dataEntry1().Text(), "0");
    EXPECT_EQ(w.dataEntry2().Text(), "20");

    // NaCl typed in the H2O-NaCl window enters the next KCl edit here, and
    // replaces what this window's own NaCl field held.
    ui::type(w.dataEntry1(), "10");
    TempH2ONaCl& nacl = fw::getWindow<TempH2ONaCl>();
    ui::type(nacl.dataEntry1(), "23.2");
    ui::type(w.dataEntry2(), "0");
    EXPECT_EQ(w.dataEntry1().Text(), "23.2");
    EXPECT_EQ(w.massNaCl().Text(), "23.2");
    ui::click(w.field1());
    ui::click(w.calculate());
    EXPECT_EQ(w.Result1().Text(), u8("-21.26 ˚C"));

    // And the reverse: KCl typed here is what the H2O-KCl window calculates.
    ui::type(w.dataEntry2(), "20");
    ui::click(kcl.calculate());
    EXPECT_EQ(kcl.Result1a().Text(), u8("-8.91 ˚C"));

    // A molality typed here writes the water part of the mass % too.
    Globals::MASSnumber[0] = -1;
    ui::click(w.Molality());
    ui::type(w.dataEntry1(), "2");
    const double d = 1000 + 2 * N + Globals::Mnumber[2] * K;
    EXPECT_TRUE(Near(Globals::MASSnumber[0], 100 - 5846.2468 * 2 / d - 7457.143000000001 * Globals::Mnumber[2] / d));
}

TEST_F(TempH2ONaClKClTest, TheCompositionOutlivesTheWindow) {
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "30");
    ui::click(w.field3());
    ui::click(w.Mole());
    ui::closeAllWindows();
    TempH2ONaClKCl& fresh = window();
    EXPECT_TRUE(fresh.Mass().Value());
    EXPECT_TRUE(fresh.field1().Value());
    EXPECT_EQ(fresh.Tm2().Text(), "Ice");
    EXPECT_EQ(boxes(fresh), kNoBoxes);
    EXPECT_EQ(Globals::MASSnumber[1], 30);
    ui::click(fresh.field3());
    ui::click(fresh.calculate());
    EXPECT_EQ(fresh.Result1().Text(), u8("158.56 ˚C"));
    // The entries show what the result comes from.
    EXPECT_EQ(fresh.dataEntry1().Text(), "30");
    EXPECT_EQ(fresh.dataEntry2().Text(), "0");
}

TEST_F(TempH2ONaClKClTest, EveryTextFitsItsBox) {
    const std::vector<QString> values = two_salt_test::longestValues();
    std::map<std::string, std::vector<QString>> further;
    for (const char* box : {"massNaCl", "massKCl", "asNaCl", "asKCl", "molNaCl", "molKCl"}) further[box] = values;
    further["StaticText1"] = {u8("mole / kg H2O")};
    further["Tm2"] = {u8("Hydrohalite"), u8("Halite"), u8("Sylvite")};
    // A temperature above 0 K is above -273.15 ˚C; beyond 1e7 ˚C the default conversion.
    further["Result1"] = {u8("-273.15 ˚C"), u8("9999999.99 ˚C"), u8("8.888888e+307 ˚C"), u8("error"), u8("NaN ˚C")};
    two_salt_test::expectTextsFit(window(), further);
}

TEST_F(TempH2ONaClKClTest, AnyTextAndClickLeavesOnlyWhatTheWindowWrites) {
    const std::vector<QString> none{QString()};
    const std::vector<QString> temperature{u8(" ˚C")};
    two_salt_test::walk<TempH2ONaClKCl>(12, {{"massNaCl", none}, {"massKCl", none}, {"asNaCl", none},
                                             {"asKCl", none}, {"molNaCl", none}, {"molKCl", none},
                                             {"Result1", temperature}});
}

}  // namespace
