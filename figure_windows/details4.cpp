#include "figure_windows/details4.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

// The stable assemblage is reached at the ternary eutectic, -52 ˚C, before ice
// melts; the last sentence ends without a full stop.
const char* const example =
    "The example shows a fluid inclusion in which ice and hydrohalite nucleate at low temperatures, in "
    "the presence of a brine and vapour. During heating, the brine's composition changes along the "
    "metastable extension of the ice-hydrohalite cotectic. At -52 ˚C, the system moves into a stable "
    "phase assemblage. The final melting temperature of ice is -42.2 ˚C. Hydrohalite changes to halite "
    "over a temperature interval between -15.4 and -13.4 ˚C (= the peritectic phase change). Finally, "
    "halite dissolves completely at 160 ˚C\r";

// The paper as the references window cites it.
const char* const citation =
    "After Varnow TE, Davezarodev M (2012) Unexpected phase assemblages in inclusions with ternary "
    "H2O-salt fluids at low temperatures. Central European Journal of Geosciences, v.4, 225-237.\r";

}  // namespace

const fw::Layout& Details4::layout() {
    static const fw::Layout l = figures::window("Details4", "H2O - NaCl - CaCl2", 510, 490, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText2",  20, 370, 470, 110,    11, example),
        figures::text(   "StaticText3",  20,  20, 470,  44,    12, citation),
        figures::picture("Canvas1",      20,  65, 400, 289,    &Fig9x),
    });
    return l;
}
