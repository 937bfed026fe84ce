// Fig10LAST: the halite-sylvite cotectic by exact intersection, its minimum
// and the peritectic at the top of the solvus, with tielines from the
// cotectic liquid to the two solids.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {

using namespace plot;

void DrawFig10LAST(QPainter& p) {
    const QRectF area(48, 24, 470, 130);
    const Map map = Cartesian(area, 0, 600, 0, 1);
    const std::optional<Composition> peritectic = ReferencePointsNaClKCl().peritectic;
    const auto cotectic = FollowCotectic(5, peritectic ? peritectic->T : 270.85, 273.15 + 545, 400, 0.75);
    // Tielines first, under the curves: from the cotectic liquid to the two
    // solids of the solvus limbs at the same temperature.
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.8, Qt::DashLine));
    for (int celsius = 50; celsius <= 450; celsius += 50) {
        const double T = celsius + 273.15;
        const auto liquid = Cotectic(5, T, 0.35);
        if (!liquid) continue;
        for (const int limb : {kHalite, kSylvite}) {
            const double solid = Globals::MassRatioSolvus_Zuvovo89(limb, T);
            if (Usable(solid)) p.drawLine(map.at(celsius, liquid->x), map.at(celsius, solid));
        }
    }
    Curve liquidCurve(1);
    std::optional<CotecticLiquid> minimum;
    for (const auto& point : cotectic) {
        if (!point) {
            if (!liquidCurve.back().isEmpty()) liquidCurve.emplace_back();
            continue;
        }
        liquidCurve.back() << map.at(point->T - 273.15, point->x);
        if (point->T < 273.15 + 490 && (!minimum || point->x < minimum->x)) minimum = point;
    }
    Draw(p, liquidCurve, QPen(Qt::black, 1.6));
    for (const int limb : {kHalite, kSylvite}) {
        const Curve solvus = Trace(
            [&](double celsius) -> std::optional<QPointF> {
                const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
                if (!Usable(x)) return std::nullopt;
                return map.at(celsius, x);
            },
            0.5, 489.8, 400);
        Draw(p, solvus, QPen(limb == kHalite ? kHaliteInk : kSylviteInk, 1.4));
    }
    p.setFont(Sans(10));
    p.setPen(Qt::black);
    for (int celsius = 100; celsius <= 400; celsius += 100) {
        const auto liquid = Cotectic(5, celsius + 273.15, 0.35);
        if (!liquid) continue;
        const QPointF at = map.at(celsius, liquid->x);
        Dot(p, at, 2.5, Qt::white);
    }
    if (minimum) {
        const QPointF at = map.at(minimum->T - 273.15, minimum->x);
        Dot(p, at, 3.5, Qt::black);
        p.setPen(Qt::black);
        HaloText(p, at + QPointF(0, 6), QStringLiteral("minimum ") + Celsius(minimum->T, 0), Qt::AlignTop | Qt::AlignHCenter);
    }
    // Where the two solids become one at the top of the solvus, the cotectic
    // liquid meets a single solid: the peritectic.
    constexpr double kSolvusTop = 489.8;
    if (const auto top = Cotectic(5, kSolvusTop + 273.15, 0.38)) {
        const QPointF peritectic = map.at(kSolvusTop, top->x);
        Dot(p, peritectic, 3.5, QColor(0xFF, 0xD7, 0x00));
        p.setPen(Qt::black);
        HaloText(p, peritectic + QPointF(-4, 10), QStringLiteral("peritectic ") + Celsius(top->T, 0),
                 Qt::AlignRight | Qt::AlignTop);
    }
    DrawAxes(p, area, {0, 600, 100, 0, 1, 0.5, QStringLiteral("T \u02DAC"), QStringLiteral("NaCl fraction"), 0, 1});
    p.setFont(Sans(10));
    const double lx = 530;
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(lx, 40), QPointF(lx + 18, 40));
    p.setPen(QPen(kHaliteInk, 1.4));
    p.drawLine(QPointF(lx, 62), QPointF(lx + 18, 62));
    p.setPen(QPen(kSylviteInk, 1.4));
    p.drawLine(QPointF(lx, 84), QPointF(lx + 18, 84));
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.8, Qt::DashLine));
    p.drawLine(QPointF(lx, 106), QPointF(lx + 18, 106));
    p.setPen(Qt::black);
    Text(p, QPointF(lx + 22, 40), QStringLiteral("cotectic liquid"), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QPointF(lx + 22, 62), QStringLiteral("NaCl-rich solid"), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QPointF(lx + 22, 84), QStringLiteral("KCl-rich solid"), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QPointF(lx + 22, 106), QStringLiteral("tielines"), Qt::AlignLeft | Qt::AlignVCenter);
    Title(p, QPointF(48, 2), QStringLiteral("Halite - sylvite cotectic (exact) and tielines to the solvus"));
}

}  // namespace drawings
