#include "engine/cell_print.h"
#include "engine/two_salt_entry.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using engine::Cell;
using engine::Unit;
using support::Near;
using Arrays = std::array<double, 4>;

constexpr double W = 18.01528;    // H2O
constexpr double N = 58.462468;   // NaCl
constexpr double K = 74.57143;    // KCl
constexpr double C = 111.0234;    // CaCl2
constexpr double kWaterMoles = 55.508435061791985;

// One edit from a given state of the arrays. `boxes` reads mass % NaCl, mass %
// second salt, then as % and molality alike: V shows the stored value, E
// nothing, D " - ". Typed contents that are no brine show in their own unit
// only.
struct Case {
    const char* name;
    const engine::composition::TwoSaltWindow* window;
    Arrays massBefore, amountBefore, molalityBefore;
    Unit unit;
    std::size_t component;
    double value;
    Arrays mass, amount, molality;
    const char* boxes;
};

void check(const Case& c) {
    Globals::MASSnumber = c.massBefore;
    Globals::ASnumber = c.amountBefore;
    Globals::Mnumber = c.molalityBefore;
    const engine::composition::TwoSaltOutcome salts = engine::composition::EnterTwoSalts(*c.window, c.unit, c.component, c.value);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(Near(Globals::MASSnumber[k], c.mass[k])) << c.name << ": mass " << k;
        EXPECT_TRUE(Near(Globals::ASnumber[k], c.amount[k])) << c.name << ": amount " << k;
        EXPECT_TRUE(Near(Globals::Mnumber[k], c.molality[k])) << c.name << ": molality " << k;
    }
    const std::size_t b = c.window->second;
    const std::array<Cell, 6> shown{salts[0].mass,   salts[1].mass,     salts[0].amount,
                                    salts[1].amount, salts[0].molality, salts[1].molality};
    const std::array<double, 6> stored{Globals::MASSnumber[1], Globals::MASSnumber[b], Globals::ASnumber[1],
                                       Globals::ASnumber[b], Globals::Mnumber[1], Globals::Mnumber[b]};
    for (std::size_t k = 0; k < 6; ++k) {
        const char want = c.boxes[k];
        const std::string where = std::string(c.name) + ": box " + std::to_string(k);
        const Cell expected = want == 'V'   ? Cell::Number(stored[k])
                              : want == 'D' ? Cell::Fixed(" - ")
                                            : Cell::Empty();
        EXPECT_EQ(shown[k], expected) << where;
    }
}

// Sentinels: an element that keeps one of these was not written.
constexpr Arrays kMassSeen{41, 42, 43, 44};
constexpr Arrays kAmountSeen{51, 52, 53, 54};
constexpr Arrays kMolalitySeen{61, 62, 63, 64};

TEST(TwoSaltEntry, NaClKCl) {
    using engine::composition::kNaClKCl;
    const Arrays zero{};
    // 10 mass % NaCl typed first, then 5 mass % KCl.
    const double n10 = (90 / W + 10 / N) + 0 / K;
    const Arrays amount10{0, 100 * (10 / N) / n10, 0, 0};
    const Arrays molality10{0, 10 * (1000 / 90.0) / N, 0, 0};
    const double n5 = (85 / W + 10 / N) + 5 / K;
    // 5 as % NaCl from the start.
    const double g5 = (95 * W + 5 * N) + 0 * K;
    const double w5 = 100 * 5 * N / g5;
    // 2 mol/kg NaCl from the start.
    const double d2 = (1000 + 2 * N) + 0 * K;
    const double w2 = 5846.2468 * 2 / d2;
    // 10 mass % NaCl stored, then 2 as % KCl typed after a change of unit.
    const Arrays amountAfter10{51, amount10[1], 53, 54};
    const double g2 = ((100 - amount10[1] - 2) * W + amount10[1] * N) + 2 * K;
    const double wNaCl2 = 100 * amount10[1] * N / g2, wKCl2 = 100 * 2 * K / g2;
    const double water2 = 100 - wNaCl2 - wKCl2;
    // 80 mass % NaCl with 30 % KCl stored: more salt than brine.
    const double n80 = (-10 / W + 80 / N) + 30 / K;
    // A large negative NaCl and positive KCl: water left, but no positive moles.
    const double nNegative = (100 / W + -1e4 / N) + 1e4 / K;
    ASSERT_LE(nNegative, 0);
    // 20 mol/kg NaCl and 2 mol/kg KCl: grams of brine per kilogram of water.
    const double d20 = (1000 + 20 * N) + 2 * K;
    ASSERT_LE((1000 + 20 * N) + -50 * K, 0);
    ASSERT_LE((150 * W + -50 * N) + 0 * K, 0);
    // 1e39 mol/kg NaCl beside 1 mol/kg KCl: water, NaCl, KCl.
    const double dHuge = (1000 + 1e39 * N) + 1 * K;
    const Arrays huge{100 - 5846.2468 * 1e39 / dHuge - 7457.143000000001 * 1 / dHuge, 5846.2468 * 1e39 / dHuge,
                      7457.143000000001 * 1 / dHuge, 0};
    ASSERT_LE(huge[0], 0);
    // 100 as % NaCl: all salt, to the last bit of the division.
    const double all = 100 * 100.0 * N / ((0 * W + 100 * N) + 0 * K);

    const std::vector<Case> cases{
        {"10 mass % NaCl", &kNaClKCl, zero, zero, zero, Unit::MassPercent, 1, 10,
         {90, 10, 0, 0}, amount10, molality10, "VVVVVV"},
        {"then 5 mass % KCl", &kNaClKCl, {90, 10, 0, 0}, amount10, molality10, Unit::MassPercent, 2, 5,
         {85, 10, 5, 0}, {0, 100 * (10 / N) / n5, 100 * (5 / K) / n5, 0},
         {0, 10 * (1000 / 85.0) / N, 5 * (1000 / 85.0) / K, 0}, "VVVVVV"},
        {"100 mass % NaCl", &kNaClKCl, zero, zero, kMolalitySeen, Unit::MassPercent, 1, 100,
         {0, 100, 0, 0}, {0, 100, 0, 0}, {61, 0, 0, 64}, "VVVVDD"},
        {"80 mass % NaCl beside 30 % KCl", &kNaClKCl, {0, 0, 30, 44}, kAmountSeen, kMolalitySeen,
         Unit::MassPercent, 1, 80, {-10, 80, 30, 44}, {51, 100 * (80 / N) / n80, 100 * (30 / K) / n80, 54},
         {61, 0, 0, 64}, "VVEEEE"},
        {"no positive moles", &kNaClKCl, {0, 0, 1e4, 44}, kAmountSeen, kMolalitySeen, Unit::MassPercent, 1,
         -1e4, {100, -1e4, 1e4, 44}, kAmountSeen, kMolalitySeen, "VVEEEE"},
        {"5 as % NaCl", &kNaClKCl, zero, zero, zero, Unit::AmountPercent, 1, 5,
         {100 - w5 - 0, w5, 0, 0}, {95, 5, 0, 0}, {0, w5 * (1000 / (100 - w5 - 0)) / N, 0, 0}, "VVVVVV"},
        {"2 as % KCl beside the stored NaCl", &kNaClKCl, {90, 10, 0, 44}, amountAfter10, kMolalitySeen,
         Unit::AmountPercent, 2, 2, {water2, wNaCl2, wKCl2, 44}, {100 - amount10[1] - 2, amount10[1], 2, 54},
         {61, wNaCl2 * (1000 / water2) / N, wKCl2 * (1000 / water2) / K, 64}, "VVVVVV"},
        // All salt: the mass % still follows; only the molality needs water.
        {"100 as % NaCl", &kNaClKCl, kMassSeen, {51, 0, 0, 54}, kMolalitySeen, Unit::AmountPercent, 1, 100,
         {(100 - all) - 0, all, 0, 44}, {0, 100, 0, 54}, {61, 0, 0, 64}, "VVVVDD"},
        {"no positive grams", &kNaClKCl, kMassSeen, {51, 0, 0, 54}, kMolalitySeen, Unit::AmountPercent, 1, -50,
         kMassSeen, {150, -50, 0, 54}, kMolalitySeen, "EEVVEE"},
        {"2 mol/kg NaCl", &kNaClKCl, zero, zero, zero, Unit::Molality, 1, 2,
         {100 - w2 - 0, w2, 0, 0}, {0, 100 * 2 / ((2 + 0) + kWaterMoles), 0, 0}, {0, 2, 0, 0}, "VVVVVV"},
        {"1 mol/kg KCl beside 2 stored", &kNaClKCl, kMassSeen, kAmountSeen, {61, 2, 0, 64}, Unit::Molality, 2, 1,
         {100 - 5846.2468 * 2 / ((1000 + 2 * N) + K) - 7457.143000000001 * 1 / ((1000 + 2 * N) + K),
          5846.2468 * 2 / ((1000 + 2 * N) + K), 7457.143000000001 * 1 / ((1000 + 2 * N) + K), 44},
         {51, 100 * 2 / ((2 + 1.0) + kWaterMoles), 100 * 1 / ((2 + 1.0) + kWaterMoles), 54}, {61, 2, 1, 64}, "VVVVVV"},
        // No positive grams per kilogram of water: the mass % keep theirs,
        // and so does the water part, which belongs to another composition
        // and takes no typed molality away, with water or without.
        {"-20 mol/kg NaCl, water left", &kNaClKCl, kMassSeen, kAmountSeen, {61, 0, 0, 64}, Unit::Molality, 1, -20,
         kMassSeen, {51, 100 * -20 / (-20 + kWaterMoles), 0, 54}, {61, -20, 0, 64}, "EEEEVV"},
        {"-20 mol/kg NaCl, no water left", &kNaClKCl, {0, 100, 0, 44}, kAmountSeen, {61, 0, 0, 64},
         Unit::Molality, 1, -20, {0, 100, 0, 44}, {51, 100 * -20 / (-20 + kWaterMoles), 0, 54}, {61, -20, 0, 64},
         "EEEEVV"},
        // Salts of 110 % left by the H2O-NaCl-CaCl2 window and KCl -50 mol/kg
        // by the H2O-KCl one: 20 mol/kg NaCl pasted here stands, and with
        // 2 mol/kg KCl typed next the brine is 20 and 2 mol/kg.
        {"20 mol/kg NaCl beside -50 KCl, no water left", &kNaClKCl, {-10, 60, 0, 50}, kAmountSeen,
         {61, 62, -50, 64}, Unit::Molality, 1, 20, {-10, 60, 0, 50},
         {51, 100 * 20 / ((20 + -50.0) + kWaterMoles), 100 * -50 / ((20 + -50.0) + kWaterMoles), 54},
         {61, 20, -50, 64}, "EEEEVV"},
        {"then 2 mol/kg KCl", &kNaClKCl, {-10, 60, 0, 50}, kAmountSeen, {61, 20, -50, 64}, Unit::Molality, 2, 2,
         {100 - 5846.2468 * 20 / d20 - 7457.143000000001 * 2 / d20, 5846.2468 * 20 / d20,
          7457.143000000001 * 2 / d20, 50},
         {51, 100 * 20 / ((20 + 2.0) + kWaterMoles), 100 * 2 / ((20 + 2.0) + kWaterMoles), 54}, {61, 20, 2, 64},
         "VVVVVV"},
        // A molality so large that no water is left to round-off: no
        // molality shows, but both typed stay stored, to go on with.
        {"1e39 mol/kg NaCl beside 1 stored", &kNaClKCl, kMassSeen, kAmountSeen, {61, 0, 1, 64}, Unit::Molality,
         1, 1e39, {huge[0], huge[1], huge[2], 44},
         {51, 100 * 1e39 / ((1e39 + 1) + kWaterMoles), 100 * 1 / ((1e39 + 1) + kWaterMoles), 54}, {61, 1e39, 1, 64},
         "VVVVDD"},
        // Nor does it in as %: without positive grams no molality follows,
        // and the stored ones stay.
        {"-50 as % NaCl, no water left", &kNaClKCl, {-10, 60, 50, 44}, {51, 0, 0, 54}, kMolalitySeen,
         Unit::AmountPercent, 1, -50, {-10, 60, 50, 44}, {150, -50, 0, 54}, kMolalitySeen, "EEVVEE"},
        {"-60 mol/kg NaCl", &kNaClKCl, kMassSeen, kAmountSeen, {61, 0, 0, 64}, Unit::Molality, 1, -60,
         kMassSeen, kAmountSeen, {61, -60, 0, 64}, "EEEEVV"},
    };
    for (const Case& c : cases) check(c);
}

TEST(TwoSaltEntry, NaClCaCl2) {
    using engine::composition::kNaClCaCl2;
    const Arrays zero{};
    const double n10 = (90 / W + 10 / N) + 0 / C;
    const Arrays amount10{0, 100 * (10 / N) / n10, 0, 0};
    const Arrays molality10{0, 10 * (1000 / 90.0) / N, 0, 0};
    const double n5 = (85 / W + 10 / N) + 5 / C;
    const double g5 = (95 * W + 5 * N) + 0 * C;
    const double w5 = 100 * 5 * N / g5;
    const double d2 = (1000 + 2 * N) + 0 * C;
    // 20 mass % CaCl2 left by another window, then 10 mass % NaCl here.
    const double n20 = (70 / W + 10 / N) + 20 / C;
    const double all = 100 * 100.0 * N / ((0 * W + 100 * N) + 0 * C);

    const std::vector<Case> cases{
        {"10 mass % NaCl", &kNaClCaCl2, zero, zero, zero, Unit::MassPercent, 1, 10,
         {90, 10, 0, 0}, amount10, molality10, "VVVVVV"},
        {"then 5 mass % CaCl2", &kNaClCaCl2, {90, 10, 0, 0}, amount10, molality10, Unit::MassPercent, 3, 5,
         {85, 10, 0, 5}, {0, 100 * (10 / N) / n5, 0, 100 * (5 / C) / n5},
         {0, 10 * (1000 / 85.0) / N, 0, 5 * (1000 / 85.0) / C}, "VVVVVV"},
        {"10 mass % NaCl beside 20 % CaCl2", &kNaClCaCl2, {0, 0, 42, 20}, kAmountSeen, kMolalitySeen,
         Unit::MassPercent, 1, 10, {70, 10, 42, 20}, {51, 100 * (10 / N) / n20, 53, 100 * (20 / C) / n20},
         {61, 10 * (1000 / 70.0) / N, 63, 20 * (1000 / 70.0) / C}, "VVVVVV"},
        // Without water neither the amount-of-substance % nor the molality
        // follows, and no " - " in this window.
        {"100 mass % NaCl", &kNaClCaCl2, {41, 0, 42, 0}, kAmountSeen, kMolalitySeen, Unit::MassPercent, 1, 100,
         {0, 100, 42, 0}, kAmountSeen, kMolalitySeen, "VVEEEE"},
        {"5 as % NaCl", &kNaClCaCl2, zero, zero, zero, Unit::AmountPercent, 1, 5,
         {100 - w5 - 0, w5, 0, 0}, {95, 5, 0, 0}, {0, w5 * (1000 / (100 - w5 - 0)) / N, 0, 0}, "VVVVVV"},
        {"100 as % NaCl", &kNaClCaCl2, kMassSeen, {51, 0, 52, 0}, kMolalitySeen, Unit::AmountPercent, 1, 100,
         {(100 - all) - 0, all, 43, 0}, {0, 100, 52, 0}, kMolalitySeen, "VVVVEE"},
        {"no positive grams", &kNaClCaCl2, kMassSeen, {51, 0, 52, 0}, kMolalitySeen, Unit::AmountPercent, 1, -50,
         kMassSeen, {150, -50, 52, 0}, kMolalitySeen, "EEVVEE"},
        // The water parts keep what the last entry in the other units left.
        {"2 mol/kg NaCl", &kNaClCaCl2, kMassSeen, kAmountSeen, {61, 0, 62, 0}, Unit::Molality, 1, 2,
         {41, 5846.2468 * 2 / d2, 43, 11102.34 * 0 / d2}, {51, 100 * 2 / ((2 + 0) + kWaterMoles), 53, 0},
         {61, 2, 62, 0}, "VVVVVV"},
        {"-20 mol/kg NaCl", &kNaClCaCl2, kMassSeen, kAmountSeen, {61, 0, 62, 0}, Unit::Molality, 1, -20,
         kMassSeen, {51, 100 * -20 / (-20 + kWaterMoles), 53, 0}, {61, -20, 62, 0}, "EEEEVV"},
        {"-60 mol/kg NaCl", &kNaClCaCl2, kMassSeen, kAmountSeen, {61, 0, 62, 0}, Unit::Molality, 1, -60,
         kMassSeen, kAmountSeen, {61, -60, 62, 0}, "EEEEVV"},
    };
    for (const Case& c : cases) check(c);
}

TEST(TwoSaltEntry, WorkedExamples) {
    // Rounded values, as one checks them by hand.
    Globals::ResetModuleVariables();
    engine::composition::EnterTwoSalts(engine::composition::kNaClKCl, Unit::MassPercent, 1, 10);
    engine::composition::EnterTwoSalts(engine::composition::kNaClKCl, Unit::MassPercent, 2, 5);
    EXPECT_NEAR(Globals::ASnumber[1], 3.45, 0.005);
    EXPECT_NEAR(Globals::ASnumber[2], 1.35, 0.005);
    EXPECT_NEAR(Globals::Mnumber[1], 2.01, 0.005);
    EXPECT_NEAR(Globals::Mnumber[2], 0.79, 0.005);

    Globals::ResetModuleVariables();
    engine::composition::EnterTwoSalts(engine::composition::kNaClCaCl2, Unit::MassPercent, 1, 10);
    engine::composition::EnterTwoSalts(engine::composition::kNaClCaCl2, Unit::MassPercent, 3, 5);
    EXPECT_NEAR(Globals::ASnumber[1], 3.47, 0.005);
    EXPECT_NEAR(Globals::ASnumber[3], 0.91, 0.005);
    EXPECT_NEAR(Globals::Mnumber[1], 2.01, 0.005);
    EXPECT_NEAR(Globals::Mnumber[3], 0.53, 0.005);

    Globals::ResetModuleVariables();
    Globals::MASSnumber[3] = 20;
    engine::composition::EnterTwoSalts(engine::composition::kNaClCaCl2, Unit::MassPercent, 1, 10);
    EXPECT_NEAR(Globals::ASnumber[1], 4.04, 0.005);
    EXPECT_NEAR(Globals::ASnumber[3], 4.25, 0.005);
    EXPECT_NEAR(Globals::Mnumber[1], 2.44, 0.005);
    EXPECT_NEAR(Globals::Mnumber[3], 2.57, 0.005);

    Globals::ResetModuleVariables();
    engine::composition::EnterTwoSalts(engine::composition::kNaClCaCl2, Unit::Molality, 1, -20);
    EXPECT_NEAR(Globals::ASnumber[1], -56.3, 0.05);
}

TEST(TwoSaltEntry, TheOtherSaltOfTheArraysNeverEntersNorChanges) {
    // KCl stored beside a CaCl2 entry, and the reverse, leave every result alike.
    for (const engine::composition::TwoSaltWindow* window : {&engine::composition::kNaClKCl, &engine::composition::kNaClCaCl2}) {
        const std::size_t foreign = window->second == 2 ? 3 : 2;
        for (Unit unit : {Unit::MassPercent, Unit::AmountPercent, Unit::Molality}) {
            std::array<Arrays, 3> results[2];
            for (int pass = 0; pass < 2; ++pass) {
                Globals::MASSnumber = {70, 10, 20, 20};
                Globals::ASnumber = {90, 3, 7, 7};
                Globals::Mnumber = {0, 1, 2, 2};
                const double other = pass == 0 ? 33 : -7;
                Globals::MASSnumber[foreign] = Globals::ASnumber[foreign] = Globals::Mnumber[foreign] = other;
                engine::composition::EnterTwoSalts(*window, unit, 1, 4);
                EXPECT_EQ(Globals::MASSnumber[foreign], other);
                EXPECT_EQ(Globals::ASnumber[foreign], other);
                EXPECT_EQ(Globals::Mnumber[foreign], other);
                Globals::MASSnumber[foreign] = Globals::ASnumber[foreign] = Globals::Mnumber[foreign] = 0;
                results[pass] = {Globals::MASSnumber, Globals::ASnumber, Globals::Mnumber};
            }
            EXPECT_EQ(results[0], results[1]);
            // Water has no molality.
            EXPECT_EQ(Globals::Mnumber[0], 0);
        }
    }
}

}  // namespace
