#include "engine/one_salt_entry.h"
#include "engine/cell_print.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::composition::Unit;
using engine::BoxRule;
using engine::Cell;
using support::Near;

constexpr double kW = 18.01528;  // H2O
constexpr double kWaterMolesPerKg = 55.508435061791985;
constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();  // the element keeps its earlier value

// The arrays hold these before each edit, so that an element the edit did
// not write is told apart from one it did.
constexpr std::array<double, 4> kMassBefore{41, 42, 43, 44};
constexpr std::array<double, 4> kAmountBefore{51, 52, 53, 54};
constexpr std::array<double, 4> kMolalityBefore{61, 62, 63, 64};

// One edit and what it stores at the salt's index and at water's.
struct Edit {
    Unit unit;
    double x;
    double mass, water, amount, amountWater, molality;  // kKeep: unchanged
};

void reset() {
    Globals::MASSnumber = kMassBefore;
    Globals::ASnumber = kAmountBefore;
    Globals::Mnumber = kMolalityBefore;
}

// The conversions of one salt of molar mass M written out.
std::vector<Edit> editsOf(double M) {
    const double g5 = 5 * M + 95 * kW;
    const double mass5 = 100 * 5 * M / g5;
    const double g100 = 100 * M;
    const double g150 = 150 * M + -50 * kW;
    return {
        {Unit::MassPercent, 10, 10, 90, 100 * (10 / M) / (10 / M + 90 / kW), kKeep, 10 * (1000 / 90.0) / M},
        {Unit::MassPercent, -5, -5, 105, 100 * (-5 / M) / (-5 / M + 105 / kW), kKeep, -5 * (1000 / 105.0) / M},
        {Unit::MassPercent, 0, 0, 100, 0, kKeep, 0},
        // No water left, or a mole sum of zero or below.
        {Unit::MassPercent, 100, 100, 0, kKeep, kKeep, kKeep},
        {Unit::MassPercent, 150, 150, -50, kKeep, kKeep, kKeep},
        {Unit::AmountPercent, 5, mass5, 100 - mass5, 5, 95, mass5 * (1000 / (100 - mass5)) / M},
        // 100 % or more still has a mass %, but no molality.
        {Unit::AmountPercent, 100, 100 * 100 * M / g100, 100 - 100 * 100 * M / g100, 100, 0, kKeep},
        {Unit::AmountPercent, 150, 100 * 150 * M / g150, 100 - 100 * 150 * M / g150, 150, -50, kKeep},
        // A mass sum of zero or below: nothing but the entry and its water.
        {Unit::AmountPercent, -1000, kKeep, kKeep, -1000, 1100, kKeep},
        {Unit::Molality, 1, 100 * M * 1 / (1000 + M * 1), kKeep, 100 * 1 / (1 + kWaterMolesPerKg), kKeep, 1},
        // Each conversion of a molality has a guard of its own.
        {Unit::Molality, -20, 1000 / M > 20 ? 100 * M * -20 / (1000 - 20 * M) : kKeep, kKeep,
         100 * -20 / (-20 + kWaterMolesPerKg), kKeep, -20},
        {Unit::Molality, -60, kKeep, kKeep, kKeep, kKeep, -60},
    };
}

struct Salt {
    std::size_t index;
    double molarMass;
};

TEST(OneSaltEntry, StoresTheEntryAndItsConversionsAndOnlyThose) {
    for (const Salt salt : {Salt{1, 58.462468}, Salt{2, 74.57143}, Salt{3, 111.0234}}) {
        for (const Edit& e : editsOf(salt.molarMass)) {
            reset();
            const engine::SaltOutcome out =
                engine::composition::Enter({salt.index, salt.molarMass}, e.unit, e.x, BoxRule::AnyComputed);
            const std::size_t i = salt.index;
            const auto expect = [](double value, double before) { return std::isnan(value) ? before : value; };
            SCOPED_TRACE(::testing::Message() << "salt " << i << ", unit " << int(e.unit) << ", x " << e.x);
            EXPECT_TRUE(Near(Globals::MASSnumber[i], expect(e.mass, kMassBefore[i])));
            EXPECT_TRUE(Near(Globals::MASSnumber[0], expect(e.water, kMassBefore[0])));
            EXPECT_TRUE(Near(Globals::ASnumber[i], expect(e.amount, kAmountBefore[i])));
            EXPECT_TRUE(Near(Globals::ASnumber[0], expect(e.amountWater, kAmountBefore[0])));
            EXPECT_TRUE(Near(Globals::Mnumber[i], expect(e.molality, kMolalityBefore[i])));
            EXPECT_EQ(Globals::Mnumber[0], kMolalityBefore[0]);
            for (std::size_t other = 1; other < 4; ++other) {
                if (other == i) continue;
                EXPECT_EQ(Globals::MASSnumber[other], kMassBefore[other]);
                EXPECT_EQ(Globals::ASnumber[other], kAmountBefore[other]);
                EXPECT_EQ(Globals::Mnumber[other], kMolalityBefore[other]);
            }
            // What was computed is shown; what was not is empty, never the
            // value an earlier edit left. An entry that is no brine (below
            // zero, above 100 %) shows only itself: it has no value in
            // another unit.
            EXPECT_EQ(out.massComputed, !std::isnan(e.mass));
            EXPECT_EQ(out.amountComputed, !std::isnan(e.amount));
            EXPECT_EQ(out.molalityComputed, !std::isnan(e.molality));
            const bool brine = e.x >= 0 && (e.unit == Unit::Molality || e.x <= 100);
            auto box = [&](Unit unit, double expected, double stored) {
                const bool shown = !std::isnan(expected) && (brine || unit == e.unit);
                return shown ? Cell::Number(stored) : Cell::Empty();
            };
            EXPECT_EQ(out.mass, box(Unit::MassPercent, e.mass, Globals::MASSnumber[i]));
            EXPECT_EQ(out.amount, box(Unit::AmountPercent, e.amount, Globals::ASnumber[i]));
            EXPECT_EQ(out.molality, box(Unit::Molality, e.molality, Globals::Mnumber[i]));
        }
    }
}

TEST(OneSaltEntry, MatchesThePublishedConversionsToTheLastDigits) {
    struct Case {
        Unit unit;
        double x, mass, amount, molality;
    };
    // H2O-NaCl: 10 mass %, 10 as %, 2 mol/kg.
    for (const Case& c : {Case{Unit::MassPercent, 10, 10, 3.310552212255041, 1.900554576503871},
                          Case{Unit::AmountPercent, 10, 26.501573517764655, 10, 6.167603895754666},
                          Case{Unit::Molality, 2, 10.468468581133013, 3.4777506949215864, 2}}) {
        Globals::ResetModuleVariables();
        engine::composition::Enter({1, Globals::kMolarMassNaCl}, c.unit, c.x, BoxRule::PositiveComputed);
        EXPECT_TRUE(Near(Globals::MASSnumber[1], c.mass));
        EXPECT_TRUE(Near(Globals::ASnumber[1], c.amount));
        EXPECT_TRUE(Near(Globals::Mnumber[1], c.molality));
    }
    // The molality of KCl and CaCl2 goes through the folded constants 100 M.
    for (const auto& [index, M, folded] : {std::tuple<std::size_t, double, double>{2, 74.57143, 7457.143000000001},
                                          {3, 111.0234, 11102.34}}) {
        engine::composition::Enter({index, M}, Unit::Molality, 1.7, BoxRule::AnyComputed);
        EXPECT_EQ(Globals::MASSnumber[index], folded * 1.7 / (1000 + 1.7 * M));
    }
}

TEST(OneSaltEntry, TheBoxRuleDecidesWhichComputedValuesAreShown) {
    struct Case {
        Unit unit;
        double x;
        Cell any[3], positive[3];  // mass, amount, molality
    };
    const double M = 58.462468;
    const Cell e = Cell::Empty();
    const std::vector<Case> cases{
        {Unit::MassPercent, 0, {Cell::Number(0), Cell::Number(0), Cell::Number(0)}, {e, e, e}},
        // No brine: its own box only.
        {Unit::MassPercent, -5, {Cell::Number(-5), e, e}, {e, e, e}},
        {Unit::MassPercent, 100, {Cell::Number(100), e, e}, {Cell::Number(100), e, e}},
        {Unit::Molality, -60, {e, e, Cell::Number(-60)}, {e, e, e}},
    };
    for (const Case& c : cases) {
        for (const BoxRule rule : {BoxRule::AnyComputed, BoxRule::PositiveComputed}) {
            reset();
            const auto out = engine::composition::Enter({1, M}, c.unit, c.x, rule);
            const Cell* expected = rule == BoxRule::AnyComputed ? c.any : c.positive;
            EXPECT_EQ(out.mass, expected[0]) << c.x;
            EXPECT_EQ(out.amount, expected[1]) << c.x;
            EXPECT_EQ(out.molality, expected[2]) << c.x;
        }
    }
}

TEST(OneSaltEntry, ANumberThatIsNoneIsStoredButNotShown) {
    // An infinite molality has a mass % that is not a number: computed, but
    // no box shows a value that is not finite, not even the entry's own.
    reset();
    const auto out = engine::composition::Enter({2, 74.57143}, Unit::Molality, INFINITY, BoxRule::AnyComputed);
    EXPECT_TRUE(std::isnan(Globals::MASSnumber[2]));
    EXPECT_TRUE(out.massComputed);
    EXPECT_EQ(out.mass, Cell::Empty());
    EXPECT_EQ(out.molality, Cell::Empty());
    EXPECT_EQ(engine::composition::Enter({2, 74.57143}, Unit::Molality, INFINITY, BoxRule::PositiveComputed).mass, Cell::Empty());
    // An infinite mass % leaves no water and no sums: nothing to show.
    reset();
    const auto mass = engine::composition::Enter({2, 74.57143}, Unit::MassPercent, INFINITY, BoxRule::AnyComputed);
    EXPECT_EQ(mass.mass, Cell::Empty());
    EXPECT_EQ(mass.amount, Cell::Empty());
    EXPECT_EQ(Globals::ASnumber[2], kAmountBefore[2]);
}

}  // namespace
