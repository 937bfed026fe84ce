#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "support/shown.h"
#include "support/window_test.h"
#include "support/near.h"
#include "figure_windows/data2.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace {

using support::Shows;
using support::u8;
using support::Near;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// CaCl2 in a brine of w mass %, by the textbook definitions.
double molality(double w) { return w / 111.0234 / ((100 - w) / 1000); }
double amountPercent(double w) {
    const double salt = w / 111.0234, water = (100 - w) / 18.01528;
    return 100 * salt / (salt + water);
}

// A Davezarodev row of a brine of w mass %: the salinity, its molality with
// its unit, its amount-of-substance %.
void expectBrineRow(const QStringList& cells, double w) {
    EXPECT_TRUE(Shows(cells[0], w));
    EXPECT_TRUE(cells[1].endsWith(" mol/kg"));
    EXPECT_TRUE(Shows(cells[1].chopped(7), molality(w)));
    EXPECT_TRUE(Shows(cells[2], amountPercent(w)));
}

enum class Phase { Ice, Antarcticite, Tetrahydrate, Sinjarite };
using Unit = support::TemperatureUnit;

class SalH2OCaCl2Test : public support::WindowTest {
protected:
    static SalH2OCaCl2& window() { return fw::getWindow<SalH2OCaCl2>(); }

    static fw::RadioButton& button(SalH2OCaCl2& w, Phase phase) {
        switch (phase) {
            case Phase::Ice: return w.Ice();
            case Phase::Antarcticite: return w.Antarcticite();
            case Phase::Tetrahydrate: return w.Tetrahydrate();
            case Phase::Sinjarite: return w.Sinjarite();
        }
        return w.Ice();
    }
    static fw::RadioButton& button(SalH2OCaCl2& w, Unit unit) {
        return unit == Unit::Celsius ? w.Celsius() : w.Kelvin();
    }
    // Chooses the phase and unit, types the temperature and presses "calculate".
    static void calculate(SalH2OCaCl2& w, Phase phase, Unit unit, const QString& typed) {
        if (!button(w, phase).Value()) ui::click(button(w, phase));
        if (!button(w, unit).Value()) ui::click(button(w, unit));
        ui::type(w.dataEntry1(), typed);
        ui::click(w.calculate());
    }

    static QStringList equationRows(SalH2OCaCl2& w) {
        return {w.Result1().Text(), w.Result1a().Text(), w.Result1b().Text(),
                w.Result2().Text(), w.Result2a().Text(), w.Result2b().Text()};
    }
    static QStringList densityLine(SalH2OCaCl2& w) {
        return {w.Density1().Text(), w.ResultDens().Text(), w.Density2().Text()};
    }
    // The Davezarodev grid: mass %, molality, amount-of-substance % per row.
    static QStringList gridRow(SalH2OCaCl2& w, int row) {
        switch (row) {
            case 0: return {w.Result3().Text(), w.Result5().Text(), w.Result4().Text()};
            case 1: return {w.Result3a().Text(), w.Result5a().Text(), w.Result4a().Text()};
            default: return {w.Result3b().Text(), w.Result5b().Text(), w.Result4b().Text()};
        }
    }
};

TEST_F(SalH2OCaCl2Test, OpensOnIceInCelsiusWithNothingCalculated) {
    SalH2OCaCl2& w = window();
    EXPECT_EQ(w.objectName(), "SalH2OCaCl2");
    EXPECT_EQ(w.windowTitle(), "Salinity: H2O - CaCl2");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.centralWidget()->size(), QSize(395, 635));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(&fw::getWindow<SalH2OCaCl2>(), &w);

    EXPECT_TRUE(w.Ice().Value());
    EXPECT_TRUE(w.Celsius().Value());
    for (fw::RadioButton* off : {&w.Antarcticite(), &w.Tetrahydrate(), &w.Sinjarite(), &w.Kelvin()}) {
        EXPECT_FALSE(off->Value()) << off->objectName().toStdString();
    }
    EXPECT_EQ(w.StaticText1().Text(), u8("˚Celsius"));
    EXPECT_EQ(w.Limits().Text(), "Limits:");
    EXPECT_EQ(w.Limits1().Text(), u8("0 to -49.8 ˚C"));
    EXPECT_EQ(w.Limits().TextColor(), 0xFF0000u);
    EXPECT_EQ(w.Limits1().TextColor(), 0xFF0000u);
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_EQ(equationRows(w), QStringList(6, QString()));
    EXPECT_EQ(densityLine(w), QStringList(3, QString()));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(gridRow(w, row), QStringList(3, QString())) << row;
    EXPECT_EQ(w.DefaultButton(), &w.calculate());

    EXPECT_EQ(w.FluidSystem().Caption(), "Select Dissolving Phase");
    EXPECT_EQ(w.Tetrahydrate().Caption(), " Tetrahydrate (alpha)");
    EXPECT_EQ(w.Celsius().Caption(), u8(" in ˚C"));
    EXPECT_EQ(w.Temperature11111().Text(), "as% (= \"mole%\")");
    EXPECT_EQ(w.mass1().Text(), "beta-tetrahydrate:");
    EXPECT_EQ(w.mass2().Text(), "gamma-tetrahydrate:");
    // The grid's heading: the paper, then its journal, over two lines.
    const QStringList heading = w.Tm11().Text().split(QLatin1Char('\r'));
    ASSERT_EQ(heading.size(), 2);
    EXPECT_TRUE(heading[0].startsWith("comparison Davezarodev")) << heading[0].toStdString();
    EXPECT_TRUE(heading[0].contains("(2009)"));
    EXPECT_TRUE(heading[1].endsWith(':'));
    EXPECT_EQ(w.Tm11().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // " in ˚C" stands above " in K", though created after it.
    EXPECT_LT(w.Celsius().mapTo(&w, QPoint()).y(), w.Kelvin().mapTo(&w, QPoint()).y());
}

// One calculation; the Davezarodev salinities are the published curves' values.
struct Salinity {
    Phase phase;
    Unit unit;
    const char* typed;
    double T;                    // K
    std::int64_t code;           // dissolving phase left in Pbv
    // Mass % of the equation rows: ice 1990 and 2011; a salt hydrate 2011
    // alone. Then the 1990 density (g/cc), ice only.
    std::array<double, 2> equations;
    double density;
    std::array<double, 3> curves;  // mass % of the chosen curve, then beta and gamma; NaN: no row
};

TEST_F(SalH2OCaCl2Test, EachPhaseShowsItsEquationsAndItsDavezarodevCurves) {
    // Every salinity as the published equations give it, evaluated once from
    // their coefficients.
    const std::vector<Salinity> cases{
        {Phase::Ice, Unit::Celsius, "-10", 263.15, 1, {14.184936130000002, 14.172626591}, 1.135138781348104,
         {14.3066, kNaN, kNaN}},
        {Phase::Ice, Unit::Kelvin, "263.15", 263.15, 1, {14.184936130000002, 14.172626591}, 1.135138781348104,
         {14.3066, kNaN, kNaN}},
        {Phase::Ice, Unit::Kelvin, "250", 250, 1, {22.079820438769232, 22.030894483358903}, 1.2205447182465259,
         {22.96372619679936, kNaN, kNaN}},
        // At the ice point the ice curve gives a negative zero, shown as 0;
        // the 2011 ice fit does not vanish there.
        {Phase::Ice, Unit::Celsius, "0", 273.15, 1, {0, 0.46685}, 1.0055611832486975, {0, kNaN, kNaN}},
        {Phase::Antarcticite, Unit::Kelvin, "250", 250, 5, {34.136878702153346, kNaN}, kNaN,
         {34.24341706853539, kNaN, kNaN}},
        {Phase::Antarcticite, Unit::Celsius, "0", 273.15, 5, {37.28598645329296, kNaN}, kNaN,
         {37.439624958313296, kNaN, kNaN}},
        {Phase::Tetrahydrate, Unit::Celsius, "35", 308.15, 6, {50.77045618084351, kNaN}, kNaN,
         {51.6316525, 53.9886875, 49.545 - 0.01196 * 35 + 0.0049721 * 35 * 35}},
        {Phase::Tetrahydrate, Unit::Kelvin, "310", 310, 6, {51.489356975603634, kNaN}, kNaN,
         {52.34344752025, 54.62383792675001, 49.545 - 0.01196 * 36.85 + 0.0049721 * 36.85 * 36.85}},
        {Phase::Sinjarite, Unit::Kelvin, "350", 350, 7, {58.28443072541863, kNaN}, kNaN,
         {59.27038070790172, kNaN, kNaN}},
        {Phase::Sinjarite, Unit::Kelvin, "400", 400, 7, {63.897719262859546, kNaN}, kNaN,
         {64.14014672732547, kNaN, kNaN}},
    };
    for (const Salinity& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        SalH2OCaCl2& w = window();
        calculate(w, c.phase, c.unit, u8(c.typed));
        EXPECT_TRUE(Near(Globals::Tbv, c.T));
        EXPECT_EQ(Globals::Pbv, c.code);

        // Each equation's salinity with its molality (without a unit).
        const QStringList rows = equationRows(w);
        if (c.phase == Phase::Ice) {
            const double razud = c.equations[0], zadide = c.equations[1];
            EXPECT_TRUE(Shows(rows[0], razud));
            EXPECT_TRUE(Shows(rows[1], molality(razud)));
            EXPECT_EQ(rows[2], "(Razud et al., 1990)*");
            EXPECT_TRUE(Shows(rows[3], zadide));
            EXPECT_TRUE(Shows(rows[4], molality(zadide)));
            EXPECT_EQ(rows[5], "(Zadide et al., 2011)");
            const QStringList density = densityLine(w);
            EXPECT_EQ(density[0], u8("* extra: density of aqueous solution (25 ˚C) ="));
            EXPECT_TRUE(Shows(density[1], c.density));
            EXPECT_EQ(density[2], "g/cc");
        } else {
            const double zadide = c.equations[0];
            EXPECT_TRUE(Shows(rows[0], zadide));
            EXPECT_TRUE(Shows(rows[1], molality(zadide)));
            EXPECT_EQ(rows.mid(2), QStringList({"(Zadide et al., 2011)", "", "", ""}));
            EXPECT_EQ(densityLine(w), QStringList(3, QString()));
        }

        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            const QStringList cells = gridRow(w, row);
            const double wB = c.curves[std::size_t(row)];
            if (std::isnan(wB)) {
                EXPECT_EQ(cells, QStringList(3, "-"));
                continue;
            }
            expectBrineRow(cells, wB);
        }
    }
}

// Tetrahydrate decomposes at +45.1 ˚C and sinjarite at +175.5 ˚C, the
// highest the rows label: read above, neither the 2011 fit nor a
// Davezarodev curve gives a salinity, and nothing is handed on.
TEST_F(SalH2OCaCl2Test, NoHydrateAboveItsDecomposition) {
    const struct {
        Phase phase;
        const char* below;
        const char* above;
    } cases[] = {{Phase::Tetrahydrate, "45.1", "45.2"}, {Phase::Sinjarite, "175.5", "176"}};
    for (const auto& c : cases) {
        SetUp();
        SalH2OCaCl2& w = window();
        calculate(w, c.phase, Unit::Celsius, c.below);
        bool number = false;
        EXPECT_GT(equationRows(w)[0].toDouble(&number), 50) << c.below;
        EXPECT_TRUE(number) << c.below;
        calculate(w, c.phase, Unit::Celsius, c.above);
        EXPECT_EQ(equationRows(w).mid(0, 2), QStringList({"error", "error"})) << c.above;
        EXPECT_EQ(gridRow(w, 0), QStringList(3, "error")) << c.above;
        ui::closeAllWindows();
    }
}

TEST_F(SalH2OCaCl2Test, IcePointShowsZeroSalinity) {
    SalH2OCaCl2& w = window();
    calculate(w, Phase::Ice, Unit::Celsius, "0");
    EXPECT_EQ(w.Result1().Text(), "0");
    EXPECT_EQ(w.Result1a().Text(), "0");
    EXPECT_EQ(gridRow(w, 0), QStringList({"0", "0 mol/kg", "0"}));
}

TEST_F(SalH2OCaCl2Test, RepeatedCalculationsReplaceEveryRow) {
    // From tetrahydrate (all three curves) to ice and back: no row keeps a
    // value of the other phase.
    SalH2OCaCl2& w = window();
    calculate(w, Phase::Tetrahydrate, Unit::Celsius, "35");
    ASSERT_NE(gridRow(w, 1)[0], "-");
    // No result outlives the text it came from.
    const QStringList before = equationRows(w) + gridRow(w, 0) + gridRow(w, 1) + gridRow(w, 2);
    ui::type(w.dataEntry1(), "40");
    EXPECT_EQ(equationRows(w) + gridRow(w, 0) + gridRow(w, 1) + gridRow(w, 2), QStringList(15, QString()));
    ui::clear(w.dataEntry1());

    ui::click(w.Ice());
    ui::type(w.dataEntry1(), "-20");
    ui::pressReturn(w, w.dataEntry1());  // Return presses "calculate"
    EXPECT_EQ(w.Result1b().Text(), "(Razud et al., 1990)*");
    EXPECT_TRUE(Shows(w.Result3().Text(), 21.48959999999998));  // the ice curve at -20 ˚C
    EXPECT_EQ(gridRow(w, 1), QStringList(3, "-"));
    EXPECT_EQ(gridRow(w, 2), QStringList(3, "-"));

    ui::click(w.Tetrahydrate());
    ui::type(w.dataEntry1(), "35");
    ui::click(w.calculate());
    EXPECT_EQ(equationRows(w) + gridRow(w, 0) + gridRow(w, 1) + gridRow(w, 2), before);
    EXPECT_EQ(densityLine(w), QStringList(3, QString()));
}

// A phase or unit chosen after a calculation.
struct Choice {
    const char* name;
    void (*setUp)(SalH2OCaCl2&);  // the choice before the calculation
    fw::RadioButton& (SalH2OCaCl2::*button)() const;
    QString limits, unit;  // Limits1 and StaticText1 afterwards
};

TEST_F(SalH2OCaCl2Test, ANewPhaseOrUnitEmptiesWhatItMakesStale) {
    auto tetrahydrate = [](SalH2OCaCl2& w) { ui::click(w.Tetrahydrate()); };
    auto sinjarite = [](SalH2OCaCl2& w) { ui::click(w.Sinjarite()); };
    auto tetrahydrateInKelvin = [](SalH2OCaCl2& w) {
        ui::click(w.Tetrahydrate());
        ui::click(w.Kelvin());
    };
    const QString tetraRange = u8("+30.1 to +45.1 ˚C"), celsius = u8("˚Celsius");
    const std::vector<Choice> cases{
        {"Ice", tetrahydrate, &SalH2OCaCl2::Ice, u8("0 to -49.8 ˚C"), celsius},
        {"Antarcticite", tetrahydrate, &SalH2OCaCl2::Antarcticite, u8("-49.8 to +30.1 ˚C"), celsius},
        {"Sinjarite", tetrahydrate, &SalH2OCaCl2::Sinjarite, u8("+45.1 to +175.5 ˚C"), celsius},
        {"Tetrahydrate", sinjarite, &SalH2OCaCl2::Tetrahydrate, tetraRange, celsius},
        // The limits stay in degrees Celsius whatever the unit.
        {"Kelvin", tetrahydrate, &SalH2OCaCl2::Kelvin, tetraRange, "Kelvin"},
        {"Celsius", tetrahydrateInKelvin, &SalH2OCaCl2::Celsius, tetraRange, celsius},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SalH2OCaCl2& w = window();
        c.setUp(w);
        ui::type(w.dataEntry1(), "310");
        ui::click(w.calculate());
        const std::int64_t code = Globals::Pbv;
        const double T = Globals::Tbv;

        ui::click((w.*c.button)());
        EXPECT_TRUE((w.*c.button)().Value());
        EXPECT_EQ(w.Limits1().Text(), c.limits);
        EXPECT_EQ(w.StaticText1().Text(), c.unit);
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
        EXPECT_EQ(equationRows(w), QStringList(6, QString()));
        EXPECT_EQ(densityLine(w), QStringList(3, QString()));
        // The Davezarodev rows too: what stays shared is the phase and
        // temperature handed on.
        for (int row = 0; row < 3; ++row) EXPECT_EQ(gridRow(w, row), QStringList(3, QString())) << row;
        EXPECT_EQ(Globals::Pbv, code);
        EXPECT_EQ(Globals::Tbv, T);
        ui::closeAllWindows();
    }
}

TEST_F(SalH2OCaCl2Test, CompareDataShowsTheCaCl2DataOnce) {
    SalH2OCaCl2& w = window();
    calculate(w, Phase::Ice, Unit::Celsius, "-10");
    const QStringList before = equationRows(w) + densityLine(w) + gridRow(w, 0);
    ui::click(w.data());
    fw::Window* open = fw::Window::Open("Data2");
    ASSERT_NE(open, nullptr);
    auto& data = static_cast<Data2&>(*open);
    EXPECT_TRUE(data.isVisible());
    EXPECT_EQ(data.StaticText2().Text(), "System H2O - CaCl2");
    EXPECT_EQ(data.StaticText3().Text(), "Mass% CaCl2\r\r30.22\r28.3\r25.7\r21.3\r14.4");
    ui::click(w.data());
    EXPECT_EQ(fw::Window::Open("Data2"), open);
    EXPECT_EQ(equationRows(w) + densityLine(w) + gridRow(w, 0), before);
    EXPECT_EQ(w.dataEntry1().Text(), "-10");
    EXPECT_TRUE(w.Ice().Value());
}

// Text that is no temperature, in every phase and unit: a text without a
// number calculates nothing; any other is read as the conversion reads it
// and computed.
struct Odd {
    Phase phase;
    Unit unit;
    QString typed;
    std::optional<double> T;  // K; none for a text without a number
    // Mass % of the Davezarodev curves at T: the chosen one, then for
    // tetrahydrate beta and gamma.
    std::array<double, 3> curves;
};

// A salt content from none to all salt; anything else is no brine.
bool brine(double w) { return w >= 0 && w <= 100; }

TEST_F(SalH2OCaCl2Test, AnyTypedTextIsComputedWithoutCrashing) {
    const QString longDigits(5000, QLatin1Char('9'));
    // An infinite temperature is none that a phase melts at: nothing is
    // calculated, as for a text without a number.
    const std::vector<Odd> cases{
        {Phase::Ice, Unit::Celsius, "", std::nullopt, {}},
        {Phase::Ice, Unit::Kelvin, "abc", std::nullopt, {}},
        {Phase::Antarcticite, Unit::Celsius, "-", std::nullopt, {}},
        {Phase::Tetrahydrate, Unit::Kelvin, " ", std::nullopt, {}},
        {Phase::Sinjarite, Unit::Kelvin, " 350 K", 350, {59.27038070790172, kNaN, kNaN}},
        {Phase::Tetrahydrate, Unit::Celsius, "35,5", 35.5 + 273.15, {51.820300225, 54.157339074999996, 55.386509025}},
        {Phase::Ice, Unit::Celsius, u8("\u221210"), 263.15, {14.3066, kNaN, kNaN}},  // the minus sign U+2212
        {Phase::Ice, Unit::Kelvin, "1e999", std::nullopt, {}},
        {Phase::Tetrahydrate, Unit::Kelvin, "1e999", std::nullopt, {}},
        {Phase::Tetrahydrate, Unit::Kelvin, "-1e999", std::nullopt, {}},
        {Phase::Antarcticite, Unit::Celsius, longDigits, std::nullopt, {}},
        {Phase::Sinjarite, Unit::Kelvin, "-1e999", std::nullopt, {}},
        // Ice melting above 0 degC, or at 0 K.
        {Phase::Ice, Unit::Celsius, "5", std::nullopt, {}},
        {Phase::Ice, Unit::Kelvin, "0", std::nullopt, {}},
    };
    for (const Odd& c : cases) {
        SCOPED_TRACE(c.typed.left(12).toStdString());
        SetUp();
        // What an earlier calculation handed on to the H2O-CaCl2 temperature
        // window.
        Globals::Tbv = 250;
        Globals::Pbv = 5;
        SalH2OCaCl2& w = window();
        if (!button(w, c.phase).Value()) ui::click(button(w, c.phase));
        if (!button(w, c.unit).Value()) ui::click(button(w, c.unit));
        ui::paste(w.dataEntry1(), c.typed);
        ui::click(w.calculate());
        EXPECT_EQ(w.dataEntry1().Text(), c.typed);
        const bool tetrahydrate = c.phase == Phase::Tetrahydrate;
        if (!c.T) {
            // No result, and nothing handed on.
            EXPECT_EQ(w.Result1().Text(), "error");
            EXPECT_EQ(gridRow(w, 0), QStringList(3, "error"));
            EXPECT_EQ(gridRow(w, 1), QStringList(3, tetrahydrate ? "error" : "-"));
            EXPECT_EQ(gridRow(w, 2), QStringList(3, tetrahydrate ? "error" : "-"));
            EXPECT_EQ(Globals::Tbv, 250);
            EXPECT_EQ(Globals::Pbv, 5);
            continue;
        }
        EXPECT_TRUE(Near(Globals::Tbv, *c.T));
        // Each cell as the formulas give it; a curve that gives no brine shows
        // the failure text in its three cells.
        for (int row = 0; row < (tetrahydrate ? 3 : 1); ++row) {
            SCOPED_TRACE(row);
            const double wB = c.curves[std::size_t(row)];
            const QStringList cells = gridRow(w, row);
            if (!brine(wB)) {
                EXPECT_EQ(cells, QStringList(3, "error"));
                continue;
            }
            expectBrineRow(cells, wB);
        }
    }
}

}  // namespace
