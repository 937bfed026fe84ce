/*
 * Checks nacl_kcl::Salinity against a reference built with nacl_kcl_reference::work, which uses
 * the same published fits. Each road supplies the chosen solids, the peritectic flag and three row
 * temperatures in kelvin. It also names the cotectic, Tc, Tf and final step the code must pick.
 * expected() turns the reference into mass, amount-of-substance, molality and solid fractions, and
 * expectShown compares them with Near. The other tests use std::nextafter to probe step limits and
 * cotectic bounds. They also cover choices that compute nothing, failed searches, salinity above
 * 100 %, and infinite or NaN rows.
 */
#include "engine/nacl_kcl_salinity.h"
#include "engine/nacl_kcl_reference.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using nacl_kcl::Message;
using nacl_kcl::Outcome;
using nacl_kcl::Salinity;
using nacl_kcl::Solids;
using support::Near;

constexpr Solids IHH = Solids::IceHydrohalite;
constexpr Solids SI = Solids::IceSylvite;
constexpr Solids HHS = Solids::HydrohaliteSylvite;
using nacl_kcl_reference::H;
using nacl_kcl_reference::Step;

// A typed degree Celsius, in kelvin as the window reads it.
double K(double celsius) { return celsius + 273.15; }

// What a road should show.
struct Expected {
    // The cotectic and final values are in mass % of each salt. amount is amount-of-substance %,
    // molality is mol/kg water, and solid holds the solid's salt as mass fractions from 0 to 1.
    double cotecticNaCl, cotecticKCl;
    double wN, wK, amountN, amountK, molalityN, molalityK, solidN, solidK;
};

// Converts the worked reference into every unit that the outcome shows.
Expected expected(std::int64_t cotectic, double Tc, double Tf, Step step) {
    const nacl_kcl_reference::Worked w = nacl_kcl_reference::work(cotectic, Tc, Tf, step);
    // EXPECT rather than ASSERT, so a failed reference search is reported, yet the values are
    // still returned and compared.
    EXPECT_NE(w.xf, 0.0) << "the final search of this case should succeed";
    const double wN = w.xf * w.Wf, wK = (1 - w.xf) * w.Wf, water = 100 - wN - wK;
    // Molality and amount-of-substance % from the molar masses.
    const double nN = wN / 58.462468, nK = wK / 74.57143, nW = water / 18.01528;
    // The solid fractions are Ws * xs / 100. Hydrohalite (xs 1, Ws 61.87) gives 0.6187 NaCl and 0
    // KCl. Sylvite (xs 0, Ws 100) gives 0 NaCl and 1.0 KCl.
    return {w.xc * w.Wc,
            (1 - w.xc) * w.Wc,
            wN,
            wK,
            100 * nN / (nW + nN + nK),
            100 * nK / (nW + nN + nK),
            1000 / water * wN / 58.462468,
            1000 / water * wK / 74.57143,
            w.Ws * w.xs / 100,
            (1 - w.xs) * w.Ws / 100};
}

// The ASSERTs stop at a missing optional, so the dereferences that follow never touch an empty
// outcome.
void expectShown(const Outcome& o, const Expected& e) {
    ASSERT_TRUE(o.cotectic.has_value());
    EXPECT_TRUE(Near(o.cotectic->nacl, e.cotecticNaCl));
    EXPECT_TRUE(Near(o.cotectic->kcl, e.cotecticKCl));
    ASSERT_TRUE(o.final.has_value());
    EXPECT_TRUE(Near(o.final->mass.nacl, e.wN));
    EXPECT_TRUE(Near(o.final->mass.kcl, e.wK));
    EXPECT_TRUE(Near(o.final->amount.nacl, e.amountN));
    EXPECT_TRUE(Near(o.final->amount.kcl, e.amountK));
    EXPECT_TRUE(Near(o.final->molality.nacl, e.molalityN));
    EXPECT_TRUE(Near(o.final->molality.kcl, e.molalityK));
    EXPECT_TRUE(Near(o.final->solid.nacl, e.solidN));
    EXPECT_TRUE(Near(o.final->solid.kcl, e.solidK));
}

// T1, T2 and T3 are the three rows that Salinity reads. Which of them hold Tc and Tf depends on
// the solids and the flag. For example, "ice last" types T1 -1 and T2 -21.5, so Tc is -21.5 and Tf
// is -1, with the Ice step.
struct Road {
    const char* what;
    Solids solids;
    bool peritecticChange;
    double T1, T2, T3;  // K
    std::int64_t cotectic;
    double Tc, Tf;
    Step step;
    Message message;  // None or the warning
};

TEST(NaClKClSalinity, EachRoadTakesItsCotecticAndItsLastSolid) {
    // Halite's step limit is the fit at hydrohalite's NaCl content. It must lie above 300 °C, so
    // that roads ending at K(300) stay under it.
    const double Thalite = Globals::FPD_Didodiv88(3, H, 0.0);
    ASSERT_GT(Thalite, K(300));  // the halite step's limit, ~515 degC
    // Two rows mark the turn between cotectics 3 and 5. K(-2.3) is 270.84999999999997, just under
    // 270.85, so it still takes cotectic 3. 270.85 itself takes cotectic 5.
    const std::vector<Road> roads{
        {"ice + hydrohalite, hydrohalite last", IHH, false, K(-22), K(-0.5), 0, 1, K(-22), K(-0.5), Step::Hydrohalite, Message::None},
        {"ice + hydrohalite, ice last", IHH, false, K(-1), K(-21.5), 0, 1, K(-21.5), K(-1), Step::Ice, Message::None},
        {"both at once: hydrohalite runs last and decides", IHH, false, K(0.05), K(0.05), 0, 1, K(0.05), K(0.05), Step::Hydrohalite, Message::CotecticOutOfRange},
        {"with the peritectic change, halite last", IHH, true, K(-21.5), K(7), K(300), 1, K(-21.5), K(300), Step::HaliteAfterPeritectic, Message::None},
        {"halite last even when the second row holds Tf", IHH, true, K(-21.5), K(300), K(300), 1, K(-21.5), K(300), Step::HaliteAfterPeritectic, Message::None},
        {"ice + sylvite, sylvite last", SI, false, K(-15), K(-11), 0, 2, K(-15), K(-11), Step::Sylvite, Message::None},
        {"ice + sylvite, sylvite far above", SI, false, K(-11), K(100), 0, 2, K(-11), K(100), Step::Sylvite, Message::None},
        {"ice + sylvite, ice last", SI, false, K(-5), K(-15), 0, 2, K(-15), K(-5), Step::Ice, Message::None},
        {"hydrohalite + sylvite, hydrohalite last", HHS, false, K(-5), K(-10), 0, 3, K(-10), K(-5), Step::Hydrohalite, Message::None},
        {"hydrohalite + sylvite, sylvite last", HHS, false, K(-10), K(50), 0, 3, K(-10), K(50), Step::Sylvite, Message::None},
        {"hydrohalite + sylvite, equal rows: hydrohalite decides", HHS, false, K(-5), K(-5), 0, 3, K(-5), K(-5), Step::Hydrohalite, Message::None},
        {"peritectic change below the turn: cotectic 3, halite last", HHS, true, K(1), K(-5), K(300), 3, K(-5), K(300), Step::HaliteAfterPeritectic, Message::None},
        {"-2.3 degC is 270.84999999999997 K, still cotectic 3", HHS, true, K(1), K(-2.3), K(300), 3, K(-2.3), K(300), Step::HaliteAfterPeritectic, Message::None},
        {"below the eutectic: a warning beside the results", HHS, true, K(1), K(-25), K(300), 3, K(-25), K(300), Step::HaliteAfterPeritectic, Message::CotecticOutOfRange},
        {"Tc exactly 270.85 K is not below the turn: halite + sylvite", HHS, true, K(1), 270.85, K(300), 5, 270.85, K(300), Step::HaliteSolidSolution, Message::None},
        {"-2.29 degC: halite + sylvite, halite solid solution last", HHS, true, K(1), K(-2.29), K(300), 5, K(-2.29), K(300), Step::HaliteSolidSolution, Message::None},
        {"halite + sylvite, sylvite solid solution last", HHS, true, K(1), K(300), K(100), 5, K(100), K(300), Step::SylviteSolidSolution, Message::None},
        {"halite + sylvite, equal rows: sylvite solid solution decides", HHS, true, K(1), K(200), K(200), 5, K(200), K(200), Step::SylviteSolidSolution, Message::None},
        {"halite + sylvite above its range: a warning", HHS, true, K(1), K(495), K(600), 5, K(495), K(600), Step::HaliteSolidSolution, Message::CotecticOutOfRange},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        // Every road is checked for both its message and its full set of shown values. A warning
        // therefore never suppresses the results.
        const Outcome o = Salinity(r.solids, r.peritecticChange, r.T1, r.T2, r.T3);
        EXPECT_EQ(o.message, r.message);
        expectShown(o, expected(r.cotectic, r.Tc, r.Tf, r.step));
    }
}

TEST(NaClKClSalinity, ChoicesWithoutARoadComputeNothing) {
    struct Case {
        Solids solids;
        bool peritecticChange;
        Message message;
    };
    // No solids chosen, with either flag, and ice + sylvite with the peritectic change are each
    // errors that leave both results empty.
    for (const Case& c : {Case{Solids::NotChosen, false, Message::NoSolidsChosen},
                          Case{Solids::NotChosen, true, Message::NoSolidsChosen},
                          Case{SI, true, Message::NoPeritecticWithSylvite}}) {
        const Outcome o = Salinity(c.solids, c.peritecticChange, K(-15), K(-11), K(100));
        EXPECT_EQ(o.message, c.message);
        EXPECT_TRUE(nacl_kcl::IsError(o.message));
        EXPECT_FALSE(o.cotectic.has_value());
        EXPECT_FALSE(o.final.has_value());
    }
}

// Each final step's limit: a final temperature exactly on it passes (near
// their limits the solid-solution searches find no liquid, a later error),
// the next double above it fails and names it.
TEST(NaClKClSalinity, FinalTemperatureAboveItsStepsLimitIsAnError) {
    // Tf points at one of the local rows. One loop can then write the limit into whichever row a
    // step reads its final temperature from.
    struct Case {
        const char* step;
        Solids solids;
        bool peritecticChange;
        double T1, T2, T3;
        double* Tf;  // the row that holds Tf
        double limit;
    };
    // The rows are reset from the case at the top of each iteration, so a value written through Tf
    // never leaks into the next case.
    double T1 = 0, T2 = 0, T3 = 0;
    const std::vector<Case> cases{
        {"ice", IHH, false, 0, K(-22), 0, &T1, 273.15},
        {"hydrohalite", HHS, false, 0, K(-10), 0, &T1, 273.25},
        {"sylvite", SI, false, K(-11), 0, 0, &T2, 1043.15},
        {"halite after the peritectic change", IHH, true, K(-21.5), K(0), 0, &T3, Globals::FPD_Didodiv88(3, H, 0.0)},
        {"halite solid solution", HHS, true, 0, K(300), 0, &T3, 1073.23},
        {"sylvite solid solution", HHS, true, 0, 0, K(300), &T2, 1045.48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        T1 = c.T1;
        T2 = c.T2;
        T3 = c.T3;
        *c.Tf = c.limit;
        const Outcome on = Salinity(c.solids, c.peritecticChange, T1, T2, T3);
        // Only MaximumTemperature is ruled out on the limit. Another error may still follow there.
        EXPECT_NE(on.message, Message::MaximumTemperature);

        *c.Tf = std::nextafter(c.limit, 2000.0);
        const Outcome above = Salinity(c.solids, c.peritecticChange, T1, T2, T3);
        EXPECT_EQ(above.message, Message::MaximumTemperature);
        EXPECT_EQ(above.maximumTemperature, c.limit);
        EXPECT_FALSE(above.final.has_value());
        // Exceeding a step's limit removes the final result but keeps the cotectic.
        EXPECT_TRUE(above.cotectic.has_value());
    }
}

TEST(NaClKClSalinity, IceAboveZeroFailsButAHydrohaliteRowAtTheSameTemperatureDecides) {
    // Ice at 0.05 °C exceeds 273.15. With the second row equal, the hydrohalite step runs after
    // ice and decides. It gives only the cotectic range warning, because 0.05 °C lies outside
    // IHH's cotectic range.
    const Outcome ice = Salinity(IHH, false, K(0.05), K(-22), 0);
    EXPECT_EQ(ice.message, Message::MaximumTemperature);
    EXPECT_EQ(ice.maximumTemperature, 273.15);
    const Outcome both = Salinity(IHH, false, K(0.05), K(0.05), 0);
    EXPECT_EQ(both.message, Message::CotecticOutOfRange);
    EXPECT_TRUE(both.final.has_value());
}

TEST(NaClKClSalinity, CotecticTemperatureOutsideItsRangeWarnsBoundsIncluded) {
    struct Bound {
        Solids solids;
        bool peritecticChange;
        double bound;   // K
        double inward;  // which side of it is inside the range
        double Tf;      // where the last solid dissolves without an error
    };
    const std::vector<Bound> bounds{
        {IHH, false, 250.24, +1, K(0)},
        {IHH, false, 251.96, -1, K(0)},
        {IHH, true, 250.24, +1, K(300)},
        {IHH, true, 251.96, -1, K(300)},
        {SI, false, 250.24, +1, K(50)},
        {SI, false, 262.46, -1, K(50)},
        {HHS, false, 250.24, +1, K(100)},
        {HHS, false, 270.86, -1, K(100)},
        {HHS, true, 250.24, +1, K(300)},
        {HHS, true, 762.96, -1, K(720)},
    };
    for (const Bound& b : bounds) {
        // Moves one double away from the bound on the side opposite to inward. For 250.24 with
        // inward +1, this gives the next double below 250.24.
        const double outside = std::nextafter(b.bound, b.bound - b.inward);
        for (double Tc : {b.bound, outside}) {
            SCOPED_TRACE(::testing::Message() << int(b.solids) << " " << b.peritecticChange << " Tc " << Tc);
            // The first row holds Tc; with the peritectic change on
            // hydrohalite + sylvite, the second does.
            const bool second = b.solids == HHS && b.peritecticChange;
            // With the peritectic change on hydrohalite + sylvite, T2 holds Tc and T3 holds Tf.
            // Otherwise T1 holds Tc and the other rows hold Tf.
            const Outcome o = Salinity(b.solids, b.peritecticChange, second ? 0 : Tc, second ? Tc : b.Tf, b.Tf);
            // The bound itself counts as inside the range, and one double past it warns. The final
            // result is shown in both cases.
            EXPECT_EQ(o.message, Tc == b.bound ? Message::None : Message::CotecticOutOfRange);
            EXPECT_TRUE(o.final.has_value());
        }
    }
}

TEST(NaClKClSalinity, IceSylviteAtItsKClEndGivesAKClBrine) {
    // At its upper end, -10.69 degC, the ice + sylvite cotectic holds no NaCl;
    // the final liquid toward sylvite holds none either: the search's 0 is
    // the answer here, not its failure.
    const double Tc = K(-10.69), Tf = K(50);
    // At -10.69 °C the reference cotectic ratio is exactly 0. A 0 from the final search here is
    // therefore a real composition, not a failure.
    ASSERT_EQ(Globals::MassRatioCotectic_Zuvovo89(2, Globals::MassCotectic_Zuvovo89(2, Tc)), 0.0);
    const Outcome o = Salinity(SI, false, Tc, Tf, 0);
    EXPECT_EQ(o.message, Message::None);
    ASSERT_TRUE(o.final.has_value());
    EXPECT_EQ(o.final->mass.nacl, 0.0);
    EXPECT_TRUE(Near(o.final->mass.kcl, Globals::Mass_Didodiv88(4, Tf, 0.0)));
    // The sylvite solid is all KCl, since xs is 0 and Ws is 100.
    EXPECT_EQ(o.final->solid.kcl, 1.0);
}

TEST(NaClKClSalinity, HaliteSylviteAboveAHundredPercentIsAnError) {
    // T2 holds Tc and T3 holds Tf. At these temperatures the halite solid-solution liquid exceeds
    // 100 % salt, and the cotectic is kept.
    const Outcome o = Salinity(HHS, true, 0, K(770), K(780));
    EXPECT_EQ(o.message, Message::MassOver100);
    EXPECT_TRUE(o.cotectic.has_value());
    EXPECT_FALSE(o.final.has_value());
    // Equal rows: the halite step holds, the sylvite step exceeds its limit,
    // and the halite step's salinity over 100 % is what is reported.
    const Outcome both = Salinity(HHS, true, 0, K(790), K(790));
    EXPECT_EQ(both.message, Message::MassOver100);
}

TEST(NaClKClSalinity, AFailedSearchForTheFinalLiquidIsAnError) {
    // Halite solid solution at 800 degC from a cotectic at 300 degC: the line
    // toward the solid never meets the halite liquidus.
    const double Tc = K(300), Tf = K(800);
    const double Wc = Globals::MassCotectic_Zuvovo89(5, Tc);
    const double xc = Globals::MassRatioCotectic_Zuvovo89(5, Wc);
    // The reference search itself returns the failure value 0, which is what Salinity must turn
    // into NoLiquidusSolution.
    ASSERT_EQ(Globals::FinalRatio_Zuvovo89(3, Tf, xc, Wc, Globals::MassRatioSolvus_Zuvovo89(3, Tc), 100.0), 0.0);

    const Outcome o = Salinity(HHS, true, 0, Tc, Tf);
    EXPECT_EQ(o.message, Message::NoLiquidusSolution);
    EXPECT_FALSE(o.final.has_value());
    ASSERT_TRUE(o.cotectic.has_value());
    EXPECT_TRUE(Near(o.cotectic->nacl, xc * Wc));
    EXPECT_TRUE(Near(o.cotectic->kcl, (1 - xc) * Wc));

    // Ice + sylvite with equal rows: the sylvite step runs after the ice
    // step and decides, and from the cotectic itself its search finds nothing.
    EXPECT_EQ(Salinity(SI, false, K(-11), K(-11), 0).message, Message::NoLiquidusSolution);
    EXPECT_EQ(Salinity(SI, false, K(-11), K(-15), 0).message, Message::None);
}

TEST(NaClKClSalinity, NonNumbersFlowThroughAsTheComparisonsFallOut) {
    // An infinite entry: Tc and Tf both infinite, no step's limit holds.
    const Outcome o = Salinity(IHH, false, INFINITY, INFINITY, 0);
    EXPECT_EQ(o.message, Message::MaximumTemperature);
    EXPECT_EQ(o.maximumTemperature, 273.25);
    // A not-a-number first row: no row equals Tf, no step runs, the
    // quantities stay 0 and no bound test holds.
    const Outcome nan = Salinity(SI, false, NAN, K(-11), 0);
    EXPECT_EQ(nan.message, Message::None);
    ASSERT_TRUE(nan.final.has_value());
    EXPECT_EQ(nan.final->mass.nacl, 0.0);
    EXPECT_EQ(nan.final->solid.kcl, 0.0);
}

}  // namespace
