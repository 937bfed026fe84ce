// Dissolution temperatures as cells: the library's failure values, and the
// ceilings above which a solid no longer exists, checked against the values
// the windows' rows label.

#include "engine/cell_print.h"
#include "engine/labelled_ceilings.h"
#include "engine/ceilings.h"
#include "engine/temperature_cells.h"
#include "equations/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using engine::Cell;

constexpr double kIcePoint = 273.15;
const Cell kError = Cell::Fixed("error");

// Every solid by its code, with the ceiling its rows label or its fits give.
struct Labelled {
    std::int64_t phase;
    std::optional<double> celsius;
};
std::vector<Labelled> solids() {
    std::vector<Labelled> all;
    for (std::int64_t phase = 1; phase <= 7; ++phase) all.push_back({phase, labelled::CeilingOf(phase)});
    return all;
}
const std::vector<Labelled> kLabelled = solids();

TEST(TemperatureCells, TheFailureValueIsNamedNotShownAsATemperature) {
    for (const Labelled& solid : kLabelled) {
        SCOPED_TRACE(solid.phase);
        EXPECT_EQ(engine::MeltingCell(solid.phase, 0.0, " ˚C"), kError);
        EXPECT_EQ(engine::MeltingCell(solid.phase, -5.0, " ˚C"), kError);
        EXPECT_EQ(engine::MeltingCell(solid.phase, 1e-300, " ˚C"), Cell::Celsius(1e-300 - kIcePoint, " ˚C"));
        EXPECT_EQ(engine::MeltingCell(solid.phase, 251.88624334335998, " ˚C "),
                  Cell::Celsius(251.88624334335998 - kIcePoint, " ˚C "));
        // The Davezarodev curves answer in degrees Celsius, where 0.0 is a
        // result too: only a curve that gave none shows "error".
        EXPECT_EQ(engine::DavezarodevCell(0.0, solid.phase, " ˚C"), Cell::Celsius(0, " ˚C"));
        EXPECT_EQ(engine::DavezarodevCell(-6.2, solid.phase, " ˚C"), Cell::Celsius(-6.2, " ˚C"));
        EXPECT_EQ(engine::DavezarodevCell(std::nullopt, solid.phase, " ˚C"), kError);
    }
}

// A temperature that is not finite is no temperature: never "NaN" or "INF".
TEST(TemperatureCells, ATemperatureThatIsNotFiniteIsAnError) {
    for (const double T : {double(NAN), double(INFINITY), double(-INFINITY)}) {
        SCOPED_TRACE(T);
        EXPECT_FALSE(engine::Melting(T).has_value());
        for (const Labelled& solid : kLabelled) {
            EXPECT_EQ(engine::MeltingCell(solid.phase, T, " ˚C"), kError) << solid.phase;
            EXPECT_FALSE(engine::MeltingOf(solid.phase, T).has_value()) << solid.phase;
            EXPECT_EQ(engine::DavezarodevCell(T, solid.phase, " ˚C"), kError) << solid.phase;
        }
    }
}

// No salt raises the melting point of ice, a hydrate is gone above the
// temperature at which it decomposes, and a solid that melts whole has no
// liquid beside it above its melting point: a dissolution temperature above
// the ceiling, beyond round-off (1e-9 K), is no result; at it, and within
// round-off above it, the value stands. A typed ceiling, degrees Celsius +
// 273.15, is at it.
TEST(TemperatureCells, NoSolidDissolvesAboveItsCeiling) {
    for (const Labelled& solid : kLabelled) {
        const double top = solid.celsius.value_or(1000.0);
        struct Case { double kelvin; bool shown; };
        const std::vector<Case> cases{
            {top + kIcePoint, true},
            {top + kIcePoint + 1e-9, true},
            {top + kIcePoint + 2e-9, !solid.celsius},
            {top + kIcePoint + 0.01, !solid.celsius},
            {top + kIcePoint + 30, !solid.celsius},
            {top + kIcePoint - 0.01, true},
            {0.5, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "phase " << solid.phase << ", " << c.kelvin << " K");
            EXPECT_EQ(engine::MeltingCell(solid.phase, c.kelvin, " ˚C"),
                      c.shown ? Cell::Celsius(c.kelvin - kIcePoint, " ˚C") : kError);
            EXPECT_EQ(engine::MeltingOf(solid.phase, c.kelvin).has_value(), c.shown);
            // The same ceiling for the Davezarodev curves, in degrees Celsius.
            const double t = c.kelvin - kIcePoint;
            EXPECT_EQ(engine::DavezarodevCell(t, solid.phase, " ˚C"), c.shown ? Cell::Celsius(t, " ˚C") : kError);
        }
    }
}

// The salinity walk compares its readings, degrees Celsius + 273.15, with
// these ceilings to round-off, ice's being the ice point itself.
TEST(TemperatureCells, CeilingsAreTheLabelledValuesAsATypedReadingSumsThem) {
    for (const Labelled& solid : kLabelled) {
        SCOPED_TRACE(solid.phase);
        const std::optional<double> ceiling = engine::CeilingOf(solid.phase);
        ASSERT_EQ(ceiling.has_value(), solid.celsius.has_value());
        if (ceiling) {
            EXPECT_NEAR(*ceiling, *solid.celsius + kIcePoint, 1e-9);
        }
    }
    EXPECT_EQ(engine::CeilingOf(1), kIcePoint);
    // Codes of no solid have none.
    for (const std::int64_t code : {0, 8, 61, 62, -1}) EXPECT_FALSE(engine::CeilingOf(code).has_value()) << code;
}

// The solids that melt whole: no fit of ours puts the solid's own melt above
// its ceiling, and where the ceiling is a fit's own value, it is that
// value (sylvite to the two decimals the windows show).
TEST(TemperatureCells, TheCeilingsOfTheSolidsThatMeltWholeHoldTheirFitsOwnMelt) {
    const double halite = *engine::CeilingOf(3), sylvite = *engine::CeilingOf(4), antarcticite = *engine::CeilingOf(5);
    EXPECT_LE(Globals::FPD_Didodiv88(3, 100, 0), halite);
    EXPECT_LE(Globals::FPD_Zadide2011(3, 100, 0), halite);
    EXPECT_LE(Globals::FPD_Didodiv88(4, 0, 100), sylvite);
    EXPECT_NEAR(Globals::FPD_Didodiv88(4, 0, 100), sylvite, 0.005);
    EXPECT_EQ(Globals::FPD_Zadide2011(5, 0, Globals::kAntarcticiteCaCl2), antarcticite);
    EXPECT_LE(Globals::FPD_Davezarodev(5, Globals::kAntarcticiteCaCl2) + kIcePoint, antarcticite);
}

}  // namespace
