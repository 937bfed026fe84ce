#pragma once
// What several pictures share in look: the inks of the two salts, the
// heading and the keys that explain a line or a dot; and where the solvus
// fits of 1989 end.

#include <QColor>
#include <QPainter>

#include "tools/plot/plot.h"

namespace drawings {

inline const QColor kHaliteInk(0xC0, 0x20, 0x20);
inline const QColor kSylviteInk(0x1F, 0x4E, 0xA8);
inline const QColor kTielineInk(0x88, 0x88, 0x88);
inline const QColor kPeritecticFill(0xFF, 0xD7, 0x00);

// Both limbs of the NaCl-KCl solvus give a solid below 762.959 K only: they
// end there, 0.0002 apart in their NaCl fraction, degC.
inline constexpr double kSolvusEndCelsius = 489.808;

inline void Title(QPainter& p, QPointF at, const QString& text) {
    p.setFont(plot::Sans(12, true));
    p.setPen(Qt::black);
    plot::Text(p, at, text, Qt::AlignLeft | Qt::AlignTop);
}

// A key: a short stretch of the line's pen with its meaning to the right,
// both centred on the height of `at`.
inline void LineKey(QPainter& p, QPointF at, const QPen& pen, const QString& text, QColor ink = Qt::black) {
    plot::Line(p, at, at + QPointF(20, 0), pen);
    p.setPen(ink);
    plot::Text(p, at + QPointF(25, 0), text, Qt::AlignLeft | Qt::AlignVCenter);
}

// A key for a dot.
inline void DotKey(QPainter& p, QPointF at, double radius, QColor fill, const QString& text) {
    plot::Dot(p, at + QPointF(10, 0), radius, fill);
    p.setPen(Qt::black);
    plot::Text(p, at + QPointF(25, 0), text, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace drawings
