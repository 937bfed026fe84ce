/*
 * Lays out the Cor1 window: the picture Fig2LAST on top, the isotherm note beneath it and the
 * shared sibling-program note last.
 */
#include "figure_windows/cor1.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

const char* const isothermNote =
    "The figure shows isotherms in the halite and sylvite fields, calculated according to Didodiv et al. "
    "(1988). It differs significantly from the image presented in that paper (Fig. 3, page 992). "
    "Isotherms of adjacent fields do not intersect at temperatures above 500 ˚C. "
    "Individual isotherms are overfitted, as multiple inflexion points show.";

}  // namespace

const fw::Layout& Cor1::layout() {
    // Built on the first call only. Canvas1 ends at 20 + 355 = 375, above the note at 390. The
    // note ends at 390 + 80 = 470, where StaticText2 begins.
    static const fw::Layout l = figures::window("Cor1", "Isotherm Corrections", 435, 520, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText1",  20, 390, 390,  80,    11, isothermNote),
        figures::picture("Canvas1",      20,  20, 400, 355,    &Fig2LAST),
        figures::text(   "StaticText2",  25, 470, 390,  30,    11, figures::siblingProgramNote),
    });
    return l;
}
