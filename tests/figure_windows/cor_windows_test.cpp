/*
 * Checks four correction windows, Cor1 to Cor4. Each window is fetched through fw::getWindow,
 * which returns the instance already open, so repeated requests share one window. Tables of
 * expected controls give each control's member accessor, object name and rectangle, plus either a
 * number or a picture resource. These tables are handed to expectControls. The tests then cover
 * reopening after a close, the exact solvus note, a closing note that all four windows share, key
 * phrases in the other notes, and that no label's text is clipped.
 */
#include "resources/pictures.h"
#include "figure_windows/cor1.h"
#include "figure_windows/cor2.h"
#include "figure_windows/cor3.h"
#include "figure_windows/cor4.h"

#include "figure_checks.h"

namespace {

using CorrectionWindows = StaticWindowTest;

// Rows follow the window's creation and tab order rather than its position on screen. Each row
// ties an accessor to the name, rectangle and, for a canvas, the picture it must show.
const ExpectedControl<Cor1> cor1Controls[] = {
    ExpectedText<Cor1>{&Cor1::StaticText1, "StaticText1", {20, 390, 390, 80}, 11},
    ExpectedPicture<Cor1>{&Cor1::Canvas1, "Canvas1", {20, 20, 400, 355}, &Fig2LAST},
    ExpectedText<Cor1>{&Cor1::StaticText2, "StaticText2", {25, 470, 390, 30}, 11},
};

// Cor2's canvas shows bestfit1, unlike the Fig...LAST pictures of the other three windows.
const ExpectedControl<Cor2> cor2Controls[] = {
    ExpectedText<Cor2>{&Cor2::StaticText1, "StaticText1", {22, 350, 390, 92}, 11},
    ExpectedPicture<Cor2>{&Cor2::Canvas1, "Canvas1", {20, 20, 394, 315}, &bestfit1},
    ExpectedText<Cor2>{&Cor2::StaticText2, "StaticText2", {20, 449, 390, 30}, 11},
};

// The canvas comes last in creation and tab order, though it stands at the top.
const ExpectedControl<Cor3> cor3Controls[] = {
    ExpectedText<Cor3>{&Cor3::StaticText1, "StaticText1", {20, 389, 300, 62}, 11},
    ExpectedText<Cor3>{&Cor3::StaticText2, "StaticText2", {20, 450, 300, 29}, 11},
    ExpectedPicture<Cor3>{&Cor3::Canvas1, "Canvas1", {20, 20, 300, 355}, &Fig4LAST},
};

// As in Cor3, the canvas is listed last even though it sits above both texts.
const ExpectedControl<Cor4> cor4Controls[] = {
    ExpectedText<Cor4>{&Cor4::StaticText1, "StaticText1", {20, 220, 650, 44}, 11},
    ExpectedText<Cor4>{&Cor4::StaticText2, "StaticText2", {20, 265, 560, 18}, 11},
    ExpectedPicture<Cor4>{&Cor4::Canvas1, "Canvas1", {20, 20, 650, 187}, &Fig10LAST},
};

TEST_F(CorrectionWindows, EachOpensOnceWithItsTitleSizeAndControls) {
    Cor1& cor1 = fw::getWindow<Cor1>();
    Cor2& cor2 = fw::getWindow<Cor2>();
    Cor3& cor3 = fw::getWindow<Cor3>();
    Cor4& cor4 = fw::getWindow<Cor4>();
    // A second request finds the open window: one of each, all open together.
    EXPECT_EQ(&fw::getWindow<Cor1>(), &cor1);
    EXPECT_EQ(&fw::getWindow<Cor2>(), &cor2);
    EXPECT_EQ(&fw::getWindow<Cor3>(), &cor3);
    EXPECT_EQ(&fw::getWindow<Cor4>(), &cor4);

    // Each window is checked for its object name, its title and its size.
    expectFixedWindow(cor1, "Cor1", "Isotherm Corrections", QSize(435, 520));
    expectFixedWindow(cor2, "Cor2", "Cotectic Lines Corrections", QSize(435, 490));
    expectFixedWindow(cor3, "Cor3", "NaCl - KCl Solvus Corrections", QSize(340, 500));
    expectFixedWindow(cor4, "Cor4", "Tieline Corrections", QSize(690, 300));
    expectControls<Cor1>(cor1, cor1Controls);
    expectControls<Cor2>(cor2, cor2Controls);
    expectControls<Cor3>(cor3, cor3Controls);
    expectControls<Cor4>(cor4, cor4Controls);
}

TEST_F(CorrectionWindows, ReopenAfterCloseShowsTheSameContent) {
    const QString note = fw::getWindow<Cor4>().StaticText1().Text();
    fw::getWindow<Cor4>().close();
    // Once closed, the window can no longer be found by name, so the next getWindow must build a
    // fresh one. The note captured beforehand shows that the rebuilt text matches the original.
    EXPECT_EQ(fw::Window::Open("Cor4"), nullptr);
    Cor4& again = fw::getWindow<Cor4>();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.StaticText1().Text(), note);
    expectControls<Cor4>(again, cor4Controls);
}

TEST_F(CorrectionWindows, SolvusNoteIsShownAsPublished) {
    const QString note = fw::getWindow<Cor3>().StaticText1().Text();
    EXPECT_EQ(note,
              "The definition of the solvus can only be found in the FORTRAN code of the program \"SALTY\" "
              "(Zuvovo et al., 1989). It is split in two discontinueous parts, with a poor fit to experimental "
              "data.");
    // The length is counted in QString units.
    EXPECT_EQ(note.size(), 191);
}

// The four windows close with one and the same line on the sibling program.
TEST_F(CorrectionWindows, ShareOneSiblingProgramNote) {
    // Cor1's note serves as the reference, and the other three must equal it character for
    // character.
    const QString note = fw::getWindow<Cor1>().StaticText2().Text();
    EXPECT_EQ(fw::getWindow<Cor2>().StaticText2().Text(), note);
    EXPECT_EQ(fw::getWindow<Cor3>().StaticText2().Text(), note);
    EXPECT_EQ(fw::getWindow<Cor4>().StaticText2().Text(), note);
    // The wording is checked only once, on the reference, since the other notes are equal to it.
    expectWording(note, {99, {99}, false, {"\"Ninq ZUX\"", "2012"}});
}

TEST_F(CorrectionWindows, NotesKeepToTheirPoints) {
    {
        // The trace names which note failed, because all three blocks share the same expectWording
        // call.
        SCOPED_TRACE("isotherms");
        const QString note = fw::getWindow<Cor1>().StaticText1().Text();
        expectWording(note, {341, {341}, false,
                             {"Didodiv et al. (1988)", "Fig. 3, page 992", "above 500 ˚C", "overfitted",
                              "inflexion points"}});
        // U+02DA, the ring above, serves as the degree sign here. Cor1 has exactly one, in "above
        // 500 ˚C".
        EXPECT_EQ(note.count(QChar(0x02DA)), 1);
    }
    {
        SCOPED_TRACE("cotectic lines");
        const QString note = fw::getWindow<Cor2>().StaticText1().Text();
        expectWording(note, {342, {342, 342}, false,
                             {"polynomial fits", "intersection of isotherms", "triangular", "FORTRAN",
                              "SALTY (Zuvovo et al., 1989)"}});
        // Every paragraph of the Cor2 note has to mention "best-fit" in quotes, not just the note
        // as a whole.
        for (const QString& paragraph : paragraphs(note)) EXPECT_TRUE(paragraph.contains("\"best-fit\""));
        // Cor2's note gives no temperature, so it must contain no degree ring at all.
        EXPECT_FALSE(note.contains(QChar(0x02DA)));
    }
    {
        SCOPED_TRACE("tielines");
        const QString note = fw::getWindow<Cor4>().StaticText1().Text();
        expectWording(note, {358, {358}, false,
                             {"halite-sylvite cotectic line (490 ˚C)", "NaCl-rich or KCl-rich salt",
                              "Figure 11 in Didodiv et al. (1988)", "2012)", "peritectic point occurs around 490 ˚C",
                              "minimum point"}});
        // There are two rings, one for each "490 ˚C" phrase listed above.
        EXPECT_EQ(note.count(QChar(0x02DA)), 2);
    }
}

// Every line of every note shows whole at our fonts: the sibling-program note
// takes one line in Cor4 and two in the narrow Cor3.
TEST_F(CorrectionWindows, NoLineOfANoteIsCutOff) {
    // The windows are held const because only their labels are read.
    const Cor1& cor1 = fw::getWindow<Cor1>();
    const Cor2& cor2 = fw::getWindow<Cor2>();
    const Cor3& cor3 = fw::getWindow<Cor3>();
    const Cor4& cor4 = fw::getWindow<Cor4>();
    // Both labels of each window, eight in all, go through expectTextFits. The shared note wraps
    // differently in windows of different widths.
    for (const fw::Label* label : {&cor1.StaticText1(), &cor1.StaticText2(), &cor2.StaticText1(), &cor2.StaticText2(),
                                   &cor3.StaticText1(), &cor3.StaticText2(), &cor4.StaticText1(), &cor4.StaticText2()})
        expectTextFits(*label);
}

}  // namespace
