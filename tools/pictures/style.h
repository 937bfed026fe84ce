#pragma once
// What several pictures share in look: the inks of the two salts and the
// heading.

#include <QColor>
#include <QPainter>

#include "tools/plot/plot.h"

namespace drawings {

inline const QColor kHaliteInk(0xC0, 0x20, 0x20);
inline const QColor kSylviteInk(0x1F, 0x4E, 0xA8);

inline void Title(QPainter& p, QPointF at, const QString& text) {
    p.setFont(plot::Sans(12, true));
    p.setPen(Qt::black);
    plot::Text(p, at, text, Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace drawings
