// What only the H2O-NaCl-CaCl2 temperature window has: its layout, its
// fields and their equations, its second ice temperature and density, its
// phase diagram, and where its entry keeps to its own rules. What it shares
// with its twin, the H2O-NaCl-KCl window, is tested over both in
// two_salt_temperature_test.cpp.

#include "app/app.h"
#include "app/start_window.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "calculators/two_salt_window_test.h"
#include "figure_windows/details5.h"
#include "support/near.h"
#include "support/shown.h"
#include "support/window_test.h"

#include <array>
#include <vector>

namespace {

using support::Near;
using support::Shows;
using support::u8;

using Radio = fw::RadioButton& (TempH2ONaClCaCl2::*)() const;

class TempH2ONaClCaCl2Test : public support::WindowTest {
protected:
    static TempH2ONaClCaCl2& window() { return fw::getWindow<TempH2ONaClCaCl2>(); }

    static QStringList boxes(TempH2ONaClCaCl2& w) {
        return two_salt_test::texts({&w.massNaCl(), &w.massCaCl2(), &w.asNaCl(), &w.asCaCl2(), &w.molNaCl(),
                                     &w.molCaCl2()});
    }
    static QStringList results(TempH2ONaClCaCl2& w) {
        return {w.Result1().Text(), w.Result11().Text(), w.Result2().Text()};
    }
};

const QStringList kNoResults{"", "", ""};

TEST_F(TempH2ONaClCaCl2Test, ANewUserFindsTheFieldAndTheIceTemperatures) {
    StartWindow& start = StartUp();
    TempH2ONaClCaCl2& w = two_salt_test::openFromStart<TempH2ONaClCaCl2>(start, &StartWindow::system5);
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
    // Its antarcticite lies past the 2011 surface's second turn at this
    // NaCl share (0.61): no dissolution temperature.
    EXPECT_EQ(w.Result1().Text(), "error");
    EXPECT_TRUE(w.Result11().Text().isEmpty());
    EXPECT_EQ(w.Result2().Text(), "-");
}

// No salt raises the melting point of ice: where the 2011 ice fit runs above
// 0 degC (0.2 % CaCl2 alone: 273.27938204663019 K) its row is "error"; the
// 1990 row (273.06517656111538 K) and the density resting on it
// (1.007229941857491 g/cc) stand.
TEST_F(TempH2ONaClCaCl2Test, IceAboveZeroCelsiusIsAnError) {
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "0");
    ui::type(w.dataEntry2(), "0.2");
    ui::click(w.calculate());
    EXPECT_EQ(results(w), QStringList({"error", u8("-0.08 ˚C  (Razud et al., 1990)"), "1.00723 g/cc"}));
    EXPECT_TRUE(Shows(w.Result2().Text().chopped(5), 1.007229941857491));
}

// A salt of 1e-9 % or less is round-off of zero: the ice temperatures and the
// density are those of pure water, 0 degC by both fits and no density,
// not the 2011 fit's -0.2 degC for a trace of NaCl and a density of it.
TEST_F(TempH2ONaClCaCl2Test, RoundOffOfZeroGivesTheResultsOfNoSalt) {
    const QStringList pureWater{u8("0 ˚C  (Zadide et al., 2011)"), u8("0 ˚C  (Razud et al., 1990)"), "-"};
    for (const auto& [nacl, cacl2] : {std::pair{"0", "0"}, std::pair{"1e-10", "0"}, std::pair{"0", "-1e-10"}}) {
        SCOPED_TRACE(testing::Message() << nacl << " / " << cacl2);
        SetUp();
        TempH2ONaClCaCl2& w = window();
        ui::type(w.dataEntry1(), nacl);
        ui::type(w.dataEntry2(), cacl2);
        ui::click(w.calculate());
        EXPECT_EQ(results(w), pureWater);
    }
}

TEST_F(TempH2ONaClCaCl2Test, OpensAsItsLayoutSays) {
    TempH2ONaClCaCl2& w = window();
    EXPECT_EQ(w.objectName(), "TempH2ONaClCaCl2");
    EXPECT_EQ(w.windowTitle(), "Temperature: H2O - NaCl - CaCl2");
    EXPECT_EQ(w.centralWidget()->size(), QSize(475, 610));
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
    EXPECT_EQ(w.Maximum3().TextColor(), 0xFF2600u);
    // Both buttons are default buttons; Return calculates.
    EXPECT_TRUE(w.WindowLayout().controls[3].isDefault);
    EXPECT_TRUE(w.WindowLayout().controls[21].isDefault);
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
    const double W = 18.01528, N = 58.462468, C = 111.0234;  // H2O, NaCl, CaCl2
    const double all = 100 * 100.0 * N / ((0 * W + 100 * N) + 0 * C);
    EXPECT_EQ(boxes(w), (QStringList{"100", "0", "100", "0", "", ""}));
    EXPECT_TRUE(Near(Globals::MASSnumber[1], all));
    EXPECT_EQ(Globals::ASnumber[0], 0);
    EXPECT_EQ(Globals::Mnumber, molality);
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
        // Pure water has no salt ratio to take a density at.
        {"0", "0", &T::field1, {"0 ˚C  (Zadide et al., 2011)", "0 ˚C  (Razud et al., 1990)", "-"}},
        {"10", "5", &T::field1,
         {"-11.07 ˚C  (Zadide et al., 2011)", "-11.05 ˚C  (Razud et al., 1990)", "1.130649 g/cc"}},
        // NaCl alone: the density of the ratio 1.
        {"10", "0", &T::field1,
         {"-6.46 ˚C  (Zadide et al., 2011)", "-6.59 ˚C  (Razud et al., 1990)", "1.08274 g/cc"}},
        // Hydrohalite above its ceiling, +0.15 degC: the fit gives 53.29.
        {"10", "5", &T::field2, {"error", "", "-"}},
        {"10", "20", &T::field3, {"39.26 ˚C  (Zadide et al., 2011)", "", "-"}},
        // Antarcticite past the 2011 surface's second turn (NaCl share 2/3).
        {"10", "5", &T::field5, {"error", "", "-"}},
        // Below the turns, at NaCl share 0.2, the branch runs on unbroken.
        {"2", "8", &T::field5, {"-78.95 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"10", "5", &T::field7, {"-22.74 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"30", "0", &T::field3, {"153.42 ˚C  (Zadide et al., 2011)", "", "-"}},
        // Failed searches: no hydrohalite without NaCl, no tetrahydrate here,
        // no ice for this much CaCl2 alone, and so no density at it either.
        {"0", "20", &T::field2, {"error", "", "-"}},
        {"10", "5", &T::field6, {"error", "", "-"}},
        {"0", "31", &T::field1, {"error", "error", "error"}},
        // The Zadide search fails where the Razud one and its density do not.
        {"1", "30", &T::field1, {"error", "-48.1 ˚C  (Razud et al., 1990)", "1.329781 g/cc"}},
        // Less than no salt is no brine, though the salts add to 2 %: no
        // temperature by either equation, and no density.
        {"-60", "62", &T::field1, {"error", "error", "-"}},
        // Every entry must hold a number.
        {"", "", &T::field7, {"error", "", "-"}},
        {"-", "-", &T::field7, {"error", "", "-"}},
        {"", "-", &T::field7, {"error", "", "-"}},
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

// A hydrate is gone above the temperature at which it decomposes
// (hydrohalite +0.15, tetrahydrate +45.1, sinjarite +175.5 degC), and salts
// without water have no dissolution temperature and no density. Where the
// fits gave a number the window says "error": hydrohalite 53.29 degC at
// 10 / 5, 64.94 at 0.1 / 0, 667.27 at 0.5 / 13; for pure CaCl2
// antarcticite 74.01 and sinjarite 300.78 degC; antarcticite 73.88 at
// 0 / 99.9, 40.5 at 5.933 / 54.033, 40.78 at 39.973 / 0.013 and 49.13 at
// 2 / 70. Nearby the fits' values stand.
TEST_F(TempH2ONaClCaCl2Test, NoHydrateAboveItsCeilingAndNoTemperatureWithoutWater) {
    using T = TempH2ONaClCaCl2;
    const std::vector<Field> cases{
        {"10", "5", &T::field2, {"error", "", "-"}},
        {"0.1", "0", &T::field2, {"error", "", "-"}},
        {"0.5", "13", &T::field2, {"error", "", "-"}},
        {"20", "5", &T::field2, {"-15.7 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"0", "56.6", &T::field6, {"error", "", "-"}},
        {"0", "56.5", &T::field6, {"45.04 ˚C  (Zadide et al., 2011)", "", "-"}},
        {"0", "73.7", &T::field7, {"error", "", "-"}},
        {"0", "100", &T::field5, {"error", "", "-"}},
        {"0", "100", &T::field7, {"error", "", "-"}},
        {"0", "100", &T::field1, {"error", "error", "error"}},
        {"50", "50", &T::field1, {"error", "error", "error"}},
        // Antarcticite melts whole at +31.40 degC, its fit's own value for
        // CaCl2.6H2O: no brine dissolves it above that.
        {"0", "99.9", &T::field5, {"error", "", "-"}},
        {"5.933", "54.033", &T::field5, {"error", "", "-"}},
        {"39.973", "0.013", &T::field5, {"error", "", "-"}},
        {"2", "70", &T::field5, {"error", "", "-"}},
        {"0", "50.5", &T::field5, {"31.22 ˚C  (Zadide et al., 2011)", "", "-"}},
    };
    for (const Field& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nacl << " / " << c.cacl2);
        T& w = window();
        two_salt_test::typeAndCalculate(w, c.nacl, c.cacl2, c.field);
        EXPECT_EQ(results(w), c.results);
        ui::closeAllWindows();
    }
}

TEST_F(TempH2ONaClCaCl2Test, PhaseDiagramOpensOneFieldsWindow) {
    TempH2ONaClCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    // Return calculates; it does not open the phase diagram.
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(fw::Window::Open("Details5"), nullptr);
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

}  // namespace
