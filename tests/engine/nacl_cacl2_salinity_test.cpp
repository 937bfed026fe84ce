// The H2O-NaCl-CaCl2 salinity calculation, without a window: for each
// assemblage code which entries are read, which temperature is the cotectic
// one, the cotectic pair and its range, the last solid and its maximum, and
// what a failed search leaves.

#include "engine/nacl_cacl2_paths.h"
#include "engine/nacl_cacl2_salinity.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>


namespace {

using nacl_cacl2::Entries;
using nacl_cacl2::Message;
using nacl_cacl2::Salinity;
using nacl_cacl2::SalinityOutcome;
using support::Near;

using namespace nacl_cacl2_paths;

// Rebuilds the reference brine from the path and compares only the cotectic NaCl and CaCl2 mass %.
// A reference ratio of exactly 0 is how the cotectic search reports failure. The ASSERT leaves
// this helper before any comparison in that case, so a failed reference never passes as a zero
// salinity. Leaving the helper does not end the calling test.
void expectCotectic(const SalinityOutcome& got, const Path& p) {
    const Brine e = follow(p);
    ASSERT_NE(e.r, 0.0) << "the cotectic search itself fails here";
    ASSERT_TRUE(got.cotectic.has_value());
    EXPECT_TRUE(Near(got.cotectic->nacl, e.cotecticNaCl));
    EXPECT_TRUE(Near(got.cotectic->cacl2, e.cotecticCaCl2));
}

// The same check for the final liquid, in all three units. It is guarded by the reference's final
// ratio rf, which stays 0 when the search along the line toward the line end fails.
void expectFinal(const SalinityOutcome& got, const Path& p) {
    const Brine e = follow(p);
    ASSERT_NE(e.rf, 0.0) << "the final search itself fails here";
    ASSERT_TRUE(got.final.has_value());
    EXPECT_TRUE(Near(got.final->mass.nacl, e.nacl));
    EXPECT_TRUE(Near(got.final->mass.cacl2, e.cacl2));
    EXPECT_TRUE(Near(got.final->molality.nacl, e.molalityNaCl));
    EXPECT_TRUE(Near(got.final->molality.cacl2, e.molalityCaCl2));
    EXPECT_TRUE(Near(got.final->amount.nacl, e.amountNaCl));
    EXPECT_TRUE(Near(got.final->amount.cacl2, e.amountCaCl2));
}

// What the unused entry of each case holds: never read.
constexpr double kJunk = 12345;

// One row of the main table. The code and the typed entries are what Salinity receives. The path
// holds the temperatures, pair and phases that Salinity is expected to pick from them. For
// example, "1 ice last" types {-10, -30}, and its path has tc -30 and tf -10. The lower entry
// becomes the cotectic temperature, and with ice last the ratio is kept.
struct Case {
    const char* what;
    std::int64_t code;
    Entries typed;
    Path path;
};

// Each row puts kJunk in the slot its assemblage skips. A case passes only when Salinity's output
// matches a path built without that value.
TEST(NaClCaCl2Salinity, EveryAssemblageTakesItsEntriesCotecticAndLastSolid) {
    const Case cases[] = {
        {"1 hydrohalite last", 1, {-30, -10, kJunk}, {-30, -10, IceHh, 0.5, Ice, Hydrohalite, kHydrohalite}},
        {"1 ice last", 1, {-10, -30, kJunk}, {-30, -10, IceHh, 0.5, Ice, Ice, std::nullopt}},
        {"2", 2, {-30, kJunk, 20}, {-30, 20, IceHh, 0.5, Ice, Halite, kHydrohalite}},
        {"3 antarcticite last", 3, {-51, -10, kJunk}, {-51, -10, IceAnt, 0.01, Ice, Antarcticite, kAntarcticite}},
        {"4", 4, {-51, kJunk, 33}, {-51, 33, IceAnt, 0.01, Ice, Tetrahydrate, kAntarcticite}},
        {"5", 5, {-51, kJunk, 100}, {-51, 100, IceAnt, 0.01, Ice, Sinjarite, kTetrahydrate}},
        {"6 antarcticite last", 6, {-30, -10, kJunk}, {-30, -10, HhAnt, 0.02, Hydrohalite, Antarcticite, kAntarcticite}},
        {"6 hydrohalite last", 6, {-25, -35, kJunk}, {-35, -25, HhAnt, 0.02, Hydrohalite, Hydrohalite, kHydrohalite}},
        {"7 below the peritectic", 7, {-30, kJunk, 100}, {-30, 100, HhAnt, 0.02, Antarcticite, Halite, kHalite}},
        {"7 above it", 7, {-10, kJunk, 100}, {-10, 100, HalAnt, 0.02, Antarcticite, Halite, kHalite}},
        {"7 halite first", 7, {-10, kJunk, -15}, {-15, -10, HalAnt, 0.02, Antarcticite, Antarcticite, kAntarcticite}},
        {"8", 8, {-30, kJunk, 33}, {-30, 33, HhAnt, 0.02, Hydrohalite, Tetrahydrate, kAntarcticite}},
        {"9 halite first", 9, {kJunk, 33, 10}, {10, 33, HalAnt, 0.02, Halite, Tetrahydrate, kAntarcticite}},
        {"9 halite last", 9, {kJunk, 30, 35}, {30, 35, HalTet, 0.02, Halite, Halite, kHalite}},
        {"10 halite first", 10, {kJunk, 100, 35}, {35, 100, HalTet, 0.02, Halite, Sinjarite, kTetrahydrate}},
        {"10 halite last", 10, {kJunk, 50, 100}, {50, 100, HalSin, 0.02, Halite, Halite, kHalite}},
        {"10 halite first, above the peritectic", 10, {kJunk, 100, 50}, {50, 100, HalSin, 0.02, Halite, Sinjarite, kTetrahydrate}},
    };
    // SCOPED_TRACE attaches the case name to every failure inside this iteration, including
    // failures from the two helpers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        EXPECT_EQ(got.message, Message::None);
        expectCotectic(got, c.path);
        expectFinal(got, c.path);
    }
}

// K adds 273.15 in double precision, so the sums are pinned here bit for bit. -22.4 becomes
// 250.74999999999997, just under 250.75. 0.1 becomes 273.25, hydrohalite's maximum in the code 1
// cases. 800.1 becomes 1073.25, halite's maximum. -20 lands below 253.15, the code 6 hydrohalite
// maximum. The later tables depend on which side of these values each typed entry falls.
TEST(NaClCaCl2Salinity, TypedDegreesBecomeKelvinBeforeAnyBound) {
    // Double-precision sums that the bounds below meet.
    EXPECT_EQ(K(-22.4), 250.74999999999997);
    EXPECT_LT(K(-22.4), 250.75);
    EXPECT_EQ(K(27.8), 300.95);
    EXPECT_EQ(K(800.1), 1073.25);
    EXPECT_EQ(K(-51.76), 221.39);
    EXPECT_GT(K(-21.18), 251.96);
    EXPECT_LT(K(43.7), 316.85);
    EXPECT_EQ(K(0.1), 273.25);
    EXPECT_LT(K(-20), 253.15);
}

// Only the cotectic is checked here. cot builds the path with tf 0 and no line end, and the final
// step is never compared.
struct CotecticCase {
    const char* what;
    std::int64_t code;
    Entries typed;
    Message message;
    Path path;  // the cotectic part of it
};

// The rows come in pairs on either side of a bound. With the antarcticite entry at -22.39 the pair
// becomes 14. The lower entry is then the cotectic temperature, and -30 lies outside pair 14's
// range, so a warning comes with a cotectic still shown. At -22.4 the pair stays 13.
TEST(NaClCaCl2Salinity, CotecticRangeAndPairAtTheBounds) {
    const CotecticCase cases[] = {
        {"ice at the lower bound", 1, {-51.76, -10, 0}, Message::None, cot(-51.76, IceHh, 0.5, Ice)},
        {"ice below it", 1, {-51.77, -10, 0}, Message::CotecticOutOfRange, cot(-51.77, IceHh, 0.5, Ice)},
        {"ice below the upper bound", 1, {-21.19, -10, 0}, Message::None, cot(-21.19, IceHh, 0.5, Ice)},
        // At the bound the cotectic has reached its NaCl end: shown, out of range.
        {"ice at the upper bound", 1, {-21.18, -10, 0}, Message::CotecticOutOfRange, cot(-21.18, IceHh, 0.5, Ice)},
        {"antarcticite at -22.4 with halite higher", 7, {-22.4, 0, 50}, Message::None,
         cot(-22.4, HhAnt, 0.02, Antarcticite)},
        // Below the peritectic antarcticite is the cotectic temperature,
        // whatever the halite one.
        {"antarcticite at -22.4 with halite lower", 7, {-22.4, 0, -30}, Message::NoSolution,
         cot(-22.4, HhAnt, 0.02, Antarcticite)},
        {"antarcticite at -22.39 with halite higher", 7, {-22.39, 0, 50}, Message::None,
         cot(-22.39, HalAnt, 0.02, Antarcticite)},
        {"antarcticite at -22.39 with halite lower", 7, {-22.39, 0, -30}, Message::CotecticOutOfRange,
         cot(-30, HalAnt, 0.02, Antarcticite)},
        {"halite at 27.8, the lower", 9, {0, 33, 27.8}, Message::None, cot(27.8, HalTet, 0.02, Halite)},
        {"halite just below 27.8", 9, {0, 33, 27.79}, Message::None, cot(27.79, HalAnt, 0.02, Halite)},
        {"halite at 43.7 with sinjarite higher", 10, {0, 100, 43.7}, Message::None, cot(43.7, HalTet, 0.02, Halite)},
        {"halite at 43.7 with sinjarite lower", 10, {0, 40, 43.7}, Message::NoSolution,
         cot(43.7, HalTet, 0.02, Halite)},
    };
    // The message and the cotectic are asserted for every row. This includes rows whose message is
    // an error, so those errors must still leave a cotectic behind.
    for (const CotecticCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        EXPECT_EQ(got.message, c.message);
        expectCotectic(got, c.path);
    }
}

// The maximum is compared with EXPECT_EQ, so it must be the exact kelvin double that Salinity
// reports.
struct MaximumCase {
    const char* what;
    std::int64_t code;
    Entries typed;
    double maximum;  // K; 0 where the last solid is accepted
};

TEST(NaClCaCl2Salinity, FinalTemperatureAboveTheLastSolidsMaximumIsAnError) {
    // These maxima are the freezing-point fits evaluated at the same salt contents as
    // kAntarcticite and kHydrohalite. Tetrahydrate is taken at antarcticite's composition.
    const double antarcticite = Globals::FPD_Zadide2011(5, 0.0, 50.668990924768856);
    const double tetrahydrate = Globals::FPD_Zadide2011(6, 0.0, 50.668990924768856);
    const double halite = Globals::FPD_Zadide2011(3, 61.86961010499102, 0.0);
    // The three maxima lie above 273.15, so none of them can coincide with ice's limit in the rows
    // below.
    for (double fixed : {antarcticite, tetrahydrate, halite}) EXPECT_GT(fixed, 273.15);

    // Each limit is tested from both sides. K(0.1) equals 273.25 and is accepted, while 0.11 is
    // rejected and names 273.25. So a final temperature exactly on a maximum passes.
    const MaximumCase cases[] = {
        {"ice at 0", 1, {0, -30, 0}, 0},
        {"ice above 0", 1, {0.01, -30, 0}, 273.15},
        {"hydrohalite at 0.1", 1, {-30, 0.1, 0}, 0},
        {"hydrohalite above 0.1", 1, {-30, 0.11, 0}, 273.25},
        {"halite of code 2", 2, {-30, 0, 516}, halite},
        {"antarcticite of code 3", 3, {-51, 32, 0}, antarcticite},
        {"tetrahydrate of code 4", 4, {-51, 0, 35}, tetrahydrate},
        {"hydrohalite at -20", 6, {-20, -30, 0}, 0},
        {"hydrohalite above -20", 6, {-19.99, -30, 0}, 253.15},
        {"tetrahydrate of code 8", 8, {-30, 0, 35}, tetrahydrate},
        {"tetrahydrate of code 9", 9, {0, 35, 10}, tetrahydrate},
        {"halite of code 7 at 800.1", 7, {-30, 0, 800.1}, 0},
        {"halite of code 7 above", 7, {-30, 0, 800.11}, 1073.25},
        {"halite of code 9 at 800.1", 9, {0, 33, 800.1}, 0},
        {"halite of code 9 above", 9, {0, 33, 800.11}, 1073.25},
        {"halite of code 10 at 800.1", 10, {0, 100, 800.1}, 0},
        {"halite of code 10 above", 10, {0, 100, 800.11}, 1073.25},
    };
    for (const MaximumCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        EXPECT_TRUE(got.cotectic.has_value());
        // A maximum of 0 in the table means the last solid is accepted.
        if (c.maximum == 0) {
            EXPECT_EQ(got.message, Message::None);
            EXPECT_TRUE(got.final.has_value());
        } else {
            EXPECT_EQ(got.message, Message::MaximumTemperature);
            EXPECT_EQ(got.maximumTemperature, c.maximum);
            // A rejected last solid leaves the cotectic in place and removes the final
            // composition.
            EXPECT_FALSE(got.final.has_value());
        }
    }
}

// The sinjarite maximum is typed back in °C. Code 5 rejects it, while code 10 accepts it and
// follows the HalTet path with sinjarite last.
TEST(NaClCaCl2Salinity, SinjariteAtItsMaximumIsRejectedOnlyInCode5) {
    const double maximum = Globals::FPD_Zadide2011(7, 0.0, 60.64051728677007);
    const double typed = maximum - 273.15;
    // Converting back must give the identical double. Otherwise rounding would move the entry off
    // the limit, and the two codes would test different temperatures.
    ASSERT_EQ(K(typed), maximum);

    const SalinityOutcome five = Salinity(5, {-51, 0, typed});
    EXPECT_EQ(five.message, Message::MaximumTemperature);
    EXPECT_EQ(five.maximumTemperature, maximum);

    const SalinityOutcome ten = Salinity(10, {0, typed, 35});
    EXPECT_EQ(ten.message, Message::None);
    expectFinal(ten, {35, typed, HalTet, 0.02, Halite, Sinjarite, kTetrahydrate});
}

TEST(NaClCaCl2Salinity, WithEqualTemperaturesTheLastMatchingRowDecides) {
    // Code 1: both solids' rows hold; hydrohalite's comes last. Here the two
    // rows agree to 1e-12, so only the exact bits tell them apart.
    {
        // With both entries at -25, the rows for ice and hydrohalite both hold.
        const SalinityOutcome got = Salinity(1, {-25, -25, 0});
        const Brine hydrohalite = follow({-25, -25, IceHh, 0.5, Ice, Hydrohalite, kHydrohalite});
        const Brine ice = follow({-25, -25, IceHh, 0.5, Ice, Ice, std::nullopt});
        // The two references must differ for the exact EXPECT_EQ checks below to show which row
        // decided.
        ASSERT_NE(hydrohalite.rf * hydrohalite.Wf, ice.rf * ice.Wf);
        ASSERT_TRUE(got.final.has_value());
        EXPECT_EQ(got.final->mass.nacl, hydrohalite.rf * hydrohalite.Wf);
        EXPECT_EQ(got.final->mass.cacl2, (1 - hydrohalite.rf) * hydrohalite.Wf);
    }
    // Codes 3 and 6: antarcticite's row comes last, and its search finds no
    // point at the cotectic itself, where the first row's would.
    {
        // The rows that run first, ice for code 3 and hydrohalite for code 6, succeed at the
        // cotectic temperature. The NoSolution below can therefore only come from antarcticite's
        // row, which runs after them.
        for (const Path& first : {Path{-51, -51, IceAnt, 0.01, Ice, Ice, std::nullopt},
                                  Path{-30, -30, HhAnt, 0.02, Hydrohalite, Hydrohalite, kHydrohalite}}) {
            ASSERT_NE(follow(first).rf, 0.0);
        }
        EXPECT_EQ(Salinity(3, {-51, -51, 0}).message, Message::NoSolution);
        EXPECT_EQ(Salinity(6, {-30, -30, 0}).message, Message::NoSolution);
    }
    // Code 10: the sinjarite line comes last for the cotectic (pair 18, and
    // its range starts above the temperature) and halite for the final step.
    {
        // At 40 and 40, pair 18 is chosen even though 40 is below the start of its range. That
        // gives the warning, while the final step still follows halite toward kHalite.
        const SalinityOutcome got = Salinity(10, {0, 40, 40});
        EXPECT_EQ(got.message, Message::CotecticOutOfRange);
        const Path path{40, 40, HalSin, 0.02, Halite, Halite, kHalite};
        expectCotectic(got, path);
        expectFinal(got, path);
    }
    // Code 7 below the peritectic: the halite line (pair 14) comes last.
    {
        // Equal entries of -30 give pair 14 and a halite final step, even though -30 is below the
        // peritectic. Pair 14's range gives the warning.
        const SalinityOutcome got = Salinity(7, {-30, 0, -30});
        EXPECT_EQ(got.message, Message::CotecticOutOfRange);
        const Path path{-30, -30, HalAnt, 0.02, Antarcticite, Halite, kHalite};
        expectCotectic(got, path);
        expectFinal(got, path);
    }
}

TEST(NaClCaCl2Salinity, AFailedSearchIsAnErrorNotASalinity) {
    // Far above the ice + antarcticite cotectic there is none to find.
    ASSERT_EQ(Globals::MassRatioCotectic_Exact(11, K(-23.15), 0.01), 0.0);
    const SalinityOutcome cotectic = Salinity(3, {-23.15, -10, 0});
    EXPECT_EQ(cotectic.message, Message::NoSolution);
    EXPECT_FALSE(cotectic.cotectic.has_value());
    EXPECT_FALSE(cotectic.final.has_value());

    // The line toward the sinjarite line end meets no liquidus here; the
    // cotectic is still shown.
    const Brine e = follow({43.7, 40, HalTet, 0.02, Halite, Sinjarite, kTetrahydrate});
    ASSERT_NE(e.r, 0.0);
    ASSERT_EQ(e.rf, 0.0);
    // With the sinjarite entry 40 below halite's 43.7, the cotectic is still reported and no final
    // composition is given.
    const SalinityOutcome final = Salinity(10, {0, 40, 43.7});
    EXPECT_EQ(final.message, Message::NoSolution);
    EXPECT_TRUE(final.cotectic.has_value());
    EXPECT_FALSE(final.final.has_value());
}

TEST(NaClCaCl2Salinity, NoAssemblageNoCalculation) {
    // The codes just outside 1 to 10, and a negative one, give NoAssemblage with neither result
    // computed.
    for (std::int64_t code : {0, -1, 11}) {
        SCOPED_TRACE(code);
        const SalinityOutcome got = Salinity(code, {-30, -10, 20});
        EXPECT_EQ(got.message, Message::NoAssemblage);
        EXPECT_FALSE(got.cotectic.has_value());
        EXPECT_FALSE(got.final.has_value());
    }
}

}  // namespace
