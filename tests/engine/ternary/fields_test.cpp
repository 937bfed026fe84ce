#include "engine/cell_print.h"
#include "engine/ternary/fields.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::Cell;

constexpr double kIcePoint = 273.15;
constexpr const char* kCelsius = " ˚C";
constexpr const char* kZadide = " ˚C  (Zadide et al., 2011)";
constexpr const char* kRazud = " ˚C  (Razud et al., 1990)";
const Cell kError = Cell::Fixed("error");
const Cell kNoDensity = Cell::Fixed("-");

TEST(TernaryFields, NaClKClFieldsByTheirEquations) {
    struct Case {
        std::int64_t phase;
        double wNaCl, wKCl;
        double T;  // K, as the library finds it
    };
    // The reference points and field examples of the H2O-NaCl-KCl diagram:
    // the ice fit of Reva et al. (1988), the salt fits of Didodiv et al.
    // (1988).
    const std::vector<Case> cases{
        {1, 23.2, 0, 251.88624334335998},
        {1, 20.36, 5.56, 250.24460019132542},
        {2, 20.36, 5.56, 250.27107073358394},
        {4, 20.36, 5.56, 249.17157947507431},
        {3, 20.36, 5.56, 104.1568129524007},
        {3, 30, 0, 431.70959041882116},
        {4, 0, 20, 264.23849464381601},
    };
    for (const Case& c : cases) {
        const Cell t = engine::ternary::NaClKClDissolution(c.phase, c.wNaCl, c.wKCl);
        EXPECT_EQ(t.kind, Cell::Kind::Celsius) << c.phase << " " << c.wNaCl << " " << c.wKCl;
        EXPECT_TRUE(support::Near(t.value, c.T - kIcePoint)) << c.phase << " " << c.wNaCl << " " << c.wKCl;
    }
    // No salt: ice melts at the ice point; a salt's own solid needs its salt.
    EXPECT_EQ(engine::ternary::NaClKClDissolution(1, 0, 0), Cell::Celsius(0, kCelsius));
    struct Absent { std::int64_t phase; double wNaCl, wKCl; };
    for (const Absent& c : {Absent{2, 0, 0}, Absent{3, 0, 0}, Absent{4, 0, 0}, Absent{2, 0, 10}, Absent{3, 0, 10},
                            Absent{4, 10, 0}, Absent{3, 1e-10, 10}, Absent{4, 20, 1e-10}}) {
        EXPECT_EQ(engine::ternary::NaClKClDissolution(c.phase, c.wNaCl, c.wKCl), kError)
            << c.phase << " " << c.wNaCl << " " << c.wKCl;
    }
}

TEST(TernaryFields, NaClKClFailures) {
    // The halite search fails for a dilute brine.
    EXPECT_EQ(Globals::FPD_Didodiv88(3, 5, 0), 0.0);
    EXPECT_EQ(engine::ternary::NaClKClDissolution(3, 5, 0), kError);
    // The ice fit runs below 0 K for absurd salt contents.
    EXPECT_LE(Globals::FPD_Hall87(100, 0), 0.0);
    EXPECT_EQ(engine::ternary::NaClKClDissolution(1, 100, 0), kError);
    // No field chosen, or a code of another system.
    for (std::int64_t phase : {0, 5, 7, -1}) EXPECT_EQ(engine::ternary::NaClKClDissolution(phase, 10, 5), kError) << phase;
}

TEST(TernaryFields, NaClCaCl2IceFieldGivesTwoTemperaturesAndTheDensityOfTheSecond) {
    // The Zadide and Razud ice temperatures differ; the density (Razud et al.,
    // 1990) is taken at the Razud one, where both rest on one ice liquidus.
    // No salt raises the melting point of ice: where the 2011 fit runs above
    // 0 degC (CaCl2 alone, below about 0.46 %: 273.27938204663019 K at 0.2 %)
    // its cell is "error", while the Razud temperature and the density stand;
    // its own offset below 0 degC (0.5 % CaCl2, 0.2 % NaCl) is kept.
    struct Case {
        double wNaCl, wCaCl2;
        double zadide, razud;  // K; zadide 0: "error"
        double density;        // g/cc
    };
    for (const Case& c : {Case{10, 5, 262.07550340290339, 262.10079972748707, 1.13064877400937},
                          Case{10, 0, 266.69253366501619, 266.55531999591784, 1.0827401741815985},
                          Case{0, 10, 267.17962868518242, 267.30313704952511, 1.0942474597713374},
                          Case{0, 0.2, 0, 273.06517656111538, 1.007229941857491},
                          Case{0, 0.45, 0, 272.95747954123203, 1.0093214951266458},
                          Case{0, 0.5, 273.13382420033832, 272.93577100066585, 1.0097405378416457},
                          Case{0.2, 0, 272.85312822099866, 273.03694284363417, 1.0068160841676319}}) {
        SCOPED_TRACE(testing::Message() << c.wNaCl << " / " << c.wCaCl2);
        const engine::ternary::NaClCaCl2Results r = engine::ternary::NaClCaCl2Dissolution(1, c.wNaCl, c.wCaCl2);
        if (c.zadide > 0) {
            EXPECT_TRUE(support::Near(r.zadide.value, c.zadide - kIcePoint));
        } else {
            EXPECT_EQ(r.zadide, kError);
        }
        ASSERT_TRUE(r.razud.has_value());
        EXPECT_TRUE(support::Near(r.razud->value, c.razud - kIcePoint));
        EXPECT_EQ(r.density.kind, Cell::Kind::Number);
        EXPECT_TRUE(support::Near(r.density.value, c.density));
        EXPECT_STREQ(r.density.text, " g/cc");
    }
}

TEST(TernaryFields, NaClCaCl2OtherFieldsGiveOneTemperature) {
    struct Case {
        std::int64_t phase;
        double T;  // K; 0 where the search fails
    };
    for (const Case& c : {Case{2, 0}, Case{3, 312.41246030133743}, Case{5, 207.16505479596401}, Case{6, 0},
                          Case{7, 254.54626254611787}}) {
        const engine::ternary::NaClCaCl2Results r = engine::ternary::NaClCaCl2Dissolution(c.phase, 10, 20);
        if (c.T > 0) {
            EXPECT_TRUE(support::Near(r.zadide.value, c.T - kIcePoint)) << c.phase;
            EXPECT_STREQ(r.zadide.text, kZadide);
        } else {
            EXPECT_EQ(r.zadide, kError) << c.phase;
        }
        EXPECT_FALSE(r.razud.has_value()) << c.phase;
        EXPECT_EQ(r.density, kNoDensity) << c.phase;
    }
}

TEST(TernaryFields, NaClCaCl2Failures) {
    // No salt: both ice temperatures at the ice point, no density.
    const engine::ternary::NaClCaCl2Results none = engine::ternary::NaClCaCl2Dissolution(1, 0, 0);
    EXPECT_EQ(none.zadide, Cell::Celsius(0, kZadide));
    EXPECT_EQ(none.razud, Cell::Celsius(0, kRazud));
    EXPECT_EQ(none.density, kNoDensity);

    // A salt's own solid needs its salt: no temperature without it, not
    // even where a search would find one.
    struct Absent { std::int64_t phase; double wNaCl, wCaCl2; };
    for (const Absent& c : {Absent{2, 0, 20}, Absent{3, 0, 20}, Absent{3, 0, 0}, Absent{5, 10, 0}, Absent{6, 10, 0},
                            Absent{7, 0, 0}, Absent{7, 10, 1e-10}}) {
        const engine::ternary::NaClCaCl2Results r = engine::ternary::NaClCaCl2Dissolution(c.phase, c.wNaCl, c.wCaCl2);
        EXPECT_EQ(r.zadide, kError) << c.phase << " " << c.wNaCl << " " << c.wCaCl2;
        EXPECT_EQ(r.density, kNoDensity);
    }

    // Both ice searches fail for this much CaCl2 alone: the density, which
    // rests on them, fails too.
    const engine::ternary::NaClCaCl2Results beyond = engine::ternary::NaClCaCl2Dissolution(1, 0, 31);
    EXPECT_EQ(beyond.zadide, kError);
    EXPECT_EQ(beyond.razud, kError);
    EXPECT_EQ(beyond.density, kError);

    // A salt below zero, or salts above 100 % together, is no brine: no
    // temperature in any field, no density (where the searches would give
    // one: Razud finds -59 / 67 and a density search 0 g/cc at -60 / 62).
    // The ice field's density says so as "error" where the salts leave no
    // water (together 100 % or more), "-" otherwise.
    struct NoBrine { double nacl, second; };
    for (const NoBrine& c : {NoBrine{-59, 67}, NoBrine{-60, 62}, NoBrine{10, -1e-8}, NoBrine{60, 50},
                             NoBrine{50, 50.001}, NoBrine{INFINITY, 0}, NoBrine{0, -INFINITY},
                             NoBrine{NAN, 10}}) {
        SCOPED_TRACE(testing::Message() << c.nacl << " / " << c.second);
        const bool waterless = c.nacl + c.second >= 100 - 1e-9;
        for (std::int64_t phase : {1, 2, 3, 5, 6, 7}) {
            const engine::ternary::NaClCaCl2Results results = engine::ternary::NaClCaCl2Dissolution(phase, c.nacl, c.second);
            EXPECT_EQ(results.zadide, kError);
            if (phase == 1) {
                EXPECT_EQ(results.razud, kError);
            }
            EXPECT_EQ(results.density, phase == 1 && waterless ? kError : kNoDensity) << phase;
        }
        for (std::int64_t phase : {1, 2, 3, 4}) EXPECT_EQ(engine::ternary::NaClKClDissolution(phase, c.nacl, c.second), kError);
    }
    // Round-off of zero is a composition.
    EXPECT_NE(engine::ternary::NaClKClDissolution(3, 60, -1e-10), kError);

    // No field chosen, or a code without a field here (4 is sylvite).
    for (std::int64_t phase : {0, 4, 8}) {
        const engine::ternary::NaClCaCl2Results r = engine::ternary::NaClCaCl2Dissolution(phase, 10, 5);
        EXPECT_EQ(r.zadide, kError) << phase;
        EXPECT_FALSE(r.razud.has_value()) << phase;
        EXPECT_EQ(r.density, kNoDensity) << phase;
    }
}

// Salts that leave no water (together 100 %, to round-off) have no
// dissolution temperature in any field of either window, and the ice field
// no density: the fits would give, for pure KCl, ice at -268.67 degC, and
// for pure CaCl2 antarcticite at 74.01 and sinjarite at 300.78 degC. With a
// little water they stand.
TEST(TernaryFields, SaltsWithoutWaterHaveNoTemperatureNorDensity) {
    struct Case { double nacl, second; };
    for (const Case& c : {Case{100, 0}, Case{0, 100}, Case{50, 50}, Case{60, 40 + 1e-9}, Case{100 - 1e-9, 0},
                          Case{1e-10, 100}, Case{26, 74}}) {
        SCOPED_TRACE(testing::Message() << c.nacl << " / " << c.second);
        for (const std::int64_t phase : {1, 2, 3, 4}) {
            EXPECT_EQ(engine::ternary::NaClKClDissolution(phase, c.nacl, c.second), kError) << phase;
        }
        for (const std::int64_t phase : {1, 2, 3, 5, 6, 7}) {
            const engine::ternary::NaClCaCl2Results r = engine::ternary::NaClCaCl2Dissolution(phase, c.nacl, c.second);
            EXPECT_EQ(r.zadide, kError) << phase;
            EXPECT_EQ(r.razud.has_value(), phase == 1) << phase;
            if (r.razud) {
                EXPECT_EQ(*r.razud, kError);
            }
            EXPECT_EQ(r.density, phase == 1 ? kError : kNoDensity) << phase;
        }
    }
    // A little water: halite and sylvite melt again. No CaCl2 solid does:
    // each is gone far below what its fit gives for such a melt.
    struct Kept { std::int64_t kclPhase, cacl2Phase; double nacl, second; bool cacl2Melts; };
    for (const Kept& c : {Kept{3, 3, 99.9, 0, true}, Kept{4, 5, 0, 99.9, false}, Kept{3, 3, 100 - 1.01e-9, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.nacl << " / " << c.second);
        EXPECT_EQ(engine::ternary::NaClKClDissolution(c.kclPhase, c.nacl, c.second).kind, Cell::Kind::Celsius);
        EXPECT_EQ(engine::ternary::NaClCaCl2Dissolution(c.cacl2Phase, c.nacl, c.second).zadide.kind,
                  c.cacl2Melts ? Cell::Kind::Celsius : Cell::Kind::Text);
    }
}

// A hydrate is gone above the temperature at which it decomposes, and a
// second salt only lowers it: wherever a field's fit puts hydrohalite above
// +0.15, tetrahydrate above +45.1 or sinjarite above +175.5 degC (the
// highest values the windows' rows label), the field shows "error"; below,
// its value stands.
TEST(TernaryFields, NoHydrateDissolvesAboveItsCeiling) {
    enum Window { KCl, CaCl2 };
    struct Case {
        Window window;
        std::int64_t phase;
        double nacl, second;
        double ceiling;  // degC, as labelled
        bool shown;
    };
    const std::vector<Case> cases{
        // H2O-NaCl-KCl hydrohalite: 26 / 1 gave +1.29 degC.
        {KCl, 2, 26, 1, 0.15, false},
        {KCl, 2, 26.32, 0, 0.15, false},
        {KCl, 2, 26.3, 0, 0.15, true},  // +0.09 degC
        {KCl, 2, 25, 1, 0.15, true},    // -5.60 degC
        {KCl, 2, 20.36, 5.56, 0.15, true},
        // H2O-NaCl-CaCl2 hydrohalite: 53.29, 64.94 and 667.27 degC before.
        {CaCl2, 2, 10, 5, 0.15, false},
        {CaCl2, 2, 0.1, 0, 0.15, false},
        {CaCl2, 2, 0.5, 13, 0.15, false},
        {CaCl2, 2, 26.09, 0, 0.15, false},
        {CaCl2, 2, 26.08, 0, 0.15, true},  // -0.01 degC
        {CaCl2, 2, 20, 5, 0.15, true},     // -15.70 degC
        // Tetrahydrate and sinjarite, beside no NaCl.
        {CaCl2, 6, 0, 56.6, 45.1, false},
        {CaCl2, 6, 0, 56.5, 45.1, true},  // +45.04 degC
        {CaCl2, 7, 0, 73.7, 175.5, false},
        {CaCl2, 7, 0, 73.6, 175.5, true},  // +175.18 degC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.window == KCl ? "KCl" : "CaCl2") << ", field " << c.phase << ", " << c.nacl
                                        << " / " << c.second);
        const Cell t = c.window == KCl ? engine::ternary::NaClKClDissolution(c.phase, c.nacl, c.second)
                                       : engine::ternary::NaClCaCl2Dissolution(c.phase, c.nacl, c.second).zadide;
        if (c.shown) {
            ASSERT_EQ(t.kind, Cell::Kind::Celsius) << testing::PrintToString(t);
            EXPECT_LE(t.value, c.ceiling);
        } else {
            EXPECT_EQ(t, kError);
        }
    }
}

// A salt content of 1e-9 or less in magnitude is round-off of zero: every cell,
// the density too, is the one of 0 in its place (1e-10 % NaCl beside no
// CaCl2 would give a density of 1.005335 g/cc and the 2011 ice fit's
// -0.2 degC).
TEST(TernaryFields, RoundOffOfZeroGivesTheCellsOfNoSalt) {
    struct Case { double nacl, second, zeroNaCl, zeroSecond; };
    for (const Case& c : {Case{1e-10, 0, 0, 0}, Case{0, 1e-10, 0, 0}, Case{-1e-10, 9e-10, 0, 0},
                          Case{1e-10, 10, 0, 10}, Case{10, -1e-10, 10, 0}, Case{25, 5e-10, 25, 0}}) {
        SCOPED_TRACE(testing::Message() << c.nacl << " / " << c.second);
        for (std::int64_t phase : {1, 2, 3, 4}) {
            EXPECT_EQ(engine::ternary::NaClKClDissolution(phase, c.nacl, c.second),
                      engine::ternary::NaClKClDissolution(phase, c.zeroNaCl, c.zeroSecond)) << phase;
        }
        for (std::int64_t phase : {1, 2, 3, 5, 6, 7}) {
            const auto r = engine::ternary::NaClCaCl2Dissolution(phase, c.nacl, c.second);
            const auto zero = engine::ternary::NaClCaCl2Dissolution(phase, c.zeroNaCl, c.zeroSecond);
            EXPECT_EQ(r.zadide, zero.zadide) << phase;
            EXPECT_EQ(r.razud, zero.razud) << phase;
            EXPECT_EQ(r.density, zero.density) << phase;
        }
    }
    EXPECT_EQ(engine::ternary::NaClCaCl2Dissolution(1, 1e-10, 0).density, kNoDensity);
}

}  // namespace

namespace {

// A field's temperature lies on the stretch of its fit that runs down from
// the solid's ceiling without a turn. The 2011 antarcticite surface turns
// twice at NaCl shares of 0.445 and more (near -4 and -45 degC at a half):
// the brines below whose roots lie past the second turn have none, while on
// the stretch the library's root stands. Likewise a search that ended near
// absolute zero found no ice temperature.
TEST(TernaryFields, NoTemperaturePastASecondTurnOrFromASearchsEnd) {
    struct Case {
        std::int64_t phase;
        double wNaCl, wOther;
        bool kcl;
        double celsius;  // NaN: "error"
    };
    const double kNone = std::nan("");
    const Case cases[] = {
        {5, 20, 10, false, kNone},       {5, 2.013, 2.507, false, kNone}, {5, 1.46, 0.73, false, kNone},
        {5, 12.3, 7.1, false, kNone},    {5, 1.96, 0.5, false, kNone},    {5, 1.965, 0.5, false, kNone},
        {5, 1.97, 0.5, false, kNone},    {5, 1.25, 0.75, false, kNone},   {5, 10, 5, false, kNone},
        // The eutectic brine's own solids, on the metastable part of the
        // stretch.
        {5, 1.836635, 29.40482, false, -51.75}, {2, 1.836635, 29.40482, false, -49.55},
        {1, 4.51, 94.76, true, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " in " << c.wNaCl << " / " << c.wOther);
        const Cell t = c.kcl ? engine::ternary::NaClKClDissolution(c.phase, c.wNaCl, c.wOther)
                             : engine::ternary::NaClCaCl2Dissolution(c.phase, c.wNaCl, c.wOther).zadide;
        if (std::isnan(c.celsius)) {
            EXPECT_EQ(t, kError);
        } else {
            ASSERT_EQ(t.kind, Cell::Kind::Celsius);
            EXPECT_NEAR(t.value, c.celsius, 0.005);
        }
    }
}

}  // namespace
