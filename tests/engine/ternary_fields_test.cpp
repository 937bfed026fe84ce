#include "engine/cell_print.h"
#include "engine/temperature_cells.h"
#include "engine/ternary_fields.h"
#include "equations/globals.h"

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

// The cell of a temperature T (K) found by the library.
Cell found(double T, const char* suffix) { return Cell::Celsius(T - kIcePoint, suffix); }

TEST(TernaryFields, NaClKClFieldsByTheirEquations) {
    struct Case {
        std::int64_t phase;
        double wNaCl, wKCl;
        double celsius;  // rounded
        double within;
    };
    // The reference points and field examples of the H2O-NaCl-KCl diagram.
    const std::vector<Case> cases{
        {1, 23.2, 0, -21.3, 0.05},
        {1, 20.36, 5.56, -22.9, 0.05},
        {2, 20.36, 5.56, -22.9, 0.05},
        {4, 20.36, 5.56, -24.0, 0.05},
        {3, 20.36, 5.56, -169, 0.5},
        {3, 30, 0, 159, 0.5},
        {4, 0, 20, -8.91, 0.005},
    };
    for (const Case& c : cases) {
        const Cell t = engine::fields::NaClKClDissolution(c.phase, c.wNaCl, c.wKCl);
        const double expected = c.phase == 1 ? Globals::FPD_Hall87(c.wNaCl, c.wKCl)
                                             : Globals::FPD_Didodiv88(c.phase, c.wNaCl, c.wKCl);
        EXPECT_EQ(t, found(expected, kCelsius)) << c.phase << " " << c.wNaCl << " " << c.wKCl;
        EXPECT_NEAR(t.value, c.celsius, c.within) << c.phase;
    }
    // Hydrohalite melts a few hundredths of a degree above ice at the eutectic.
    const double ice = engine::fields::NaClKClDissolution(1, 20.36, 5.56).value;
    const double hydrohalite = engine::fields::NaClKClDissolution(2, 20.36, 5.56).value;
    EXPECT_GT(hydrohalite, ice);
    EXPECT_LT(hydrohalite - ice, 0.1);
    // No salt: every field melts at the ice point.
    for (std::int64_t phase : {1, 2, 3, 4}) {
        EXPECT_EQ(engine::fields::NaClKClDissolution(phase, 0, 0), Cell::Celsius(0, kCelsius));
    }
}

TEST(TernaryFields, NaClKClFailures) {
    // The halite search fails for a dilute brine.
    EXPECT_EQ(Globals::FPD_Didodiv88(3, 5, 0), 0.0);
    EXPECT_EQ(engine::fields::NaClKClDissolution(3, 5, 0), kError);
    // The ice fit runs below 0 K for absurd salt contents.
    EXPECT_LE(Globals::FPD_Hall87(100, 0), 0.0);
    EXPECT_EQ(engine::fields::NaClKClDissolution(1, 100, 0), kError);
    // No field chosen, or a code of another system.
    for (std::int64_t phase : {0, 5, 7, -1}) EXPECT_EQ(engine::fields::NaClKClDissolution(phase, 10, 5), kError) << phase;
}

TEST(TernaryFields, NaClCaCl2IceFieldGivesTwoTemperaturesAndTheDensityOfTheSecond) {
    const engine::fields::NaClCaCl2Results r = engine::fields::NaClCaCl2Dissolution(1, 10, 5);
    const double zadide = Globals::FPD_Zadide2011(1, 10, 5);
    const double razud = Globals::FPD_Razud90(10, 5);
    EXPECT_EQ(r.zadide, found(zadide, kZadide));
    ASSERT_TRUE(r.razud.has_value());
    EXPECT_EQ(*r.razud, found(razud, kRazud));
    const double rho = Globals::Density_Razud90(razud, 10 / (10 + 5.0));
    EXPECT_EQ(r.density, Cell::Number(rho, " g/cc"));
    // The two ice temperatures differ: the density follows the Razud one.
    EXPECT_NE(zadide, razud);
    EXPECT_NE(rho, Globals::Density_Razud90(zadide, 10 / 15.0));
    EXPECT_NEAR(rho, 1.13, 0.005);

    // One salt alone: the ratio 1 for NaCl, 0 for CaCl2.
    EXPECT_EQ(engine::fields::NaClCaCl2Dissolution(1, 10, 0).density,
              Cell::Number(Globals::Density_Razud90(Globals::FPD_Razud90(10, 0), 1), " g/cc"));
    EXPECT_EQ(engine::fields::NaClCaCl2Dissolution(1, 0, 10).density,
              Cell::Number(Globals::Density_Razud90(Globals::FPD_Razud90(0, 10), 0), " g/cc"));
}

TEST(TernaryFields, NaClCaCl2OtherFieldsGiveOneTemperature) {
    for (std::int64_t phase : {2, 3, 5, 6, 7}) {
        const engine::fields::NaClCaCl2Results r = engine::fields::NaClCaCl2Dissolution(phase, 10, 20);
        const double T = Globals::FPD_Zadide2011(phase, 10, 20);
        EXPECT_EQ(r.zadide, T > 0 ? found(T, kZadide) : kError) << phase;
        EXPECT_FALSE(r.razud.has_value()) << phase;
        EXPECT_EQ(r.density, kNoDensity) << phase;
    }
    EXPECT_NEAR(engine::fields::NaClCaCl2Dissolution(3, 10, 20).zadide.value, 39.26, 0.005);
}

TEST(TernaryFields, NaClCaCl2Failures) {
    // No salt: both ice temperatures at the ice point, no density.
    const engine::fields::NaClCaCl2Results none = engine::fields::NaClCaCl2Dissolution(1, 0, 0);
    EXPECT_EQ(none.zadide, Cell::Celsius(0, kZadide));
    EXPECT_EQ(none.razud, Cell::Celsius(0, kRazud));
    EXPECT_EQ(none.density, kNoDensity);

    // Hydrohalite without NaCl: the library answers with its failure value.
    EXPECT_EQ(Globals::FPD_Zadide2011(2, 0, 20), 0.0);
    EXPECT_EQ(engine::fields::NaClCaCl2Dissolution(2, 0, 20).zadide, kError);

    // Both ice searches fail for this much CaCl2 alone: no density either.
    const engine::fields::NaClCaCl2Results beyond = engine::fields::NaClCaCl2Dissolution(1, 0, 31);
    EXPECT_EQ(beyond.zadide, kError);
    EXPECT_EQ(beyond.razud, kError);
    EXPECT_EQ(beyond.density, kNoDensity);

    // A salt below zero, or salts above 100 % together, is no brine: no
    // temperature in any field, no density (where the searches would give
    // one: Razud finds -59 / 67 and a density search 0 g/cc at -60 / 62).
    struct NoBrine { double nacl, second; };
    for (const NoBrine& c : {NoBrine{-59, 67}, NoBrine{-60, 62}, NoBrine{10, -1e-8}, NoBrine{60, 50},
                             NoBrine{50, 50.001}, NoBrine{INFINITY, 0}, NoBrine{0, -INFINITY},
                             NoBrine{NAN, 10}}) {
        SCOPED_TRACE(testing::Message() << c.nacl << " / " << c.second);
        for (std::int64_t phase : {1, 2, 3, 5, 6, 7}) {
            const engine::fields::NaClCaCl2Results results = engine::fields::NaClCaCl2Dissolution(phase, c.nacl, c.second);
            EXPECT_EQ(results.zadide, kError);
            if (phase == 1) {
                EXPECT_EQ(results.razud, kError);
            }
            EXPECT_EQ(results.density, kNoDensity);
        }
        for (std::int64_t phase : {1, 2, 3, 4}) EXPECT_EQ(engine::fields::NaClKClDissolution(phase, c.nacl, c.second), kError);
    }
    // Pure salt, and round-off of zero, are compositions.
    EXPECT_NE(engine::fields::NaClKClDissolution(3, 100, 0), kError);
    EXPECT_NE(engine::fields::NaClKClDissolution(3, 60, -1e-10), kError);

    // No field chosen, or a code without a field here (4 is sylvite).
    for (std::int64_t phase : {0, 4, 8}) {
        const engine::fields::NaClCaCl2Results r = engine::fields::NaClCaCl2Dissolution(phase, 10, 5);
        EXPECT_EQ(r.zadide, kError) << phase;
        EXPECT_FALSE(r.razud.has_value()) << phase;
        EXPECT_EQ(r.density, kNoDensity) << phase;
    }
}

TEST(TernaryFields, AFitAtOrBelowAbsoluteZeroIsAnErrorNotANumberIsShown) {
    EXPECT_EQ(engine::KelvinCell(NAN, kCelsius), Cell::Celsius(NAN, kCelsius));
    EXPECT_EQ(engine::KelvinCell(0.0, kCelsius), kError);
    EXPECT_EQ(engine::KelvinCell(-5, kCelsius), kError);
    EXPECT_EQ(engine::KelvinCell(1e-300, kCelsius), found(1e-300, kCelsius));
}

}  // namespace
