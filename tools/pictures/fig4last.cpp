// Fig4LAST: the NaCl-KCl solvus of 1989, temperature against the NaCl
// fraction of the solid, its two limbs meeting near 490 degC.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {

using namespace plot;

void DrawFig4LAST(QPainter& p) {
    const QRectF area(52, 30, 230, 275);
    const Map map = Cartesian(area, 0, 1, 0, 600);
    for (const int limb : {kHalite, kSylvite}) {
        const QColor ink = limb == kHalite ? kHaliteInk : kSylviteInk;
        const PointOf point = [&](double celsius) -> std::optional<QPointF> {
            const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
            if (!Usable(x)) return std::nullopt;
            return map.at(x, celsius);
        };
        Draw(p, Trace(point, 0.5, 489.8, 500), QPen(ink, 1.6));
        for (int celsius = 100; celsius <= 400; celsius += 100) {
            if (const auto at = point(celsius)) Dot(p, *at, 3, ink, ink);
        }
    }
    DrawAxes(p, area, {0, 1, 0.2, 0, 600, 100, QStringLiteral("NaCl / (NaCl + KCl) of the solid"),
                       QStringLiteral("T \u02DAC"), 1, 0});
    p.setFont(Sans(10));
    p.setPen(kSylviteInk);
    HaloText(p, map.at(0.2, 150), QStringLiteral("KCl-rich\nlimb"), Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(kHaliteInk);
    HaloText(p, map.at(0.8, 150), QStringLiteral("NaCl-rich\nlimb"), Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(Qt::black);
    HaloText(p, map.at(0.5, 540), QStringLiteral("limbs end near 490 \u02DAC"), Qt::AlignCenter);
    Title(p, QPointF(52, 6), QStringLiteral("NaCl - KCl solvus (Zuvovo et al., 1989)"));
}

}  // namespace drawings
