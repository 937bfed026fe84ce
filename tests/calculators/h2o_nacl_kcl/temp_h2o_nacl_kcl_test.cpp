// What only the H2O-NaCl-KCl temperature window has: its layout, its
// fields and their equations, its picture, and what its entry shares with the
// H2O-KCl window. What it shares with its twin, the H2O-NaCl-CaCl2 window, is
// tested over both in two_salt_temperature_test.cpp.

#include "app/app.h"
#include "app/start_window.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"
#include "calculators/two_salt_window_test.h"
#include "resources/pictures.h"
#include "support/near.h"
#include "support/window_test.h"

#include <array>
#include <vector>

namespace {

using support::Near;
using support::u8;

constexpr double N = 58.462468;   // NaCl
constexpr double K = 74.57143;    // KCl

class TempH2ONaClKClTest : public support::WindowTest {
protected:
    static TempH2ONaClKCl& window() { return fw::getWindow<TempH2ONaClKCl>(); }
};

TEST_F(TempH2ONaClKClTest, ANewUserFindsTheEutecticFromTheStartWindow) {
    StartWindow& start = StartUp();
    TempH2ONaClKCl& w = two_salt_test::openFromStart<TempH2ONaClKCl>(start, &StartWindow::system4);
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
    EXPECT_EQ((QStringList{w.field1().Caption(), w.field2().Caption(), w.field3().Caption(), w.field4().Caption(),
                           w.Mass().Caption(), w.Mole().Caption(), w.Molality().Caption()}),
              (QStringList{" Ice", " Hydrohalite", " Halite", " Sylvite", " mass %", " as %", " molality"}));
    EXPECT_TRUE(w.GroupBox1().Caption().isEmpty());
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
}

TEST_F(TempH2ONaClKClTest, TabFollowsTheLayout) {
    TempH2ONaClKCl& w = window();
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

TEST_F(TempH2ONaClKClTest, EachFieldByItsEquation) {
    struct Case { const char* nacl; const char* kcl; fw::RadioButton& (TempH2ONaClKCl::*field)() const; const char* name; const char* shown; };
    const std::vector<Case> cases{
        {"0", "0", &TempH2ONaClKCl::field1, "Ice", "0 ˚C"},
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
        // Every entry must hold a number.
        {"abc", "", &TempH2ONaClKCl::field3, "Halite", "error"},
        {"", "", &TempH2ONaClKCl::field4, "Sylvite", "error"},
        {"-", "5", &TempH2ONaClKCl::field2, "Hydrohalite", "error"},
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
        // The entries show what the result comes from.
        EXPECT_EQ(w.dataEntry1().Text(), c.nacl);
        EXPECT_EQ(w.dataEntry2().Text(), c.kcl);
        ui::closeAllWindows();
    }
}

// Hydrohalite is gone above +0.15 degC, and salts without water have no
// dissolution temperature: where the fits gave +1.29 degC for hydrohalite
// at 26 % NaCl and 1 % KCl, -268.67 degC for ice in pure KCl, the window
// says "error"; a little further from them it still shows the fit's value.
TEST_F(TempH2ONaClKClTest, NoHydrohaliteAboveItsCeilingAndNoTemperatureWithoutWater) {
    using T = TempH2ONaClKCl;
    struct Case { const char* nacl; const char* kcl; fw::RadioButton& (T::*field)() const; const char* shown; };
    const std::vector<Case> cases{
        {"26", "1", &T::field2, "error"},
        {"25", "1", &T::field2, "-5.6 ˚C"},
        {"0", "100", &T::field1, "error"},
        {"0", "100", &T::field4, "error"},
        {"100", "0", &T::field3, "error"},
        {"0", "99.9", &T::field4, "769.68 ˚C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nacl << " / " << c.kcl);
        T& w = window();
        two_salt_test::typeAndCalculate(w, c.nacl, c.kcl, c.field);
        EXPECT_EQ(w.Result1().Text(), u8(c.shown));
        ui::closeAllWindows();
    }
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

TEST_F(TempH2ONaClKClTest, HaliteOfABrineWithoutWaterInMolalityIsAnError) {
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "50");
    ui::type(w.dataEntry2(), "50");
    ui::click(w.Molality());
    ui::click(w.field3());
    ui::click(w.calculate());
    // Without water there is no molality: the entries say so, and no
    // result stands beside them.
    EXPECT_EQ(w.dataEntry1().Text(), " - ");
    EXPECT_EQ(w.dataEntry2().Text(), " - ");
    EXPECT_EQ(w.Result1().Text(), "error");
    EXPECT_EQ((QStringList{w.massNaCl().Text(), w.massKCl().Text(), w.molNaCl().Text(), w.molKCl().Text()}),
              (QStringList{"50", "50", " - ", " - "}));
}

TEST_F(TempH2ONaClKClTest, KClTypedHereIsWhatTheH2OKClWindowCalculates) {
    TempH2OKCl& kcl = fw::getWindow<TempH2OKCl>();
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry1(), "23.2");
    ui::type(w.dataEntry2(), "20");
    ui::click(kcl.calculate());
    EXPECT_EQ(kcl.Result1a().Text(), u8("-8.91 ˚C"));
}

TEST_F(TempH2ONaClKClTest, AMolalityTypedHereWritesTheWaterPartOfTheMassPercentToo) {
    TempH2ONaClKCl& w = window();
    ui::type(w.dataEntry2(), "20");
    Globals::MASSnumber[0] = -1;
    ui::click(w.Molality());
    ui::type(w.dataEntry1(), "2");
    const double d = 1000 + 2 * N + Globals::Mnumber[2] * K;
    EXPECT_TRUE(Near(Globals::MASSnumber[0], 100 - 5846.2468 * 2 / d - 7457.143000000001 * Globals::Mnumber[2] / d));
}

}  // namespace
