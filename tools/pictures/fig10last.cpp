// Fig10LAST: the halite-sylvite cotectic by exact intersection from the
// peritectic with hydrohalite up to the top of the solvus, where the two
// solids become one and the cotectic ends, with tielines from the cotectic
// liquid to the two solids.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {

using namespace plot;

void DrawFig10LAST(QPainter& p) {
    const QRectF area(60, 22, 458, 134);
    const Map map = Cartesian(area, 0, 600, 0, 1);
    const double endT = kSolvusEndCelsius + 273.15;

    // Above the top of the solvus there are no two solids for a tieline.
    Hatch(p, QPolygonF(QRectF(map.at(kSolvusEndCelsius, 1), map.at(600, 0))));

    // Tielines first, under the curves: from the cotectic liquid to the two
    // solids of the solvus limbs at the same temperature.
    const QPen tieline(kTielineInk, 0.8, Qt::DashLine);
    for (int celsius = 50; celsius <= 450; celsius += 50) {
        const double T = celsius + 273.15;
        const auto liquid = Cotectic(5, T, 0.35);
        if (!liquid) continue;
        for (const int limb : {kHalite, kSylvite}) {
            const double solid = Globals::MassRatioSolvus_Zuvovo89(limb, T);
            if (Usable(solid)) Line(p, map.at(celsius, liquid->x), map.at(celsius, solid), tieline);
        }
    }

    // The cotectic liquid, up to where the solvus ends: beyond, the two
    // surfaces still meet, but no longer with two solids.
    Curve liquidCurve(1);
    std::optional<CotecticLiquid> minimum, top;
    for (const auto& point : HaliteSylviteCotectic(endT, 400)) {
        if (!point) {
            if (!liquidCurve.back().isEmpty()) liquidCurve.emplace_back();
            continue;
        }
        liquidCurve.back() << map.at(point->T - 273.15, point->x);
        if (!minimum || point->x < minimum->x) minimum = point;
        top = point;
    }
    Draw(p, liquidCurve, QPen(Qt::black, 1.6));
    for (const int limb : {kHalite, kSylvite}) {
        const Curve solvus = Trace(
            [&](double celsius) -> std::optional<QPointF> {
                const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
                if (!Usable(x)) return std::nullopt;
                return map.at(celsius, x);
            },
            0.5, kSolvusEndCelsius, 400);
        Draw(p, solvus, QPen(limb == kHalite ? kHaliteInk : kSylviteInk, 1.4));
    }
    for (int celsius = 100; celsius <= 400; celsius += 100) {
        const auto liquid = Cotectic(5, celsius + 273.15, 0.35);
        if (liquid) Dot(p, map.at(celsius, liquid->x), 2.5, Qt::white);
    }
    if (minimum) Dot(p, map.at(minimum->T - 273.15, minimum->x), 3.5, Qt::black);
    p.setFont(Sans(10));
    // Where the two solids become one at the top of the solvus, the cotectic
    // liquid meets a single solid: the peritectic.
    if (top && std::abs(top->T - endT) < 1e-6) {
        const QPointF at = map.at(kSolvusEndCelsius, top->x);
        Dot(p, at, 3.5, kPeritecticFill);
        p.setPen(Qt::black);
        Label(p, Around(at, 6), QStringLiteral("peritectic ") + Celsius(top->T, 0));
    }
    p.setFont(Sans(10, false, true));
    p.setPen(QColor(0x44, 0x44, 0x44));
    Label(p, {{map.at(545, 0.78), Qt::AlignCenter}}, QStringLiteral("one solid:\nno tielines"));

    DrawAxes(p, area, {0, 600, 100, 0, 1, 0.5, QStringLiteral("T \u02DAC"), QStringLiteral("NaCl/(NaCl+KCl) by mass"), 0, 1});
    p.setFont(Sans(10));
    const double lx = 528;
    LineKey(p, QPointF(lx, 34), QPen(Qt::black, 1.6), QStringLiteral("cotectic liquid"));
    LineKey(p, QPointF(lx, 52), QPen(kHaliteInk, 1.4), QStringLiteral("NaCl-rich solid"));
    LineKey(p, QPointF(lx, 70), QPen(kSylviteInk, 1.4), QStringLiteral("KCl-rich solid"));
    LineKey(p, QPointF(lx, 88), tieline, QStringLiteral("tielines"));
    if (minimum) DotKey(p, QPointF(lx, 106), 3.5, Qt::black, QStringLiteral("minimum ") + Celsius(minimum->T, 0));
    DotKey(p, QPointF(lx, 124), 2.5, Qt::white, QStringLiteral("100 to 400 \u02DAC"));
    Title(p, QPointF(60, 2), QStringLiteral("Halite - sylvite cotectic (exact) and tielines to the solvus"));
}

}  // namespace drawings
