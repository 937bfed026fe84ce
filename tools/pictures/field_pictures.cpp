/*
 * Draws the scale and names shared by the field pictures: a value scale with a rotated title at an
 * area's left edge, and a solid's name either inside its field or beside it at the end of a leader
 * line. The painter state each changes for its text is saved and restored around it, so callers
 * keep their own pen and font.
 */
#include "tools/pictures/field_pictures.h"

#include <QFontMetricsF>

#include <cmath>

namespace drawings {

using namespace plot;

void LeftScale(QPainter& p, const QRectF& area, double lo, double hi, double step, const QString& title,
               double titleLeft) {
    // 7 px: a cross or a dot of 4 px on the axis leaves the value clear.
    constexpr double kGap = 7;
    const Map map = Cartesian(area, 0, 1, lo, hi);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setFont(Sans(10));
    // The 1e-9 keeps an evenly divided span from losing its top tick: 0 to 1 by 0.1 gives 9.9999…
    // before flooring, so 10 rather than 9, and ticks 0 through 10.
    const int count = static_cast<int>(std::floor((hi - lo) / step + 1e-9));
    for (int i = 0; i <= count; ++i) {
        const double b = lo + step * i;
        const QPointF at = map.at(0, b);
        p.drawLine(at, at + QPointF(4, 0));
        Text(p, at - QPointF(kGap, 0), QString::number(b), Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setFont(Sans(11));
    // After the -90° turn, bottom-aligned text lies to the left of the origin, so moving the
    // origin one line height right of titleLeft puts the title between titleLeft and that height.
    p.translate(titleLeft + QFontMetricsF(p.font()).height(), area.center().y());
    p.rotate(-90);
    Text(p, QPointF(0, 0), title, Qt::AlignBottom | Qt::AlignHCenter);
    p.restore();
}

void NameIn(QPainter& p, const Map& map, int solid, QPointF at, double size) {
    p.save();
    p.setFont(Sans(size, false, true));
    p.setPen(Qt::black);
    HaloText(p, map.at(at), SolidName(solid), Qt::AlignCenter);
    p.restore();
}

void NameBeside(QPainter& p, const Map& map, int solid, QPointF anchor, QPointF beside, double size) {
    const QPointF from = map.at(anchor);
    const QPointF to = from + beside;
    // The sign of beside.x picks the side: a name to the right is left-aligned at the line's end,
    // and one to the left is right-aligned.
    const bool right = beside.x() >= 0;
    // The line stops short of the name, which it points from.
    Line(p, from, to - QPointF(right ? 3 : -3, 0), QPen(Qt::black, 0.8));
    p.save();
    p.setFont(Sans(size, false, true));
    p.setPen(Qt::black);
    HaloText(p, to, SolidName(solid), (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    p.restore();
}

}  // namespace drawings
