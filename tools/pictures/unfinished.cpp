// Pictures still to be drawn: their names on the canvas.

#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"

namespace drawings {
namespace {
void Name(QPainter& p, const char* name) {
    p.setFont(plot::Sans(14));
    p.drawText(QRectF(0, 0, p.device()->width(), p.device()->height()), Qt::AlignCenter, QString::fromLatin1(name));
}
}  // namespace

void Drawoaks1(QPainter& p) { Name(p, "oaks1"); }
void DrawFig9x(QPainter& p) { Name(p, "Fig9x"); }

}  // namespace drawings
