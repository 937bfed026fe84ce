/*
 * Checks a fixed 770 by 615 window for the H2O - NaCl - CaCl2 system that holds a red note, a
 * heading, two pictures and a red list of reference points. expectControls holds the controls to
 * the table below in creation order, geometry, size, colour and picture getter. The other tests
 * pin the heading, note and list text character for character and check that every label fits its
 * box.
 */
#include "resources/pictures.h"
#include "figure_windows/details3.h"

#include "figure_checks.h"

namespace {

using Details3Test = StaticWindowTest;

// The colour is an RGB integer, compared with the label's TextColor.
constexpr fw::Rgb red = 0xFF0000;

// The right-hand picture is created and reached first. The reference list is
// 156 high: its twelve lines of 13 points would lose the last point at 150.
const ExpectedControl<Details3> controls[] = {
    ExpectedText<Details3>{&Details3::StaticText2, "StaticText2", {20, 545, 367, 32}, 11, red},
    ExpectedText<Details3>{&Details3::StaticText3, "StaticText3", {20, 20, 406, 20}, 14},
    ExpectedPicture<Details3>{&Details3::Canvas1, "Canvas1", {399, 40, 350, 396}, &Ste1y},
    ExpectedPicture<Details3>{&Details3::Canvas2, "Canvas2", {20, 50, 350, 468}, &Ste2y},
    ExpectedText<Details3>{&Details3::StaticText4, "StaticText4", {450, 455, 253, 156}, 11, red},
};

TEST_F(Details3Test, OpensOnceWithItsTitleSizeAndControls) {
    Details3& w = fw::getWindow<Details3>();
    EXPECT_EQ(&fw::getWindow<Details3>(), &w);
    // With a 615-pixel-high area, QRect::bottom of the list is 455 + 156 - 1 = 610, which is
    // within the 614 limit checked next.
    expectFixedWindow(w, "Details3", "H2O - NaCl - CaCl2", QSize(770, 615));
    expectControls<Details3>(w, controls);
    // The list stays inside the window.
    EXPECT_LE(w.StaticText4().geometry().bottom(), w.centralWidget()->height() - 1);
}

TEST_F(Details3Test, HeadingAndNoteAreShownAsPublished) {
    const Details3& w = fw::getWindow<Details3>();
    EXPECT_EQ(w.StaticText3().Text(), "Phase diagram according to Zadide_VurIradi et al. (2011)\r");
    const QString note = w.StaticText2().Text();
    EXPECT_EQ(note,
              "Note: Equations cannot be applied at w(H2O) < 25 mass%. Peritectic and Eutectic points are "
              "calculated at intersection of fields.\r\r");
    // The note ends with two CRs, so split at its CRs it gives the sentence followed by two empty
    // lines.
    EXPECT_EQ(note.size(), 130);
}

// Eight points in three groups, every value exactly as written, each line
// ended by a CR.
TEST_F(Details3Test, ReferencePointsAreShownAsPublished) {
    const QString list = fw::getWindow<Details3>().StaticText4().Text();
    EXPECT_EQ(lines(list), QStringList({
                               "Experimental data (Linke, 1958):",
                               "",
                               "-49.8 ˚C, w(NaCl) = 0, w(CaCl2) = 30.22%",
                               "+30.1 ˚C, w(NaCl) = 0, w(CaCl2) = 50%",
                               "+45.1 ˚C, w(NaCl) = 0, w(CaCl2) = 56.6%",
                               "+175.5 ˚C, w(NaCl) = 0, w(CaCl2) = 74.8%",
                               "+772 ˚C, w(NaCl) = 0, w(CaCl2) = 100.0%",
                               "",
                               "-21.2 ˚C, w(NaCl) = 23.3%, w(CaCl2) = 0",
                               "+0.1 ˚C, w(NaCl) = 26.3%, w(CaCl2) = 0",
                               "",
                               "-52 ˚C, w(NaCl) = 1.8%, w(CaCl2) = 29.4%",
                               "",
                           }));
    // There are twelve CRs, one after every line including the last, which is why lines() yields
    // thirteen entries ending in an empty one.
    EXPECT_EQ(list.count(QLatin1Char('\r')), 12);
    EXPECT_EQ(list.size(), 356);
}

TEST_F(Details3Test, NoLineIsCutOff) {
    const Details3& w = fw::getWindow<Details3>();
    expectTextFits(w.StaticText2());
    expectTextFits(w.StaticText3());
    expectTextFits(w.StaticText4());
}

}  // namespace
