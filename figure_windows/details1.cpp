/*
 * Builds, once, the layout of the Details1 window: the anhydrous0 phase-diagram picture above, and
 * below it a long note with a worked example in one multi-line label. Every Details1 window shares
 * this layout.
 */
#include "figure_windows/details1.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

// The cotectic maximum is the one the tieline note gives (490 ˚C): the exact
// intersection of the halite and sylvite isotherms.
const char* const note =
    "Note: Yellow dots mark temperatures on the NaCl-KCl solvus, whose maximum lies at 490 ˚C. "
    "White dots are specific temperatures on cotectic lines. Temperatures are in ˚C.\r\r"
    "Numbers in red rest on the polynomials of Didodiv et al. (1988) and Zuvovo et al. (1989). "
    "These polynomials fail near the azeotropic point of the salt-only NaCl-KCl system. "
    "The calculation by \"exact intersection\" of the isotherms of the halite and sylvite fields gives "
    "a maximum of the halite-sylvite cotectic line at 490 ˚C.\r\r"
    "Example:\r\r"
    "At room temperature, a fluid inclusion contains two daughter crystals, halite and sylvite, and a "
    "vapour bubble. At T1 the \"halite\" crystal, with 5% KCl, has dissolved completely, while the "
    "remaining \"sylvite\" crystal holds about 15 % NaCl (the anhydrous solvus-ratio at T1, shown in the "
    "calculation-window). On further heating, both the liquid and the remaining crystal change their "
    "compositions. The bulk salinity is given by the intersection of the T2 isotherm with the line "
    "between the T1-cotectic and the T1-anhydrous solvus-ratio.\r"
    "(see Didodiv et al., 1988; and Zuvovo et al., 1989).";

}  // namespace

const fw::Layout& Details1::layout() {
    // The picture's 472 x 416 matches the size picture_list.h gives anhydrous0, so it fills its
    // canvas. The note starts at 450, below the picture's bottom at 20 + 416 = 436, and its height
    // of 278 ends at 728 in the 735-high window.
    static const fw::Layout l = figures::window("Details1", "Phase Diagram", 515, 735, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText1",  20, 450, 475, 278,    11, note),
        figures::picture("Canvas1",      25,  20, 472, 416,    &anhydrous0),
    });
    return l;
}
