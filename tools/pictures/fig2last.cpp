// Fig2LAST: the halite and sylvite isotherms of the 1988 salt liquidus from
// 100 to 700 degC, as the fit gives them: above 500 degC the two families no
// longer meet, and single isotherms swing.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {

using namespace plot;

void DrawFig2LAST(QPainter& p) {
    const QRectF area(48, 30, 330, 275);
    const Map map = Cartesian(area, 0, 1, 20, 100);
    p.save();
    p.setClipRect(area);
    for (int celsius = 100; celsius <= 700; celsius += 100) {
        const double T = celsius + 273.15;
        for (const int solid : {kHalite, kSylvite}) {
            const Curve curve = Trace(
                [&](double x) -> std::optional<QPointF> {
                    const double W = Globals::Mass_Didodiv88(solid, T, x);
                    if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
                    return map.at(x, W);
                },
                0, 1, 300);
            const QColor ink = solid == kHalite ? kHaliteInk : kSylviteInk;
            Draw(p, curve, QPen(ink, 1.2, solid == kHalite ? Qt::SolidLine : Qt::DashLine));
            p.setFont(Sans(9));
            p.setPen(ink);
            const double xLabel = solid == kHalite ? 0.93 : 0.07;
            const double W = Globals::Mass_Didodiv88(solid, T, xLabel);
            if (Usable(W) && W > 20 && W < 100) HaloText(p, map.at(xLabel, W), QString::number(celsius), Qt::AlignCenter);
        }
    }
    p.restore();
    DrawAxes(p, area, {0, 1, 0.2, 20, 100, 10, QStringLiteral("NaCl / (NaCl + KCl), mass fraction"),
                       QStringLiteral("NaCl + KCl, mass %"), 1, 0});
    Title(p, QPointF(48, 6), QStringLiteral("Isotherms (\u02DAC), Didodiv et al. (1988)"));
    p.setFont(Sans(10));
    p.setPen(kHaliteInk);
    Text(p, QPointF(300, 8), QStringLiteral("\u2014 halite"), Qt::AlignLeft | Qt::AlignTop);
    p.setPen(kSylviteInk);
    Text(p, QPointF(300, 20), QStringLiteral("- - sylvite"), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace drawings
