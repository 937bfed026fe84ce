#include "figure_windows/details3.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

namespace {

// The texts as published: the points keep their signs and decimals.
const char* const note =
    "Note: Equations cannot be applied at w(H2O) < 25 mass%. Peritectic and Eutectic points are "
    "calculated at intersection of fields.\r\r";

const char* const heading = "Phase diagram according to Zadide_VurIradi et al. (2011)\r";

const char* const referencePoints =
    "Experimental data (Linke, 1958):\r"
    "\r"
    "-49.8 ˚C, w(NaCl) = 0, w(CaCl2) = 30.22%\r"
    "+30.1 ˚C, w(NaCl) = 0, w(CaCl2) = 50%\r"
    "+45.1 ˚C, w(NaCl) = 0, w(CaCl2) = 56.6%\r"
    "+175.5 ˚C, w(NaCl) = 0, w(CaCl2) = 74.8%\r"
    "+772 ˚C, w(NaCl) = 0, w(CaCl2) = 100.0%\r"
    "\r"
    "-21.2 ˚C, w(NaCl) = 23.3%, w(CaCl2) = 0\r"
    "+0.1 ˚C, w(NaCl) = 26.3%, w(CaCl2) = 0\r"
    "\r"
    "-52 ˚C, w(NaCl) = 1.8%, w(CaCl2) = 29.4%\r";

constexpr fw::Rgb red = 0xFF0000;

}  // namespace

const fw::Layout& Details3::layout() {
    static const fw::Layout l = figures::window("Details3", "H2O - NaCl - CaCl2", 770, 615, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText2",  20, 545, 367,  32,    11, note).color(red),
        figures::text(   "StaticText3",  20,  20, 406,  20,    14, heading),
        figures::picture("Canvas1",     399,  40, 350, 396,    &Ste1y),
        figures::picture("Canvas2",      20,  50, 350, 468,    &Ste2y),
        // Twelve lines of 13 points: 156 high, so that the last point is not
        // cut off at the bottom.
        figures::text(   "StaticText4", 450, 455, 253, 156,    11, referencePoints).color(red),
    });
    return l;
}
