/*
 * Builds, once, the Details5 layout: a heading over two pictures side by side, Ste4y from left 20
 * to 399 and Ste3y from 401 to 795.
 */
#include "figure_windows/details5.h"

#include "resources/pictures.h"
#include "figure_windows/static_window.h"

const fw::Layout& Details5::layout() {
    static const fw::Layout l = figures::window("Details5", "H2O - NaCl - CaCl2", 815, 530, {
        //               name          left  top width height  size / picture
        figures::text(   "StaticText3",  20,  20,  60,  20,    14, "Fields\r"),
        figures::picture("Canvas1",      20,  40, 379, 468,    &Ste4y),
        figures::picture("Canvas2",     401,  40, 394, 400,    &Ste3y),
    });
    return l;
}
