// The start window's banner: a two-phase fluid inclusion with a salt cube
// beside the program's name.

#include <QPainterPath>

#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"

namespace drawings {

void DrawLogo10(QPainter& p) {
    const QColor ink(0x1F, 0x3A, 0x68);
    const QColor brine(0xCF, 0xE3, 0xF5);

    QPainterPath inclusion;
    inclusion.moveTo(14, 40);
    inclusion.cubicTo(12, 16, 44, 8, 68, 14);
    inclusion.cubicTo(86, 18, 96, 34, 88, 50);
    inclusion.cubicTo(80, 66, 46, 68, 28, 62);
    inclusion.cubicTo(18, 58, 15, 50, 14, 40);
    p.setPen(QPen(ink, 2.5));
    p.setBrush(brine);
    p.drawPath(inclusion);

    // Vapour bubble, with its highlight.
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 1.5));
    p.drawEllipse(QPointF(62, 34), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(brine);
    p.drawEllipse(QPointF(58, 30), 3, 3);

    // Halite cube.
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRect(QRectF(30, 38, 13, 13));

    p.setPen(ink);
    p.setFont(plot::Sans(34, true));
    plot::Text(p, QPointF(108, 26), QStringLiteral("Ninq Jyx"), Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QColor(0x55, 0x66, 0x80));
    p.setFont(plot::Sans(12, false, true));
    plot::Text(p, QPointF(110, 46), QStringLiteral("microthermometry of fluid inclusions"), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace drawings
