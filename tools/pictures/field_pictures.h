#pragma once
// What the field pictures (Ste1y to Ste4y, fields2) share with each other and
// with their tests: the maps of the three that layouts.h does not hold, a
// value scale for a left axis that carries points, and field names placed in
// their fields.

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "tools/plot/plot.h"

namespace drawings {

// Ste2y: the whole H2O-NaCl-CaCl2 triangle, NaCl at the bottom left.
inline plot::Map Ste2yMap() { return plot::EquilateralTernary(QPointF(15, 330), 320); }

// Ste3y: the water-rich corner, w(NaCl) 0-30 % across, w(CaCl2) 0-60 % up.
inline const QRectF kSte3yArea(48, 10, 330, 330);
inline plot::Map Ste3yMap() { return plot::Cartesian(kSte3yArea, 0, 30, 0, 60); }

// Ste4y: the whole triangle again, for the fields alone.
inline plot::Map Ste4yMap() { return plot::EquilateralTernary(QPointF(22, 314), 335); }

// The values of a Cartesian frame's left axis, from lo to hi every step, and
// its title: the values stand further off the axis than DrawAxes sets them,
// clear of the points that lie on the axis, and the title stands with its top
// `titleLeft` pixels from the canvas's left edge. DrawAxes draws the rest
// (give it a b range without values and no b title).
void LeftScale(QPainter& p, const QRectF& area, double lo, double hi, double step, const QString& title,
               double titleLeft);

// A b range that gives DrawAxes no values: LeftScale writes them.
inline constexpr double kNoValuesLo = 1, kNoValuesHi = 2, kNoValuesStep = 10;

// A field's name, italic on a halo, centred at the quantities `at` of the map,
// all of it inside the field.
void NameIn(QPainter& p, const plot::Map& map, int solid, QPointF at, double size);

// A field too thin for its name: the name stands `beside` pixels from the
// point `anchor` (quantities of the map, inside the field), its near end
// toward the anchor, with a leader line from it to the anchor.
void NameBeside(QPainter& p, const plot::Map& map, int solid, QPointF anchor, QPointF beside, double size);

}  // namespace drawings
