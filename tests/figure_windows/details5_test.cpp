/*
 * Checks a fixed 815 by 530 window for the H2O - NaCl - CaCl2 fields: a heading and two
 * side-by-side pictures, in creation order, with the heading's exact text ending in a CR and
 * fitting its box.
 */
#include "resources/pictures.h"
#include "figure_windows/details5.h"

#include "figure_checks.h"

namespace {

using Details5Test = StaticWindowTest;

// The left-hand picture, Ste4y, is asked for first.
const ExpectedControl<Details5> controls[] = {
    ExpectedText<Details5>{&Details5::StaticText3, "StaticText3", {20, 20, 60, 20}, 14},
    ExpectedPicture<Details5>{&Details5::Canvas1, "Canvas1", {20, 40, 379, 468}, &Ste4y},
    ExpectedPicture<Details5>{&Details5::Canvas2, "Canvas2", {401, 40, 394, 400}, &Ste3y},
};

TEST_F(Details5Test, OpensOnceWithItsHeadingAndTwoPictures) {
    Details5& w = fw::getWindow<Details5>();
    EXPECT_EQ(&fw::getWindow<Details5>(), &w);
    expectFixedWindow(w, "Details5", "H2O - NaCl - CaCl2", QSize(815, 530));
    expectControls<Details5>(w, controls);
    EXPECT_EQ(w.StaticText3().Text(), "Fields\r");
    expectTextFits(w.StaticText3());
}

}  // namespace
