// A new user's way through the H2O - KCl calculators, from the start window.

#include "app/app.h"
#include "app/start_window.h"
#include "calculators/h2o_kcl/sal_h2o_kcl.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "figure_windows/data3.h"
#include "support/window_test.h"

#include <QApplication>

namespace {

using support::u8;
using NewKClUserTest = support::WindowTest;

// Fetches the window registered under name and records a failure if it is missing or hidden, but
// still hands it back as W. The static_cast does no type check, so W must be the class of the
// window that the name stands for.
template <class W>
W& opened(const char* name) {
    fw::Window* window = fw::Window::Open(name);
    EXPECT_NE(window, nullptr) << name;
    EXPECT_TRUE(window && window->isVisible()) << name;
    return static_cast<W&>(*window);
}

// Heading, an empty line, then one value a line.
QString column(const char* heading, std::initializer_list<const char*> values) {
    // For example, column("T", {"-1.00", "-2.00"}) gives "T\r\r-1.00\r-2.00". The heading's own
    // "\r" and the leading "\r" of the first value together make the empty second line.
    QString text = u8(heading) + u8("\r");
    for (const char* value : values) text += u8("\r") + u8(value);
    return text;
}

// Without Tm pressed, PushButton2 opens the salinity calculator. 268.15 K is -5 ˚C and 298.15 K is
// 25 ˚C, so each unit must give the same row. Limits1 follows only the phase, so it stays in ˚C
// after Kelvin is chosen.
TEST_F(NewKClUserTest, SalinityFromIceAndSylviteInCelsiusAndKelvin) {
    StartWindow& start = StartUp();
    ui::click(start.system2());
    ui::click(start.PushButton2());
    auto& sal = opened<SalH2OKCl>("SalH2OKCl");
    EXPECT_EQ(sal.Limits1().Text(), u8("0 to -10.7 ˚C"));

    // Return in the entry does what the calculate click at 102 does.
    ui::type(sal.dataEntry1(), "-5");
    ui::pressReturn(sal, sal.dataEntry1());
    EXPECT_EQ(sal.Result1().Text(), "10.34095");
    EXPECT_EQ(sal.Result1a().Text(), "1.546657");
    EXPECT_EQ(sal.Result1b().Text(), "(Reva et al., 1988)");

    ui::click(sal.Kelvin());
    EXPECT_EQ(sal.StaticText1().Text(), "Kelvin");
    EXPECT_EQ(sal.Limits1().Text(), u8("0 to -10.7 ˚C"));
    ui::type(sal.dataEntry1(), "268.15");
    ui::click(sal.calculate());
    EXPECT_EQ(sal.Result1().Text(), "10.34095");

    ui::click(sal.Sylvite());
    EXPECT_EQ(sal.Limits1().Text(), u8("-10.7 to 770 ˚C"));
    ui::type(sal.dataEntry1(), "298.15");
    ui::click(sal.calculate());
    EXPECT_EQ(sal.Result1().Text(), "26.41663");
    EXPECT_EQ(sal.Result1a().Text(), "4.814214");
    EXPECT_EQ(sal.Result1b().Text(), "(Didodiv et al., 1988)");

    ui::click(sal.Celsius());
    ui::type(sal.dataEntry1(), "25");
    ui::click(sal.calculate());
    EXPECT_EQ(sal.Result1().Text(), "26.41663");
    // The start window stays open beside the calculator.
    EXPECT_TRUE(start.isVisible());
}

// Tm, pressed before PushButton2, makes the start window open the temperature calculator instead
// of the salinity one.
TEST_F(NewKClUserTest, DissolutionTemperatureFromEachUnit) {
    StartWindow& start = StartUp();
    ui::click(start.system2());
    ui::click(start.Tm());
    ui::click(start.PushButton2());
    auto& temp = opened<TempH2OKCl>("TempH2OKCl");

    // The boxes are checked after typing but before Return, so each step proves that typing alone
    // converts. Both Mass steps type into the same entry: 10 % lands in the ice field, 25 % in
    // sylvite.
    struct Step { fw::RadioButton* unit; const char* typed; QStringList boxes; const char* phase; const char* shown; };
    const Step steps[] = {
        {&temp.Mass(), "10", {"10", "2.6141", "1.489996"}, "Ice", "-4.82 ˚C"},
        {&temp.Mass(), "25", {"25", "7.452659", "4.469987"}, "Sylvite", "16.56 ˚C"},
        {&temp.Mole(), "5", {"17.88877", "5", "2.921497"}, "Ice", "-9.5 ˚C"},
        {&temp.Molality(), "1", {"6.939644", "1.769647", "1"}, "Ice", "-3.26 ˚C"},
    };
    for (const Step& s : steps) {
        ui::click(*s.unit);
        ui::type(temp.dataEntry1(), s.typed);
        EXPECT_EQ((QStringList{temp.massKCl().Text(), temp.asKCl().Text(), temp.molKCl().Text()}), s.boxes) << s.typed;
        ui::pressReturn(temp, temp.dataEntry1());
        EXPECT_EQ(temp.DisPhase2().Text(), s.phase) << s.typed;
        EXPECT_EQ(temp.Result1a().Text(), u8(s.shown)) << s.typed;
    }
    // After the molality step, the unit label reads "mole / kg H2O" rather than the button's
    // caption " molality".
    EXPECT_EQ(temp.StaticText1().Text(), "mole / kg H2O");
}

// Both calculators are open at once. The temperature window's button must bring back the very
// Data3 object that the salinity window opened, not a second one.
TEST_F(NewKClUserTest, BothCompareDataButtonsShowTheOneTableWithItsMetastableValues) {
    StartWindow& start = StartUp();
    ui::click(start.system2());
    ui::click(start.PushButton2());
    ui::click(start.Tm());
    ui::click(start.PushButton2());
    auto& sal = opened<SalH2OKCl>("SalH2OKCl");
    auto& temp = opened<TempH2OKCl>("TempH2OKCl");

    ui::click(sal.data());
    auto& data = opened<Data3>("Data3");
    ui::click(temp.data());
    EXPECT_EQ(&opened<Data3>("Data3"), &data);

    EXPECT_EQ(data.windowTitle(), "Experimental Data");
    EXPECT_EQ(data.StaticText2().Text(), "System H2O - KCl");
    EXPECT_EQ(data.StaticText4().Text(), "Linke (1965)");
    EXPECT_EQ(data.StaticText5().Text(), "ice field");
    // The ice field, where the two metastable temperatures stand.
    EXPECT_EQ(data.StaticText1().Text(),
              column("Temperature (˚C)", {"-1.00", "-2.00", "-3.00", "-4.00", "-5.00", "-6.00", "-7.00", "-8.00",
                                          "-9.00", "-10.00*", "-10.8*"}));
    EXPECT_EQ(data.StaticText3().Text(), column("Mass% KCl", {"2.31", "4.48", "6.49", "8.50", "10.36", "12.28", "13.98",
                                                              "15.64", "17.19", "18.62", "19.87"}));
    EXPECT_EQ(data.StaticText12().Text(), "* metastable");
    // No other value is marked.
    for (fw::Label* other : {&data.StaticText3(), &data.StaticText6(), &data.StaticText7(), &data.StaticText9(),
                             &data.StaticText10()}) {
        // StaticText1 is left out of this loop; its stars are counted below.
        EXPECT_FALSE(other->Text().contains(QLatin1Char('*'))) << other->objectName().toStdString();
    }
    // Exactly the two bottom temperatures, "-10.00*" and "-10.8*", carry the metastable mark.
    EXPECT_EQ(data.StaticText1().Text().count(QLatin1Char('*')), 2);
}

}  // namespace
