/*
 * Lays out the Cor3 window: Fig4LAST on top, the solvus note below it and the sibling-program note
 * last.
 */
#include "figure_windows/cor3.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

// As published, its spelling included.
const char* const solvusNote =
    "The definition of the solvus can only be found in the FORTRAN code of the program \"SALTY\" "
    "(Zuvovo et al., 1989). It is split in two discontinueous parts, with a poor fit to experimental data.";

}  // namespace

const fw::Layout& Cor3::layout() {
    // Built on the first call only. Canvas1's bottom, 20 + 355 = 375, lies above the note at 389,
    // and 20 + 300 + 20 fills the window's width of 340.
    static const fw::Layout l = figures::window("Cor3", "NaCl - KCl Solvus Corrections", 340, 500, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText1",  20, 389, 300,  62,    11, solvusNote),
        figures::text(   "StaticText2",  20, 450, 300,  29,    11, figures::siblingProgramNote),
        figures::picture("Canvas1",      20,  20, 300, 355,    &Fig4LAST),
    });
    return l;
}
