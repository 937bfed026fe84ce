// The H2O-NaCl-CaCl2 salinity calculation, without a window, against numbers
// worked out once from the published fits by a separate route: for each
// assemblage code which entries are read, which temperature is the cotectic
// one, the cotectic pair and its range, the last solid and its maximum,
// entries without a number, readings at and near the cotectic, what a failed
// search leaves, and readings that give no brine.

#include "engine/cell_print.h"
#include "engine/h2o_nacl_cacl2/salinity.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using engine::h2o_nacl_cacl2::Message;
using engine::h2o_nacl_cacl2::SalinityOutcome;
using engine::h2o_nacl_cacl2::Solid;
using support::Near;

constexpr std::optional<double> kNoNumber = std::nullopt;
// What an entry holds that the code does not read: never looked at.
constexpr double kUnread = 12345;

double K(double celsius) { return celsius + 273.15; }
std::optional<double> K(std::optional<double> celsius) {
    return celsius ? std::optional<double>(K(*celsius)) : std::nullopt;
}

// The three entries as typed, in degrees Celsius.
struct Entries {
    std::optional<double> first, second, third;
};

// The calculation as the window calls it: the typed degrees in kelvin.
SalinityOutcome Salinity(std::int64_t code, const Entries& typed) {
    return engine::h2o_nacl_cacl2::Salinity(code, {K(typed.first), K(typed.second), K(typed.third)});
}

// The typed degrees Celsius whose kelvin is exactly this double.
double typedFor(double kelvin) {
    double celsius = kelvin - 273.15;
    for (int step = 0; step < 64 && K(celsius) != kelvin; ++step) {
        celsius = std::nextafter(celsius, K(celsius) < kelvin ? INFINITY : -INFINITY);
    }
    EXPECT_EQ(K(celsius), kelvin);
    return celsius;
}

using Pair = std::array<double, 2>;

void expectPair(const engine::h2o_nacl_cacl2::Salts& got, const Pair& expected) {
    EXPECT_TRUE(Near(got.nacl, expected[0]));
    EXPECT_TRUE(Near(got.cacl2, expected[1]));
}

// A brine as the calculation should give it.
struct Brine {
    Pair cotectic, mass, amount, molality;
};

void expectBrine(const SalinityOutcome& got, const Brine& e) {
    ASSERT_TRUE(got.cotectic.has_value());
    expectPair(*got.cotectic, e.cotectic);
    ASSERT_TRUE(got.final.has_value());
    expectPair(got.final->mass, e.mass);
    expectPair(got.final->amount, e.amount);
    expectPair(got.final->molality, e.molality);
}

struct Case {
    const char* what;
    std::int64_t code;
    Entries typed;
    Message message;
    Brine brine;
};

TEST(NaClCaCl2Salinity, EveryAssemblageGivesItsSalinity) {
    const Case cases[] = {
        {"1 hydrohalite last", 1, {-30.0, -10.0, kUnread}, Message::None,
         {{7.968640039326117, 18.261420186101127}, {10.18236496108624, 17.51141956600974}, {4.008036042351479, 3.629668269485231}, {2.408773046669744, 2.181379359742226}}},
        {"1 ice last", 1, {-10.0, -30.0, kUnread}, Message::None,
         {{7.968640039326117, 18.261420186101127}, {4.271568020463151, 9.78898508280297}, {1.4815706098069505, 1.7878674454906773}, {0.8501931998590305, 1.025960379035577}}},
        {"2 halite last", 2, {-30.0, kUnread, 20.0}, Message::None,
         {{7.968640039326117, 18.261420186101127}, {11.614434091666581, 17.02624061473661}, {4.606114770938722, 3.555642510691854}, {2.7840060423833917, 2.1490845813865773}}},
        {"3 antarcticite last", 3, {-51.0, -10.0, kUnread}, Message::None,
         {{0.8696476680593643, 29.911067391455727}, {0.6327292067485049, 35.56615678471528}, {0.2794667345578187, 8.272024255766572}, {0.16963383279974992, 5.021045462668018}}},
        {"3 ice last", 3, {-10.0, -51.0, kUnread}, Message::None,
         {{0.8696476680593643, 29.911067391455727}, {0.4000654424160487, 13.760037367549323}, {0.139780382456075, 2.5316136059741057}, {0.0797195254348259, 1.4438294681016786}}},
        {"4 tetrahydrate last", 4, {-51.0, kUnread, 33.0}, Message::None,
         {{0.8696476680593643, 29.911067391455727}, {0.022401429793182954, 50.13428338313597}, {0.01190479134981959, 14.029541667671367}, {0.007687615837446755, 9.059690636085278}}},
        {"5 sinjarite last", 5, {-51.0, kUnread, 100.0}, Message::None,
         {{0.8696476680593643, 29.911067391455727}, {0.009133519386576283, 60.317779657896864}, {0.005690075595894809, 19.78735976057586}, {0.003937903025439499, 13.69414211699552}}},
        {"6 antarcticite last", 6, {-30.0, -10.0, kUnread}, Message::None,
         {{1.3830697201907232, 32.58025785484299}, {1.1812377615665541, 35.21995444513972}, {0.5224043611111058, 8.202021131827413}, {0.3176956016035741, 4.987986762397918}}},
        {"6 hydrohalite last", 6, {-25.0, -35.0, kUnread}, Message::None,
         {{1.4153368555656736, 31.968384941831882}, {1.6200048795573483, 31.860155931298593}, {0.6915284473462052, 7.161504131147861}, {0.41656999668054134, 4.314020288808757}}},
        {"7 antarcticite below the peritectic, halite last", 7, {-30.0, kUnread, 100.0}, Message::None,
         {{1.3830697201905917, 32.5802578548399}, {6.965146798502364, 30.736096714743862}, {3.091230768109376, 7.183109542832769}, {1.9123780526914107, 4.443803154881633}}},
        {"7 antarcticite above it, halite last", 7, {-10.0, kUnread, 100.0}, Message::None,
         {{1.2772199078951156, 35.15542194184442}, {5.853657382168144, 33.52574143397204}, {2.6579609456069173, 8.016084920580658}, {1.6516952321044727, 4.981310679282532}}},
        {"7 halite first, antarcticite last", 7, {-10.0, kUnread, -15.0}, Message::None,
         {{1.3101053600602117, 34.5049426139537}, {1.2562322123622238, 35.16962820993142}, {0.5556483323015682, 8.191444425758634}, {0.3379965669365447, 4.982792052465413}}},
        {"8 tetrahydrate last", 8, {-30.0, kUnread, 33.0}, Message::None,
         {{1.3830697201907232, 32.58025785484299}, {0.04586399446009923, 50.06915019281793}, {0.024357399875028645, 14.002058639063488}, {0.015726239234710563, 9.040362479827262}}},
        {"9 halite first below the peritectic, tetrahydrate last", 9, {kUnread, 33.0, 10.0}, Message::None,
         {{1.1000960766359345, 38.37883103250101}, {0.05628188095204767, 50.04021555630503}, {0.029881348398575234, 13.989860432851712}, {0.019291252684088708, 9.031785615074355}}},
        {"9 tetrahydrate first, halite last", 9, {kUnread, 30.0, 35.0}, Message::None,
         {{0.6226184270096228, 47.46467481241219}, {0.6467974273800279, 47.45312642613229}, {0.333300021640052, 12.87640153264589}, {0.21316855614769836, 8.235354770112899}}},
        {"9 halite first above the peritectic, tetrahydrate last", 9, {kUnread, 33.0, 29.0}, Message::None,
         {{0.6278176377023125, 47.226686620304115}, {0.17483778545348594, 49.71036086198243}, {0.09251568886127787, 13.851271048472153}, {0.059674960269034565, 8.934420309322956}}},
        {"10 halite first below the peritectic, sinjarite last", 10, {kUnread, 100.0, 35.0}, Message::None,
         {{0.56746793209826, 49.506035969082696}, {0.017234415724142277, 60.30235495363431}, {0.010735251042561829, 19.779373659474093}, {0.007429220726696742, 13.688113316535716}}},
        {"10 sinjarite first, halite last", 10, {kUnread, 50.0, 100.0}, Message::None,
         {{0.4431256152121986, 55.7077029992457}, {0.7002740422311055, 55.56381390783656}, {0.4073990159382164, 17.021844455376133}, {0.2738751922732857, 11.442985232367596}}},
        {"10 halite first above the peritectic, sinjarite last", 10, {kUnread, 100.0, 50.0}, Message::None,
         {{0.4431256152121986, 55.7077029992457}, {0.03309032037127475, 60.27216032544459}, {0.020605866034041836, 19.763746751115594}, {0.01425905560773588, 13.676317388252434}}},
        // The search along the line from the cotectic end misses a root so
        // close to that end; from the other end it finds it.
        {"1 hydrohalite 0.01 K above the cotectic", 1, {-45.93, -45.92, kUnread}, Message::None,
         {{2.2624508859036028, 27.97405030708313}, {2.262546445402093, 27.97400546023156}, {0.9296101195694944, 6.0523023695124305}, {0.5547437529163478, 3.6117043689269326}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        EXPECT_EQ(got.message, c.message);
        expectBrine(got, c.brine);
    }
}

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

// A bound of a cotectic line: the entry that holds the cotectic temperature
// is typed at the bound, the other entries as given.
struct Bound {
    const char* line;
    std::int64_t code;
    int entry;  // 0 to 2: which entry holds Tc
    Entries others;
    double bound;   // K
    double inward;  // the side of the bound that is in range
};

TEST(NaClCaCl2Salinity, EveryCotecticBoundHoldsToTheLastRepresentableStep) {
    const Bound bounds[] = {
        {"ice + hydrohalite", 1, 0, {0, -10.0, kUnread}, 221.39, +1},
        {"ice + hydrohalite", 1, 0, {0, -10.0, kUnread}, 251.96, -1},
        {"ice + antarcticite", 3, 0, {0, -10.0, kUnread}, 221.39, +1},
        {"ice + antarcticite", 3, 0, {0, -10.0, kUnread}, 223.02, -1},
        {"hydrohalite + antarcticite", 6, 0, {0, -10.0, kUnread}, 221.39, +1},
        {"hydrohalite + antarcticite", 6, 0, {0, -10.0, kUnread}, 250.75, -1},
        {"7, antarcticite first", 7, 0, {0, kUnread, 100.0}, 221.39, +1},
        {"7, antarcticite first", 7, 0, {0, kUnread, 100.0}, 300.95, -1},
        {"7, halite first", 7, 2, {29.0, kUnread, 0}, 250.75, +1},
        {"7, halite first", 7, 2, {29.0, kUnread, 0}, 300.95, -1},
        {"9, halite first", 9, 2, {kUnread, 33.0, 0}, 250.75, +1},
        {"9, halite first", 9, 2, {kUnread, 50.0, 0}, 316.85, -1},
        {"9, tetrahydrate first", 9, 1, {kUnread, 0, 100.0}, 300.95, +1},
        {"9, tetrahydrate first", 9, 1, {kUnread, 0, 100.0}, 316.85, -1},
        {"10, halite first", 10, 2, {kUnread, 200.0, 0}, 300.95, +1},
        {"10, halite first", 10, 2, {kUnread, 200.0, 0}, 448.65, -1},
        {"10, sinjarite first", 10, 1, {kUnread, 0, 300.0}, 316.85, +1},
        {"10, sinjarite first", 10, 1, {kUnread, 0, 300.0}, 448.65, -1},
    };
    int finals = 0;
    for (const Bound& b : bounds) {
        const double inside = std::nextafter(b.bound, b.bound + b.inward);
        const double outside = std::nextafter(b.bound, b.bound - b.inward);
        for (const double Tc : {b.bound, inside, outside}) {
            SCOPED_TRACE(::testing::Message() << b.line << ", Tc " << ::testing::PrintToString(Tc));
            Entries typed = b.others;
            std::optional<double>* entries[] = {&typed.first, &typed.second, &typed.third};
            *entries[b.entry] = typedFor(Tc);
            const SalinityOutcome got = Salinity(b.code, typed);
            EXPECT_EQ(got.cotecticOutOfRange, Tc == outside);
            if (got.final) {
                EXPECT_EQ(got.message, Tc == outside ? Message::CotecticOutOfRange : Message::None);
                ++finals;
            }
        }
    }
    // 42 of the 54 readings give a final brine, whose message is held: fewer
    // than 21 means that check stopped running.
    EXPECT_GE(finals, 21);
}

// Where the cotectic turns from one pair of surfaces to the next, and the
// order of two temperatures starts to count: a reading beyond round-off
// below a peritectic and one at it, two cotectics. A reading a step of
// round-off below (the typed peritectic) is at it.
TEST(NaClCaCl2Salinity, ThePairTurnsAtItsPeritecticToTheLastStep) {
    // 2e-9 K below the peritectic moves the cotectic by less than 1e-9 of
    // itself from its value one step below, worked out there.
    const auto below = [](double P) { return typedFor(P - 2e-9); };
    const auto roundOff = [](double P) { return typedFor(std::nextafter(P, 0.0)); };
    const double below250 = below(250.75), at250 = typedFor(250.75), typed250 = roundOff(250.75);
    const double below300 = below(300.95), at300 = typedFor(300.95), typed300 = roundOff(300.95);
    const double below316 = below(316.85), at316 = typedFor(316.85), typed316 = roundOff(316.85);
    const Pair hydrohaliteAntarcticite{1.3657887512793465, 33.5319499359775};
    const Pair haliteAntarcticite{1.36582430310004, 33.53192826919085};
    const Pair haliteAntarcticite300{0.6310314049212705, 47.017156345399634};
    const Pair haliteTetrahydrate300{0.6303804608871326, 47.03292336771307};
    const Pair haliteTetrahydrate316{0.43522345574744586, 55.37160789414498};
    const Pair haliteSinjarite{0.43547487714020666, 55.35984562329496};
    const struct {
        const char* what;
        std::int64_t code;
        Entries typed;
        Pair cotectic;
        bool beyondRoundOff;  // the cotectic worked out a step below, not here
    } cases[] = {
        {"7, antarcticite below 250.75 K: hydrohalite + antarcticite", 7, {below250, kUnread, 100.0},
         hydrohaliteAntarcticite, true},
        {"7, antarcticite at 250.75 K: halite + antarcticite", 7, {at250, kUnread, 100.0}, haliteAntarcticite, false},
        {"7, antarcticite typed at 250.75 K: halite + antarcticite", 7, {typed250, kUnread, 100.0},
         haliteAntarcticite, false},
        {"7, below 250.75 K antarcticite stays first; halite formed at 250.75 K below it, an error", 7,
         {below250, kUnread, -30.0}, hydrohaliteAntarcticite, true},
        {"7, from 250.75 K the lower one is first: halite", 7, {-10.0, kUnread, at250}, haliteAntarcticite, false},
        {"7, halite typed at 250.75 K is at it", 7, {-10.0, kUnread, typed250}, haliteAntarcticite, false},
        {"9, halite below 300.95 K: halite + antarcticite", 9, {kUnread, 33.0, below300}, haliteAntarcticite300, true},
        {"9, halite at 300.95 K: halite + tetrahydrate", 9, {kUnread, 33.0, at300}, haliteTetrahydrate300, false},
        {"9, halite typed at 300.95 K: halite + tetrahydrate", 9, {kUnread, 33.0, typed300}, haliteTetrahydrate300,
         false},
        {"10, halite below 316.85 K: halite + tetrahydrate", 10, {kUnread, 100.0, below316}, haliteTetrahydrate316,
         true},
        {"10, halite at 316.85 K: halite + sinjarite", 10, {kUnread, 100.0, at316}, haliteSinjarite, false},
        {"10, halite typed at 316.85 K: halite + sinjarite", 10, {kUnread, 100.0, typed316}, haliteSinjarite, false},
        {"9, below 300.95 K halite stays first; tetrahydrate below the 300.95 K at which it forms, an error", 9,
         {kUnread, 20.0, below300}, haliteAntarcticite300, true},
        {"9, tetrahydrate below the 300.95 K at which it forms: halite's cotectic, an error", 9,
         {kUnread, 20.0, at300}, haliteTetrahydrate300, false},
        {"10, below 316.85 K halite stays first; sinjarite below the 316.85 K at which it forms, an error", 10,
         {kUnread, 40.0, below316}, haliteTetrahydrate316, true},
        {"10, sinjarite below the 316.85 K at which it forms: halite's cotectic, an error", 10,
         {kUnread, 40.0, at316}, haliteSinjarite, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        ASSERT_TRUE(got.cotectic.has_value());
        if (c.beyondRoundOff) {
            EXPECT_TRUE(Near(got.cotectic->nacl, c.cotectic[0], 1e-9));
            EXPECT_TRUE(Near(got.cotectic->cacl2, c.cotectic[1], 1e-9));
        } else {
            expectPair(*got.cotectic, c.cotectic);
        }
        const bool belowItsPeritectic = std::string(c.what).find("an error") != std::string::npos;
        EXPECT_EQ(got.message == Message::BelowPeritectic, belowItsPeritectic);
        EXPECT_EQ(got.final.has_value(), !belowItsPeritectic && !IsError(got.message));
    }
}

// Each last solid's maximum: a final temperature on it passes (strictly
// below it for sinjarite in code 5), and so does one above it by round-off,
// as typed degrees miss it; beyond round-off it fails and names it.
TEST(NaClCaCl2Salinity, FinalTemperatureAboveTheLastSolidsMaximumIsAnError) {
    // Where each solid dissolves in a liquid of its line end's composition.
    constexpr double kAntarcticite = 304.5501795599469;
    constexpr double kTetrahydrate = 307.84503097518274;
    constexpr double kSinjarite = 375.93623122450003;
    constexpr double kHaliteFromHydrohalite = 788.3096914919839;
    const struct {
        const char* what;
        std::int64_t code;
        int entry;  // which entry holds Tf
        Entries others;
        double maximum;
        bool strict;
    } cases[] = {
        {"ice", 1, 0, {0, -30.0, kUnread}, 273.15, false},
        {"hydrohalite", 1, 1, {-30.0, 0, kUnread}, 273.25, false},
        {"halite of code 2", 2, 2, {-30.0, kUnread, 0}, kHaliteFromHydrohalite, false},
        {"antarcticite of code 3", 3, 1, {-51.0, 0, kUnread}, kAntarcticite, false},
        {"tetrahydrate of code 4", 4, 2, {-51.0, kUnread, 0}, kTetrahydrate, false},
        {"sinjarite of code 5", 5, 2, {-51.0, kUnread, 0}, kSinjarite, true},
        {"hydrohalite of code 6", 6, 0, {0, -30.0, kUnread}, 253.15, false},
        {"antarcticite of code 6", 6, 1, {-30.0, 0, kUnread}, kAntarcticite, false},
        {"tetrahydrate of code 8", 8, 2, {-30.0, kUnread, 0}, kTetrahydrate, false},
        {"antarcticite of code 7", 7, 0, {0, kUnread, 20.0}, kAntarcticite, false},
        {"halite of code 7", 7, 2, {-30.0, kUnread, 0}, 1073.25, false},
        {"tetrahydrate of code 9", 9, 1, {kUnread, 0, 10.0}, kTetrahydrate, false},
        {"halite of code 9", 9, 2, {kUnread, 33.0, 0}, 1073.25, false},
        {"sinjarite of code 10", 10, 1, {kUnread, 0, 35.0}, kSinjarite, false},
        {"halite of code 10", 10, 2, {kUnread, 100.0, 0}, 1073.25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const double Tf : {c.maximum, std::nextafter(c.maximum, 2000.0), c.maximum + 5e-10, c.maximum + 2e-9}) {
            Entries typed = c.others;
            std::optional<double>* entries[] = {&typed.first, &typed.second, &typed.third};
            *entries[c.entry] = typedFor(Tf);
            const SalinityOutcome got = Salinity(c.code, typed);
            EXPECT_TRUE(got.cotectic.has_value());
            if (Tf < c.maximum + 1e-9 && !c.strict) {
                EXPECT_NE(got.message, Message::MaximumTemperature) << "on the maximum";
            } else {
                EXPECT_EQ(got.message, Message::MaximumTemperature) << "at " << ::testing::PrintToString(Tf);
                EXPECT_EQ(got.maximumTemperature, c.maximum);
                EXPECT_FALSE(got.final.has_value());
            }
        }
    }
}

// Two solids of the cotectic that go at one reading leave the cotectic
// liquid; readings a little apart leave a liquid close to it, never an error.
TEST(NaClCaCl2Salinity, AtAndNearTheCotecticTheFinalLiquidIsTheCotecticOne) {
    const struct {
        const char* what;
        std::int64_t code;
        int cotecticEntry, finalEntry;  // 0 to 2
        double Tc;                      // typed
        Pair cotectic;
        Pair apart[3];  // the final liquid 0.01, 0.05 and 0.1 K above Tc
    } roads[] = {
        {"1 hydrohalite last", 1, 0, 1, -30.0,
         {7.968640039326117, 18.261420186101127}, {{7.9696632544636445, 18.261073525149687}, {7.973758306525676, 18.259686138869}, {7.978882040645578, 18.257950239467256}}},
        {"1 ice last", 1, 1, 0, -30.0,
         {7.968640039326117, 18.261420186101127}, {{7.967191427750774, 18.25810045970701}, {7.961394960101607, 18.24481692188698}, {7.954144832315384, 18.228202088081744}}},
        {"3 antarcticite last", 3, 0, 1, -51.0,
         {0.8696476680593643, 29.911067391455727}, {{0.8695583292507992, 29.913199850639874}, {0.8692016365903643, 29.921713872170837}, {0.8687572552939513, 29.932320964340903}}},
        {"3 ice last", 3, 1, 0, -51.0,
         {0.8696476680593643, 29.911067391455727}, {{0.8696056046297961, 29.90962064224597}, {0.8694355705125377, 29.90377240953408}, {0.8692191540969503, 29.89632888242649}}},
        {"6 antarcticite last", 6, 0, 1, -25.0,
         {1.3676496654912482, 33.204086914992246}, {{1.3675470596388917, 33.20539719306084}, {1.3671365732470655, 33.210639109621354}, {1.3666233241555672, 33.21719330719288}}},
        {"6 hydrohalite last", 6, 1, 0, -25.0,
         {1.3676496654912482, 33.204086914992246}, {{1.367860766125789, 33.20397106083203}, {1.3687064188889224, 33.20350695805515}, {1.369766301854606, 33.20292528357955}}},
        {"7 halite last", 7, 0, 2, 20.0,
         {0.8627963360797694, 41.98811168647864}, {{0.8628776695480409, 41.988077238878475}, {0.8632032097428243, 41.98793936109346}, {0.8636105997331422, 41.98776681702545}}},
        {"7 antarcticite last", 7, 2, 0, 20.0,
         {0.8627963360797694, 41.98811168647864}, {{0.8622794380753582, 41.99331236822374}, {0.8602082363794755, 42.01415141337062}, {0.8576110981352891, 42.040282080041386}}},
        {"9 halite last", 9, 1, 2, 30.0,
         {0.6226184270096228, 47.46467481241219}, {{0.6226639573717802, 47.464653066177796}, {0.6228461861321954, 47.46456602998589}, {0.6230742137951146, 47.46445711929918}}},
        {"9 tetrahydrate last", 9, 2, 1, 30.0,
         {0.6226184270096228, 47.46467481241219}, {{0.620854434971434, 47.4737532268388}, {0.6138425559000976, 47.50983997935282}, {0.6051740553177425, 47.55445256208577}}},
        {"10 halite last", 10, 1, 2, 50.0,
         {0.4431256152121986, 55.7077029992457}, {{0.44315132242417016, 55.70768861460637}, {0.4432542068277695, 55.707631044962554}, {0.44338293745266516, 55.707559012895835}}},
        {"10 sinjarite last", 10, 2, 1, 50.0,
         {0.4431256152121986, 55.7077029992457}, {{0.4430622208798435, 55.708408696361026}, {0.44280864437651557, 55.71123147562641}, {0.4424916752078912, 55.71475993344972}}},
    };
    const double apart[] = {0.01, 0.05, 0.1};
    for (const auto& r : roads) {
        for (int i = -1; i < 3; ++i) {
            const double d = i < 0 ? 0.0 : apart[i];
            SCOPED_TRACE(::testing::Message() << r.what << ", " << d << " K apart");
            Entries typed{kUnread, kUnread, kUnread};
            std::optional<double>* entries[] = {&typed.first, &typed.second, &typed.third};
            *entries[r.cotecticEntry] = r.Tc;
            *entries[r.finalEntry] = r.Tc + d;
            const SalinityOutcome got = Salinity(r.code, typed);
            EXPECT_EQ(got.message, Message::None);
            ASSERT_TRUE(got.cotectic.has_value());
            ASSERT_TRUE(got.final.has_value());
            expectPair(*got.cotectic, r.cotectic);
            if (i < 0) {
                EXPECT_EQ(got.final->mass.nacl, got.cotectic->nacl);
                EXPECT_EQ(got.final->mass.cacl2, got.cotectic->cacl2);
                continue;
            }
            expectPair(got.final->mass, r.apart[i]);
            EXPECT_LE(std::abs(got.final->mass.nacl - r.cotectic[0]), 0.1);
            EXPECT_LE(std::abs(got.final->mass.cacl2 - r.cotectic[1]), 0.1);
        }
    }
}

// The two surfaces of a cotectic meet to within round-off: where the last
// solid's surface lies a trace above the cotectic liquid at one reading, or
// a trace below it one representable step higher, a search along the line
// would move the final liquid by that trace.
TEST(NaClCaCl2Salinity, OnTheCotecticToTheLastBitTheFinalLiquidIsTheCotecticOne) {
    const Entries cases[] = {
        {-25.8, -25.8, kUnread},
        {-51.7, -51.69999999999996, kUnread},
        {-50.22, -50.21999999999997, kUnread},
    };
    for (const Entries& typed : cases) {
        SCOPED_TRACE(::testing::PrintToString(*typed.first) + " " + ::testing::PrintToString(*typed.second));
        ASSERT_EQ(std::nextafter(K(*typed.first), 1000.0) >= K(*typed.second), true);
        const SalinityOutcome got = Salinity(1, typed);
        ASSERT_TRUE(got.cotectic && got.final);
        EXPECT_EQ(got.final->mass.nacl, got.cotectic->nacl);
        EXPECT_EQ(got.final->mass.cacl2, got.cotectic->cacl2);
    }
}

TEST(NaClCaCl2Salinity, WithEqualTemperaturesTheLastMatchingLineDecidesTheCotectic) {
    // Code 10: the sinjarite line comes last for the cotectic (pair 18, and
    // its range starts above the temperature). Both solids formed at
    // peritectics above 40 degC: an error beside that cotectic.
    const SalinityOutcome ten = Salinity(10, {kUnread, 40.0, 40.0});
    EXPECT_EQ(ten.message, Message::BelowPeritectic);
    ASSERT_TRUE(ten.cotectic);
    expectPair(*ten.cotectic, {0.4315723553474071, 55.15002779425093});
    EXPECT_FALSE(ten.final);
    // Code 7 below the peritectic: the halite line (pair 14) comes last.
    const SalinityOutcome seven = Salinity(7, {-30.0, kUnread, -30.0});
    EXPECT_EQ(seven.message, Message::BelowPeritectic);
    ASSERT_TRUE(seven.cotectic);
    expectPair(*seven.cotectic, {1.4252978307277466, 32.556597060996125});
    EXPECT_FALSE(seven.final);
}

TEST(NaClCaCl2Salinity, AnEntryWithoutANumberThatTheCodeReadsGivesNoResult) {
    const struct {
        std::int64_t code;
        Entries typed;
        Solid missing;
    } cases[] = {
        {1, {kNoNumber, -10.0, 5.0}, Solid::Ice},
        {1, {-30.0, kNoNumber, 5.0}, Solid::Hydrohalite},
        {1, {kNoNumber, kNoNumber, kNoNumber}, Solid::Ice},
        {2, {-30.0, 5.0, kNoNumber}, Solid::Halite},
        {3, {-51.0, kNoNumber, 5.0}, Solid::Antarcticite},
        {4, {-51.0, 5.0, kNoNumber}, Solid::Tetrahydrate},
        {5, {-51.0, 5.0, kNoNumber}, Solid::Sinjarite},
        {6, {kNoNumber, -10.0, 5.0}, Solid::Hydrohalite},
        {7, {kNoNumber, 5.0, 100.0}, Solid::Antarcticite},
        {7, {-30.0, 5.0, kNoNumber}, Solid::Halite},
        {8, {kNoNumber, 5.0, 33.0}, Solid::Hydrohalite},
        {9, {5.0, kNoNumber, 10.0}, Solid::Tetrahydrate},
        {10, {5.0, kNoNumber, 35.0}, Solid::Sinjarite},
        {10, {5.0, 100.0, kNoNumber}, Solid::Halite},
        {10, {5.0, 100.0, NAN}, Solid::Halite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        EXPECT_EQ(got.message, Message::MissingEntry);
        EXPECT_EQ(got.missing, c.missing);
        EXPECT_FALSE(got.cotectic.has_value());
        EXPECT_FALSE(got.final.has_value());
        const engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(got);
        for (const auto& row : {cells.cotectic, cells.mass, cells.amount, cells.molality}) {
            for (const engine::Cell& cell : row) EXPECT_EQ(cell, engine::Cell::Fixed(" - "));
        }
    }
    // The entry a code does not read may hold anything or nothing.
    for (const auto& [code, typed] : {std::pair<std::int64_t, Entries>{1, {-30.0, -10.0, kNoNumber}},
                                      {2, {-30.0, kNoNumber, 20.0}},
                                      {9, {kNoNumber, 33.0, 10.0}}}) {
        EXPECT_EQ(Salinity(code, typed).message, Message::None) << code;
    }
}

TEST(NaClCaCl2Salinity, ASalinityThatIsNoBrineIsAnError) {
    // Ice last at 0 degC: the ice surface of 2011 lies below zero there.
    const SalinityOutcome final = Salinity(1, {0.0, -22.4, kUnread});
    EXPECT_EQ(final.message, Message::FinalNoBrine);
    ASSERT_TRUE(final.cotectic.has_value());
    expectPair(*final.cotectic, {19.925651058831676, 3.842027326370423});
    EXPECT_FALSE(final.final.has_value());

    // Far below its range the ice + hydrohalite cotectic search runs to its
    // NaCl end, where the surfaces do not meet: no cotectic, and no final
    // brine from it.
    const SalinityOutcome cotectic = Salinity(1, {-58.0, -10.0, kUnread});
    EXPECT_EQ(cotectic.message, Message::NoSolution);
    EXPECT_FALSE(cotectic.cotectic.has_value());
    EXPECT_FALSE(cotectic.final.has_value());
    const engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(cotectic);
    EXPECT_EQ(cells.cotectic[0], engine::Cell::Fixed(" - "));
    EXPECT_EQ(cells.mass[1], engine::Cell::Fixed(" - "));
}

TEST(NaClCaCl2Salinity, RoundOffOfZeroShowsAsZero) {
    SalinityOutcome outcome;
    outcome.cotectic = engine::h2o_nacl_cacl2::Salts{20, 9.9e-10};
    outcome.final = engine::h2o_nacl_cacl2::FinalBrine{{-9.9e-10, 30}, {-2e-10, 8}, {-1e-10, 4}};
    const engine::h2o_nacl_cacl2::ResultCells traces = engine::h2o_nacl_cacl2::Cells(outcome);
    EXPECT_EQ(traces.cotectic[1], engine::Cell::Number(0));
    EXPECT_EQ(traces.mass[0], engine::Cell::Number(0));
    EXPECT_EQ(traces.amount[0], engine::Cell::Number(0));
    EXPECT_EQ(traces.molality[0], engine::Cell::Number(0));
    EXPECT_EQ(traces.molality[1], engine::Cell::Number(4));
    // 1e-9 % is round-off too, a little more is salt.
    outcome.cotectic = engine::h2o_nacl_cacl2::Salts{20, 1e-9};
    EXPECT_EQ(engine::h2o_nacl_cacl2::Cells(outcome).cotectic[1], engine::Cell::Number(0));
    outcome.cotectic = engine::h2o_nacl_cacl2::Salts{20, 1.01e-9};
    EXPECT_EQ(engine::h2o_nacl_cacl2::Cells(outcome).cotectic[1], engine::Cell::Number(1.01e-9));
}

TEST(NaClCaCl2Salinity, AFailedSearchIsAnErrorNotASalinity) {
    // Far above the ice + antarcticite cotectic there is none to find.
    const SalinityOutcome cotectic = Salinity(3, {-23.15, -10.0, kUnread});
    EXPECT_EQ(cotectic.message, Message::NoSolution);
    EXPECT_FALSE(cotectic.cotectic.has_value());
    EXPECT_FALSE(cotectic.final.has_value());

}

// Halite that dissolves below the antarcticite to tetrahydrate peritectic
// dissolves beside antarcticite, whatever forms from antarcticite later:
// code 10 takes the halite + antarcticite line there as code 9 does, with
// the same cotectic and the same message about it, and turns to halite +
// tetrahydrate at +27.8 and to halite + sinjarite at +43.7 degC.
// Code 10 keeps its own range there, which its label gives from +27.8 degC
// on: below it the results stand with the warning.
TEST(NaClCaCl2Salinity, HaliteBelowTheTetrahydratePeritecticDissolvesBesideAntarcticiteOnEveryCode) {
    for (const double halite : {-22.4, -22.39, -10.0, 0.0, 10.0, 12.0, 27.79}) {
        SCOPED_TRACE(halite);
        const SalinityOutcome nine = Salinity(9, {kUnread, 35.0, halite});
        const SalinityOutcome ten = Salinity(10, {kUnread, 60.0, halite});
        ASSERT_TRUE(nine.cotectic && ten.cotectic);
        expectPair(*ten.cotectic, {nine.cotectic->nacl, nine.cotectic->cacl2});
        // Code 9's range starts at the halite peritectic, which a typed
        // -22.4 misses by round-off.
        EXPECT_EQ(nine.cotecticOutOfRange, halite == -22.4);
        EXPECT_TRUE(ten.cotecticOutOfRange);
        EXPECT_EQ(ten.message, Message::CotecticOutOfRange);
        EXPECT_TRUE(ten.final.has_value());
    }
    // At 12 degC, on the halite + antarcticite surfaces.
    const SalinityOutcome at12 = Salinity(10, {kUnread, 60.0, 12.0});
    ASSERT_TRUE(at12.cotectic);
    expectPair(*at12.cotectic, {1.0631935187160437, 38.91261390857688});
    // From +27.8 degC on, in range.
    for (const double halite : {27.8, 30.0}) {
        const SalinityOutcome ten = Salinity(10, {kUnread, 60.0, halite});
        EXPECT_EQ(ten.message, Message::None) << halite;
        EXPECT_TRUE(ten.final.has_value()) << halite;
    }
    // On the line's own range the pair is that of its turns.
    const SalinityOutcome at30 = Salinity(10, {kUnread, 60.0, 30.0});
    const SalinityOutcome nineAt30 = Salinity(9, {kUnread, 40.0, 30.0});
    ASSERT_TRUE(at30.cotectic && nineAt30.cotectic);
    expectPair(*at30.cotectic, {nineAt30.cotectic->nacl, nineAt30.cotectic->cacl2});
}

// A cotectic exists only where both of its solids can: above the ceiling of
// either (hydrohalite +0.15, antarcticite +31.40, tetrahydrate +45.1,
// sinjarite +175.5, halite 801 degC) there is none, whichever reading gave
// Tc, and the error names that solid's maximum; a floor error beside it
// does not bring the cotectic back.
TEST(NaClCaCl2Salinity, NoCotecticAboveTheCeilingOfEitherOfItsSolids) {
    const double antarcticite = 304.55017955994691;
    const struct {
        const char* what;
        std::int64_t code;
        Entries typed;
        double maximum;  // K
    } cases[] = {
        {"9: halite 50 is Tc, tetrahydrate gone", 9, {kUnread, 60.0, 50.0}, K(45.1)},
        {"9: halite 100, tetrahydrate below its floor", 9, {kUnread, 25.0, 100.0}, K(45.1)},
        {"10: halite 250, sinjarite gone", 10, {kUnread, 300.0, 250.0}, K(175.5)},
        {"10: halite 190, sinjarite 200", 10, {kUnread, 200.0, 190.0}, K(175.5)},
        {"7: antarcticite 35 as Tc", 7, {35.0, kUnread, 100.0}, antarcticite},
        {"7: halite 31.5 as Tc, antarcticite 40", 7, {40.0, kUnread, 31.5}, antarcticite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome o = Salinity(c.code, c.typed);
        EXPECT_EQ(o.message, Message::MaximumTemperature);
        EXPECT_EQ(o.maximumTemperature, c.maximum);
        EXPECT_FALSE(o.cotectic.has_value());
        EXPECT_FALSE(o.final.has_value());
        const engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(o);
        for (const engine::Cell& cell : cells.cotectic) EXPECT_EQ(cell, engine::Cell::Fixed(" - "));
    }
    // At the ceiling, a number.
    EXPECT_TRUE(Salinity(9, {kUnread, 45.1, 45.1}).cotectic.has_value());
    EXPECT_TRUE(Salinity(7, {31.40, kUnread, 100.0}).cotectic.has_value());
}

// From where the 2011 ice and hydrohalite surfaces part at pure NaCl
// (-21.188 degC) up to the line's labelled end (-21.18 degC), the cotectic
// is the end's own liquid: NaCl alone on its ice liquidus at the reading,
// with the warning, and the final brine from it as usual. Just below the
// parting the surfaces' own cotectic stands, close to it; just above the
// end there is none.
TEST(NaClCaCl2Salinity, TheLabelledEndOfTheIceHydrohaliteLineIsOnTheLine) {
    const SalinityOutcome end = Salinity(1, {-21.18, -10.0, kUnread});
    ASSERT_TRUE(end.cotectic && end.final);
    EXPECT_TRUE(Near(end.cotectic->nacl, 23.307311992036666));
    EXPECT_EQ(end.cotectic->cacl2, 0);
    EXPECT_EQ(end.message, Message::CotecticOutOfRange);
    EXPECT_TRUE(Near(end.final->mass.nacl, 25.131394723513065));
    EXPECT_EQ(end.final->mass.cacl2, 0);
    const SalinityOutcome halite = Salinity(2, {-21.185, kUnread, 20.0});
    ASSERT_TRUE(halite.cotectic && halite.final);
    EXPECT_EQ(halite.cotectic->cacl2, 0);
    const SalinityOutcome below = Salinity(1, {-21.19, -10.0, kUnread});
    ASSERT_TRUE(below.cotectic);
    EXPECT_NEAR(below.cotectic->nacl, end.cotectic->nacl, 0.01);
    EXPECT_NEAR(below.cotectic->cacl2, 0, 0.01);
    EXPECT_EQ(Salinity(1, {-21.17, -10.0, kUnread}).message, Message::NoSolution);
}

// An ice + salt cotectic ends at the salt's binary eutectic with water,
// -21.18 degC for NaCl and -50.14 degC for CaCl2 as the lines label them:
// above it no liquid holds ice and that salt on any code with the pair,
// whatever the search returns, and whichever reading is the cotectic one.
// The 2011 ice and hydrohalite surfaces themselves meet at pure NaCl at
// -21.188 degC, short of the label: from there up the end's own liquid
// stands for theirs.
TEST(NaClCaCl2Salinity, NoIceSaltCotecticAboveItsBinaryEutectic) {
    const struct {
        const char* what;
        std::int64_t code;
        Entries typed;
        bool cotectic;
    } cases[] = {
        {"1: ice -21, hydrohalite 0.1", 1, {-21.0, 0.1, kUnread}, false},
        {"1: ice -17", 1, {-17.0, 0.1, kUnread}, false},
        {"1: ice -15", 1, {-15.0, 0.1, kUnread}, false},
        {"1: ice -13.5", 1, {-13.5, 0.1, kUnread}, false},
        {"1: ice -10", 1, {-10.0, 0.1, kUnread}, false},
        {"1: ice -2", 1, {-2.0, 0.1, kUnread}, false},
        {"1: ice -21.17, above the label", 1, {-21.17, 0.1, kUnread}, false},
        {"1: hydrohalite -20, ice -5", 1, {-5.0, -20.0, kUnread}, false},
        {"2: ice -15, halite 20", 2, {-15.0, kUnread, 20.0}, false},
        {"3: ice -50, antarcticite 10", 3, {-50.0, 10.0, kUnread}, false},
        {"3: ice -30, antarcticite 10", 3, {-30.0, 10.0, kUnread}, false},
        {"4: ice -40, tetrahydrate 30", 4, {-40.0, kUnread, 30.0}, false},
        {"5: ice -20, sinjarite 100", 5, {-20.0, kUnread, 100.0}, false},
        {"1: ice -21.19, below where the surfaces meet", 1, {-21.19, 0.1, kUnread}, true},
        {"2: ice -21.19, halite 20", 2, {-21.19, kUnread, 20.0}, true},
        {"3: ice -50.14, at the label", 3, {-50.14, 10.0, kUnread}, true},
        {"4: ice -50.14, tetrahydrate 30", 4, {-50.14, kUnread, 30.0}, true},
        {"3: ice -52.4, below the eutectic", 3, {-52.4, -40.0, kUnread}, true},
        {"1: ice -51.76, the line's lowest", 1, {-51.76, -30.0, kUnread}, true},
        {"1: ice -21.18, at the label", 1, {-21.18, 0.1, kUnread}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome o = Salinity(c.code, c.typed);
        EXPECT_EQ(o.cotectic.has_value(), c.cotectic);
        EXPECT_EQ(o.final.has_value(), c.cotectic);
        if (!c.cotectic) {
            EXPECT_EQ(o.message, Message::NoSolution);
        }
    }
    EXPECT_EQ(engine::h2o_nacl_cacl2::Salinity(3, {K(-50.14) + 1e-8, K(10.0), std::nullopt}).message,
              Message::NoSolution);
    EXPECT_TRUE(engine::h2o_nacl_cacl2::Salinity(3, {K(-50.14) + 1e-10, K(10.0), std::nullopt}).final);
}

// No hydrate outlives its decomposition, at the highest temperature any row
// labels: hydrohalite +0.15, tetrahydrate +45.1, sinjarite +175.5 degC. Read
// as the cotectic reading above it, each is an error at that maximum; at it,
// a number.
TEST(NaClCaCl2Salinity, NoHydrateCotecticAboveItsDecomposition) {
    const struct {
        std::int64_t code;
        Entries above, at;
        double maximum;  // degC
    } cases[] = {
        {6, {0.16, 10.0, kUnread}, {0.15, 10.0, kUnread}, 0.15},
        {8, {0.16, kUnread, 30.0}, {0.15, kUnread, 30.0}, 0.15},
        {9, {kUnread, 45.11, 100.0}, {kUnread, 45.1, 100.0}, 45.1},
        {10, {kUnread, 175.51, 300.0}, {kUnread, 175.5, 300.0}, 175.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const SalinityOutcome above = Salinity(c.code, c.above);
        EXPECT_EQ(above.message, Message::MaximumTemperature);
        EXPECT_EQ(above.maximumTemperature, K(c.maximum));
        EXPECT_FALSE(above.cotectic.has_value());
        EXPECT_FALSE(above.final.has_value());
        EXPECT_TRUE(Salinity(c.code, c.at).final.has_value());
    }
}

// Ice above 0 degC is the error, whatever else the readings break: ice
// 0.001 degC with tetrahydrate read below its peritectic.
TEST(NaClCaCl2Salinity, IceAboveZeroIsTheErrorBeforeAFloor) {
    const SalinityOutcome o = Salinity(4, {0.001, kUnread, 10.0});
    EXPECT_EQ(o.message, Message::MaximumTemperature);
    EXPECT_EQ(o.maximumTemperature, 273.15);
    EXPECT_FALSE(o.final.has_value());
}

// Where a ticked change forms the last solid after the cotectic, it cannot
// dissolve below the cotectic reading; a solid formed at a peritectic
// (halite from hydrohalite, tetrahydrate from antarcticite, sinjarite from
// tetrahydrate) cannot dissolve below it, whichever reading is the
// cotectic one. The cotectic is that of the cotectic reading, as the code
// reads it.
TEST(NaClCaCl2Salinity, ReadingsAgainstTheCodesOrderAreErrors) {
    const double at250 = typedFor(250.75), typed250 = typedFor(std::nextafter(250.75, 0.0));
    const Pair haliteAntarcticite250{1.36582430310004, 33.53192826919085};
    const struct {
        const char* what;
        std::int64_t code;
        Entries typed;
        Message message;
        Solid below, above;  // above: with OutOfOrder
        double peritectic;   // K, with BelowPeritectic
        Pair cotectic;
    } cases[] = {
        {"2 ice -21.5, halite -22", 2, {-21.5, kUnread, -22.0}, Message::OutOfOrder, Solid::Halite, Solid::Ice, 0,
         {22.393584929136111, 1.039751151508419}},
        {"2 ice -21.5, halite -22.4 (at its peritectic)", 2, {-21.5, kUnread, -22.4}, Message::OutOfOrder,
         Solid::Halite, Solid::Ice, 0, {22.393584929136111, 1.039751151508419}},
        {"2 ice -40, halite -50", 2, {-40.0, kUnread, -50.0}, Message::BelowPeritectic, Solid::Halite, Solid::Ice,
         250.75, {3.2104764801253904, 25.727043966302737}},
        {"4 ice -51, tetrahydrate -55", 4, {-51.0, kUnread, -55.0}, Message::BelowPeritectic, Solid::Tetrahydrate,
         Solid::Ice, 300.95, {0.8696476680593643, 29.911067391455727}},
        {"4 ice -51, tetrahydrate 23.5, above the ice", 4, {-51.0, kUnread, 23.5}, Message::BelowPeritectic,
         Solid::Tetrahydrate, Solid::Ice, 300.95, {0.8696476680593643, 29.911067391455727}},
        {"5 ice -51, sinjarite -60", 5, {-51.0, kUnread, -60.0}, Message::BelowPeritectic, Solid::Sinjarite,
         Solid::Ice, 316.85, {0.8696476680593643, 29.911067391455727}},
        {"5 ice -51, sinjarite 40, above the ice", 5, {-51.0, kUnread, 40.0}, Message::BelowPeritectic,
         Solid::Sinjarite, Solid::Ice, 316.85, {0.8696476680593643, 29.911067391455727}},
        {"7 antarcticite -51, halite -51.75", 7, {-51.0, kUnread, -51.75}, Message::BelowPeritectic, Solid::Halite,
         Solid::Antarcticite, 250.75, {1.7936639423106846, 29.575350649765653}},
        {"7 antarcticite typed at 250.75 K, halite -30", 7, {typed250, kUnread, -30.0}, Message::BelowPeritectic,
         Solid::Halite, Solid::Antarcticite, 250.75, haliteAntarcticite250},
        {"8 hydrohalite -30, tetrahydrate -35", 8, {-30.0, kUnread, -35.0}, Message::BelowPeritectic,
         Solid::Tetrahydrate, Solid::Hydrohalite, 300.95, {1.3830697201907232, 32.58025785484299}},
        {"9 halite 27, tetrahydrate 20", 9, {kUnread, 20.0, 27.0}, Message::BelowPeritectic, Solid::Tetrahydrate,
         Solid::Halite, 300.95, {0.6540626905581658, 46.390911150365966}},
        {"10 halite 43, sinjarite 40", 10, {kUnread, 40.0, 43.0}, Message::BelowPeritectic, Solid::Sinjarite,
         Solid::Halite, 316.85, {0.4455519687442277, 54.82185312190454}},
        {"10 halite 43.7 (typed at 316.85 K), sinjarite 40", 10, {kUnread, 40.0, 43.7}, Message::BelowPeritectic,
         Solid::Sinjarite, Solid::Halite, 316.85, {0.43547487714020666, 55.35984562329496}},
        // On the halite + antarcticite cotectic at the antarcticite reading.
        {"7 antarcticite -10, halite -30", 7, {-10.0, kUnread, -30.0}, Message::BelowPeritectic, Solid::Halite,
         Solid::Ice, 250.75, {1.2772199078951156, 35.15542194184442}},
        {"7 antarcticite at 250.75 K, halite -30", 7, {at250, kUnread, -30.0}, Message::BelowPeritectic,
         Solid::Halite, Solid::Ice, 250.75, haliteAntarcticite250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        EXPECT_EQ(got.message, c.message);
        EXPECT_EQ(got.below, c.below);
        if (c.message == Message::OutOfOrder) {
            EXPECT_EQ(got.above, c.above);
        } else {
            EXPECT_EQ(got.peritectic, c.peritectic);
        }
        ASSERT_TRUE(got.cotectic.has_value());
        expectPair(*got.cotectic, c.cotectic);
        EXPECT_FALSE(got.final.has_value());
        const engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(got);
        for (const auto& row : {cells.mass, cells.amount, cells.molality}) {
            for (const engine::Cell& cell : row) EXPECT_EQ(cell, engine::Cell::Fixed(" - "));
        }
    }
    // Equal readings, solids on their peritectics (as typed too), and halite
    // above it however it lies against antarcticite, are in order.
    const struct {
        std::int64_t code;
        Entries typed;
    } inOrder[] = {
        {2, {-21.5, kUnread, -21.5}}, {2, {-21.5, kUnread, -10.0}}, {7, {-20.0, kUnread, -20.0}},
        {7, {-10.0, kUnread, at250}}, {7, {-10.0, kUnread, -22.4}}, {7, {-10.0, kUnread, -15.0}},
        {8, {-30.0, kUnread, 30.0}},  {8, {-30.0, kUnread, 27.8}},  {9, {kUnread, 30.0, 30.0}},
        {9, {kUnread, 27.8, 27.8}},   {10, {kUnread, 50.0, 50.0}},  {10, {kUnread, 43.7, 50.0}},
    };
    for (const auto& c : inOrder) {
        const Message m = Salinity(c.code, c.typed).message;
        EXPECT_NE(m, Message::OutOfOrder) << c.code << " " << *c.typed.third;
        EXPECT_NE(m, Message::BelowPeritectic) << c.code << " " << *c.typed.third;
    }
}

// Where the reading below its solid's peritectic is the one that gives Tc,
// that solid did not dissolve on the cotectic there: no cotectic beside the
// error. Where it is the other reading, the cotectic reading's cotectic
// stands (code 7: halite -30 beside antarcticite -10). Halite typed at its
// peritectic is at it.
TEST(NaClCaCl2Salinity, ACotecticReadBelowItsOwnPeritecticHasNoCotectic) {
    // Where both readings lie below their peritectics the message names the
    // first row's.
    const struct {
        std::int64_t code;
        Entries typed;
        Solid below;
        double peritectic;  // K
    } noCotectic[] = {
        {9, {kUnread, 30.0, -30.0}, Solid::Halite, 250.75},
        {9, {kUnread, 30.0, -22.41}, Solid::Halite, 250.75},
        {9, {kUnread, 30.0, -48.82}, Solid::Halite, 250.75},
        {10, {kUnread, 50.0, -30.0}, Solid::Halite, 250.75},
        {10, {kUnread, 50.0, -48.82}, Solid::Halite, 250.75},
        {10, {kUnread, 50.0, -22.41}, Solid::Halite, 250.75},
        {9, {kUnread, -30.0, -30.0}, Solid::Tetrahydrate, 300.95},
        {10, {kUnread, 20.0, -40.0}, Solid::Sinjarite, 316.85},
    };
    for (const auto& c : noCotectic) {
        SCOPED_TRACE(::testing::Message() << c.code << ", halite " << *c.typed.third);
        const SalinityOutcome got = Salinity(c.code, c.typed);
        EXPECT_EQ(got.message, Message::BelowPeritectic);
        EXPECT_EQ(got.below, c.below);
        EXPECT_EQ(got.peritectic, c.peritectic);
        EXPECT_FALSE(got.cotectic.has_value());
        EXPECT_FALSE(got.final.has_value());
        const engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(got);
        for (const auto& row : {cells.cotectic, cells.mass, cells.amount, cells.molality}) {
            for (const engine::Cell& cell : row) EXPECT_EQ(cell, engine::Cell::Fixed(" - "));
        }
    }
    const SalinityOutcome seven = Salinity(7, {-10.0, kUnread, -30.0});
    EXPECT_EQ(seven.message, Message::BelowPeritectic);
    ASSERT_TRUE(seven.cotectic.has_value());
    expectPair(*seven.cotectic, {1.2772199078951156, 35.15542194184442});
    for (const std::int64_t code : {9, 10}) {
        const SalinityOutcome atIt = Salinity(code, {kUnread, code == 9 ? 30.0 : 50.0, -22.4});
        EXPECT_EQ(atIt.message, Message::CotecticOutOfRange) << code;
        EXPECT_TRUE(atIt.cotectic && atIt.final) << code;
    }
}

TEST(NaClCaCl2Salinity, NoAssemblageNoCalculation) {
    for (std::int64_t code : {0, -1, 11}) {
        SCOPED_TRACE(code);
        const SalinityOutcome got = Salinity(code, {-30.0, -10.0, 20.0});
        EXPECT_EQ(got.message, Message::NoAssemblage);
        EXPECT_FALSE(got.cotectic.has_value());
        EXPECT_FALSE(got.final.has_value());
        EXPECT_EQ(engine::h2o_nacl_cacl2::Cells(got).cotectic[0], engine::Cell::Empty());
    }
}

}  // namespace
