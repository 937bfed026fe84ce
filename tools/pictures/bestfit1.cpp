// bestfit1: the polynomial cotectics of 1989 against the cotectics that the
// exact intersection of the 1988 surfaces gives.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {

using namespace plot;

void Drawbestfit1(QPainter& p) {
    const QRectF area(46, 28, 250, 245);
    const Map map = Cartesian(area, 0, 45, 0, 70);
    // Each cotectic between the points where it ends, as the library computes
    // them (the halite-sylvite one up to where the exact search gives out).
    const NaClKClReferencePoints ends = ReferencePointsNaClKCl();
    if (!ends.eutectic || !ends.peritectic || !ends.eutecticNaCl || !ends.eutecticKCl || !ends.peritecticNaCl) return;
    struct Line {
        std::int64_t code;
        double T0, T1;
    };
    const Line cotectics[] = {
        {1, ends.eutectic->T, ends.eutecticNaCl->T},   {2, ends.eutectic->T, ends.eutecticKCl->T},
        {3, ends.eutectic->T, ends.peritectic->T},     {4, ends.peritectic->T, ends.peritecticNaCl->T},
        {5, ends.peritectic->T, 660 + 273.15},
    };
    p.save();
    p.setClipRect(area);
    for (const Line& c : cotectics) {
        const double T0 = c.T0;
        const double T1 = c.T1;
        const Curve polynomial = Trace(
            [&](double T) -> std::optional<QPointF> {
                const double W = Globals::MassCotectic_Zuvovo89(c.code, T);
                if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
                const double x = Globals::MassRatioCotectic_Zuvovo89(c.code, W);
                return map.at(x * W, (1 - x) * W);
            },
            T0, T1, 200);
        const double start = Globals::MassRatioCotectic_Zuvovo89(c.code, Globals::MassCotectic_Zuvovo89(c.code, T0));
        // Where the intersection jumps to another root, the line breaks.
        Curve exact(1);
        double lastX = -1;
        for (const auto& point : FollowCotectic(c.code, T0, T1, 300, start > 0 ? start : 0.5)) {
            const bool jump = point && lastX >= 0 && std::abs(point->x - lastX) > 0.03;
            if ((!point || jump) && !exact.back().isEmpty()) exact.emplace_back();
            if (point) exact.back() << map.at(point->x * point->W, (1 - point->x) * point->W);
            lastX = point ? point->x : -1;
        }
        Draw(p, exact, QPen(QColor(0xB4, 0xB4, 0xB4), 3.6));
        Draw(p, polynomial, QPen(kHaliteInk, 1.2, Qt::DashLine));
    }
    p.restore();
    // Temperatures along the halite-sylvite cotectic.
    p.setFont(Sans(9));
    for (int celsius = 100; celsius <= 600; celsius += 100) {
        const double T = celsius + 273.15;
        const double W = Globals::MassCotectic_Zuvovo89(5, T);
        const double x = Globals::MassRatioCotectic_Zuvovo89(5, W);
        if (!Usable(W) || !Usable(x)) continue;
        const QPointF at = map.at(x * W, (1 - x) * W);
        Dot(p, at, 2, Qt::white);
        p.setPen(Qt::black);
        HaloText(p, at + QPointF(-6, 0), QString::number(celsius) + QStringLiteral(" \u02DAC"), Qt::AlignRight | Qt::AlignVCenter);
    }
    DrawAxes(p, area, {0, 45, 5, 0, 70, 10, QStringLiteral("w(NaCl) mass %"), QStringLiteral("w(KCl) mass %")});
    Title(p, QPointF(46, 4), QStringLiteral("Cotectic lines, H2O - NaCl - KCl"));
    p.setFont(Sans(10));
    const QPointF legend(304, 40);
    p.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), 3.6));
    p.drawLine(legend, legend + QPointF(22, 0));
    p.setPen(Qt::black);
    Text(p, legend + QPointF(0, 6), QStringLiteral("exact\nintersection\nof isotherms"), Qt::AlignLeft | Qt::AlignTop);
    p.setPen(QPen(kHaliteInk, 1.3, Qt::DashLine));
    p.drawLine(legend + QPointF(0, 64), legend + QPointF(22, 64));
    p.setPen(kHaliteInk);
    Text(p, legend + QPointF(0, 70), QStringLiteral("\"best-fit\"\npolynomials\n(Zuvovo et al.,\n1989)"),
         Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace drawings
