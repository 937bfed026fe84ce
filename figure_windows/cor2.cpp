/*
 * Lays out the Cor2 window: the picture bestfit1 on top, the cotectic note beneath it and the
 * shared sibling-program note last.
 */
#include "figure_windows/cor2.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

const char* const cotecticNote =
    "The use of \"best-fit\" cotectic-line calculations (polynomial fits) can result in a significant "
    "deviation from the true cotectic line, which is based on the intersection of isotherms in a "
    "triangular compositional diagram.\r\r"
    "The definitions of the \"best-fit\" lines are given only in the FORTRAN code of the software "
    "SALTY (Zuvovo et al., 1989).";

}  // namespace

const fw::Layout& Cor2::layout() {
    // Built on the first call only. Canvas1 ends at 20 + 315 = 335, the note spans 350 to 442 and
    // StaticText2 spans 449 to 479, all inside the window's height of 490.
    static const fw::Layout l = figures::window("Cor2", "Cotectic Lines Corrections", 435, 490, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText1",  22, 350, 390,  92,    11, cotecticNote),
        figures::picture("Canvas1",      20,  20, 394, 315,    &bestfit1),
        figures::text(   "StaticText2",  20, 449, 390,  30,    11, figures::siblingProgramNote),
    });
    return l;
}
