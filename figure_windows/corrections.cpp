/*
 * Builds, once, the layout of the Corrections window. The Zadide note and the Razud legend are
 * fixed texts, and they are set with a heading, a sub-heading and the oaks1 picture into rows that
 * figures::window turns into a layout. Every Corrections window is made from that one layout.
 */
#include "figure_windows/corrections.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

// The a4 given here is the one the antarcticite field of Mass_Zadide2011 uses.
const char* const zadideNote =
    "Zadide-VurIradi et al. (2011):\r\r"
    "Table 2 (page 26) gives a wrong value for a4 in the antarcticite field (Eq. 4). The value should be "
    "-1.7740e-8. The isotherms of 300 and 400 ˚C drawn in Figure 1 (page 22) at w(H2O) < 40 mass% do not "
    "match values calculated with Eq. 3. The liquidii of the single fields cannot be extrapolated beyond "
    "the cotectic lines into metastable conditions. The software supplied with the paper cannot reproduce "
    "the predicted eutectic point, and it gives highly erroneous numbers for the melting of hydrohalite "
    "in the presence of halite. Within the antarcticite, tetrahydrate and sinjarite fields, salinity "
    "calculations differ significantly from those of this program.";

// Sits to the right of the picture: it starts at left 425, past the picture's right edge at 20 +
// 394 = 414, and its width of 190 ends at 615, inside the 635-wide window.
const char* const legend =
    "In the figure, numbers in black are the temperatures of the isotherms and numbers in yellow are "
    "mass%. The red dashed lines continue the -35˚, -30˚ and -25˚ isotherms beyond the cotectic line.\r\r"
    "Razud et al. (1990) do not define the cotectic line, so it cannot be used in this procedure to "
    "calculate salinities. Moreover, the curvature of the red dashed lines shows that the ice field "
    "cannot be extrapolated to metastable conditions.\r";

}  // namespace

const fw::Layout& Corrections::layout() {
    // The order of the rows, not their tops, sets the creation order, so the note StaticText1 (top
    // 56) is created before the heading StaticText2 (top 20) above it.
    static const fw::Layout l = figures::window("Corrections", "Corrections", 635, 580, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText1",  20,  56, 590, 120,    11, zadideNote),
        figures::text(   "StaticText2",  20,  20, 200,  20,    14, "H2O - NaCl - CaCl2 system"),
        figures::text(   "StaticText3",  20, 205, 390,  20,    11, "Razud et al. (1990):\r"),
        figures::picture("Canvas1",      20, 225, 394, 336,    &oaks1),
        figures::text(   "StaticText4", 425, 230, 190, 234,    11, legend),
    });
    return l;
}
