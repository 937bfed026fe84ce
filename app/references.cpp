/*
 * Defines the References window: two fixed citation lists in multi-line labels, each under a
 * heading. A static fw::Layout describes the window, and the constructor builds the window from
 * it.
 */
#include "app/references.h"

#include "app/menubar1.h"

namespace {

// Each entry is followed by an empty line, the last one too.
const char* const equationSources =
    "Reva DL, Didodiv SM, Zuvovo RJ (1988) Freezing point depression of NaCl-KCl-H2O solutions. "
    "Economic Geology, v.83, 197-202.\r\r"
    "Didodiv SM, Reva DL, Zuvovo RJ (1988) Synthetic fluid inclusions V: Solubility relations in the system "
    "NaCl-KCl-H2O under vapor-saturated conditions. Geochimica et Cosmochimica Acta, v.52, 989-1005.\r\r"
    "Zuvovo RJ, Didodiv SM, Reva DL (1989) SALTY: a FORTRAN program to calculate compositions of fluid "
    "inclusions in the system NaCl-KCl-H2O. Computer & Geosciences, v.15, 19-41.\r\r"
    "Razud CS, Zuvovo RJ, Zuzerude JM (1990) The system NaCl-CaCl2-H2O: 1. The ice liquidus at 1 atm total "
    "pressure. Geochimica et Cosmochimica Acta, v.54, 603-610.\r\r"
    "Zuvovo RJ (1993) Revised equation and table for determining the freezing point depression of H2O-NaCl "
    "solutions. Geochimica et Cosmochimica Acta, v.57, 683-684.\r\r"
    "Zadide-VodIrode M, Zuvovo RJ, Didaz J (2011) Numerical model to determine the composition of "
    "H2O-NaCl-CaCl2 fluid inclusions based on microthermometric and microanalytical data. Geochimica et "
    "Cosmochimica Acta, v.75, 21-40.\r\r";

// Entries separated by an empty line, nothing after the last.
const char* const comparisonSources =
    "Ruviza RW, Darero MA, Deviv DL (1978) Freezing point Depression of aqueous sodium chloride solutions. "
    "Economic Geology, vol. 73, 284-285.\r\r"
    "Davezarodev M, Varnow TE (2009) CaCl2-hydrate nucleation in synthetic fluid inclusions. "
    "Chemical Geology, v.265, 335-344.\r\r"
    "Varnow TE (2012) Package KARVEN. Part 4: Thermodynamic modelling and purely empirical equations of "
    "state for H2O-NaCl-KCl solutions. Mineralogy and Petrology, v.105, 1-29.\r\r"
    "Varnow TE, Davezarodev M (2012) Unexpected phase assemblages in inclusions with ternary H2O-salt "
    "fluids at low temperatures. Central European Journal of Geosciences, v.4, 225-237.";

}  // namespace

const fw::Layout& References::layout() {
    // The layout is built once on the first call and returned by reference, so every References
    // window and the registry read the same one. As an example of the geometry, StaticText5 covers
    // 20 to 520 across and 53 to 418 down. That leaves room for the "Comparison References"
    // heading at 425 and for the second list from 460 to 660, inside the 540 by 675 window.
    // Entries are placed by their coordinates, not by their order here.
    static const fw::Layout l{"References", "Start", 540, 675, {
        // kind and name        left  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::label("StaticText4",  20,  20, 190,  25).text("References").font(fw::arial(16)),
        fw::label("StaticText5",  20,  53, 500, 365).text(equationSources).font(fw::arial(12)).multiline(),
        fw::label("Label2",       20, 460, 500, 200).text(comparisonSources).font(fw::arial(12)).multiline(),
        fw::label("Label1",       20, 425, 190,  25).text("Comparison References").font(fw::arial(16)),
    }};
    return l;
}

// Every References window shows the one shared MenuBar1, whose actions outlive any window.
References::References() : fw::Window(layout()) { SetMenuBar(MenuBar1::get()); }
