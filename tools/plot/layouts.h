#pragma once
// Where the pictures with reference points put their diagrams, shared by the
// drawings and their tests.

#include <QRectF>

#include "tools/plot/plot.h"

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

// The experimental points that the H2O-NaCl-CaCl2 phase-diagram window
// lists, as (w(NaCl), w(CaCl2)) in mass %.
inline std::vector<QPointF> ReferencePointsNaClCaCl2() {
    return {{0, 30.22}, {0, 50}, {0, 56.6}, {0, 74.8}, {0, 100.0}, {23.3, 0}, {26.3, 0}, {1.8, 29.4}};
}

}  // namespace plot
