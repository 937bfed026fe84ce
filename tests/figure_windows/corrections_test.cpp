/*
 * Checks the corrections window, a fixed 635 by 580 window that holds a heading, a note on a cited
 * model, a second heading, a figure and its legend, all created in the order of the controls
 * table. Each test reaches the window through fw::getWindow, which builds it on the first request
 * and returns that same instance afterwards, and the fixture closes every window after each test.
 * The note and the legend are held to length, paragraph and phrase rules rather than to exact
 * text. Every label must show its text without losing a line.
 */
#include "resources/pictures.h"
#include "figure_windows/corrections.h"

#include "figure_checks.h"

namespace {

using CorrectionsTest = StaticWindowTest;

// The note is created before the heading above it.
const ExpectedControl<Corrections> controls[] = {
    ExpectedText<Corrections>{&Corrections::StaticText1, "StaticText1", {20, 56, 590, 120}, 11},
    ExpectedText<Corrections>{&Corrections::StaticText2, "StaticText2", {20, 20, 200, 20}, 14},
    ExpectedText<Corrections>{&Corrections::StaticText3, "StaticText3", {20, 205, 390, 20}, 11},
    ExpectedPicture<Corrections>{&Corrections::Canvas1, "Canvas1", {20, 225, 394, 336}, &oaks1},
    ExpectedText<Corrections>{&Corrections::StaticText4, "StaticText4", {425, 230, 190, 234}, 11},
};

TEST_F(CorrectionsTest, OpensOnceWithItsTitleSizeAndControls) {
    Corrections& w = fw::getWindow<Corrections>();
    EXPECT_EQ(&fw::getWindow<Corrections>(), &w);
    expectFixedWindow(w, "Corrections", "Corrections", QSize(635, 580));
    expectControls<Corrections>(w, controls);
}

TEST_F(CorrectionsTest, HeadingsAreShownAsPublished) {
    const Corrections& w = fw::getWindow<Corrections>();
    EXPECT_EQ(w.StaticText2().Text(), "H2O - NaCl - CaCl2 system");
    EXPECT_EQ(w.StaticText3().Text(), "Razud et al. (1990):\r");
}

// The six points on Zadide-VurIradi et al. (2011) under their heading line,
// with the corrected a4 as the antarcticite field of the calculation uses it.
TEST_F(CorrectionsTest, NoteListsTheErrorsOfTheModel) {
    const QString note = fw::getWindow<Corrections>().StaticText1().Text();
    // 699 is the 32 characters of the heading line with its two CRs, plus the 667 allowed for the
    // single paragraph after it.
    EXPECT_LE(note.size(), 699);
    const QString heading = "Zadide-VurIradi et al. (2011):\r\r";
    ASSERT_TRUE(note.startsWith(heading));
    // There is one paragraph and it does not end with a CR, so the remainder may hold no CR at
    // all.
    expectWording(note.mid(heading.size()), {667, {667}, false,
                                             {"Table 2 (page 26)", "a4", "antarcticite field (Eq. 4)",
                                              "The value should be -1.7740e-8.", "300 and 400 ˚C",
                                              "Figure 1 (page 22)", "w(H2O) < 40 mass%", "Eq. 3", "liquidii",
                                              "metastable", "eutectic point", "hydrohalite in the presence of halite",
                                              "antarcticite, tetrahydrate and sinjarite fields"}});
}

TEST_F(CorrectionsTest, LegendExplainsTheFigure) {
    // Two paragraphs of at most 195 and 265 characters are joined by a blank line and followed by
    // a CR, so 195 + 2 + 265 + 1 gives the 463 limit.
    expectWording(fw::getWindow<Corrections>().StaticText4().Text(),
                  {463, {195, 265}, true,
                   {"numbers in black", "temperatures of the isotherms", "numbers in yellow are mass%",
                    "red dashed lines", "-35˚, -30˚ and -25˚ isotherms", "Razud et al. (1990) do not define the cotectic line",
                    "cannot be extrapolated to metastable conditions"}});
}

TEST_F(CorrectionsTest, NoLineIsCutOff) {
    const Corrections& w = fw::getWindow<Corrections>();
    for (const fw::Label* label : {&w.StaticText1(), &w.StaticText2(), &w.StaticText3(), &w.StaticText4()})
        expectTextFits(*label);
}

}  // namespace
