#include "figure_windows/cor4.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

// 490 ˚C is the maximum of the halite-sylvite cotectic by exact intersection,
// the value that the phase-diagram window gives too.
const char* const tielineNote =
    "Above the maximum temperature of the halite-sylvite cotectic line (490 ˚C), no tieline between a "
    "brine and a NaCl-rich or KCl-rich salt can be calculated. The tielines of this figure (Varnow, 2012) "
    "differ significantly from Figure 11 in Didodiv et al. (1988). Please note that a peritectic point "
    "occurs around 490 ˚C, in addition to the minimum point.";

}  // namespace

const fw::Layout& Cor4::layout() {
    static const fw::Layout l = figures::window("Cor4", "Tieline Corrections", 690, 300, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText1",  20, 220, 650,  44,    11, tielineNote),
        figures::text(   "StaticText2",  20, 265, 560,  18,    11, figures::siblingProgramNote),
        figures::picture("Canvas1",      20,  20, 650, 187,    &Fig10LAST),
    });
    return l;
}
