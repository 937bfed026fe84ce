#pragma once
// Where the pictures with reference points put their diagrams, shared by the
// drawings and their tests.

#include <QRectF>

#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <optional>
#include <vector>

namespace plot {

// fields2: w(NaCl) 0-30 % across, w(KCl) 0-25 % up.
inline const QRectF kFields2Area(40, 8, 204, 184);
inline Map Fields2Map() { return Cartesian(kFields2Area, 0, 30, 0, 25); }

// Ste1y: the water-rich corner of H2O-NaCl-CaCl2, w(NaCl) 0-30 % across,
// w(CaCl2) 0-100 % up.
inline const QRectF kSte1yArea(46, 10, 290, 340);
inline Map Ste1yMap() { return Cartesian(kSte1yArea, 0, 30, 0, 100); }

}  // namespace plot

namespace plot {

// The experimental points that the H2O-NaCl-CaCl2 phase-diagram window lists
// (Linke, 1958): composition in mass %, temperature in degC, and the same
// point as the 2011 surfaces place it where the library has the solids that
// meet there (none for the last two: CaCl2.H2O and anhydrous CaCl2 lie
// beyond them).
struct ListedPoint {
    double wNaCl, wCaCl2, celsius;
    std::optional<Composition> computed;
};
std::vector<ListedPoint> ReferencePointsNaClCaCl2();

}  // namespace plot
