/*
 * Defines the start window: title labels, a logo canvas, two radio groups for fluid system and
 * calculation method, and two buttons. "references" opens the References window. "next" scans the
 * window registry for every window reachable from this button with the chosen radios, and shows
 * each one it finds.
 */
#include "app/start_window.h"

#include "app/menubar1.h"
#include "app/references.h"
#include "app/window_registry.h"
#include "resources/pictures.h"

#include <cstring>

const fw::Layout& StartWindow::layout() {
    // Radio buttons join their group box by name through in(). system1 and Salinity start chosen,
    // so each group begins with a choice. system2 is declared last but placed at 325, between
    // system1 and system3.
    static const fw::Layout l{"StartWindow", "Start", 540, 507, {
        // kind and name        left  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::label("StaticText1",      220, 100, 105,  30).text("Ninq Jyx").font(fw::arial(24)),
        fw::label("StaticText2",      390,   5, 135,  39).text("Made by T. E. Varnow\rTollmere Institute").font(fw::arial(12).italic()).multiline(),
        fw::label("StaticText3",      375,  45, 151,  25).text("https://www.example.org/").font(fw::arial(12).italic()),
        fw::line("Line1",               0,  74, 540,  74).thickness(2),
        fw::label("StaticText4",      175, 135, 190,  25).text("Software Package Karven").font(fw::arial(16)),
        fw::label("StaticText6",       90, 172, 343,  75).text("Purely empirical best-fits developed at \rthe Tollmere Institute\r(1988 - 2011)").font(fw::arial(14)).multiline().centred(),
        fw::canvas("Canvas2",           0,   0, 354,  74).backdrop(&Logo10),
        fw::pushButton("PushButton1",  20, 462,  80,  25).text("references").font(fw::arial(12)).defaultButton().on(&StartWindow::PushButton1_Action),
        fw::groupBox("FluidSystem",    20, 260, 230, 190).text("Select Fluid System").font(fw::arial(16).italic()),
        fw::radioButton("system1",     40, 295, 220,  20).in("FluidSystem").text(" H2O - NaCl").font(fw::arial(14)).chosen(),
        fw::radioButton("system3",     40, 355, 220,  20).in("FluidSystem").text(" H2O - CaCl2 (partly)").font(fw::arial(14)),
        fw::radioButton("system4",     40, 385, 220,  20).in("FluidSystem").text(" H2O - NaCl - KCl").font(fw::arial(14)),
        fw::radioButton("system5",     40, 415, 220,  20).in("FluidSystem").text(" H2O - NaCl - CaCl2 (partly)").font(fw::arial(14)),
        fw::radioButton("system2",     40, 325, 220,  20).in("FluidSystem").tab(1).text(" H2O - KCl").font(fw::arial(14)),
        fw::pushButton("PushButton2", 435, 430,  75,  30).text("next").font(fw::arial(16)).defaultButton().on(&StartWindow::PushButton2_Action),
        fw::groupBox("Calculation",   280, 260, 230, 120).text("Select Calculation Method").font(fw::arial(16).italic()),
        fw::radioButton("Salinity",   300, 300, 180,  20).in("Calculation").text(" Salinity").font(fw::arial(14)).chosen(),
        fw::radioButton("Tm",         300, 340, 188,  20).in("Calculation").text(" Melting Temperatures").font(fw::arial(14)),
    }};
    return l;
}

StartWindow::StartWindow() : fw::Window(layout()) { SetMenuBar(MenuBar1::get()); }

// The registry describes the getter as returning the open window or making a new one, so repeated
// presses do not stack copies.
void StartWindow::PushButton1_Action() { fw::getWindow<References>().Show(); }

void StartWindow::PushButton2_Action() {
    // The calculator whose way from here is the chosen fluid system and method.
    for (const registry::Entry& entry : registry::Windows()) {
        for (const registry::Way& way : entry.ways) {
            // A way counts only if its opener is this class and its button is "next". The class is
            // matched through the layout's class name rather than a repeated literal, and both
            // comparisons are by string content.
            if (std::strcmp(way.opener, layout().className) != 0 || std::strcmp(way.button, "PushButton2") != 0) continue;
            bool chosen = true;
            // Every listed radio must be chosen. For example, system2 with Tm chosen matches only
            // FromStart("system2", "Tm"), which opens TempH2OKCl. A way with an empty radio list
            // would match whenever the button fits.
            for (const char* radio : way.radios) chosen = chosen && control<fw::RadioButton>(radio).Value();
            // Every matching entry is shown, not only the first, so two entries with the same way
            // would both open.
            if (chosen) entry.open().Show();
        }
    }
}
