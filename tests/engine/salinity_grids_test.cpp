#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "engine/h2o_kcl/h2o_kcl.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "engine/branch_oracle.h"
#include "engine/cell_print.h"
#include "engine/ceilings.h"
#include "engine/salinity_cells.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

using engine::Cell;
using support::Near;

const Cell kNone = Cell::Empty();
const Cell kDash = Cell::Fixed("-");

::testing::AssertionResult IsNumber(const Cell& cell, double value, const char* suffix = "") {
    if (cell.kind != Cell::Kind::Number) return ::testing::AssertionFailure() << "not a number";
    if (std::string(cell.text) != suffix) return ::testing::AssertionFailure() << "suffix \"" << cell.text << '"';
    return Near(cell.value, value);
}

// Moles of salt per kilogram of water in a brine of w mass %.
double molality(double w, double M) { return w / M / ((100 - w) / 1000); }

TEST(H2ONaClSalinities, IceHasFourRowsTheComparisonAndTheDensity) {
    const auto grid = engine::h2o_nacl::Salinities(engine::h2o_nacl::Phase::Ice, 263.15);
    const char* const citations[] = {"(Reva et al., 1988)", "(Vove et al., 1990)*", "(Zuvovo, 1993)", "(Zadide et al., 2011)"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid.citation[row], Cell::Fixed(citations[row]));
        ASSERT_EQ(grid.mass[row].kind, Cell::Kind::Number);
        EXPECT_NEAR(grid.molality[row].value, molality(grid.mass[row].value, 58.462468), 1e-12);
    }
    EXPECT_NEAR(grid.mass[1].value, 13.99048, 5e-6);
    EXPECT_EQ(std::string(grid.comparisonMass.prefix) + grid.comparisonMass.text, "w =  %");
    EXPECT_NEAR(grid.comparisonMass.value, 13.98518, 5e-6);
    EXPECT_EQ(std::string(grid.comparisonMolality.text), " mol/kgH2O");
    EXPECT_EQ(grid.densityText, Cell::Fixed("* extra: density of aqueous solution (25 ˚C) ="));
    EXPECT_NEAR(grid.density.value, 1.115697, 5e-7);
    EXPECT_EQ(grid.densityUnit, Cell::Fixed("g/cc"));
}

TEST(H2ONaClSalinities, SaltPhasesFillTwoRowsAndPlaceholders) {
    using engine::h2o_nacl::Phase;
    for (const Phase phase : {Phase::Hydrohalite, Phase::Halite}) {
        const auto grid = engine::h2o_nacl::Salinities(phase, 263.15);
        EXPECT_EQ(grid.citation[0], Cell::Fixed("(Didodiv et al., 1988)"));
        EXPECT_EQ(grid.citation[1], Cell::Fixed("(Zadide.. et al., 2011)"));
        for (int row : {2, 3}) {
            EXPECT_EQ(grid.mass[row], kNone);
            EXPECT_EQ(grid.molality[row], kNone);
            EXPECT_EQ(grid.citation[row], kNone);
        }
        EXPECT_EQ(grid.comparisonMass, kDash);
        EXPECT_EQ(grid.comparisonMolality, kDash);
        EXPECT_EQ(grid.density, kNone);
        EXPECT_EQ(grid.densityText, kNone);
    }
    EXPECT_NEAR(engine::h2o_nacl::Salinities(Phase::Hydrohalite, 263.15).mass[0].value, 24.80632, 5e-6);
}

TEST(H2OKClSalinity, EachPhaseItsEquation) {
    using engine::h2o_kcl::Phase;
    const auto ice = engine::h2o_kcl::Salinity(Phase::Ice, 268.3303);
    EXPECT_EQ(ice.citation, Cell::Fixed("(Reva et al., 1988)"));
    EXPECT_NEAR(ice.mass.value, 10, 1e-4);
    EXPECT_NEAR(ice.molality.value, molality(ice.mass.value, 74.57143), 1e-12);
    EXPECT_EQ(engine::h2o_kcl::Salinity(Phase::Sylvite, 300).citation, Cell::Fixed("(Didodiv et al., 1988)"));
}

class H2OCaCl2Salinities : public ::testing::Test {
protected:
    void SetUp() override { Globals::ResetModuleVariables(); }
};

TEST_F(H2OCaCl2Salinities, TheTemperatureAndPhaseAreStoredForTheOtherWindow) {
    engine::h2o_cacl2::Salinities(6, 300);
    EXPECT_EQ(Globals::Tbv, 300);
    EXPECT_EQ(Globals::Pbv, 6);
}

TEST_F(H2OCaCl2Salinities, IceHasTwoRowsTheDensityAndOneCurve) {
    const auto grid = engine::h2o_cacl2::Salinities(1, 263.15);
    EXPECT_EQ(grid.citation[0], Cell::Fixed("(Razud et al., 1990)*"));
    EXPECT_EQ(grid.citation[1], Cell::Fixed("(Zadide et al., 2011)"));
    EXPECT_EQ(grid.densityUnit, Cell::Fixed("g/cc"));
    // The curve's brine: mass %, molality with its unit, amount of substance.
    EXPECT_TRUE(IsNumber(grid.davezarodev[0].mass, 14.3066));
    EXPECT_TRUE(IsNumber(grid.davezarodev[0].molality, molality(14.3066, 111.0234), " mol/kg"));
    const double salt = 14.3066 / 111.0234, water = (100 - 14.3066) / 18.01528;
    EXPECT_TRUE(IsNumber(grid.davezarodev[0].amount, 100 * salt / (salt + water)));
    for (int row : {1, 2}) {
        EXPECT_EQ(grid.davezarodev[row].mass, kDash);
        EXPECT_EQ(grid.davezarodev[row].molality, kDash);
        EXPECT_EQ(grid.davezarodev[row].amount, kDash);
    }
}

TEST_F(H2OCaCl2Salinities, SaltHydratesHaveOneRowAndTheTetrahydrateThreeCurves) {
    for (const std::int64_t phase : {5, 6, 7}) {
        const auto grid = engine::h2o_cacl2::Salinities(phase, 273.15);
        EXPECT_EQ(grid.citation[0], Cell::Fixed("(Zadide et al., 2011)"));
        EXPECT_EQ(grid.mass[1], kNone);
        EXPECT_EQ(grid.citation[1], kNone);
        EXPECT_EQ(grid.density, kNone);
        EXPECT_EQ(grid.davezarodev[1].mass.kind, phase == 6 ? Cell::Kind::Number : Cell::Kind::Text);
    }
    // Within tetrahydrate's field, +35 degC: the third curve is
    // 49.545 - 0.01196 t + 0.0049721 t^2.
    const auto tetrahydrate = engine::h2o_cacl2::Salinities(6, 308.15);
    EXPECT_TRUE(IsNumber(tetrahydrate.mass[0], 50.77045618084351));
    EXPECT_TRUE(IsNumber(tetrahydrate.davezarodev[0].mass, 51.6316525));
    EXPECT_TRUE(IsNumber(tetrahydrate.davezarodev[1].mass, 53.9886875));
    const double t = 308.15 - 273.15;
    EXPECT_TRUE(IsNumber(tetrahydrate.davezarodev[2].mass, 49.545 - 0.01196 * t + 0.0049721 * t * t));
}

// A reading past a fit's turn gives no salinity: along the solid's own
// liquidus the salinity rises with the temperature for a salt, falls for
// ice. The 2011 tetrahydrate fit of pure CaCl2 turns at +29.0 degC (below
// its field, +30.1 to +45.1): at 0 degC and 300 K it gave 67.69 and
// 49.85 %; two of the three Davezarodev tetrahydrate curves turn a little
// above 0 degC. Found independently: each fit's salinity 0.1 K either side
// of the reading.
TEST_F(H2OCaCl2Salinities, NoSalinityPastAFitsTurn) {
    for (const double T : {273.15, 300.0}) {
        SCOPED_TRACE(T);
        const auto grid = engine::h2o_cacl2::Salinities(6, T);
        EXPECT_EQ(grid.mass[0], Cell::Fixed("error"));
        EXPECT_GT(Globals::Mass_Zadide2011(6, T - 0.1, 0.0), Globals::Mass_Zadide2011(6, T + 0.1, 0.0));
        const std::int64_t curves[] = {6, 61, 62};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<bool> rising =
                branch::RunsAsItsLiquidus(6, [&](double t) { return Globals::Mass_Davezarodev(curves[i], t); }, T);
            ASSERT_TRUE(rising.has_value());
            EXPECT_EQ(grid.davezarodev[i].mass.kind, *rising ? Cell::Kind::Number : Cell::Kind::Text) << curves[i];
        }
    }
    // At 0 degC the first and third curves have turned, the second not.
    const auto at0 = engine::h2o_cacl2::Salinities(6, 273.15);
    EXPECT_EQ(at0.davezarodev[0].mass, Cell::Fixed("error"));
    EXPECT_TRUE(IsNumber(at0.davezarodev[1].mass, 47.725));
    // Every reading every 0.37 K over the whole range: a salinity exactly
    // where the fit, read 0.1 K either side, runs as the solid's liquidus.
    for (const std::int64_t phase : {1, 5, 6, 7}) {
        const double ceiling = *engine::CeilingOf(phase);
        const auto fit = [phase](double T) { return Globals::Mass_Zadide2011(phase, T, 0.0); };
        int compared = 0;
        for (double T = 150.013; T < ceiling; T += 0.37) {
            const auto grid = engine::h2o_cacl2::Salinities(phase, T);
            const double W = fit(T);
            const bool brine = W >= 0 && W <= 100;
            const auto& zadide = phase == 1 ? grid.mass[1] : grid.mass[0];
            // A reading within a hair of a turn may fall either way.
            const std::optional<bool> onBranch = branch::RunsAsItsLiquidus(phase, fit, T);
            if (onBranch && brine) {
                EXPECT_EQ(zadide.kind, *onBranch ? Cell::Kind::Number : Cell::Kind::Text) << phase << " at " << T;
                ++compared;
            }
        }
        // 154 (ice) to 728 (sinjarite) readings of each phase where the fit
        // gives a brine off a turn: fewer than 75 means the comparison
        // stopped running.
        EXPECT_GE(compared, 75) << phase;
    }
}

// Every failure shows "error" in its own cell and in what derives from it;
// a number is shown only where the calculation behind it succeeded.
TEST(OneSaltSalinities, AFailureIsAnErrorInItsCellAndEveryCellFromIt) {
    using NaCl = engine::h2o_nacl::Phase;
    const Cell kError = Cell::Fixed("error");
    constexpr double K = 273.15;
    // Ice that melts above 0 degC, at or below 0 K, or at no finite
    // temperature has no salinity in any of the equations.
    for (const double T : std::initializer_list<double>{K + 5, K + 1e-6, 0.0, -1.0, INFINITY, -INFINITY, NAN}) {
        SCOPED_TRACE(T);
        const auto nacl = engine::h2o_nacl::Salinities(NaCl::Ice, T);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(nacl.mass[row], kError);
            EXPECT_EQ(nacl.molality[row], kError);
        }
        EXPECT_EQ(nacl.comparisonMass, kError);
        EXPECT_EQ(nacl.density, kError);
        const auto kcl = engine::h2o_kcl::Salinity(engine::h2o_kcl::Phase::Ice, T);
        EXPECT_EQ(kcl.mass, kError);
        EXPECT_EQ(kcl.molality, kError);
        Globals::ResetModuleVariables();
        const auto cacl2 = engine::h2o_cacl2::Salinities(1, T);
        EXPECT_EQ(cacl2.mass[0], kError);
        EXPECT_EQ(cacl2.mass[1], kError);
        EXPECT_EQ(cacl2.density, kError);
        EXPECT_EQ(cacl2.davezarodev[0].mass, kError);
        // Nothing was calculated, so nothing is handed on.
        EXPECT_EQ(Globals::Pbv, 0);
    }
    for (const double T : std::initializer_list<double>{0.0, -1.0, INFINITY}) {
        EXPECT_EQ(engine::h2o_nacl::Salinities(NaCl::Halite, T).mass[0], kError) << T;
        EXPECT_EQ(engine::h2o_kcl::Salinity(engine::h2o_kcl::Phase::Sylvite, T).mass, kError) << T;
    }

    // The ice point itself, to round-off, is pure water in the fits that
    // vanish there (the 2011 fit does not).
    for (const double T : {K, K + 1e-10}) {
        const auto water = engine::h2o_nacl::Salinities(NaCl::Ice, T);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(water.mass[row], Cell::Number(0)) << row;
            EXPECT_EQ(water.molality[row], Cell::Number(0)) << row;
        }
        EXPECT_EQ(engine::h2o_kcl::Salinity(engine::h2o_kcl::Phase::Ice, T).molality, Cell::Number(0));
        const auto cacl2 = engine::h2o_cacl2::Salinities(1, T);
        EXPECT_EQ(cacl2.davezarodev[0].mass, Cell::Number(0));
        EXPECT_EQ(cacl2.davezarodev[0].molality, Cell::Number(0, " mol/kg"));
        EXPECT_EQ(cacl2.davezarodev[0].amount, Cell::Number(0));
    }

    // The density search fails from -53.5 degC down (0 g/cc), and just above
    // it finds densities lighter than water: no brine's density. The
    // salinities themselves stay, computed beyond the limits shown.
    struct Density { double celsius; double shown; };  // NaN: "error"
    for (const Density& d : {Density{-60, NAN}, Density{-53, NAN}, Density{-49.8, NAN},
                             Density{-21.2, 1.1957758594499055}, Density{-0.01, 1.0054718124700281},
                             Density{0, 1.0053354125978498}}) {
        SCOPED_TRACE(d.celsius);
        const auto grid = engine::h2o_nacl::Salinities(NaCl::Ice, K + d.celsius);
        if (std::isnan(d.shown)) {
            EXPECT_EQ(grid.density, kError);
        } else {
            EXPECT_TRUE(IsNumber(grid.density, d.shown));
        }
        EXPECT_EQ(grid.mass[0].kind, Cell::Kind::Number);
    }
    EXPECT_EQ(engine::h2o_cacl2::Salinities(1, K - 90).density, kError);
    EXPECT_TRUE(IsNumber(engine::h2o_cacl2::Salinities(1, K - 49.8).density, 1.3260237234856604));

    // The Davezarodev curves whose search fails show "error" in all three
    // cells, beside the equation rows that have a brine.
    struct Curve { std::int64_t phase; double celsius; };
    for (const Curve& c : {Curve{5, -55}, Curve{5, -50.5}, Curve{5, 31}, Curve{5, 37.5}, Curve{7, 176}}) {
        SCOPED_TRACE(testing::Message() << c.phase << " at " << c.celsius);
        const auto grid = engine::h2o_cacl2::Salinities(c.phase, K + c.celsius);
        EXPECT_EQ(grid.davezarodev[0].mass, kError);
        EXPECT_EQ(grid.davezarodev[0].molality, kError);
        EXPECT_EQ(grid.davezarodev[0].amount, kError);
    }
    EXPECT_TRUE(IsNumber(engine::h2o_cacl2::Salinities(5, K - 20).davezarodev[0].mass, 34.628462757282961));
}

// A salt shown as 0 (round-off, 1e-9 and less) is 0 in every cell from it.
TEST(OneSaltSalinities, RoundOffOfZeroIsZeroInEveryDerivedCell) {
    const auto nacl = engine::h2o_nacl::Salinities(engine::h2o_nacl::Phase::Ice, 273.15 + 1e-10);
    EXPECT_EQ(nacl.comparisonMolality, Cell::Number(0, " mol/kgH2O", "m = "));
    const auto cacl2 = engine::h2o_cacl2::Salinities(1, 273.15 + 5e-10);
    EXPECT_EQ(cacl2.davezarodev[0].mass, Cell::Number(0));
    EXPECT_EQ(cacl2.davezarodev[0].molality, Cell::Number(0, " mol/kg"));
    EXPECT_EQ(cacl2.davezarodev[0].amount, Cell::Number(0));
    // Pure salt has no molality.
    const engine::SalinityCells salt = engine::OneSaltSalinity(1, 100.0);
    EXPECT_EQ(salt.mass, Cell::Number(100));
    EXPECT_EQ(salt.molality, Cell::Fixed("error"));
}

}  // namespace
