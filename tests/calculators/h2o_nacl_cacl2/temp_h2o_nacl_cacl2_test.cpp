#include "app/app.h"
#include "app/start_window.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"
#include "calculators/two_salt_window_test.h"
#include "figure_windows/details5.h"
#include "support/near.h"
#include "support/places.h"
#include "support/shown.h"
#include "support/window_test.h"

#include <array>
#include <vector>

namespace {

using support::Near;
using support::Shows;
using support::u8;
using support::Unit;

constexpr double W = 18.01528;    // H2O
constexpr double N = 58.462468;   // NaCl
constexpr double C = 111.0234;    // CaCl2
constexpr double kWaterMoles = 55.508435061791985;

using Radio = fw::RadioButton& (TempH2ONaClCaCl2::*)() const;

class TempH2ONaClCaCl2Test : public support::WindowTest {
protected:
    static TempH2ONaClCaCl2& window() { return fw::getWindow<TempH2ONaClCaCl2>(); }

    static two_salt_test::Boxes boxesOf(TempH2ONaClCaCl2& w) {
        return {&w.massNaCl(), &w.massCaCl2(), &w.asNaCl(), &w.asCaCl2(), &w.molNaCl(), &w.molCaCl2()};
    }
    static QStringList boxes(TempH2ONaClCaCl2& w) { return two_salt_test::texts(boxesOf(w)); }
    static QStringList results(TempH2ONaClCaCl2& w) {
        return {w.Result1().Text(), w.Result11().Text(), w.Result2().Text()};
    }
};

const QStringList kNoBoxes{"", "", "", "", "", ""};
const QStringList kNoResults{"", "", ""};

TEST_F(TempH2ONaClCaCl2Test, ANewUserFindsTheFieldAndTheIceTemperatures) {
    StartWindow& start = StartUp();
    ui::click(start.system5());
    ui::click(start.Tm());
    ui::click(start.PushButton2());
    auto* opened = dynamic_cast<TempH2ONaClCaCl2*>(fw::Window::Open("TempH2ONaClCaCl2"));
    ASSERT_NE(opened, nullptr);
    TempH2ONaClCaCl2& w = *opened;
    EXPECT_TRUE(w.isVisible());
    ui::click(w.Mole());
    ui::type(w.dataEntry1(), "3");
    ui::type(w.dataEntry2(), "1");
    EXPECT_EQ(w.asNaCl().Text(), "3");
    EXPECT_EQ(w.asCaCl2().Text(), "1");
    EXPECT_FALSE(w.massNaCl().Text().isEmpty());
    EXPECT_FALSE(w.molCaCl2().Text().isEmpty());
    // The phase diagram, to find the field.
    ui::click(w.clarification());
    ASSERT_NE(fw::Window::Open("Details5"), nullptr);
    ui::pressReturn(w, w.dataEntry2());
    // 3 and 1 as % are 8.700299893790579 and 5.507447246486806 mass %: its
    // ice melts at these K by the 2011 and the 1990 ice surfaces, and the
    // 1990 fit gives its density; each evaluated once from the published
    // coefficients.
    const double zadide = 262.92991039833674, razud = 262.93265092448485, density = 1.1244538193422784;
    EXPECT_EQ(w.Result1().Text(), support::TwoDecimals(zadide - 273.15, u8(" ˚C  (Zadide et al., 2011)")));
    EXPECT_EQ(w.Result11().Text(), support::TwoDecimals(razud - 273.15, u8(" ˚C  (Razud et al., 1990)")));
    EXPECT_TRUE(w.Result2().Text().endsWith(u8(" g/cc")));
    EXPECT_TRUE(Shows(w.Result2().Text().chopped(5), density));
    ui::click(w.field5());
    EXPECT_EQ(results(w), kNoResults);
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_TRUE(w.Result1().Text().endsWith(u8(" ˚C  (Zadide et al., 2011)")));
    EXPECT_TRUE(w.Result11().Text().isEmpty());
    EXPECT_EQ(w.Result2().Text(), "-");
}

TEST_F(TempH2ONaClCaCl2Test, OpensAsItsLayoutSays) {
    TempH2ONaClCaCl2& w = window();
    EXPECT_EQ(w.objectName(), "TempH2ONaClCaCl2");
    EXPECT_EQ(w.windowTitle(), "Temperature: H2O - NaCl - CaCl2");
    EXPECT_EQ(w.centralWidget()->size(), QSize(475, 610));
    EXPECT_TRUE(w.Mass().Value());
    EXPECT_TRUE(w.field1().Value());
    EXPECT_EQ(w.StaticText1().Text(), "mass %");
    EXPECT_EQ(w.Field().Caption(), "Select Field ");
    // Unit captions without a leading blank, field captions with one.
    EXPECT_EQ((QStringList{w.Mass().Caption(), w.Mole().Caption(), w.Molality().Caption()}),
              (QStringList{"mass %", "as %", "molality"}));
    EXPECT_EQ((QStringList{w.field1().Caption(), w.field2().Caption(), w.field3().Caption(), w.field5().Caption(),
                           w.field6().Caption(), w.field7().Caption()}),
              (QStringList{" Ice", " Hydrohalite", " Halite", " Antarcticite", " Tetrahydrate", " Sinjarite"}));
    // The radios are named by phase code: there is no sylvite here.
    EXPECT_EQ(w.find("field4"), nullptr);
    EXPECT_EQ(w.field7().mapTo(w.centralWidget(), QPoint()), QPoint(50, 435));
    EXPECT_EQ(w.field6().mapTo(w.centralWidget(), QPoint()), QPoint(45, 410));
    EXPECT_EQ((QStringList{w.StaticText5().Text(), w.StaticText3().Text(), w.StaticText4().Text()}),
              (QStringList{"mass %", "as %", "molality"}));
    EXPECT_EQ((QStringList{w.salt1().Text(), w.salt2().Text()}), (QStringList{"NaCl", "CaCl2"}));
    EXPECT_EQ(w.Density().Text(), "Density (ice field, Razud et al., 1990)");
    EXPECT_EQ(w.clarification().Caption(), "phase diagram");
    EXPECT_EQ(w.Maximum3().Text(), "consult phase diagram to identify the field");
    EXPECT_EQ(w.Maximum2().TextColor(), 0xFF2600u);
    EXPECT_EQ(w.Maximum3().TextColor(), 0xFF2600u);
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_TRUE(w.dataEntry2().Text().isEmpty());
    EXPECT_EQ(boxes(w), kNoBoxes);
    EXPECT_EQ(results(w), kNoResults);
    // Both buttons are default buttons; Return calculates.
    EXPECT_TRUE(w.WindowLayout().controls[3].isDefault);
    EXPECT_TRUE(w.WindowLayout().controls[21].isDefault);
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
    EXPECT_EQ(Globals::MASSnumber, (std::array<double, 4>{}));
}

TEST_F(TempH2ONaClCaCl2Test, BoxesSitInTheirFrames) {
    TempH2ONaClCaCl2& w = window();
    using support::Place;
    support::expectPlaces(w, {Place{&w.massNaCl(), &w.Rectangle7(), {40, 205, 100, 20}},
                              Place{&w.massCaCl2(), &w.Rectangle8(), {40, 235, 100, 20}},
                              Place{&w.asNaCl(), &w.Rectangle1(), {175, 205, 100, 20}},
                              Place{&w.asCaCl2(), &w.Rectangle2(), {175, 235, 100, 20}},
                              Place{&w.molNaCl(), &w.Rectangle3(), {305, 205, 100, 20}},
                              Place{&w.molCaCl2(), &w.Rectangle4(), {305, 235, 100, 20}},
                              Place{&w.Result1(), &w.Rectangle5(), {213, 495, 250, 20}},
                              Place{&w.Result11(), &w.Rectangle9(), {213, 525, 250, 20}},
                              Place{&w.Result2(), &w.Rectangle6(), {283, 565, 132, 20}}});
}

TEST_F(TempH2ONaClCaCl2Test, EachEditConvertsBothSaltsIntoAllThreeUnits) {
    const double n10 = (90 / W + 10 / N) + 0 / C;
    const double n15 = (85 / W + 10 / N) + 5 / C;
    const double g5 = (95 * W + 5 * N) + 0 * C;
    const double w5 = 100 * 5 * N / g5;
    const double d2 = (1000 + 2 * N) + 0 * C;
    const double w2 = 5846.2468 * 2 / d2;
    const std::vector<two_salt_test::Typed> steps{
        {Unit::Mass, 1, "10", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0},
         {"10", "0", "3.310552", "0", "1.900555", "0"}},
        {Unit::Mass, 2, "5", {85, 10, 5}, {0, 100 * (10 / N) / n15, 100 * (5 / C) / n15},
         {0, 10 * (1000 / 85.0) / N, 5 * (1000 / 85.0) / C}, {"10", "5", "3.466547", "0.9127035", "2.012352", "0.52983"}},
        {Unit::Mass, 2, "0", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0}, {}},
        {Unit::Mole, 1, "5", {(100 - w5) - 0, w5, 0}, {95, 5, 0}, {0, w5 * (1000 / ((100 - w5) - 0)) / N, 0},
         {"14.58816", "0", "5", "0", "2.921497", "0"}},
        // The water parts keep what the as % entry left.
        {Unit::Molality, 1, "2", {(100 - w5) - 0, w2, 0}, {95, 100 * 2 / ((2 + 0) + kWaterMoles), 0}, {0, 2, 0},
         {"10.46847", "0", "3.477751", "0", "2", "0"}},
        // No positive grams per kilogram of water: the mass % keep theirs and show nothing.
        {Unit::Molality, 1, "-20", {(100 - w5) - 0, w2, 0}, {95, 100 * -20 / ((-20 + 0) + kWaterMoles), 0},
         {0, -20, 0}, {"", "", "-56.32465", "0", "-20", "0"}},
    };
    // The arrays hold CaCl2 in element 3.
    TempH2ONaClCaCl2& w = window();
    two_salt_test::typeSteps(w, boxesOf(w), {0, 1, 3}, 2, steps);
}

TEST_F(TempH2ONaClCaCl2Test, AllSaltGivesNoAmountOrMolalityFromMassButMassFromAmount) {
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    const auto amount = Globals::ASnumber;
    const auto molality = Globals::Mnumber;
    // Neither the as % nor the molality of 100 mass % is computed, and the
    // boxes do not show those of the 10 %.
    ui::paste(w.dataEntry1(), "100");
    EXPECT_EQ(boxes(w), (QStringList{"100", "0", "", "", "", ""}));
    EXPECT_EQ(Globals::MASSnumber[0], 0);
    EXPECT_EQ(Globals::ASnumber, amount);
    EXPECT_EQ(Globals::Mnumber, molality);

    // 100 as % still has a mass %: "calculate" then works with this brine,
    // not with the 10 % NaCl of before.
    ui::click(w.Mole());
    ui::paste(w.dataEntry1(), "100");
    const double all = 100 * 100.0 * N / ((0 * W + 100 * N) + 0 * C);
    EXPECT_EQ(boxes(w), (QStringList{"100", "0", "100", "0", "", ""}));
    EXPECT_TRUE(Near(Globals::MASSnumber[1], all));
    EXPECT_EQ(Globals::ASnumber[0], 0);
    EXPECT_EQ(Globals::Mnumber, molality);
}

TEST_F(TempH2ONaClCaCl2Test, TheOtherSaltComesFromTheArraysAsAnyWindowLeftIt) {
    // 20 mass % CaCl2 typed in the H2O-CaCl2 window.
    TempH2OCaCl2& cacl2 = fw::getWindow<TempH2OCaCl2>();
    ui::type(cacl2.dataEntry1(), "20");
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    const double n = (70 / W + 10 / N) + 20 / C;
    EXPECT_EQ(Globals::MASSnumber[0], 70);
    EXPECT_TRUE(Near(Globals::ASnumber[1], 100 * (10 / N) / n));
    EXPECT_TRUE(Near(Globals::ASnumber[3], 100 * (20 / C) / n));
    EXPECT_TRUE(Near(Globals::Mnumber[1], 10 * (1000 / 70.0) / N));
    EXPECT_TRUE(Near(Globals::Mnumber[3], 20 * (1000 / 70.0) / C));
    EXPECT_EQ(boxes(w), (QStringList{"10", "20", "4.03726", "4.251863", "2.44357", "2.57346"}));
    // The CaCl2 entry shows the content the edit took from the other window.
    EXPECT_EQ(w.dataEntry2().Text(), "20");

    // KCl that the H2O-NaCl-KCl window stored changes nothing here.
    TempH2ONaClKCl& kcl = fw::getWindow<TempH2ONaClKCl>();
    ui::type(kcl.dataEntry2(), "0");
    const auto mass = Globals::MASSnumber;
    Globals::MASSnumber[2] = Globals::ASnumber[2] = Globals::Mnumber[2] = 7;
    ui::type(w.dataEntry1(), "10");
    EXPECT_EQ(boxes(w), (QStringList{"10", "20", "4.03726", "4.251863", "2.44357", "2.57346"}));
    EXPECT_EQ(Globals::MASSnumber[2], 7);
    EXPECT_EQ(Globals::ASnumber[2], 7);
    EXPECT_EQ(Globals::Mnumber[2], 7);
    EXPECT_EQ(Globals::MASSnumber[1], mass[1]);

    // The calculation too reads the arrays, and first shows them in the
    // fields: NaCl typed in the H2O-NaCl window.
    TempH2ONaCl& nacl = fw::getWindow<TempH2ONaCl>();
    ui::type(nacl.dataEntry1(), "0");
    ui::click(w.calculate());
    EXPECT_EQ(w.Result1().Text(), u8("-18.83 ˚C  (Zadide et al., 2011)"));
    EXPECT_EQ(w.Result11().Text(), u8("-18.91 ˚C  (Razud et al., 1990)"));
    EXPECT_EQ(w.Result2().Text(), u8("1.196871 g/cc"));
    EXPECT_EQ(w.dataEntry1().Text(), "0");
    EXPECT_EQ(w.dataEntry2().Text(), "20");
    EXPECT_EQ(w.massNaCl().Text(), "0");
}

TEST_F(TempH2ONaClCaCl2Test, ChangesOfUnitEmptyTheWindowButKeepTheComposition) {
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    struct Step { Unit unit; const char* caption; };
    for (const Step& s : {Step{Unit::Mole, "as %"}, Step{Unit::Molality, "mole / kg H2O"}, Step{Unit::Mass, "mass %"}}) {
        ui::type(w.dataEntry2(), "1");
        ui::click(w.calculate());
        ASSERT_FALSE(w.Result2().Text().isEmpty());
        const std::array arrays{Globals::MASSnumber, Globals::ASnumber, Globals::Mnumber};
        ui::click(support::unitButton(w, s.unit));
        EXPECT_EQ(w.StaticText1().Text(), s.caption);
        EXPECT_EQ(boxes(w), kNoBoxes);
        EXPECT_EQ(results(w), kNoResults);
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
        EXPECT_TRUE(w.dataEntry2().Text().isEmpty());
        EXPECT_EQ((std::array{Globals::MASSnumber, Globals::ASnumber, Globals::Mnumber}), arrays);
        EXPECT_TRUE(w.field1().Value());
    }
    // Every edit empties the results, also one whose conversions all fail.
    ui::click(w.calculate());
    ui::click(w.Molality());
    ui::click(w.calculate());
    ASSERT_NE(results(w), kNoResults);
    ui::paste(w.dataEntry1(), "-60");
    EXPECT_EQ(results(w), kNoResults);
}

struct Field {
    const char* nacl;
    const char* cacl2;
    Radio field;
    QStringList results;
};

TEST_F(TempH2ONaClCaCl2Test, EachFieldByItsEquation) {
    using T = TempH2ONaClCaCl2;
    const std::vector<Field> cases{
        {"", "", &T::field1, {"0 ˚C  (Zadide et al., 2011)", "0 ˚C  (Razud et al., 1990)", "-"}},
        {"10", "5", &T::field1,
         {"-11.07 ˚C  (Zadide et al., 2011)", "-11.05 ˚C  (Razud et al., 1990)", "1.130649 g/cc"}},
        // NaCl alone: the density of the ratio 1.
        {"10", "0", &T::field1,
         {"-6.46 ˚C  (Zadide et al., 2011)", "-6.59 ˚C  (Razud et al., 1990)", "1.08274 g/cc"}},
        {"10", "5", &T::field2, {"53.29 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"10", "20", &T::field3, {"39.26 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"10", "5", &T::field5, {"-82.84 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"10", "5", &T::field7, {"-22.74 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"30", "0", &T::field3, {"153.42 ˚C  (Zadide et al., 2011)", "", "-"}},
        // Failed searches: no hydrohalite without NaCl, no tetrahydrate here,
        // no ice for this much CaCl2 alone.
        {"0", "20", &T::field2, {"error", "", "-"}},
        {"10", "5", &T::field6, {"error", "", "-"}},
        {"0", "31", &T::field1, {"error", "error", "-"}},
        // The Zadide search fails where the Razud one and its density do not.
        {"1", "30", &T::field1, {"error", "-48.1 ˚C  (Razud et al., 1990)", "1.329781 g/cc"}},
        // Less than no salt is no brine, though the salts add to 2 %: no
        // temperature by either equation, and no density.
        {"-60", "62", &T::field1, {"error", "error", "-"}},
    };
    for (const Field& c : cases) {
        Globals::ResetModuleVariables();
        TempH2ONaClCaCl2& w = window();
        ui::paste(w.dataEntry1(), u8(c.nacl));
        ui::paste(w.dataEntry2(), u8(c.cacl2));
        ui::click((w.*c.field)());
        ui::click(w.calculate());
        EXPECT_EQ(results(w), c.results) << c.nacl << " " << c.cacl2;
        ui::closeAllWindows();
    }
}

TEST_F(TempH2ONaClCaCl2Test, AFieldEmptiesTheResultsAndCalculatesNothing) {
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    ui::type(w.dataEntry2(), "5");
    ui::pressReturn(w, w.dataEntry2());
    ASSERT_EQ(w.Result2().Text(), u8("1.130649 g/cc"));
    ui::click(w.field3());
    EXPECT_EQ(results(w), kNoResults);
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(results(w), (QStringList{"error", "", "-"}));
    // A click on the field already on changes nothing.
    ui::click(w.field3());
    EXPECT_EQ(results(w), (QStringList{"error", "", "-"}));
    // Return calculates; it does not open the phase diagram.
    EXPECT_EQ(fw::Window::Open("Details5"), nullptr);
}

TEST_F(TempH2ONaClCaCl2Test, PhaseDiagramOpensOneFieldsWindow) {
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    ui::click(w.calculate());
    const QStringList before = results(w);
    ui::click(w.clarification());
    fw::Window* shown = fw::Window::Open("Details5");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    ui::click(w.clarification());
    EXPECT_EQ(fw::Window::Open("Details5"), shown);
    EXPECT_EQ(results(w), before);
}

TEST_F(TempH2ONaClCaCl2Test, TheCompositionOutlivesTheWindow) {
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    ui::type(w.dataEntry2(), "5");
    ui::click(w.field6());
    ui::click(w.Molality());
    ui::closeAllWindows();
    TempH2ONaClCaCl2& fresh = window();
    EXPECT_TRUE(fresh.Mass().Value());
    EXPECT_TRUE(fresh.field1().Value());
    EXPECT_EQ(boxes(fresh), kNoBoxes);
    EXPECT_EQ(results(fresh), kNoResults);
    ui::click(fresh.calculate());
    EXPECT_EQ(results(fresh),
              (QStringList{u8("-11.07 ˚C  (Zadide et al., 2011)"), u8("-11.05 ˚C  (Razud et al., 1990)"),
                           "1.130649 g/cc"}));
    // The entries show what the results come from, in the window's mass %.
    EXPECT_EQ(fresh.dataEntry1().Text(), "10");
    EXPECT_EQ(fresh.dataEntry2().Text(), "5");
}

TEST_F(TempH2ONaClCaCl2Test, EveryTextFitsItsBox) {
    const std::vector<QString> values = two_salt_test::longestValues();
    std::map<std::string, std::vector<QString>> further;
    for (const char* box : {"massNaCl", "massCaCl2", "asNaCl", "asCaCl2", "molNaCl", "molCaCl2"}) {
        further[box] = values;
    }
    further["StaticText1"] = {u8("mole / kg H2O")};
    // A temperature above 0 K is above -273.15 ˚C; beyond 1e7 ˚C the default conversion.
    for (const char* citation : {"  (Zadide et al., 2011)", "  (Razud et al., 1990)"}) {
        for (const char* t : {"-273.15 ˚C", "9999999.99 ˚C", "8.888888e+307 ˚C", "NaN ˚C"}) {
            further[citation[3] == 'Z' ? "Result1" : "Result11"].push_back(u8(t) + u8(citation));
        }
    }
    further["Result2"] = {u8("-8.888888e+307 g/cc"), u8("-0.0008888888 g/cc"), u8("NaN g/cc")};
    two_salt_test::expectTextsFit(window(), further);
}

TEST_F(TempH2ONaClCaCl2Test, AnyTextAndClickLeavesOnlyWhatTheWindowWrites) {
    const std::vector<QString> none{QString()};
    two_salt_test::walk<TempH2ONaClCaCl2>(15, {{"massNaCl", none}, {"massCaCl2", none}, {"asNaCl", none},
                                               {"asCaCl2", none}, {"molNaCl", none}, {"molCaCl2", none},
                                               {"Result1", {u8(" ˚C  (Zadide et al., 2011)")}},
                                               {"Result11", {u8(" ˚C  (Razud et al., 1990)")}},
                                               {"Result2", {u8(" g/cc")}}});
}

}  // namespace
