// The H2O-NaCl-KCl salinity calculation, without a window, against numbers
// worked out once from the published fits by a separate route: each road's
// cotectic and final liquid, the steps' limits and the cotectic ranges,
// entries without a number, readings at and near the cotectic, halite
// before the cotectic, and readings that give no brine.

#include "engine/cell_print.h"
#include "engine/h2o_nacl_kcl/salinity.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using engine::h2o_nacl_kcl::Message;
using engine::h2o_nacl_kcl::Outcome;
using engine::h2o_nacl_kcl::Salinity;
using engine::h2o_nacl_kcl::Solid;
using engine::h2o_nacl_kcl::Solids;
using support::Near;

constexpr Solids IHH = Solids::IceHydrohalite;
constexpr Solids SI = Solids::IceSylvite;
constexpr Solids HHS = Solids::HydrohaliteSylvite;

constexpr std::optional<double> kNoNumber = std::nullopt;

// A typed degree Celsius, in kelvin as the window reads it.
double K(double celsius) { return celsius + 273.15; }
std::optional<double> K(std::optional<double> celsius) {
    return celsius ? std::optional<double>(K(*celsius)) : std::nullopt;
}

using Pair = std::array<double, 2>;

void expectPair(const engine::h2o_nacl_kcl::Pair& got, const Pair& expected, double relative = 1e-12) {
    EXPECT_TRUE(Near(got.nacl, expected[0], relative));
    EXPECT_TRUE(Near(got.other, expected[1], relative));
}

// What a road shows: the cotectic liquid; the final liquid in mass %,
// amount-of-substance % and molality; the solid left at the cotectic.
struct Shown {
    Pair cotectic, mass, amount, molality, solid;
};

struct Road {
    const char* what;
    Solids solids;
    bool peritecticChange;
    std::array<std::optional<double>, 3> typed;  // degrees Celsius
    Message message;                             // None or the warning
    Shown shown;
};

Outcome run(Solids solids, bool change, const std::array<std::optional<double>, 3>& typed) {
    return Salinity(solids, change, K(typed[0]), K(typed[1]), K(typed[2]));
}

TEST(NaClKClSalinity, EachRoadGivesItsSalinity) {
    const Road roads[] = {
        {"ice + hydrohalite, hydrohalite last", IHH, false, {-22.0, -0.5, kNoNumber}, Message::None,
         {{22.025954590562947, 2.381242209437059}, {25.148709662215794, 2.1946118390466443}, {9.574923967718831, 0.6550614143793596},
          {5.920563203046729, 0.4050509976669999}, {0.6186961010499101, 0.0}}},
        {"ice + hydrohalite, ice last", IHH, false, {-1.0, -21.5, kNoNumber}, Message::None,
         {{22.755775961939374, 0.867301488060627}, {1.6055698041994917, 0.061193829764210374}, {0.500550753878302, 0.014956543412109483},
          {0.27928763832383685, 0.008345163112213769}, {0.0, 0.0}}},
        {"hydrohalite turned to halite, halite last", IHH, true, {-21.5, kNoNumber, 300.0}, Message::None,
         {{22.755775961939374, 0.867301488060627}, {37.83154128550594, 0.533014809567836}, {15.877839895791235, 0.17538051177128575},
          {10.498961950131276, 0.11596749507276236}, {0.6186961010499101, 0.0}}},
        {"ice + sylvite, sylvite last", SI, false, {-15.0, -11.0, kNoNumber}, Message::None,
         {{9.859628697224206, 12.06295395902612}, {9.779994259966479, 12.773205570988697}, {3.6072408115225123, 3.693525583746276},
          {2.16002101152672, 2.2116884578426923}, {0.0, 1.0}}},
        {"ice + sylvite, sylvite far above", SI, false, {-11.0, 100.0, kNoNumber}, Message::None,
         {{0.9168592012212725, 18.82531437478881}, {0.7323016316449752, 35.16523076558317}, {0.3098720280394012, 11.665692334053674},
          {0.19540609628724098, 7.356415530334895}, {0.0, 1.0}}},
        {"ice + sylvite, ice last", SI, false, {-5.0, -15.0, kNoNumber}, Message::None,
         {{9.859628697224206, 12.06295395902612}, {4.075689107434737, 4.986480887270221}, {1.3447000483560612, 1.2898024704398448},
          {0.766618537805656, 0.7353212228671663}, {0.0, 0.0}}},
        // At its upper end the cotectic holds no NaCl, and the line toward
        // sylvite none either: the search's 0 is the answer there.
        {"hydrohalite + sylvite, hydrohalite last", HHS, false, {-5.0, -10.0, kNoNumber}, Message::None,
         {{21.49180221393959, 6.638155686060408}, {22.22240229896183, 6.518044234697787}, {8.593978611466358, 1.976174269665146},
          {5.334218038446818, 1.2265965407800405}, {0.6186961010499101, 0.0}}},
        {"hydrohalite + sylvite, sylvite last", HHS, false, {-10.0, 50.0, kNoNumber}, Message::None,
         {{21.49180221393959, 6.638155686060408}, {19.723627436922765, 14.319226664102752}, {8.05075245366445, 4.582198725881628},
          {5.1150253534508, 2.911288453139086}, {0.0, 1.0}}},
        {"peritectic change below the turn: cotectic 3, halite last", HHS, true, {kNoNumber, -5.0, 300.0}, Message::None,
         {{21.964294208706836, 6.977395266293162}, {35.574363727188064, 4.597691397288457}, {15.2463658902003, 1.5448050775898496},
          {10.170818659362498, 1.030536222295945}, {0.6186961010499101, 0.0}}},
        {"cotectic 3 below the eutectic: a warning", HHS, true, {kNoNumber, -25.0, 300.0}, Message::CotecticOutOfRange,
         {{20.089469332424745, 5.543367542575255}, {36.201047828244455, 3.4056916122891865}, {15.41409133505805, 1.136859461215686},
          {10.25310768753965, 0.7562134042200312}, {0.6186961010499101, 0.0}}},
        {"-2.29 degC: halite + sylvite, halite last", HHS, true, {kNoNumber, -2.29, 300.0}, Message::None,
         {{22.334092207738674, 7.048203976824598}, {34.90284358698263, 5.915202904193005}, {15.070627655316054, 2.002372394729428},
          {10.087751360237364, 1.3403180883118917}, {0.9994827041482941, 0.0005172958517059012}}},
        {"halite + sylvite, sylvite last", HHS, true, {kNoNumber, 300.0, 100.0}, Message::None,
         {{16.978085576910825, 21.616566553089175}, {12.199600613810157, 46.758629240390704}, {6.70143798975738, 20.13672481507566},
          {5.084431306485107, 15.277884271455136}, {0.025688036999999993, 0.974311963}}},
        {"sylvite at 120 degC, halite at 350 degC", HHS, true, {kNoNumber, 120.0, 350.0}, Message::None,
         {{16.514603184708008, 24.080054112940836}, {33.17581469506444, 19.277221726797368}, {16.37614175207015, 7.460004833895456},
          {11.934979130664448, 5.436872943283055}, {0.9998005569224705, 0.0001994430775295042}}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        const Outcome o = run(r.solids, r.peritecticChange, r.typed);
        EXPECT_EQ(o.message, r.message);
        ASSERT_TRUE(o.cotectic.has_value());
        expectPair(*o.cotectic, r.shown.cotectic);
        ASSERT_TRUE(o.final.has_value());
        expectPair(o.final->mass, r.shown.mass);
        expectPair(o.final->amount, r.shown.amount);
        expectPair(o.final->molality, r.shown.molality);
        expectPair(o.final->solid, r.shown.solid);
    }
}

TEST(NaClKClSalinity, TheHydrohaliteSylviteRoadTurnsExactlyAt270Point85Kelvin) {
    // Below the turn the hydrohalite + sylvite cotectic and hydrohalite as
    // the solid; from it on halite + sylvite and a solid solution. A reading
    // typed at the turn (-2.3 degC, 270.84999999999997 K) is at it.
    const Outcome below = Salinity(HHS, true, kNoNumber, 270.85 - 2e-9, K(300.0));
    const Outcome at = Salinity(HHS, true, kNoNumber, 270.85, K(300.0));
    const Outcome typed = Salinity(HHS, true, kNoNumber, K(-2.3), K(300.0));
    ASSERT_TRUE(below.final && at.final && typed.final);
    EXPECT_TRUE(Near(below.final->solid.nacl, 0.6186961010499101));
    EXPECT_TRUE(Near(at.final->solid.nacl, 0.9994802020129656));
    EXPECT_TRUE(Near(typed.final->solid.nacl, 0.9994802020129656));
    EXPECT_TRUE(Near(typed.final->mass.nacl, at.final->mass.nacl, 1e-12));
    EXPECT_TRUE(Near(typed.final->mass.other, at.final->mass.other, 1e-12));
}

// The solvus fit ends at 762.959 K, below the line's 762.96 K: there is no
// solid solution to run the final line toward, above its range or not.
TEST(NaClKClSalinity, NoSolidSolutionAboveTheSolvusFitIsAnError) {
    for (const auto& [sylvite, halite] : {std::pair{K(495.0), K(600.0)}, std::pair{762.959, K(600.0)},
                                          std::pair{762.96, K(600.0)}, std::pair{K(489.9), K(494.9)}}) {
        SCOPED_TRACE(sylvite);
        const Outcome o = Salinity(HHS, true, kNoNumber, sylvite, halite);
        EXPECT_EQ(o.message, Message::NoSolution);
        EXPECT_TRUE(o.cotectic.has_value());
        EXPECT_FALSE(o.final.has_value());
    }
    const Outcome below = Salinity(HHS, true, kNoNumber, std::nextafter(762.959, 0.0), K(600.0));
    EXPECT_TRUE(below.final.has_value());
}

TEST(NaClKClSalinity, ChoicesWithoutARoadComputeNothing) {
    struct Case {
        Solids solids;
        bool peritecticChange;
        Message message;
    };
    for (const Case& c : {Case{Solids::NotChosen, false, Message::NoSolidsChosen},
                          Case{Solids::NotChosen, true, Message::NoSolidsChosen},
                          Case{SI, true, Message::NoPeritecticWithSylvite}}) {
        const Outcome o = Salinity(c.solids, c.peritecticChange, K(-15), K(-11), K(100));
        EXPECT_EQ(o.message, c.message);
        EXPECT_TRUE(engine::h2o_nacl_kcl::IsError(o.message));
        EXPECT_FALSE(o.cotectic.has_value());
        EXPECT_FALSE(o.final.has_value());
        // No cotectic to speak of: its labels stay empty.
        const engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(o);
        EXPECT_EQ(cells.cotectic[0], engine::Cell::Empty());
        EXPECT_EQ(cells.mass[0], engine::Cell::Fixed(" - "));
    }
}

// Each final step's limit: a final temperature on it, or above it by
// round-off, passes (near their limits the solid-solution searches find no
// liquid, a later error); beyond round-off it fails and names it. Ice at
// 273.15 + 5e-10 K is at the ice point here as in the temperature windows.
TEST(NaClKClSalinity, FinalTemperatureAboveItsStepsLimitIsAnError) {
    struct Case {
        const char* step;
        Solids solids;
        bool peritecticChange;
        double T1, T2, T3;
        int final;  // the row that holds Tf, 0 to 2
        double limit;
    };
    // Where halite dissolves in a liquid of hydrohalite's composition.
    constexpr double kHaliteFromHydrohalite = 788.4681848899744;
    const std::vector<Case> cases{
        {"ice", IHH, false, 0, K(-22), 0, 0, 273.15},
        {"hydrohalite", HHS, false, 0, K(-10), 0, 0, 273.25},
        {"sylvite", SI, false, K(-11), 0, 0, 1, 1043.15},
        {"halite after the peritectic change", IHH, true, K(-21.5), 0, 0, 2, kHaliteFromHydrohalite},
        {"halite solid solution", HHS, true, 0, K(300), 0, 2, 1073.23},
        {"sylvite solid solution", HHS, true, 0, 0, K(300), 1, 1045.48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        for (const double Tf : {c.limit, std::nextafter(c.limit, 2000.0), c.limit + 5e-10, c.limit + 2e-9}) {
            std::array<double, 3> T{c.T1, c.T2, c.T3};
            T[std::size_t(c.final)] = Tf;
            const Outcome o = Salinity(c.solids, c.peritecticChange, T[0], T[1], T[2]);
            EXPECT_TRUE(o.cotectic.has_value());
            if (Tf < c.limit + 1e-9) {
                EXPECT_NE(o.message, Message::MaximumTemperature);
            } else {
                EXPECT_EQ(o.message, Message::MaximumTemperature);
                EXPECT_EQ(o.maximumTemperature, c.limit);
                EXPECT_FALSE(o.final.has_value());
            }
        }
    }
}

// No salt raises the melting point of ice: an ice reading above 0 degC is
// an error whether it is the last or the cotectic one, and whatever another
// row reads. At 0 degC, and within round-off of it, ice melts.
// Hydrohalite decomposes at +0.15 degC, the highest any row labels: read as
// the cotectic reading above it, it is an error at that maximum, with no
// cotectic, whatever the other row reads; read last, its step's own
// +0.1 degC stands.
TEST(NaClKClSalinity, NoHydrohaliteCotecticAboveItsDecomposition) {
    for (const Outcome& o : {Salinity(HHS, false, K(5), K(10), kNoNumber), Salinity(HHS, false, K(0.16), K(0.16), kNoNumber),
                             Salinity(HHS, false, INFINITY, INFINITY, kNoNumber)}) {
        EXPECT_EQ(o.message, Message::MaximumTemperature);
        EXPECT_EQ(o.maximumTemperature, K(0.15));
        EXPECT_FALSE(o.cotectic.has_value());
        EXPECT_FALSE(o.final.has_value());
    }
    const Outcome atIt = Salinity(HHS, false, K(0.15), K(10), kNoNumber);
    EXPECT_EQ(atIt.message, Message::CotecticOutOfRange);
    EXPECT_TRUE(atIt.final.has_value());
    const Outcome last = Salinity(HHS, false, K(0.2), K(-5), kNoNumber);
    EXPECT_EQ(last.message, Message::MaximumTemperature);
    EXPECT_EQ(last.maximumTemperature, K(0.1));
}

TEST(NaClKClSalinity, IceAboveZeroIsAnErrorWhereverItStands) {
    for (const Outcome& o : {Salinity(IHH, false, K(0.05), K(-22), kNoNumber),
                             Salinity(IHH, false, K(0.05), K(0.05), kNoNumber),
                             Salinity(IHH, false, K(0.05), K(0.1), kNoNumber),
                             Salinity(SI, false, K(0.5), K(50), kNoNumber),
                             Salinity(IHH, true, K(0.5), kNoNumber, K(300))}) {
        EXPECT_EQ(o.message, Message::MaximumTemperature);
        EXPECT_EQ(o.maximumTemperature, 273.15);
        EXPECT_FALSE(o.final.has_value());
    }
    EXPECT_TRUE(Salinity(IHH, false, K(0), K(-22), kNoNumber).final.has_value());
}

TEST(NaClKClSalinity, CotecticTemperatureOutsideItsRangeWarnsBoundsIncluded) {
    struct Bound {
        Solids solids;
        bool peritecticChange;
        double bound;   // K
        double inward;  // which side of it is inside the range
        double Tf;      // where the last solid dissolves without an error
    };
    // The ice + salt lines' upper bounds (251.96 K and 262.46 K) lie above
    // their binary ends: see NoIceSaltCotecticAboveItsBinaryEutectic.
    const std::vector<Bound> bounds{
        {IHH, false, 250.24, +1, K(0)},
        {IHH, true, 250.24, +1, K(300)},
        {SI, false, 250.24, +1, K(50)},
        {HHS, false, 250.24, +1, K(100)},
        {HHS, false, 270.86, -1, K(100)},
        {HHS, true, 250.24, +1, K(300)},
        // 762.96 K, the line's upper bound, lies above the solvus fit's end:
        // see NoSolidSolutionAboveTheSolvusFitIsAnError.
    };
    for (const Bound& b : bounds) {
        const double outside = std::nextafter(b.bound, b.bound - b.inward);
        for (double Tc : {b.bound, outside}) {
            SCOPED_TRACE(::testing::Message() << int(b.solids) << " " << b.peritecticChange << " Tc " << Tc);
            // The first row holds Tc; with the peritectic change on
            // hydrohalite + sylvite, the second does.
            const bool second = b.solids == HHS && b.peritecticChange;
            const Outcome o = Salinity(b.solids, b.peritecticChange, second ? 0 : Tc, second ? Tc : b.Tf, b.Tf);
            EXPECT_EQ(o.message, Tc == b.bound ? Message::None : Message::CotecticOutOfRange);
            EXPECT_TRUE(o.final.has_value());
        }
    }
}

// Two solids of the cotectic that go at one reading leave the cotectic
// liquid, whichever row they are read in; readings a little apart leave a
// liquid close to it, never an error.
TEST(NaClKClSalinity, AtAndNearTheCotecticTheFinalLiquidIsTheCotecticOne) {
    const struct {
        const char* what;
        Solids solids;
        bool peritecticChange;
        int cotecticRow, finalRow;  // 0 to 2
        double Tc;                  // typed
        Pair cotectic;
        Pair apart[3];  // the final liquid 0.01, 0.05 and 0.1 K above Tc
    } roads[] = {
        {"ice + hydrohalite, hydrohalite last", IHH, false, 0, 1, -21.5,
         {22.755775961939374, 0.867301488060627}, {{22.755775961939374, 0.867301488060627}, {22.76049569951821, 0.8671968336457574}, {22.76780871922118, 0.867034676367917}}},
        {"ice + hydrohalite, ice last", IHH, false, 1, 0, -21.5,
         {22.755775961939374, 0.867301488060627}, {{22.749047861745673, 0.867045056844237}, {22.72389776159785, 0.8660864993632896}, {22.69241237242203, 0.864886482060868}}},
        {"ice + sylvite, sylvite last", SI, false, 0, 1, -11.0,
         {0.9168592012212725, 18.82531437478881}, {{0.9168592012212725, 18.82531437478881}, {0.9168001479277633, 18.83054269395639}, {0.9166752195898483, 18.841603300145774}}},
        {"ice + sylvite, ice last", SI, false, 1, 0, -15.0,
         {9.859628697224206, 12.06295395902612}, {{9.856236281952938, 12.058803442765933}, {9.83828617380007, 12.036842034800486}, {9.815804583159228, 12.009336496696145}}},
        {"hydrohalite + sylvite, sylvite last", HHS, false, 0, 1, -10.0,
         {21.49180221393959, 6.638155686060408}, {{21.491552081052117, 6.639242280263462}, {21.49047588018423, 6.643917369717402}, {21.489130279124776, 6.649762751848357}}},
        {"hydrohalite + sylvite, hydrohalite last", HHS, false, 1, 0, -10.0,
         {21.49180221393959, 6.638155686060408}, {{21.49281096021843, 6.637989847071214}, {21.49863747886641, 6.637031961046345}, {21.505921131935615, 6.635834520532322}}},
        {"halite + sylvite, halite last", HHS, true, 1, 2, 300.0,
         {19.676356929158246, 41.928156000841796}, {{19.676356929158246, 41.928156000841796}, {19.676356929158246, 41.928156000841796}, {19.676356929158246, 41.928156000841796}}},
        {"halite + sylvite, sylvite last", HHS, true, 2, 1, 300.0,
         {19.676356929158246, 41.928156000841796}, {{19.676356929158246, 41.928156000841796}, {19.676356929158246, 41.928156000841796}, {19.676356929158246, 41.928156000841796}}},
        // Here the sylvite liquidus passes the cotectic liquid at once.
        {"halite + sylvite at 100 degC, sylvite last", HHS, true, 2, 1, 100.0,
         {16.978085576910825, 21.616566553089175}, {{16.970796742611114, 21.654916852461433}, {16.969861342855225, 21.65983847081573}, {16.968692120477964, 21.665990350026693}}},
    };
    const double apart[] = {0.01, 0.05, 0.1};
    for (const auto& r : roads) {
        for (int i = -1; i < 3; ++i) {
            const double d = i < 0 ? 0.0 : apart[i];
            SCOPED_TRACE(::testing::Message() << r.what << ", " << d << " K apart");
            std::array<std::optional<double>, 3> typed{kNoNumber, kNoNumber, kNoNumber};
            typed[std::size_t(r.cotecticRow)] = r.Tc;
            typed[std::size_t(r.finalRow)] = r.Tc + d;
            const Outcome o = run(r.solids, r.peritecticChange, typed);
            EXPECT_EQ(o.message, Message::None);
            ASSERT_TRUE(o.cotectic.has_value());
            ASSERT_TRUE(o.final.has_value());
            expectPair(*o.cotectic, r.cotectic);
            if (i < 0) {
                // Also where the last solid's liquidus passes the cotectic
                // liquid at once.
                EXPECT_EQ(o.final->mass.nacl, o.cotectic->nacl);
                EXPECT_EQ(o.final->mass.other, o.cotectic->other);
                continue;
            }
            expectPair(o.final->mass, r.apart[i]);
            EXPECT_LE(std::abs(o.final->mass.nacl - r.cotectic[0]), 0.1);
            EXPECT_LE(std::abs(o.final->mass.other - r.cotectic[1]), 0.1);
        }
    }
}

// Where the last solid's liquidus has just passed the cotectic liquid, the
// final liquid lies so close to the cotectic end of the line that the
// search from that end misses it; from the solid's end it finds it.
TEST(NaClKClSalinity, JustPastTheCotecticTheFinalLiquidIsFoundAllTheSame) {
    const struct {
        const char* what;
        Solids solids;
        bool peritecticChange;
        std::array<std::optional<double>, 3> T;  // K
        Pair mass, amount, molality;
    } cases[] = {
        {"hydrohalite + sylvite, sylvite last", HHS, false, {K(-10.0), 263.1507018550683, kNoNumber},
         {21.49180221180612, 6.638155693864671}, {8.268438304644532, 2.0021783609432022}, {5.115025353347936, 1.2385885581798959}},
        {"halite + sylvite, halite last", HHS, true, {kNoNumber, K(110.0), 384.2196316451024},
         {16.722088422666662, 22.868213720527315}, {7.248744658669549, 7.771577861390462}, {4.7348552512481765, 5.076368113405523}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Salinity(c.solids, c.peritecticChange, c.T[0], c.T[1], c.T[2]);
        EXPECT_EQ(o.message, Message::None);
        ASSERT_TRUE(o.final.has_value());
        // The search stops within 1e-12 of the line's length, a few 1e-12 of
        // the final salinity.
        expectPair(o.final->mass, c.mass, 1e-10);
        expectPair(o.final->amount, c.amount, 1e-10);
        expectPair(o.final->molality, c.molality, 1e-10);
        EXPECT_NE(o.final->mass.nacl, o.cotectic->nacl);
    }
}

// An ice + salt cotectic ends at the salt's binary eutectic with water,
// -21.2 degC for hydrohalite and -10.7 degC for sylvite as the rows label
// them: above it no liquid holds ice and that salt, whatever the fits give
// (they come back into 0 to 1 in the ratio above -1.15 degC and between
// -7 and -5 degC), and whichever reading is the cotectic one. At the end
// and below it a cotectic stands.
TEST(NaClKClSalinity, NoIceSaltCotecticAboveItsBinaryEutectic) {
    const struct {
        const char* what;
        Solids solids;
        bool change;
        std::array<std::optional<double>, 3> typed;  // degC
        bool cotectic;
    } cases[] = {
        {"ice -2, hydrohalite 0.05", IHH, false, {-2.0, 0.05, kNoNumber}, false},
        {"ice -1.5, hydrohalite 0.05", IHH, false, {-1.5, 0.05, kNoNumber}, false},
        {"ice -1, hydrohalite 0.05", IHH, false, {-1.0, 0.05, kNoNumber}, false},
        {"ice -0.5, hydrohalite 0.05", IHH, false, {-0.5, 0.05, kNoNumber}, false},
        {"ice -21.19, hydrohalite 0.05", IHH, false, {-21.19, 0.05, kNoNumber}, false},
        {"hydrohalite -15, ice -5", IHH, false, {-5.0, -15.0, kNoNumber}, false},
        {"ice -1, halite -2 with the change", IHH, true, {-1.0, kNoNumber, -2.0}, false},
        {"ice -1, halite at the peritectic with the change", IHH, true, {-1.0, kNoNumber, -2.3}, false},
        {"ice -10, halite 300 with the change", IHH, true, {-10.0, kNoNumber, 300.0}, false},
        {"ice -8, sylvite 50", SI, false, {-8.0, 50.0, kNoNumber}, false},
        {"ice -6, sylvite 50", SI, false, {-6.0, 50.0, kNoNumber}, false},
        {"ice -5, sylvite 50", SI, false, {-5.0, 50.0, kNoNumber}, false},
        {"ice -3, sylvite 50", SI, false, {-3.0, 50.0, kNoNumber}, false},
        {"ice -10.69, sylvite 50", SI, false, {-10.69, 50.0, kNoNumber}, false},
        {"ice -21.2, hydrohalite 0.05", IHH, false, {-21.2, 0.05, kNoNumber}, true},
        {"ice -21.2, halite 300 with the change", IHH, true, {-21.2, kNoNumber, 300.0}, true},
        {"ice -10.7, sylvite 50", SI, false, {-10.7, 50.0, kNoNumber}, true},
        {"ice -24, sylvite 50, below the eutectic", SI, false, {-24.0, 50.0, kNoNumber}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = run(c.solids, c.change, c.typed);
        EXPECT_EQ(o.cotectic.has_value(), c.cotectic);
        EXPECT_EQ(o.final.has_value(), c.cotectic);
        if (!c.cotectic) {
            EXPECT_EQ(o.message, Message::NoSolution);
        }
    }
    // Typed kelvin: round-off above the end is at it; the line's labelled
    // bound 251.96 K lies past it.
    EXPECT_TRUE(Salinity(IHH, false, K(-21.2) + 1e-10, K(0), kNoNumber).final.has_value());
    EXPECT_EQ(Salinity(IHH, false, K(-21.2) + 1e-8, K(0), kNoNumber).message, Message::NoSolution);
    EXPECT_EQ(Salinity(IHH, false, 251.96, K(0), kNoNumber).message, Message::NoSolution);
    EXPECT_EQ(Salinity(SI, false, 262.46, K(50), kNoNumber).message, Message::NoSolution);
}

// Two solids of the cotectic that vanish at one reading leave the liquid that
// held both: halite + sylvite at 10 degC. Halite read a little higher keeps
// it; sylvite read a little higher leaves a liquid on the sylvite liquidus,
// which the fits put 0.14 % KCl away from it.
TEST(NaClKClSalinity, EqualReadingsLeaveTheCotecticLiquid) {
    const Pair cotectic{21.627751838419677, 8.624772242562067};
    for (const auto& [sylvite, halite] : {std::pair{10.0, 10.0}, {10.0, 10.05}}) {
        const Outcome o = run(HHS, true, {kNoNumber, sylvite, halite});
        ASSERT_TRUE(o.final.has_value()) << sylvite << " " << halite;
        expectPair(*o.cotectic, cotectic);
        expectPair(o.final->mass, cotectic);
    }
    const Outcome o = run(HHS, true, {kNoNumber, 10.05, 10.0});
    ASSERT_TRUE(o.final.has_value());
    EXPECT_LE(std::abs(o.final->mass.other - cotectic[1]), 0.15);
    EXPECT_GT(o.final->mass.other, cotectic[1]);
}

// Halite forms from hydrohalite once the cotectic solid is gone, at or above
// the peritectic (270.85 K) beside sylvite: it cannot dissolve before the
// cotectic solid, nor below the peritectic, on either road. The cotectic is
// that of the cotectic reading, as the road reads it.
TEST(NaClKClSalinity, ReadingsAgainstTheRoadsOrderAreErrors) {
    const Pair iceHydrohalite22{22.331697509217747, 1.7573143387822756};
    const struct {
        const char* what;
        Solids solids;
        std::array<double, 3> T;  // K; the unread row 0
        Message message;
        Solid above;        // OutOfOrder: the cotectic reading's solid
        Pair cotectic;
    } cases[] = {
        {"ice + hydrohalite, halite below the peritectic and the ice", IHH, {K(-21.8), 0, K(-25)},
         Message::BelowPeritectic, Solid::Ice, iceHydrohalite22},
        {"ice + hydrohalite, halite below the peritectic above the ice", IHH, {K(-21.8), 0, K(-20)},
         Message::BelowPeritectic, Solid::Ice, iceHydrohalite22},
        {"ice + hydrohalite, halite at the ice, below the peritectic", IHH, {K(-21.8), 0, K(-21.8)},
         Message::BelowPeritectic, Solid::Ice, iceHydrohalite22},
        {"hydrohalite + sylvite below the turn", HHS, {0, K(-10), K(-15)}, Message::BelowPeritectic, Solid::Sylvite,
         {21.49180221393959, 6.638155686060408}},
        {"hydrohalite + sylvite, equal below the turn", HHS, {0, K(-10), K(-10)}, Message::BelowPeritectic,
         Solid::Sylvite, {21.49180221393959, 6.638155686060408}},
        {"sylvite just below the turn, halite far below", HHS, {0, K(-2.31), K(-22)}, Message::BelowPeritectic,
         Solid::Sylvite, {22.220322835742742, 7.153808181159156}},
        // The halite + sylvite cotectic at the sylvite reading.
        {"sylvite 5 degC, halite -22 degC", HHS, {0, K(5), K(-22)}, Message::BelowPeritectic, Solid::Ice,
         {21.932178333403442, 7.9489612650127235}},
        {"sylvite 10 degC, halite -12 degC", HHS, {0, K(10), K(-12)}, Message::BelowPeritectic, Solid::Ice,
         {21.627751838419677, 8.624772242562067}},
        {"sylvite 5 degC, halite -15 degC", HHS, {0, K(5), K(-15)}, Message::BelowPeritectic, Solid::Ice,
         {21.932178333403442, 7.9489612650127235}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Salinity(c.solids, true, c.T[0], c.T[1], c.T[2]);
        EXPECT_EQ(o.message, c.message);
        EXPECT_TRUE(engine::h2o_nacl_kcl::IsError(o.message));
        EXPECT_EQ(o.below, Solid::Halite);
        if (c.message == Message::OutOfOrder) {
            EXPECT_EQ(o.above, c.above);
        } else {
            EXPECT_EQ(o.peritectic, 270.85);
        }
        ASSERT_TRUE(o.cotectic.has_value());
        expectPair(*o.cotectic, c.cotectic);
        EXPECT_FALSE(o.final.has_value());
    }
    // At the cotectic temperature itself halite is computed; from the turn
    // on the two temperatures are sorted, and either may be the lower while
    // halite is not below the turn; a typed -2.3 degC is on it.
    for (const auto& T : {std::array<std::optional<double>, 3>{K(-21.5), kNoNumber, K(-2.3)},
                          {kNoNumber, K(-10), K(-2.3)},
                          {kNoNumber, K(5), K(-2.29)},
                          {kNoNumber, K(5), K(-2.3)},
                          {kNoNumber, K(5), 270.85},
                          {kNoNumber, 270.85, 270.85},
                          {kNoNumber, 270.85, std::nextafter(270.85, 0.0)}}) {
        const Message m = Salinity(T[1] ? HHS : IHH, true, T[0], T[1], T[2]).message;
        EXPECT_NE(m, Message::OutOfOrder) << *T[2];
        EXPECT_NE(m, Message::BelowPeritectic) << *T[2];
        EXPECT_FALSE(engine::h2o_nacl_kcl::IsError(m)) << *T[2];
    }
}

TEST(NaClKClSalinity, ARowWithoutANumberThatTheRoadReadsGivesNoResult) {
    const struct {
        Solids solids;
        bool peritecticChange;
        std::array<std::optional<double>, 3> T;
        Solid missing;
    } cases[] = {
        {IHH, false, {kNoNumber, K(-22), K(5)}, Solid::Ice},
        {IHH, false, {K(-22), kNoNumber, K(5)}, Solid::Hydrohalite},
        {IHH, false, {kNoNumber, kNoNumber, kNoNumber}, Solid::Ice},
        {IHH, true, {K(-22), K(5), kNoNumber}, Solid::Halite},
        {SI, false, {K(-15), kNoNumber, K(5)}, Solid::Sylvite},
        {HHS, false, {kNoNumber, K(-10), K(5)}, Solid::Hydrohalite},
        {HHS, true, {K(5), kNoNumber, K(300)}, Solid::Sylvite},
        {HHS, true, {K(5), K(-5), kNoNumber}, Solid::Halite},
        {HHS, true, {K(5), K(-5), NAN}, Solid::Halite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.solids) << " " << c.peritecticChange << " " << int(c.missing));
        const Outcome o = Salinity(c.solids, c.peritecticChange, c.T[0], c.T[1], c.T[2]);
        EXPECT_EQ(o.message, Message::MissingEntry);
        EXPECT_TRUE(engine::h2o_nacl_kcl::IsError(o.message));
        EXPECT_EQ(o.missing, c.missing);
        EXPECT_FALSE(o.cotectic.has_value());
        EXPECT_FALSE(o.final.has_value());
        const engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(o);
        for (const auto& row : {cells.cotectic, cells.mass, cells.amount, cells.molality, cells.solid}) {
            for (const engine::Cell& cell : row) EXPECT_EQ(cell, engine::Cell::Fixed(" - "));
        }
    }
    // A row the road does not read may hold anything or nothing.
    EXPECT_EQ(Salinity(IHH, true, K(-21.5), kNoNumber, K(300)).message, Message::None);
    EXPECT_EQ(Salinity(HHS, true, kNoNumber, K(-5), K(300)).message, Message::None);
    EXPECT_EQ(Salinity(SI, false, K(-15), K(-11), kNoNumber).message, Message::None);
}

TEST(NaClKClSalinity, ASalinityThatIsNoBrineIsAnError) {
    // The halite + sylvite cotectic holds more than 100 % salt far above
    // its range. (So does the ice + hydrohalite cotectic far below its own,
    // past the end of its extension, where there is none.)
    for (const Outcome& o : {Salinity(HHS, true, kNoNumber, K(770), K(780)),
                             Salinity(HHS, true, kNoNumber, K(772), K(772))}) {
        EXPECT_EQ(o.message, Message::CotecticNoBrine);
        EXPECT_FALSE(o.cotectic.has_value());
        EXPECT_FALSE(o.final.has_value());
        const engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(o);
        EXPECT_EQ(cells.cotectic[1], engine::Cell::Fixed(" - "));
        EXPECT_EQ(cells.solid[0], engine::Cell::Fixed(" - "));
    }
    EXPECT_EQ(Salinity(IHH, false, K(-52), K(0), kNoNumber).message, Message::NoSolution);
}

TEST(NaClKClSalinity, RoundOffOfZeroShowsAsZero) {
    Outcome outcome;
    outcome.cotectic = engine::h2o_nacl_kcl::Pair{9.9e-10, 20};
    outcome.final = engine::h2o_nacl_kcl::Final{{-9.9e-10, 30}, {-2e-10, 8}, {-1e-10, 4}, {0.25, 0.75}};
    const engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(outcome);
    EXPECT_EQ(cells.cotectic[0], engine::Cell::Number(0));
    EXPECT_EQ(cells.mass[0], engine::Cell::Number(0));
    EXPECT_EQ(cells.amount[0], engine::Cell::Number(0));
    EXPECT_EQ(cells.molality[0], engine::Cell::Number(0));
    EXPECT_EQ(cells.molality[1], engine::Cell::Number(4));
    outcome.cotectic = engine::h2o_nacl_kcl::Pair{1e-9, 20};
    EXPECT_EQ(engine::h2o_nacl_kcl::Cells(outcome).cotectic[0], engine::Cell::Number(0));
    outcome.cotectic = engine::h2o_nacl_kcl::Pair{1.01e-9, 20};
    EXPECT_EQ(engine::h2o_nacl_kcl::Cells(outcome).cotectic[0], engine::Cell::Number(1.01e-9));
}

TEST(NaClKClSalinity, AFailedSearchForTheFinalLiquidIsAnError) {
    // Halite solid solution at 800 degC from a cotectic at 300 degC: the line
    // toward the solid never meets the halite liquidus.
    const Outcome o = Salinity(HHS, true, kNoNumber, K(300), K(800));
    EXPECT_EQ(o.message, Message::NoSolution);
    EXPECT_FALSE(o.final.has_value());
    ASSERT_TRUE(o.cotectic.has_value());
    expectPair(*o.cotectic, {19.676356929158246, 41.928156000841796});
}

}  // namespace
