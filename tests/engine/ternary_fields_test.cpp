#include "engine/ternary_fields.h"
#include "equations/globals.h"
#include "support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using fields::Temperature;
using support::Near;

constexpr double kIcePoint = 273.15;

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
        const Temperature T = fields::NaClKClDissolution(c.phase, c.wNaCl, c.wKCl);
        ASSERT_EQ(T.shows, Temperature::Shows::Value) << c.phase << " " << c.wNaCl << " " << c.wKCl;
        const double expected = c.phase == 1 ? Globals::FPD_Hall87(c.wNaCl, c.wKCl)
                                             : Globals::FPD_Didodiv88(c.phase, c.wNaCl, c.wKCl);
        EXPECT_EQ(T.kelvin, expected);
        EXPECT_NEAR(T.kelvin - kIcePoint, c.celsius, c.within) << c.phase;
    }
    // Hydrohalite melts a few hundredths of a degree above ice at the eutectic.
    const double ice = fields::NaClKClDissolution(1, 20.36, 5.56).kelvin;
    const double hydrohalite = fields::NaClKClDissolution(2, 20.36, 5.56).kelvin;
    EXPECT_GT(hydrohalite, ice);
    EXPECT_LT(hydrohalite - ice, 0.1);
    // No salt: every field melts at the ice point.
    for (std::int64_t phase : {1, 2, 3, 4}) {
        EXPECT_EQ(fields::NaClKClDissolution(phase, 0, 0), (Temperature{Temperature::Shows::Value, kIcePoint}));
    }
}

TEST(TernaryFields, NaClKClFailures) {
    const Temperature error{};
    // The halite search fails for a dilute brine.
    EXPECT_EQ(Globals::FPD_Didodiv88(3, 5, 0), 0.0);
    EXPECT_EQ(fields::NaClKClDissolution(3, 5, 0), error);
    // The ice fit runs below 0 K for absurd salt contents.
    EXPECT_LE(Globals::FPD_Hall87(100, 0), 0.0);
    EXPECT_EQ(fields::NaClKClDissolution(1, 100, 0), error);
    // No field chosen, or a code of another system.
    for (std::int64_t phase : {0, 5, 7, -1}) EXPECT_EQ(fields::NaClKClDissolution(phase, 10, 5), error) << phase;
}

TEST(TernaryFields, NaClCaCl2IceFieldGivesTwoTemperaturesAndTheDensityOfTheSecond) {
    const fields::NaClCaCl2Results r = fields::NaClCaCl2Dissolution(1, 10, 5);
    const double razud = Globals::FPD_Razud90(10, 5);
    EXPECT_EQ(r.zadide, (Temperature{Temperature::Shows::Value, Globals::FPD_Zadide2011(1, 10, 5)}));
    ASSERT_TRUE(r.razud.has_value());
    EXPECT_EQ(*r.razud, (Temperature{Temperature::Shows::Value, razud}));
    ASSERT_TRUE(r.density.has_value());
    EXPECT_EQ(*r.density, Globals::Density_Razud90(razud, 10 / (10 + 5.0)));
    // The two ice temperatures differ: the density follows the Razud one.
    EXPECT_NE(r.zadide.kelvin, r.razud->kelvin);
    EXPECT_NE(*r.density, Globals::Density_Razud90(r.zadide.kelvin, 10 / 15.0));
    EXPECT_NEAR(*r.density, 1.13, 0.005);

    // One salt alone: the ratio 1 for NaCl, 0 for CaCl2.
    EXPECT_EQ(*fields::NaClCaCl2Dissolution(1, 10, 0).density, Globals::Density_Razud90(Globals::FPD_Razud90(10, 0), 1));
    EXPECT_EQ(*fields::NaClCaCl2Dissolution(1, 0, 10).density, Globals::Density_Razud90(Globals::FPD_Razud90(0, 10), 0));
}

TEST(TernaryFields, NaClCaCl2OtherFieldsGiveOneTemperature) {
    for (std::int64_t phase : {2, 3, 5, 6, 7}) {
        const fields::NaClCaCl2Results r = fields::NaClCaCl2Dissolution(phase, 10, 20);
        const double T = Globals::FPD_Zadide2011(phase, 10, 20);
        EXPECT_EQ(r.zadide, (T > 0 ? Temperature{Temperature::Shows::Value, T} : Temperature{})) << phase;
        EXPECT_FALSE(r.razud.has_value()) << phase;
        EXPECT_FALSE(r.density.has_value()) << phase;
    }
    EXPECT_NEAR(fields::NaClCaCl2Dissolution(3, 10, 20).zadide.kelvin - kIcePoint, 39.26, 0.005);
}

TEST(TernaryFields, NaClCaCl2Failures) {
    const Temperature error{};
    // No salt: both ice temperatures at the ice point, no density.
    const fields::NaClCaCl2Results none = fields::NaClCaCl2Dissolution(1, 0, 0);
    EXPECT_EQ(none.zadide, (Temperature{Temperature::Shows::Value, kIcePoint}));
    EXPECT_EQ(none.razud, (Temperature{Temperature::Shows::Value, kIcePoint}));
    EXPECT_FALSE(none.density.has_value());

    // Hydrohalite without NaCl: the library answers with its failure value.
    EXPECT_EQ(Globals::FPD_Zadide2011(2, 0, 20), 0.0);
    EXPECT_EQ(fields::NaClCaCl2Dissolution(2, 0, 20).zadide, error);

    // Both ice searches fail for this much CaCl2 alone: no density either.
    const fields::NaClCaCl2Results beyond = fields::NaClCaCl2Dissolution(1, 0, 31);
    EXPECT_EQ(beyond.zadide, error);
    EXPECT_EQ(beyond.razud, error);
    EXPECT_FALSE(beyond.density.has_value());

    // The Zadide search fails where the Razud one does not: the second
    // temperature is shown all the same.
    ASSERT_EQ(Globals::FPD_Zadide2011(1, -59, 67), 0.0);
    const fields::NaClCaCl2Results zadideOnly = fields::NaClCaCl2Dissolution(1, -59, 67);
    EXPECT_EQ(zadideOnly.zadide, error);
    EXPECT_EQ(zadideOnly.razud, (Temperature{Temperature::Shows::Value, Globals::FPD_Razud90(-59, 67)}));

    // A density search that fails is no density of 0 g/cc.
    const double TO = Globals::FPD_Razud90(-60, 62);
    ASSERT_GT(TO, 0);
    ASSERT_EQ(Globals::Density_Razud90(TO, -60 / 2.0), 0.0);
    EXPECT_FALSE(fields::NaClCaCl2Dissolution(1, -60, 62).density.has_value());

    // No field chosen, or a code without a field here (4 is sylvite).
    for (std::int64_t phase : {0, 4, 8}) {
        const fields::NaClCaCl2Results r = fields::NaClCaCl2Dissolution(phase, 10, 5);
        EXPECT_EQ(r.zadide, error) << phase;
        EXPECT_FALSE(r.razud.has_value()) << phase;
        EXPECT_FALSE(r.density.has_value()) << phase;
    }
}

TEST(TernaryFields, ATemperatureThatIsNotANumberIsShownAsSuch) {
    const double nan = std::nan("");
    EXPECT_EQ(Temperature::Found(nan).shows, Temperature::Shows::Value);
    EXPECT_TRUE(std::isnan(Temperature::Found(nan).kelvin));
    EXPECT_EQ(Temperature::Found(0.0), Temperature{});
    EXPECT_EQ(Temperature::Found(-5), Temperature{});
    EXPECT_EQ(Temperature::Found(1e-300), (Temperature{Temperature::Shows::Value, 1e-300}));
}

}  // namespace
