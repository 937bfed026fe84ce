#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "engine/h2o_kcl/h2o_kcl.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "engine/cell_print.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <vector>

namespace {

using engine::Cell;
using support::Near;

const Cell kError = Cell::Fixed("error");
const Cell kNone = Cell::Empty();

// A temperature cell of the expected value, to the relative 1e-12.
::testing::AssertionResult IsCelsius(const Cell& cell, double t, const char* suffix) {
    if (cell.kind != Cell::Kind::Celsius) return ::testing::AssertionFailure() << "not a temperature";
    if (std::string(cell.text) != suffix) return ::testing::AssertionFailure() << "suffix \"" << cell.text << '"';
    return Near(cell.value, t);
}

TEST(H2ONaClTemperatures, TheContentChoosesTheFieldAndItsEquations) {
    const char* const ice[] = {"(Reva et al., 1988)", "(Razud et al., 1990)", "(Zuvovo, 1993)", "(Zadide et al., 2011)"};
    // The upper bounds belong to the lower field.
    for (double w : {0.0, 10.0, 23.2}) {
        const auto grid = engine::h2o_nacl::Temperatures(w);
        EXPECT_EQ(grid.phase, Cell::Fixed("Ice")) << w;
        for (int row = 0; row < 4; ++row) EXPECT_EQ(grid.citation[row], Cell::Fixed(ice[row])) << w;
    }
    for (double w : {std::nextafter(23.2, 30.0), 26.3}) EXPECT_EQ(engine::h2o_nacl::Temperatures(w).phase, Cell::Fixed("Hydrohalite"));
    for (double w : {std::nextafter(26.3, 30.0), 30.0, 100.0}) {
        const auto grid = engine::h2o_nacl::Temperatures(w);
        EXPECT_EQ(grid.phase, Cell::Fixed("Halite")) << w;
        EXPECT_EQ(grid.citation[0], Cell::Fixed("(Didodiv et al., 1988)"));
        EXPECT_EQ(grid.citation[1], Cell::Fixed("(Zadide et al., 2011)"));
        EXPECT_EQ(grid.temperature[2], kNone);
        EXPECT_EQ(grid.citation[3], kNone);
    }
    EXPECT_TRUE(IsCelsius(engine::h2o_nacl::Temperatures(23.2).temperature[0], 251.88624334335998 - 273.15, " ˚C "));
    EXPECT_TRUE(IsCelsius(engine::h2o_nacl::Temperatures(30).temperature[0], 431.70959041882116 - 273.15, " ˚C "));
    // The pure-water point for no salt.
    for (const Cell& t : engine::h2o_nacl::Temperatures(0).temperature) EXPECT_EQ(t, Cell::Celsius(0, " ˚C "));
}

// A composition that is no brine has no dissolution temperature, in every
// one-salt temperature grid: its phase shows the failure text, and nothing
// else is shown. Round-off of zero and pure salt are compositions.
TEST(OneSaltTemperatures, NoBrineShowsErrorAndNoTemperature) {
    Globals::ResetModuleVariables();
    for (double w : {-5.0, -1e-8, 100.001, 150.0, 1e6, double(INFINITY), double(-INFINITY),
                     double(NAN)}) {
        SCOPED_TRACE(w);
        const auto nacl = engine::h2o_nacl::Temperatures(w);
        EXPECT_EQ(nacl.phase, kError);
        for (const Cell& c : nacl.temperature) EXPECT_EQ(c, kNone);
        for (const Cell& c : nacl.citation) EXPECT_EQ(c, kNone);
        const auto kcl = engine::h2o_kcl::Temperature(w);
        EXPECT_EQ(kcl.phase, kError);
        EXPECT_EQ(kcl.temperature, kNone);
        EXPECT_EQ(kcl.citation, kNone);
        Globals::Pbv = 6;
        const auto cacl2 = engine::h2o_cacl2::Temperatures(w);
        EXPECT_EQ(cacl2.phase, kError);
        EXPECT_EQ(Globals::Pbv, 6);
        for (const Cell& c : cacl2.temperature) EXPECT_EQ(c, kNone);
        for (const Cell& c : cacl2.davezarodevPhase) EXPECT_EQ(c, kNone);
        for (const Cell& c : cacl2.davezarodevTemperature) EXPECT_EQ(c, kNone);
    }
    for (double w : {-1e-10, 100.0}) {
        SCOPED_TRACE(w);
        EXPECT_NE(engine::h2o_nacl::Temperatures(w).phase, kError);
        EXPECT_NE(engine::h2o_kcl::Temperature(w).phase, kError);
    }
    // Pure CaCl2 is a composition too, but above the last band: no phase
    // melts there (see below), with its temperature named a failure.
    EXPECT_NE(engine::h2o_cacl2::Temperatures(-1e-10).phase, kError);
    EXPECT_EQ(engine::h2o_cacl2::Temperatures(100).temperature[0], kError);
    // Pure NaCl is halite, though without water it has no dissolution
    // temperature (below).
    EXPECT_EQ(engine::h2o_nacl::Temperatures(100).phase, Cell::Fixed("Halite"));
}

// Salts that leave no water (100 %, to round-off) have no dissolution
// temperature: the phase stays the one of the band, its rows and their
// citations stand, and every temperature is "error" (the 1988 and 2011
// halite fits would give 800.08 and 800.15 degC for pure NaCl, the 1988
// sylvite fit 772.33 degC for pure KCl). A trace of water more keeps them.
TEST(OneSaltTemperatures, SaltsWithoutWaterHaveNoTemperature) {
    Globals::ResetModuleVariables();
    for (const double w : {100.0, 100.00000000000001, 100 + 1e-9, 100 - 1e-9, 100 - 1e-10}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << w);
        const auto nacl = engine::h2o_nacl::Temperatures(w);
        EXPECT_EQ(nacl.phase, Cell::Fixed("Halite"));
        EXPECT_EQ(nacl.temperature[0], kError);
        EXPECT_EQ(nacl.temperature[1], kError);
        EXPECT_EQ(nacl.citation[0], Cell::Fixed("(Didodiv et al., 1988)"));
        EXPECT_EQ(nacl.citation[1], Cell::Fixed("(Zadide et al., 2011)"));
        EXPECT_EQ(nacl.temperature[2], kNone);
        const auto kcl = engine::h2o_kcl::Temperature(w);
        EXPECT_EQ(kcl.phase, Cell::Fixed("Sylvite"));
        EXPECT_EQ(kcl.temperature, kError);
        EXPECT_EQ(kcl.citation, Cell::Fixed("(Didodiv et al., 1988)"));
        // Above the last CaCl2 band no phase melts anyway.
        EXPECT_EQ(engine::h2o_cacl2::Temperatures(w).temperature[0], kError);
    }
    for (const double w : {99.99, 100 - 2e-9}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << w);
        const auto nacl = engine::h2o_nacl::Temperatures(w);
        for (const std::size_t row : {0u, 1u}) {
            EXPECT_EQ(nacl.temperature[row].kind, Cell::Kind::Celsius) << row;
            EXPECT_NEAR(nacl.temperature[row].value, 800, 1) << row;
        }
        EXPECT_EQ(engine::h2o_kcl::Temperature(w).temperature.kind, Cell::Kind::Celsius);
    }
}

// A hydrate is gone above the temperature at which it decomposes, whatever
// its fit gives there: hydrohalite above +0.15, tetrahydrate above +45.1,
// sinjarite above +175.5 degC, as the windows' rows label them, in every
// row of the one-salt temperature windows. Below them, and for antarcticite,
// which melts whole, the fits' values stand, their own offsets past the
// labels included.
TEST(OneSaltTemperatures, NoHydrateDissolvesAboveItsCeiling) {
    enum Window { NaCl, CaCl2, Davezarodev };
    struct Case {
        Window window;
        double w;
        std::size_t row;
        double ceiling;  // degC, as labelled
        bool shown;
    };
    const std::vector<Case> cases{
        // H2O-NaCl hydrohalite, the 2011 row (the second) from 26.09 % to
        // about 26.28 %: +0.16 to +6.31 degC before.
        {NaCl, 26.08, 1, 0.15, true},  // -0.01 degC
        {NaCl, 26.09, 1, 0.15, false},
        {NaCl, 26.2, 1, 0.15, false},
        {NaCl, 26.28, 1, 0.15, false},
        // The 1988 row stays below it up to the band's end.
        {NaCl, 26.28, 0, 0.15, true},  // -0.05 degC
        {NaCl, 26.3, 0, 0.15, true},   // +0.09 degC
        // H2O-CaCl2 tetrahydrate, the 2011 row from about 56.545 %, and
        // Davezarodev's first curve from about 55.98 %; its other two stay
        // below.
        {CaCl2, 56.5, 0, 45.1, true},  // +45.04 degC
        {CaCl2, 56.55, 0, 45.1, false},
        {CaCl2, 56.6, 0, 45.1, false},  // +45.17 degC before
        {Davezarodev, 55.9, 0, 45.1, true},  // +44.94 degC
        {Davezarodev, 56.0, 0, 45.1, false},
        {Davezarodev, 56.6, 0, 45.1, false},  // +46.36 degC before
        {Davezarodev, 56.6, 1, 45.1, true},
        {Davezarodev, 56.6, 2, 45.1, true},
        // Sinjarite, the 2011 row from about 73.675 %; Davezarodev's curve
        // stays below up to the band's end.
        {CaCl2, 73.6, 0, 175.5, true},  // +175.18 degC
        {CaCl2, 73.7, 0, 175.5, false},
        {CaCl2, 75.492, 0, 175.5, false},  // +183.22 degC before
        {Davezarodev, 75.492, 0, 175.5, true},  // +175.41 degC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " %, row " << c.row << (c.window == Davezarodev ? " (Davezarodev)" : ""));
        Globals::ResetModuleVariables();
        const Cell t = c.window == NaCl          ? engine::h2o_nacl::Temperatures(c.w).temperature[c.row]
                       : c.window == CaCl2       ? engine::h2o_cacl2::Temperatures(c.w).temperature[c.row]
                                                 : engine::h2o_cacl2::Temperatures(c.w).davezarodevTemperature[c.row];
        if (c.shown) {
            ASSERT_EQ(t.kind, Cell::Kind::Celsius) << testing::PrintToString(t);
            EXPECT_LE(t.value, c.ceiling);
        } else {
            EXPECT_EQ(t, kError);
        }
    }
    // Antarcticite melts whole: the 2011 fit's 31.22 degC at 50.5 %, above
    // the +30.1 its row labels, is its own offset and stands.
    const Cell antarcticite = engine::h2o_cacl2::Temperatures(50.5).temperature[0];
    ASSERT_EQ(antarcticite.kind, Cell::Kind::Celsius);
    EXPECT_NEAR(antarcticite.value, 31.22, 0.005);
}

TEST(H2OKClTemperature, IceUpTo19Point6SylviteAbove) {
    struct Case { double w; const char* phase; const char* citation; };
    for (const Case& c : {Case{0, "Ice", "(Reva et al., 1988)"}, Case{10, "Ice", "(Reva et al., 1988)"},
                          Case{19.6, "Ice", "(Reva et al., 1988)"}, Case{19.61, "Sylvite", "(Didodiv et al., 1988)"},
                          Case{100, "Sylvite", "(Didodiv et al., 1988)"}}) {
        const auto row = engine::h2o_kcl::Temperature(c.w);
        EXPECT_EQ(row.phase, Cell::Fixed(c.phase)) << c.w;
        EXPECT_EQ(row.citation, Cell::Fixed(c.citation)) << c.w;
    }
    EXPECT_TRUE(IsCelsius(engine::h2o_kcl::Temperature(10).temperature, 268.3303 - 273.15, " ˚C"));
    EXPECT_EQ(engine::h2o_kcl::Temperature(0).temperature, Cell::Celsius(0, " ˚C"));
}

class H2OCaCl2Temperatures : public ::testing::Test {
protected:
    void SetUp() override { Globals::ResetModuleVariables(); }
};

TEST_F(H2OCaCl2Temperatures, TheBandNamesThePhaseStoresItsCodeAndFillsTheRows) {
    struct Case { double w; std::int64_t code; const char* phase; };
    const std::vector<Case> cases{{0, 1, "Ice"},          {30.4, 1, "Ice"},          {30.41, 5, "Antarcticite"},
                                  {50.66, 5, "Antarcticite"}, {52, 6, "Tetrahydrate"}, {56.6, 6, "Tetrahydrate"},
                                  {70, 7, "Sinjarite"},     {75.492, 7, "Sinjarite"}};
    for (const Case& c : cases) {
        Globals::Pbv = 99;
        const auto grid = engine::h2o_cacl2::Temperatures(c.w);
        EXPECT_EQ(Globals::Pbv, c.code) << c.w;
        EXPECT_EQ(grid.phase, Cell::Fixed(c.phase)) << c.w;
        if (c.code == 1) {
            EXPECT_EQ(grid.citation[0], Cell::Fixed("(Razud et al., 1990)"));
            EXPECT_EQ(grid.citation[1], Cell::Fixed("(Zadide et al., 2011)"));
            EXPECT_EQ(std::string(grid.temperature[0].text), " ˚C");
            EXPECT_EQ(std::string(grid.temperature[1].text), " ˚C ");
        } else {
            EXPECT_EQ(grid.citation[0], Cell::Fixed("(Zadide et al., 2011)")) << c.w;
            // At the upper bounds of the hydrates' bands the fits run above
            // the hydrates' ceilings (see below).
            const bool aboveCeiling = c.w == 56.6 || c.w == 75.492;
            EXPECT_EQ(std::string(grid.temperature[0].text), aboveCeiling ? "error" : " ˚C ");
            EXPECT_EQ(grid.temperature[1], kNone);
            EXPECT_EQ(grid.citation[1], kNone);
        }
        const bool tetrahydrate = c.code == 6;
        EXPECT_EQ(grid.davezarodevPhase[1], tetrahydrate ? Cell::Fixed("Tetrahydrate (b)") : kNone) << c.w;
        EXPECT_EQ(grid.davezarodevPhase[2], tetrahydrate ? Cell::Fixed("Tetrahydrate (c)") : kNone) << c.w;
        EXPECT_EQ(grid.davezarodevTemperature[1].kind, tetrahydrate ? Cell::Kind::Celsius : Cell::Kind::Empty);
    }
    EXPECT_TRUE(IsCelsius(engine::h2o_cacl2::Temperatures(10).temperature[0], 267.30313704952511 - 273.15, " ˚C"));
    EXPECT_TRUE(IsCelsius(engine::h2o_cacl2::Temperatures(52).davezarodevTemperature[0], 35.9696161227182, " ˚C"));
    EXPECT_TRUE(IsCelsius(engine::h2o_cacl2::Temperatures(52).davezarodevTemperature[2], 23.455838274983858, " ˚C"));
    EXPECT_EQ(engine::h2o_cacl2::Temperatures(40).davezarodevPhase[0], Cell::Fixed("Antarcticite"));
}

// Above the last band no phase of ours melts: whatever code an earlier
// calculation left in Pbv (which stays), the grid is the same, with the
// failure text in the phase, its temperature and the Davezarodev row, never
// a blank.
TEST_F(H2OCaCl2Temperatures, AboveTheLastBandTheSameGridWhateverCameBefore) {
    for (std::int64_t left : {0, 1, 5, 6, 7, 61}) {
        for (const double w : {std::nextafter(75.492, 100.0), 75.6, 80.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << left << ", " << w << " %");
            Globals::Pbv = left;
            const auto grid = engine::h2o_cacl2::Temperatures(w);
            EXPECT_EQ(Globals::Pbv, left);
            EXPECT_EQ(grid.phase, kError);
            EXPECT_EQ(grid.temperature[0], kError);
            EXPECT_EQ(grid.temperature[1], kNone);
            for (const Cell& c : grid.citation) EXPECT_EQ(c, kNone);
            for (const Cell& c : grid.davezarodevPhase) EXPECT_EQ(c, kNone);
            EXPECT_EQ(grid.davezarodevTemperature[0], kError);
            EXPECT_EQ(grid.davezarodevTemperature[1], kNone);
            EXPECT_EQ(grid.davezarodevTemperature[2], kNone);
        }
    }
}

TEST_F(H2OCaCl2Temperatures, AFailedDavezarodevCurveShowsError) {
    // Inside the ice band the ice curve finds no temperature from about
    // 30.34 % on, and before any phase is chosen there is no curve at all.
    EXPECT_EQ(engine::h2o_cacl2::Temperatures(30.37).davezarodevTemperature[0], kError);
    // For no salt 0 degC is the answer.
    EXPECT_EQ(engine::h2o_cacl2::Temperatures(0).davezarodevTemperature[0], Cell::Celsius(0, " ˚C"));
    EXPECT_TRUE(IsCelsius(engine::h2o_cacl2::Temperatures(10).davezarodevTemperature[0], -6.2102227144808353, " ˚C"));
}

// Near no salt the 2011 ice fit of H2O-CaCl2 runs above 0 degC, up to
// +0.23 degC (273.37539828258497 K at 2e-9 %): there it is "error", while the
// 1990 row and the Davezarodev curve beside it, below 0 degC, stand. From
// 0.5 % on the 2011 fit is below 0 degC again, its own offset kept.
TEST_F(H2OCaCl2Temperatures, IceAboveZeroCelsiusIsAnErrorInItsOwnRow) {
    struct Case { double w; double razud; std::optional<double> zadide; };
    const std::vector<Case> cases{
        {2e-9, 273.14999999999998, std::nullopt},
        {0.2, 273.06517656111538, std::nullopt},  // the 2011 fit: 273.27938204663019
        {0.45, 272.95747954123203, std::nullopt},  // 273.15821329528916
        {0.46, 272.95314238233209, std::nullopt},  // 273.1533396500148
        {0.5, 272.93577100066585, 273.13382420033832},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const auto grid = engine::h2o_cacl2::Temperatures(c.w);
        EXPECT_EQ(grid.phase, Cell::Fixed("Ice"));
        EXPECT_TRUE(IsCelsius(grid.temperature[0], c.razud - 273.15, " ˚C"));
        if (c.zadide) {
            EXPECT_TRUE(IsCelsius(grid.temperature[1], *c.zadide - 273.15, " ˚C "));
        } else {
            EXPECT_EQ(grid.temperature[1], kError);
        }
        EXPECT_EQ(grid.citation[1], Cell::Fixed("(Zadide et al., 2011)"));
        EXPECT_EQ(grid.davezarodevTemperature[0].kind, Cell::Kind::Celsius);
        EXPECT_LT(grid.davezarodevTemperature[0].value, 0);
    }
}

// Every cell of every one-salt temperature grid for the content w is the
// one for the content `as`.
void expectTheCellsOf(double w, double as) {
    SCOPED_TRACE(testing::Message() << w << " % as " << as << " %");
    Globals::ResetModuleVariables();
    const auto nacl = engine::h2o_nacl::Temperatures(as);
    const auto kcl = engine::h2o_kcl::Temperature(as);
    const auto cacl2 = engine::h2o_cacl2::Temperatures(as);
    const auto n = engine::h2o_nacl::Temperatures(w);
    EXPECT_EQ(n.phase, nacl.phase);
    for (std::size_t i = 0; i < n.temperature.size(); ++i) EXPECT_EQ(n.temperature[i], nacl.temperature[i]) << i;
    const auto k = engine::h2o_kcl::Temperature(w);
    EXPECT_EQ(k.phase, kcl.phase);
    EXPECT_EQ(k.temperature, kcl.temperature);
    const auto c = engine::h2o_cacl2::Temperatures(w);
    EXPECT_EQ(c.phase, cacl2.phase);
    for (std::size_t i = 0; i < c.temperature.size(); ++i) EXPECT_EQ(c.temperature[i], cacl2.temperature[i]) << i;
    for (std::size_t i = 0; i < c.davezarodevTemperature.size(); ++i) {
        EXPECT_EQ(c.davezarodevTemperature[i], cacl2.davezarodevTemperature[i]) << i;
    }
}

// A salt content of 1e-9 or less in magnitude is round-off of zero: every cell
// of every one-salt temperature grid is the one of 0 (the 2011 fits alone
// would give -0.2 degC for NaCl and +0.23 degC for CaCl2 there).
TEST(OneSaltTemperatures, RoundOffOfZeroGivesTheCellsOfNoSalt) {
    Globals::ResetModuleVariables();
    for (const Cell& t : engine::h2o_nacl::Temperatures(0).temperature) EXPECT_EQ(t, Cell::Celsius(0, " ˚C "));
    for (const double w : {1e-10, -1e-10, 9.9e-10, -9.9e-10}) expectTheCellsOf(w, 0);
}

// One bound decides what is round-off, for a brine and for no salt alike:
// 1e-9 either way is 0 in every row; a little more below zero is no brine
// in every row, as -1e-8 is, and a little more above zero is salt.
TEST(OneSaltTemperatures, OneBoundDecidesWhatIsRoundOffInEveryRow) {
    for (const double w : {-1e-9, 1e-9}) expectTheCellsOf(w, 0);
    EXPECT_EQ(engine::h2o_cacl2::Temperatures(-1e-8).phase, kError);
    expectTheCellsOf(-1.01e-9, -1e-8);
    EXPECT_NE(engine::h2o_cacl2::Temperatures(1.01e-9).temperature[1], engine::h2o_cacl2::Temperatures(0).temperature[1]);
}

}  // namespace
