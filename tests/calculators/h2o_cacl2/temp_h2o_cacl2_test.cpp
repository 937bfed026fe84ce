#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "support/compare_data.h"
#include "support/shown.h"
#include "support/window_test.h"
#include "support/near.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using support::u8;
using support::Near;

constexpr double M = 111.0234, MH2O = 18.01528;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using support::Unit;

class TempH2OCaCl2Test : public support::WindowTest {
protected:
    static TempH2OCaCl2& window() { return fw::getWindow<TempH2OCaCl2>(); }

    static fw::RadioButton& button(TempH2OCaCl2& w, Unit unit) { return support::unitButton(w, unit); }
    static void choose(TempH2OCaCl2& w, Unit unit) {
        if (!button(w, unit).Value()) ui::click(button(w, unit));
    }
    static QStringList boxes(TempH2OCaCl2& w) {
        return {w.massCaCl2().Text(), w.asCaCl2().Text(), w.molCaCl2().Text()};
    }
    // The dissolving phase and the two rows of published equations.
    static QStringList results(TempH2OCaCl2& w) {
        return {w.DisPhase2().Text(), w.Result1a().Text(), w.Result1b().Text(), w.Result2a().Text(),
                w.Result2b().Text()};
    }
    // The Davezarodev grid, row by row: phase, temperature.
    static QStringList grid(TempH2OCaCl2& w) {
        return {w.Result3a().Text(), w.Result4a().Text(), w.Result3b().Text(),
                w.Result4b().Text(), w.Result3c().Text(), w.Result4c().Text()};
    }
    // Types a CaCl2 mass % and presses "calculate".
    static void calculateAt(TempH2OCaCl2& w, const QString& massPercent) {
        choose(w, Unit::Mass);
        ui::type(w.dataEntry1(), massPercent);
        ui::click(w.calculate());
    }
};


TEST_F(TempH2OCaCl2Test, OpensInMassPercentWithNothingShown) {
    TempH2OCaCl2& w = window();
    EXPECT_EQ(w.objectName(), "TempH2OCaCl2");
    EXPECT_EQ(w.windowTitle(), "Temperature: H2O - CaCl2");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.centralWidget()->size(), QSize(430, 535));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.Mass().Value());
    EXPECT_FALSE(w.Mole().Value());
    EXPECT_FALSE(w.Molality().Value());
    EXPECT_EQ(w.StaticText1().Text(), "mass %");
    EXPECT_EQ(w.StaticText5().Text(), "as % = amount-of-substance percentage (\"mole\" percentage)");
    EXPECT_EQ(w.DisPhase1().Text(), "Dissolving phase:");
    EXPECT_EQ(w.Tm1().Text(), "Dissolution Temperature:");
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_EQ(boxes(w), QStringList(3, QString()));
    EXPECT_EQ(results(w), QStringList(5, QString()));
    EXPECT_EQ(grid(w), QStringList(6, QString()));
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
    const QStringList heading = w.Tm11().Text().split(QLatin1Char('\r'));
    ASSERT_EQ(heading.size(), 2);
    EXPECT_TRUE(heading[0].startsWith("comparison Davezarodev"));
    EXPECT_TRUE(heading[1].endsWith(':'));
}

TEST_F(TempH2OCaCl2Test, BoxesStandInTheirFramesAndTheGridRowsInOrder) {
    TempH2OCaCl2& w = window();
    EXPECT_EQ(w.massCaCl2().parentWidget(), &w.Rectangle4());
    EXPECT_EQ(w.asCaCl2().parentWidget(), &w.Rectangle2());
    EXPECT_EQ(w.molCaCl2().parentWidget(), &w.Rectangle3());
    auto top = [&](QWidget& label) { return label.mapTo(w.centralWidget(), QPoint()).y(); };
    // Result3c is created before Result3b but stands below it.
    EXPECT_LT(top(w.Result3a()), top(w.Result3b()));
    EXPECT_LT(top(w.Result3b()), top(w.Result3c()));
    EXPECT_EQ(top(w.Result4c()), top(w.Result3c()));
}

// What one edit stores and shows; NaN marks an element that keeps its
// earlier value.
struct Conversion {
    Unit unit;
    const char* typed;
    double mass3, mass0, amount3, amount0, molality3;
    QStringList shown;
};

TEST_F(TempH2OCaCl2Test, EachUnitIsConvertedIntoTheOtherTwo) {
    // The definitions, written out on their own.
    auto amountFromMass = [](double w) { return 100 * (w / M) / (w / M + (100 - w) / MH2O); };
    auto molalityFromMass = [](double w) { return w / M * 1000 / (100 - w); };
    auto massFromAmount = [](double x) { return 100 * x * M / (x * M + (100 - x) * MH2O); };
    auto massFromMolality = [](double m) { return 100 * m * M / (1000 + m * M); };
    auto amountFromMolality = [](double m) { return 100 * m / (m + 1000 / MH2O); };
    const double fromAmount = massFromAmount(10);
    const std::vector<Conversion> cases{
        {Unit::Mass, "10", 10, 90, amountFromMass(10), kNaN, molalityFromMass(10), {"10", "1.771021", "1.00079"}},
        {Unit::Mass, "10,5", 10.5, 89.5, amountFromMass(10.5), kNaN, molalityFromMass(10.5),
         {"10.5", "1.868112", "1.0567"}},
        {Unit::Mole, "10", fromAmount, 100 - fromAmount, 10, 90, molalityFromMass(fromAmount),
         {"40.64395", "10", "6.167604"}},
        {Unit::Molality, "1", massFromMolality(1), kNaN, amountFromMolality(1), kNaN, 1,
         {"9.992895", "1.769647", "1"}},
        // Negative contents are stored as they come, but are no brine: no
        // other unit shows a value.
        {Unit::Mass, "-5", -5, 105, amountFromMass(-5), kNaN, molalityFromMass(-5), {"-5", "", ""}},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        // Sentinels: an element the edit must not write keeps them.
        Globals::MASSnumber = {42, 1, 2, 0};
        Globals::ASnumber = {43, 3, 4, 0};
        Globals::Mnumber = {44, 5, 6, 0};
        TempH2OCaCl2& w = window();
        choose(w, c.unit);
        ui::paste(w.dataEntry1(), u8(c.typed));
        EXPECT_TRUE(Near(Globals::MASSnumber[3], c.mass3));
        EXPECT_TRUE(Near(Globals::MASSnumber[0], std::isnan(c.mass0) ? 42 : c.mass0));
        EXPECT_TRUE(Near(Globals::ASnumber[3], c.amount3));
        EXPECT_TRUE(Near(Globals::ASnumber[0], std::isnan(c.amount0) ? 43 : c.amount0));
        EXPECT_TRUE(Near(Globals::Mnumber[3], c.molality3));
        EXPECT_EQ(Globals::Mnumber[0], 44);
        // Sodium and potassium belong to other windows.
        EXPECT_EQ((std::array{Globals::MASSnumber[1], Globals::MASSnumber[2], Globals::ASnumber[1],
                              Globals::ASnumber[2], Globals::Mnumber[1], Globals::Mnumber[2]}),
                  (std::array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
        EXPECT_EQ(boxes(w), c.shown);
        ui::closeAllWindows();
    }
}

TEST_F(TempH2OCaCl2Test, ConversionsGoBackToWhereTheyStarted) {
    TempH2OCaCl2& w = window();
    for (const char* typed : {"10", "33.3", "74.8"}) {
        SCOPED_TRACE(typed);
        const double mass = QString::fromLatin1(typed).toDouble();
        choose(w, Unit::Mass);
        ui::type(w.dataEntry1(), u8(typed));
        const double amount = Globals::ASnumber[3], molality = Globals::Mnumber[3];

        choose(w, Unit::Mole);
        ui::paste(w.dataEntry1(), QString::number(amount, 'g', 17));
        EXPECT_TRUE(Near(Globals::MASSnumber[3], mass));
        EXPECT_TRUE(Near(Globals::Mnumber[3], molality));

        choose(w, Unit::Molality);
        ui::paste(w.dataEntry1(), QString::number(molality, 'g', 17));
        EXPECT_TRUE(Near(Globals::MASSnumber[3], mass));
        EXPECT_TRUE(Near(Globals::ASnumber[3], amount));
    }
}

TEST_F(TempH2OCaCl2Test, GuardsKeepEarlierValuesButTheirBoxesAreEmpty) {
    TempH2OCaCl2& w = window();
    ui::type(w.dataEntry1(), "10");
    const double amount10 = Globals::ASnumber[3], molality10 = Globals::Mnumber[3];

    // No water: only the mass % and the water part change.
    ui::paste(w.dataEntry1(), "100");
    EXPECT_EQ(Globals::MASSnumber[3], 100);
    EXPECT_EQ(Globals::MASSnumber[0], 0);
    EXPECT_EQ(Globals::ASnumber[3], amount10);
    EXPECT_EQ(Globals::Mnumber[3], molality10);
    EXPECT_EQ(boxes(w), QStringList({"100", "", ""}));
    ui::paste(w.dataEntry1(), "150");
    EXPECT_EQ(Globals::MASSnumber[0], -50);
    EXPECT_EQ(boxes(w), QStringList({"150", "", ""}));

    // 100 as %: all salt, 100 mass %, but no molality.
    ui::click(w.Mole());
    ui::paste(w.dataEntry1(), "100");
    EXPECT_EQ(Globals::ASnumber[0], 0);
    EXPECT_EQ(Globals::MASSnumber[3], 100);
    EXPECT_EQ(Globals::MASSnumber[0], 0);
    EXPECT_EQ(Globals::Mnumber[3], molality10);
    EXPECT_EQ(boxes(w), QStringList({"100", "100", ""}));
    // A mass sum of zero or below: only the amount of substance changes.
    ui::paste(w.dataEntry1(), "-30");
    EXPECT_EQ(Globals::MASSnumber[3], 100);
    EXPECT_EQ(boxes(w), QStringList({"", "-30", ""}));

    // Below -1000 / M the mass % is not converted; below -55.508... neither is
    // the amount of substance.
    ui::click(w.Molality());
    ui::paste(w.dataEntry1(), "-10");
    EXPECT_EQ(Globals::MASSnumber[3], 100);
    EXPECT_EQ(boxes(w), QStringList({"", "", "-10"}));
    EXPECT_TRUE(Near(Globals::ASnumber[3], 100 * -10.0 / (-10 + 55.508435061791985)));
    const double amount = Globals::ASnumber[3];
    ui::paste(w.dataEntry1(), "-60");
    EXPECT_EQ(Globals::Mnumber[3], -60);
    EXPECT_EQ(Globals::ASnumber[3], amount);
    EXPECT_EQ(boxes(w), QStringList({"", "", "-60"}));
    // -1000 / M exactly: 1000 + m M is not above zero.
    ui::paste(w.dataEntry1(), QString::number(-1000 / M, 'g', 17));
    EXPECT_EQ(Globals::MASSnumber[3], 100);
}

TEST_F(TempH2OCaCl2Test, UnitChangeEmptiesTheEntryBoxesAndResultsButKeepsTheArrays) {
    struct Case { Unit from, to; const char* label; };
    for (const Case& c : {Case{Unit::Mass, Unit::Mole, "as %"}, Case{Unit::Mass, Unit::Molality, "mole / kg H2O"},
                          Case{Unit::Molality, Unit::Mass, "mass %"}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        TempH2OCaCl2& w = window();
        choose(w, c.from);
        ui::type(w.dataEntry1(), "5");
        ui::click(w.calculate());
        ASSERT_FALSE(w.DisPhase2().Text().isEmpty());
        const auto mass = Globals::MASSnumber, amount = Globals::ASnumber, molality = Globals::Mnumber;
        const std::int64_t code = Globals::Pbv;

        ui::click(button(w, c.to));
        EXPECT_EQ(w.StaticText1().Text(), c.label);
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
        EXPECT_EQ(boxes(w), QStringList(3, QString()));
        EXPECT_EQ(results(w), QStringList(5, QString()));
        EXPECT_EQ(grid(w), QStringList(6, QString()));
        EXPECT_EQ(Globals::MASSnumber, mass);
        EXPECT_EQ(Globals::ASnumber, amount);
        EXPECT_EQ(Globals::Mnumber, molality);
        EXPECT_EQ(Globals::Pbv, code);
        ui::closeAllWindows();
    }
}

// One calculation: the phase chosen by the CaCl2 content, and the
// Davezarodev temperatures (the published curves' values, in degrees C).
struct Band {
    double w;  // mass % CaCl2
    const char* phase;
    std::int64_t code;
    // K by the equations beside the grid: ice 1990 and 2011; a salt hydrate
    // 2011 alone. Evaluated once from the published coefficients.
    std::array<double, 2> kelvin;
    std::array<const char*, 3> davezarodev;  // rows a to c; nullptr: empty row
};

TEST_F(TempH2OCaCl2Test, TheCaCl2ContentChoosesThePhaseAndItsEquations) {
    const std::vector<Band> cases{
        // No salt: the ice point.
        {0, "Ice", 1, {273.15, 273.15}, {"0 ˚C", nullptr, nullptr}},
        {10, "Ice", 1, {267.3031370495251, 267.1796286851824}, {"-6.21 ˚C", nullptr, nullptr}},
        {20, "Ice", 1, {254.23611695080447, 254.32433181434922}, {"-17.31 ˚C", nullptr, nullptr}},
        // A bound belongs to the lower band. Past its highest salinity the
        // ice curve finds no temperature: its 0 ˚C is a failure.
        {30.33, "Ice", 1, {223.22179602250978, 222.84431453340775}, {"-51.89 ˚C", nullptr, nullptr}},
        {30.34, "Ice", 1, {223.16501397035265, 222.78640575143493}, {"error", nullptr, nullptr}},
        {30.4, "Ice", 1, {222.81132081527397, 222.42237969157165}, {"error", nullptr, nullptr}},
        {std::nextafter(30.4, 100.0), "Antarcticite", 5, {223.49732464227242, kNaN}, {"-49.37 ˚C", nullptr, nullptr}},
        {45, "Antarcticite", 5, {297.3043614348397, kNaN}, {"24.27 ˚C", nullptr, nullptr}},
        {50.66, "Antarcticite", 5, {304.5405375884578, kNaN}, {"30.24 ˚C", nullptr, nullptr}},
        {std::nextafter(50.66, 100.0), "Tetrahydrate", 6, {307.8172703323119, kNaN},
         {"32.3 ˚C", "23.22 ˚C", "16.23 ˚C"}},
        {55, "Tetrahydrate", 6, {316.1305026414613, kNaN}, {"43.04 ˚C", "37.91 ˚C", "34.35 ˚C"}},
        // At the band's end the 2011 fit (318.3219200181401 K, +45.17 degC)
        // and the first curve (+46.36 degC) lie above the tetrahydrate's
        // ceiling, +45.1 degC.
        {56.6, "Tetrahydrate", 6, {kNaN, kNaN}, {"error", "42.12 ˚C", "38.89 ˚C"}},
        {std::nextafter(56.6, 100.0), "Sinjarite", 7, {322.82202787593474, kNaN}, {"45.24 ˚C", nullptr, nullptr}},
        {60, "Sinjarite", 7, {369.9348771055207, kNaN}, {"85.14 ˚C", nullptr, nullptr}},
        {70, "Sinjarite", 7, {432.30082200900944, kNaN}, {"164.34 ˚C", nullptr, nullptr}},
        // The 2011 fit, 456.3652523502456 K (+183.22 degC), lies above the
        // sinjarite's ceiling, +175.5 degC.
        {75.492, "Sinjarite", 7, {kNaN, kNaN}, {"175.41 ˚C", nullptr, nullptr}},
    };
    TempH2OCaCl2& w = window();
    for (const Band& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.w));
        calculateAt(w, "55");  // every row filled first, so that leftovers would show
        // Stored as another temperature window would store it: the entry
        // and the mass % box show it before the result.
        Globals::MASSnumber[3] = c.w;
        ui::click(w.calculate());
        EXPECT_TRUE(support::Shows(w.dataEntry1().Text(), c.w));
        EXPECT_TRUE(support::Shows(w.massCaCl2().Text(), c.w));
        EXPECT_EQ(Globals::Pbv, c.code);
        // The published temperatures, in kelvin, shown in degrees Celsius.
        const QStringList shown = results(w);
        EXPECT_EQ(shown[0], c.phase);
        if (c.code == 1) {
            EXPECT_TRUE(support::ShowsCelsius(shown[1], c.kelvin[0] - 273.15, u8(" ˚C")));
            EXPECT_EQ(shown[2], "(Razud et al., 1990)");
            EXPECT_TRUE(support::ShowsCelsius(shown[3], c.kelvin[1] - 273.15, u8(" ˚C ")));
            EXPECT_EQ(shown[4], "(Zadide et al., 2011)");
        } else {
            if (std::isnan(c.kelvin[0])) {
                EXPECT_EQ(shown[1], "error");
            } else {
                EXPECT_TRUE(support::ShowsCelsius(shown[1], c.kelvin[0] - 273.15, u8(" ˚C ")));
            }
            EXPECT_EQ(shown.mid(2), QStringList({"(Zadide et al., 2011)", "", ""}));
        }
        const QStringList names = c.code == 6
                                      ? QStringList({"Tetrahydrate (a)", "Tetrahydrate (b)", "Tetrahydrate (c)"})
                                      : QStringList({c.phase, "", ""});
        QStringList expected;
        for (std::size_t row = 0; row < 3; ++row) {
            expected << names[qsizetype(row)] << (c.davezarodev[row] ? u8(c.davezarodev[row]) : QString());
        }
        EXPECT_EQ(grid(w), expected);
    }

    // Less than no salt is no brine: no phase melts, nothing else is shown,
    // and the phase of the last calculation stays.
    calculateAt(w, "55");
    Globals::MASSnumber[3] = -5;
    ui::click(w.calculate());
    EXPECT_EQ(w.dataEntry1().Text(), "-5");
    EXPECT_EQ(results(w), QStringList({"error", "", "", "", ""}));
    EXPECT_EQ(grid(w), QStringList(6, QString()));
    EXPECT_EQ(Globals::Pbv, 6);
}

TEST_F(TempH2OCaCl2Test, TheRowsCarryTheirOwnSuffixes) {
    TempH2OCaCl2& w = window();
    calculateAt(w, "0");
    // At 0 ˚C every temperature is formatted as "#.##".
    EXPECT_EQ(results(w), QStringList({"Ice", u8("0 ˚C"), "(Razud et al., 1990)", u8("0 ˚C "), "(Zadide et al., 2011)"}));
    EXPECT_EQ(w.Result4a().Text(), u8("0 ˚C"));
    calculateAt(w, "20");
    EXPECT_TRUE(w.Result1a().Text().startsWith(QLatin1Char('-')));
    EXPECT_TRUE(w.Result1a().Text().endsWith(u8(" ˚C")));
    EXPECT_TRUE(w.Result2a().Text().endsWith(u8(" ˚C ")));
    EXPECT_EQ(w.Result1a().Text().right(2).at(0).unicode(), 0x02DA);
    calculateAt(w, "45");
    EXPECT_TRUE(w.Result1a().Text().endsWith(u8(" ˚C ")));
}

// No salt raises the melting point of ice: near no CaCl2 the 2011 ice fit
// runs above 0 degC (273.27938204663019 K at 0.2 %), which is no result,
// while the 1990 fit beside it (273.06517656111538 K) stands.
TEST_F(TempH2OCaCl2Test, IceAboveZeroCelsiusIsAnError) {
    TempH2OCaCl2& w = window();
    calculateAt(w, "0.2");
    EXPECT_EQ(results(w), QStringList({"Ice", u8("-0.08 ˚C"), "(Razud et al., 1990)", "error", "(Zadide et al., 2011)"}));
    EXPECT_TRUE(support::ShowsCelsius(w.Result1a().Text(), 273.06517656111538 - 273.15, u8(" ˚C")));
    EXPECT_EQ(w.Result3a().Text(), "Ice");
    EXPECT_EQ(w.Result4a().Text(), u8("-0.1 ˚C"));
    // From about 0.46 % on the fit lies below 0 degC: 273.13382420033832 K
    // at 0.5 %.
    calculateAt(w, "0.5");
    EXPECT_EQ(w.Result2a().Text(), u8("-0.02 ˚C "));
}

// A content within round-off of no salt, 1e-9 % either way, is pure water
// in every row, the Davezarodev curve's too; a little more below zero is no
// brine, in every row alike.
TEST_F(TempH2OCaCl2Test, RoundOffOfNoSaltIsPureWaterInEveryRow) {
    TempH2OCaCl2& w = window();
    for (const char* trace : {"-1e-09", "1e-09", "-9.99e-10"}) {
        SCOPED_TRACE(trace);
        calculateAt(w, trace);
        EXPECT_EQ(results(w),
                  QStringList({"Ice", u8("0 ˚C"), "(Razud et al., 1990)", u8("0 ˚C "), "(Zadide et al., 2011)"}));
        EXPECT_EQ(w.Result3a().Text(), "Ice");
        EXPECT_EQ(w.Result4a().Text(), u8("0 ˚C"));
    }
    calculateAt(w, "-1.01e-09");
    EXPECT_EQ(results(w), QStringList({"error", "", "", "", ""}));
    EXPECT_EQ(w.Result4a().Text(), "");
}

// A hydrate is gone above the temperature at which it decomposes: where a
// fit puts tetrahydrate above +45.1 or sinjarite above +175.5 degC, its row
// says "error"; below, and for antarcticite, which melts whole, the fit's
// value stands, its own offset past the label included.
TEST_F(TempH2OCaCl2Test, NoHydrateDissolvesAboveItsCeiling) {
    struct Case {
        const char* typed;
        QStringList results;  // phase, then both rows
        QStringList grid;     // the Davezarodev rows
    };
    const QString zadide = "(Zadide et al., 2011)";
    const std::vector<Case> cases{
        // The 2011 row above the ceiling from about 56.545 %, the first curve
        // from about 55.98 %; the other two stay below.
        {"56.55", {"Tetrahydrate", "error", zadide, "", ""},
         {"Tetrahydrate (a)", "error", "Tetrahydrate (b)", u8("41.99 ˚C"), "Tetrahydrate (c)", u8("38.76 ˚C")}},
        {"56", {"Tetrahydrate", u8("44.37 ˚C "), zadide, "", ""},
         {"Tetrahydrate (a)", "error", "Tetrahydrate (b)", u8("40.59 ˚C"), "Tetrahydrate (c)", u8("37.25 ˚C")}},
        // The 2011 sinjarite row from about 73.675 %; its curve stays below.
        {"75", {"Sinjarite", "error", zadide, "", ""}, {"Sinjarite", u8("175.2 ˚C"), "", "", "", ""}},
        // Controls: just below the ceilings.
        {"55.9", {"Tetrahydrate", u8("44.24 ˚C "), zadide, "", ""},
         {"Tetrahydrate (a)", u8("44.94 ˚C"), "Tetrahydrate (b)", u8("40.33 ˚C"), "Tetrahydrate (c)", u8("36.97 ˚C")}},
        {"73.6", {"Sinjarite", u8("175.18 ˚C "), zadide, "", ""}, {"Sinjarite", u8("173.85 ˚C"), "", "", "", ""}},
        // Antarcticite keeps its fit's offset above the +30.1 its row labels.
        {"50.5", {"Antarcticite", u8("31.22 ˚C "), zadide, "", ""}, {"Antarcticite", u8("30.22 ˚C"), "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TempH2OCaCl2& w = window();
        calculateAt(w, c.typed);
        EXPECT_EQ(results(w), c.results);
        EXPECT_EQ(grid(w), c.grid);
        ui::closeAllWindows();
    }
}

TEST_F(TempH2OCaCl2Test, AboveTheLastBandNoPhaseMeltsAndTheMainCellsSayError) {
    TempH2OCaCl2& w = window();
    calculateAt(w, "20");
    ASSERT_EQ(w.DisPhase2().Text(), "Ice");
    // No phase melts above 75.492 %: the phase and its temperature say so,
    // never a blank; no curve either, whichever phase came before, and the
    // phase chosen last stays for the salinity window.
    const QStringList noPhase{"error", "error", "", "", ""};
    const QStringList none{"", "error", "", "", "", ""};
    calculateAt(w, "75.5");
    EXPECT_EQ(results(w), noPhase);
    EXPECT_EQ(Globals::Pbv, 1);
    EXPECT_EQ(grid(w), none);

    for (const char* above : {"75.6", "80"}) {
        SCOPED_TRACE(above);
        calculateAt(w, "55");
        calculateAt(w, above);
        EXPECT_EQ(results(w), noPhase);
        EXPECT_EQ(Globals::Pbv, 6);
        EXPECT_EQ(grid(w), none);
    }

    // A stored content that is no number is no brine: no band and no
    // curve, and the entry says it has no value rather than show "NaN".
    calculateAt(w, "45");
    Globals::MASSnumber[3] = std::numeric_limits<double>::quiet_NaN();
    ui::click(w.calculate());
    EXPECT_EQ(w.dataEntry1().Text(), " - ");
    EXPECT_EQ(results(w), QStringList({"error", "", "", "", ""}));
    EXPECT_EQ(grid(w), QStringList(6, QString()));
    EXPECT_EQ(Globals::Pbv, 5);
}

TEST_F(TempH2OCaCl2Test, AboveTheLastBandBeforeAnyPhaseTheGridHasNoName) {
    TempH2OCaCl2& w = window();
    calculateAt(w, "90");
    EXPECT_EQ(Globals::Pbv, 0);
    EXPECT_EQ(results(w), QStringList({"error", "error", "", "", ""}));
    // No curve to compare with: a failure, not 0 ˚C.
    EXPECT_EQ(grid(w), QStringList({"", "error", "", "", "", ""}));
}

TEST_F(TempH2OCaCl2Test, CalculateShowsAndReadsTheSharedMassPercent) {
    TempH2OCaCl2& w = window();
    // Stored by another window, this one's entry empty: the entry shows it.
    Globals::MASSnumber[3] = 45;
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(w.DisPhase2().Text(), "Antarcticite");
    EXPECT_EQ(w.dataEntry1().Text(), "45");
    // Typed here, changed elsewhere: the last store wins, and is what the
    // window shows. Typing empties the results.
    ui::type(w.dataEntry1(), "20");
    EXPECT_EQ(w.DisPhase2().Text(), "");
    Globals::MASSnumber[3] = 60;
    ui::click(w.calculate());
    EXPECT_EQ(w.DisPhase2().Text(), "Sinjarite");
    EXPECT_EQ(w.dataEntry1().Text(), "60");
    // 60 % CaCl2 in 40 % water, by the definitions.
    const double amount = 100 * (60 / M) / (60 / M + 40 / MH2O), molality = 60 / M * 1000 / 40;
    ASSERT_TRUE(support::Shows("19.57526", amount));
    ASSERT_TRUE(support::Shows("13.51067", molality));
    EXPECT_EQ(boxes(w), QStringList({"60", "19.57526", "13.51067"}));
}

TEST_F(TempH2OCaCl2Test, TheCompositionOutlivesTheWindow) {
    TempH2OCaCl2& first = window();
    choose(first, Unit::Mole);
    ui::paste(first.dataEntry1(), "10");
    ui::closeAllWindows();
    TempH2OCaCl2& second = window();
    EXPECT_TRUE(second.Mass().Value());
    EXPECT_EQ(boxes(second), QStringList(3, QString()));
    ui::click(second.calculate());
    EXPECT_EQ(second.DisPhase2().Text(), "Antarcticite");
    // The entry shows what the result comes from: 10 as % in mass %.
    EXPECT_TRUE(support::Shows(second.dataEntry1().Text(), 100 * 10 * M / (10 * M + 90 * MH2O)));
}

TEST_F(TempH2OCaCl2Test, CompareDataShowsTheCaCl2DataOnce) {
    TempH2OCaCl2& w = window();
    calculateAt(w, "55");
    const QStringList before = boxes(w) + results(w) + grid(w);
    support::expectOneDataWindow(w.data(), "Data2");
    EXPECT_EQ(boxes(w) + results(w) + grid(w), before);
    EXPECT_EQ(w.dataEntry1().Text(), "55");
}

// Text that is no composition, in every unit.
struct Odd {
    Unit unit;
    QString typed;
    QStringList shown;
    const char* phase;  // after "calculate"
};

TEST_F(TempH2OCaCl2Test, AnyTypedTextInAnyUnitIsTakenWithoutCrashing) {
    const QString longDigits(5000, QLatin1Char('9'));
    const QString longLetters(5000, QLatin1Char('x'));
    const QStringList none(3, QString());
    // A text without a number is no composition; what is not finite, or
    // below zero, is no brine. No box shows a value that is not finite, nor
    // a conversion of what is no brine.
    const std::vector<Odd> cases{
        {Unit::Mass, "", none, "error"},
        {Unit::Mass, "abc", none, "error"},
        {Unit::Mass, "-", none, "error"},
        {Unit::Mass, longLetters, none, "error"},
        {Unit::Mass, "1e999", none, "error"},
        {Unit::Mass, longDigits, none, "error"},
        {Unit::Mass, "-1e999", none, "error"},
        {Unit::Mole, "abc", none, "error"},
        // An amount too large for a number gives no mass %: no brine is
        // known, whatever an earlier edit stored.
        {Unit::Mole, "1e999", none, "error"},
        {Unit::Mole, u8("\u22125"), {"", "-5", ""}, "error"},
        {Unit::Molality, "", none, "error"},
        {Unit::Molality, "1e999", none, "error"},
        {Unit::Molality, longDigits, none, "error"},
        {Unit::Molality, "-1e999", none, "error"},
    };
    for (const Odd& c : cases) {
        SCOPED_TRACE(c.typed.left(12).toStdString());
        SetUp();
        TempH2OCaCl2& w = window();
        choose(w, c.unit);
        if (c.typed.isEmpty()) {
            // Deleting what was typed leaves the empty text.
            ui::type(w.dataEntry1(), "7");
            ui::clear(w.dataEntry1());
        } else {
            ui::paste(w.dataEntry1(), c.typed);
        }
        EXPECT_EQ(w.dataEntry1().Text(), c.typed);
        EXPECT_EQ(boxes(w), c.shown);
        ui::click(w.calculate());
        EXPECT_EQ(w.DisPhase2().Text(), c.phase);
        ui::closeAllWindows();
    }
}

}  // namespace
