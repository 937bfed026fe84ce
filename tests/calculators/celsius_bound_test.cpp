// A bound a message names, in degrees Celsius, rounded inward at its last
// shown digit; a text that reads back within round-off of the bound is the
// bound itself.

#include "calculators/temperatures.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using calc::Bound;

TEST(CelsiusBound, IsRoundedInwardAtItsLastShownDigitAndReadsBackInside) {
    constexpr double kIcePoint = 273.15, kRoundOff = 1e-9;
    struct Case {
        const char* what;
        double kelvin;
        Bound side;
        const char* shown;
    };
    const Case cases[] = {
        // Seven significant digits, the nearest of which lies beyond.
        {"antarcticite's ceiling", 304.55017955994691, Bound::Maximum, "31.40017"},
        {"halite in a liquid of hydrohalite's composition", 788.30969149198393, Bound::Maximum, "515.1596"},
        {"a negative maximum", kIcePoint - 20.0000004, Bound::Maximum, "-20.00001"},
        {"a minimum", kIcePoint + 27.8000004, Bound::Minimum, "27.80001"},
        {"a negative minimum", kIcePoint - 22.3999996, Bound::Minimum, "-22.39999"},
        {"a maximum whose nearest text crosses a decade", kIcePoint + 0.099999996, Bound::Maximum, "0.09999999"},
        {"a minimum just above a decade", kIcePoint + 100.00004, Bound::Minimum, "100.0001"},
        // The nearest lies inside.
        {"a maximum rounded down anyway", 307.84503097518274, Bound::Maximum, "34.69503"},
        {"a minimum rounded up anyway", kIcePoint + 27.7999996, Bound::Minimum, "27.8"},
        // Bounds written in kelvin: their text reads back within round-off,
        // on either side (a typed -2.3 is 270.84999999999997 K).
        {"ice's ceiling", kIcePoint, Bound::Maximum, "0"},
        {"hydrohalite's last maximum", 273.25, Bound::Maximum, "0.1"},
        {"hydrohalite before antarcticite", 253.15, Bound::Maximum, "-20"},
        {"sylvite's ceiling", 1045.48, Bound::Maximum, "772.33"},
        {"halite's last maximum", 1073.25, Bound::Maximum, "800.1"},
        {"the peritectic with sylvite", 270.85, Bound::Minimum, "-2.3"},
        {"hydrohalite to halite", 250.75, Bound::Minimum, "-22.4"},
        {"antarcticite to tetrahydrate", 300.95, Bound::Minimum, "27.8"},
        {"tetrahydrate to sinjarite", 316.85, Bound::Minimum, "43.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = calc::CelsiusBound(c.kelvin, c.side);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        // Typed, the text is summed as every typed reading is.
        const double typed = QString::fromLatin1(c.shown).toDouble() + kIcePoint;
        if (c.side == Bound::Maximum) EXPECT_LE(typed, c.kelvin + kRoundOff);
        else EXPECT_GE(typed, c.kelvin - kRoundOff);
    }
}

}  // namespace
