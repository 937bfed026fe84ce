// Fig4LAST: the NaCl-KCl solvus of 1989, temperature against the NaCl
// fraction of the solid: two fits, one for each limb, that both stop at
// 489.8 degC where they come within 0.0002 of each other at a corner; an
// enlargement of the top shows their two ends apart.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {
namespace {

using namespace plot;

// Draws the NaCl-KCl solvus as two fitted limbs, temperature up against the NaCl fraction of the
// solid, with a dot on each limb every 100 degC from 100 to 400. Limb traces one limb's fit from a
// start temperature up to kSolvusEndCelsius on whatever map it is given, so the same routine draws
// both the whole limbs and their enlarged ends. DrawFig4LAST draws the whole plot first. It then
// outlines a small region at the top and joins it with dotted leaders to an inset, whitens the
// inset, and redraws both limbs' ends there on the zoom map, clipped to the inset.
QColor Ink(int limb) { return limb == kHalite ? kHaliteInk : kSylviteInk; }

// A limb from t0 to its fit's end, degC, on `map`.
Curve Limb(const Map& map, int limb, double t0, int steps) {
    return Trace(
        [&](double celsius) -> std::optional<QPointF> {
            const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
            // Temperatures where the fit gives no usable ratio yield no point and are left out of
            // the curve.
            if (!Usable(x)) return std::nullopt;
            return map.at(x, celsius);
        },
        t0, kSolvusEndCelsius, steps);
}

}  // namespace

void DrawFig4LAST(QPainter& p) {
    const QRectF area(52, 30, 230, 275);
    const Map map = Cartesian(area, 0, 1, 0, 600);
    for (const int limb : {kHalite, kSylvite}) {
        // Each limb starts at 0.5 degC and takes 500 steps up to where the fits end.
        Draw(p, Limb(map, limb, 0.5, 500), QPen(Ink(limb), 1.6));
        for (int celsius = 100; celsius <= 400; celsius += 100) {
            const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
            if (Usable(x)) Dot(p, map.at(x, celsius), 3, Ink(limb), Ink(limb));
        }
    }
    DrawAxes(p, area, {0, 1, 0.2, 0, 600, 100, QStringLiteral("NaCl / (NaCl + KCl) of the solid"),
                       QStringLiteral("T \u02DAC"), 1, 0});

    // The top, enlarged: where each fit ends.
    constexpr double kXlo = 0.610, kXhi = 0.614, kTlo = 489.67, kThi = 489.84;
    const QRectF inset(118, 138, 124, 92);
    const Map zoom = Cartesian(inset, kXlo, kXhi, kTlo, kThi);
    // This is the region the inset enlarges, outlined on the main plot 3 px wider on each side so
    // its frame stays visible around so small an area.
    const QRectF marked(map.at(kXlo, kThi) - QPointF(3, 3), map.at(kXhi, kTlo) + QPointF(3, 3));
    const QPen frame(QColor(0x70, 0x70, 0x70), 0.8);
    Draw(p, Curve{QPolygonF(marked)}, frame);
    Line(p, marked.bottomLeft(), inset.topLeft(), QPen(QColor(0x90, 0x90, 0x90), 0.6, Qt::DotLine));
    Line(p, marked.bottomRight(), inset.topRight(), QPen(QColor(0x90, 0x90, 0x90), 0.6, Qt::DotLine));
    // The inset is whitened after the leaders and before its frame and curves, so the main plot's
    // limbs and the leaders stop at the inset's edge.
    p.fillRect(inset, Qt::white);
    Draw(p, Curve{QPolygonF(inset)}, frame);
    for (const int limb : {kHalite, kSylvite}) {
        p.save();
        p.setClipRect(inset);
        // Each end starts 0.02 degC below the inset's lowest temperature so the limb comes in
        // through the inset's bottom edge; the clip trims what lies outside.
        const Curve end = Limb(zoom, limb, kTlo - 0.02, 40);
        Draw(p, end, QPen(Ink(limb), 1.6));
        p.restore();
        // The last traced point is the one nearest the fits' end; it is dotted after the clip is
        // restored, so the dot is not cut off at the inset's edge.
        if (!end.empty()) Dot(p, end.back().back(), 2.5, Qt::white, Ink(limb));
    }
    p.setFont(Sans(9));
    p.setPen(QColor(0x33, 0x33, 0x33));
    Text(p, inset.bottomLeft() + QPointF(0, 3), QString::number(kXlo, 'f', 3), Qt::AlignTop | Qt::AlignLeft);
    Text(p, inset.bottomRight() + QPointF(0, 3), QString::number(kXhi, 'f', 3), Qt::AlignTop | Qt::AlignRight);
    Text(p, inset.bottomLeft() + QPointF(inset.width() / 2, 16), QStringLiteral("the top enlarged:\nthe two fits end apart"),
         Qt::AlignTop | Qt::AlignHCenter);

    p.setFont(Sans(10));
    p.setPen(Qt::black);
    Label(p, {{map.at(0.5, 545), Qt::AlignCenter}}, QStringLiteral("both fits end at 489.8 \u02DAC"));
    p.setPen(kSylviteInk);
    Label(p, {{map.at(0.12, 120), Qt::AlignLeft | Qt::AlignVCenter}, {map.at(0.1, 60), Qt::AlignLeft | Qt::AlignVCenter}},
          QStringLiteral("KCl-rich\nlimb"));
    p.setPen(kHaliteInk);
    Label(p, {{map.at(0.93, 120), Qt::AlignRight | Qt::AlignVCenter}, {map.at(0.93, 60), Qt::AlignRight | Qt::AlignVCenter}},
          QStringLiteral("NaCl-rich\nlimb"));
    Title(p, QPointF(52, 6), QStringLiteral("NaCl - KCl solvus (Zuvovo et al., 1989)"));
}

}  // namespace drawings
