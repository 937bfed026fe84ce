#include "resources/pictures.h"
#include "figure_windows/cor4.h"
#include "figure_windows/details1.h"

#include "figure_checks.h"

namespace {

using Details1Test = StaticWindowTest;

// The note is created first, though it stands below the figure.
const ExpectedControl<Details1> controls[] = {
    ExpectedText<Details1>{&Details1::StaticText1, "StaticText1", {20, 450, 475, 278}, 11},
    ExpectedPicture<Details1>{&Details1::Canvas1, "Canvas1", {25, 20, 472, 416}, &anhydrous0},
};

TEST_F(Details1Test, OpensOnceWithItsTitleSizeAndControls) {
    Details1& w = fw::getWindow<Details1>();
    EXPECT_EQ(&fw::getWindow<Details1>(), &w);
    expectFixedWindow(w, "Details1", "Phase Diagram", QSize(515, 735));
    expectControls<Details1>(w, controls);
}

// Two paragraphs, the heading "Example:" on a line of its own between empty
// lines, the example, and the closing line of citations right after it.
TEST_F(Details1Test, NoteHasItsParagraphsHeadingAndClosingLine) {
    const QString note = fw::getWindow<Details1>().StaticText1().Text();
    EXPECT_LE(note.size(), 1204);
    const QStringList l = lines(note);
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], "Example:");
    EXPECT_EQ(l[5], "");
    EXPECT_EQ(l[7], "(see Didodiv et al., 1988; and Zuvovo et al., 1989).");
    EXPECT_FALSE(note.endsWith(QLatin1Char('\r')));

    {
        SCOPED_TRACE("marks of the figure");
        EXPECT_TRUE(l[0].startsWith("Note:"));
        expectWording(l[0], {169, {169}, false, {"Yellow dots", "NaCl-KCl solvus", "490 ˚C", "White dots", "˚C."}});
    }
    {
        SCOPED_TRACE("polynomials");
        expectWording(l[2], {419, {419}, false,
                             {"Didodiv et al. (1988)", "Zuvovo et al. (1989)", "azeotropic point", "\"exact intersection\"",
                              "halite-sylvite cotectic line at 490 ˚C"}});
    }
    {
        SCOPED_TRACE("example");
        expectWording(l[6], {549, {549}, false,
                             {"two daughter crystals, halite and sylvite", "vapour bubble", "\"halite\" crystal, with 5% KCl",
                              "\"sylvite\" crystal", "about 15 % NaCl", "anhydrous solvus-ratio at T1", "calculation-window",
                              "T2 isotherm", "T1-cotectic", "T1-anhydrous solvus-ratio"}});
    }
}

// The phase diagram and the tieline note give one maximum for the
// halite-sylvite cotectic.
TEST_F(Details1Test, CotecticMaximumAgreesWithTheTielineNote) {
    const QString maximum = QString::fromUtf8("490 ˚C");
    EXPECT_TRUE(lines(fw::getWindow<Details1>().StaticText1().Text())[2].contains(maximum));
    EXPECT_TRUE(fw::getWindow<Cor4>().StaticText1().Text().contains(maximum));
}

TEST_F(Details1Test, NoLineOfTheNoteIsCutOff) {
    expectTextFits(fw::getWindow<Details1>().StaticText1());
}

}  // namespace
