#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "engine/h2o_kcl/h2o_kcl.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "engine/cell_print.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <cmath>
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
    const auto tetrahydrate = engine::h2o_cacl2::Salinities(6, 273.15);
    EXPECT_TRUE(IsNumber(tetrahydrate.davezarodev[0].mass, 45.291));
    EXPECT_TRUE(IsNumber(tetrahydrate.davezarodev[1].mass, 47.725));
    EXPECT_TRUE(IsNumber(tetrahydrate.davezarodev[2].mass, 49.545));
}

}  // namespace
