#include "calculators/cells.h"
#include "engine/cell_print.h"
#include "support/window_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Cell;
using support::u8;

TEST(CellText, EachKindIsShownItsOwnWay) {
    struct Case { Cell cell; QString shown; };
    const Case cases[] = {
        {Cell::Empty(), ""},
        {Cell::Fixed("error"), "error"},
        {Cell::Fixed("(Zadide et al., 2011)"), "(Zadide et al., 2011)"},
        // Seven significant digits, with what comes before and after.
        {Cell::Number(3.310552212255041), "3.310552"},
        {Cell::Number(13.98518, " %", "w = "), "w = 13.98518 %"},
        {Cell::Number(NAN, " mol/kg"), "NaN mol/kg"},
        {Cell::Number(-INFINITY), "-INF"},
        // Temperatures to two decimals, "-" only below zero.
        {Cell::Celsius(-21.26375665664, " ˚C "), u8("-21.26 ˚C ")},
        {Cell::Celsius(158.5595904188212, " ˚C"), u8("158.56 ˚C")},
        {Cell::Celsius(0, " ˚C"), u8("0 ˚C")},
        {Cell::Celsius(-0.001, " ˚C"), u8("0 ˚C")},
        {Cell::Celsius(9999999.994, " ˚C"), u8("9999999.99 ˚C")},
        // From 1e7 on a temperature would run to many digits: it is shown
        // like any other number, so that it fits its label.
        {Cell::Celsius(1e7, " ˚C"), u8("1e+07 ˚C")},
        {Cell::Celsius(-12345678.9, " ˚C "), u8("-1.234568e+07 ˚C ")},
        {Cell::Celsius(-1e300, ""), "-1e+300"},
        {Cell::Celsius(INFINITY, " ˚C"), u8("INF ˚C")},
    };
    for (const Case& c : cases) EXPECT_EQ(calc::Text(c.cell), c.shown);
}

}  // namespace
