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

void Drawanhydrous0(QPainter& p) { Name(p, "anhydrous0"); }
void Drawbestfit1(QPainter& p) { Name(p, "bestfit1"); }
void Drawoaks1(QPainter& p) { Name(p, "oaks1"); }
void DrawFig9x(QPainter& p) { Name(p, "Fig9x"); }
void DrawFig2LAST(QPainter& p) { Name(p, "Fig2LAST"); }
void DrawFig4LAST(QPainter& p) { Name(p, "Fig4LAST"); }
void DrawFig10LAST(QPainter& p) { Name(p, "Fig10LAST"); }

}  // namespace drawings
