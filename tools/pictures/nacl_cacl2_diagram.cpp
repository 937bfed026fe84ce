// Ste2y and Ste1y: the H2O-NaCl-CaCl2 phase diagram of the 2011 surfaces,
// whole and its water-rich corner, with isotherms and the points where
// three fields meet.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/field_pictures.h"
#include "tools/plot/layouts.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace drawings {
namespace {

using namespace plot;

struct Isotherm {
    int solid;
    double celsius;
};

// The part of a solid's isotherm that lies in its own field.
Curve StableIsotherm(const Map& map, Isotherm isotherm) {
    const double T = isotherm.celsius + 273.15;
    return Trace(
        [&](double y) -> std::optional<QPointF> {
            const double W = Globals::Mass_Zadide2011(isotherm.solid, T, y);
            if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
            // In the solid's own field, and where it dissolves at T (not on a
            // far branch of the fit).
            if (FieldNaClCaCl2(y * W, (1 - y) * W) != isotherm.solid) return std::nullopt;
            const std::optional<double> dissolves = DissolutionNaClCaCl2(isotherm.solid, y * W, (1 - y) * W);
            if (!dissolves || std::abs(*dissolves - T) > 0.5) return std::nullopt;
            return map.at(y * W, (1 - y) * W);
        },
        0, 1, 400);
}

// Each isotherm labelled at `along` (0 to 1) of its longest stable piece, or
// nearest there where the label stands clear; left unlabelled where it
// stands clear nowhere (a stub in a crowded corner).
void DrawIsotherms(QPainter& p, const Map& map, const std::vector<Isotherm>& isotherms, double labelSize,
                   double along = 0.5) {
    p.setFont(Sans(labelSize));
    for (const Isotherm& isotherm : isotherms) {
        const Curve curve = StableIsotherm(map, isotherm);
        Draw(p, curve, QPen(QColor(0x30, 0x30, 0x90), 0.8));
        const QPolygonF* longest = nullptr;
        for (const QPolygonF& piece : curve) {
            if (!longest || piece.size() > longest->size()) longest = &piece;
        }
        if (!longest || longest->size() < 8) continue;
        p.setPen(QColor(0x20, 0x20, 0x80));
        std::vector<Place> places;
        for (const double shift : {0.0, -0.1, 0.1, -0.2, 0.2}) {
            const double at = std::clamp(along + shift, 0.0, 1.0);
            places.push_back({(*longest)[static_cast<qsizetype>(at * static_cast<double>(longest->size() - 1))],
                              Qt::AlignCenter});
        }
        if (const std::optional<Place> place = FirstClear(p, places, QString::number(isotherm.celsius))) {
            HaloText(p, place->at, QString::number(isotherm.celsius), Qt::AlignCenter);
        }
    }
}

struct Invariant {
    int a, b, c;
    Composition start;
};

const Invariant kInvariants[] = {
    {kIce, kHydrohalite, kAntarcticite, {1.8, 29.4, 221}},
    {kHydrohalite, kHalite, kAntarcticite, {1, 32, 250}},
    {kHalite, kAntarcticite, kTetrahydrate, {0.3, 49, 303}},
    {kHalite, kTetrahydrate, kSinjarite, {0.3, 55, 318}},
};

// Each point as a dot, with its temperature at the first of `beside[i]`
// (pixels right of the dot) where it stands clear, and a line to the dot
// where the temperature stands off it.
using Offsets = std::vector<QPointF>;
void DrawInvariants(QPainter& p, const Map& map, double size, const Offsets (&beside)[std::size(kInvariants)]) {
    // The dots first, so that no temperature stands on another's dot.
    std::optional<Composition> points[std::size(kInvariants)];
    for (std::size_t i = 0; i < std::size(kInvariants); ++i) {
        const Invariant& point = kInvariants[i];
        points[i] = TriplePointNaClCaCl2(point.a, point.b, point.c, point.start);
        if (points[i]) Dot(p, map.at(points[i]->wNaCl, points[i]->wOther), 3, Qt::white);
    }
    p.save();
    p.setFont(Sans(size, true));
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < std::size(kInvariants); ++i) {
        if (!points[i]) continue;
        const QPointF dot = map.at(points[i]->wNaCl, points[i]->wOther);
        std::vector<Place> places;
        for (const QPointF offset : beside[i]) places.push_back({dot + offset, Qt::AlignLeft | Qt::AlignVCenter});
        const QPointF label = Label(p, places, Celsius(points[i]->T)).at;
        if (QLineF(dot, label).length() > 10) Line(p, dot, label - QPointF(2, 0), QPen(Qt::black, 0.6));
    }
    p.restore();
}

}  // namespace

void DrawSte2y(QPainter& p) {
    const Map t = Ste2yMap();
    DrawFieldMap(p, TriangleBounds(t), t, FieldNaClCaCl2, {Pale, kEdge});
    Hatch(p, QPolygonF() << t.at(75, 0) << t.at(100, 0) << t.at(0, 100) << t.at(0, 75));
    DrawTernaryGrid(p, t, 10, 100, QPen(QColor(0xBB, 0xBB, 0xBB), 0.5));
    DrawIsotherms(p, t, {{kIce, -20}, {kHalite, 100}, {kHalite, 200}, {kHalite, 300}, {kHalite, 400}}, 9);
    p.setPen(Qt::black);
    DrawTernaryOutline(p, t, QStringLiteral("NaCl"), QStringLiteral("CaCl2"));
    // The points crowd along the CaCl2 edge: their temperatures stand outside
    // the triangle, the two lowest points' apart, each with a line to its dot.
    DrawInvariants(p, t, 9, {{{14, -6}}, {{16, 5}}, {{14, 0}}, {{14, 0}}});
    p.setFont(Sans(10));
    p.setPen(QColor(0x44, 0x44, 0x44));
    HaloText(p, t.at(47, 43), QStringLiteral("w(H2O) < 25 mass %: not applicable"), Qt::AlignCenter);
    NameIn(p, t, kIce, {6, 6}, 11);
    NameIn(p, t, kHalite, {50, 12}, 11);

    Legend(p, QPointF(15, 372), {kIce, kHydrohalite, kHalite});
    Legend(p, QPointF(175, 372), {kAntarcticite, kTetrahydrate, kSinjarite});
    p.setFont(Sans(10));
    p.setPen(Qt::black);
    Text(p, QPointF(15, 424), QStringLiteral("Isotherms in \u02DAC; dots: eutectic and peritectic points."),
         Qt::AlignLeft | Qt::AlignTop);
    Text(p, QPointF(15, 438), QStringLiteral("Antarcticite, tetrahydrate, sinjarite: thin strips along"),
         Qt::AlignLeft | Qt::AlignTop);
    Text(p, QPointF(15, 452), QStringLiteral("the CaCl2 edge, enlarged on the right. Lines every 10 %."),
         Qt::AlignLeft | Qt::AlignTop);
}

void DrawSte1y(QPainter& p) {
    const Map map = Ste1yMap();
    DrawFieldMap(p, kSte1yArea.toAlignedRect(), map, FieldNaClCaCl2, {Pale, kEdge});
    Hatch(p, QPolygonF() << map.at(0, 75) << map.at(0, 100) << map.at(30, 100) << map.at(30, 45));
    DrawAxes(p, kSte1yArea, {0, 30, 5, kNoValuesLo, kNoValuesHi, kNoValuesStep, QStringLiteral("w(NaCl) mass %"), QString()});
    LeftScale(p, kSte1yArea, 0, 100, 10, QStringLiteral("w(CaCl2) mass %"), 4);

    // The experimental points of the window's list (Linke, 1958), and where
    // the 2011 surfaces put the binary ones (the ternary ones carry their
    // temperatures); before the isotherms, whose labels stand clear of them.
    for (const ListedPoint& point : ReferencePointsNaClCaCl2()) {
        const QPointF at = map.at(point.wNaCl, point.wCaCl2);
        const QPen cross(Qt::red, 1.6);
        Line(p, at + QPointF(-4, -4), at + QPointF(4, 4), cross);
        Line(p, at + QPointF(-4, 4), at + QPointF(4, -4), cross);
        if (point.computed && (point.computed->wNaCl == 0 || point.computed->wOther == 0)) {
            Dot(p, map.at(point.computed->wNaCl, point.computed->wOther), 2.5, Qt::white);
        }
    }
    p.save();
    p.setClipRect(kSte1yArea);
    DrawIsotherms(p, map, {{kIce, -10}, {kIce, -20}, {kIce, -30}, {kIce, -40}}, 9);
    DrawIsotherms(p, map, {{kHalite, 100}, {kHalite, 200}}, 9, 0.3);
    p.restore();
    NameIn(p, map, kIce, {14, 4.5}, 11);
    NameIn(p, map, kHalite, {18, 40}, 11);
    // The CaCl2 hydrates' strips along the axis are a few pixels wide: named
    // beside them, clear of the isotherms and the points' temperatures.
    NameBeside(p, map, kSinjarite, {0.25, 66}, {28, 0}, 10);
    NameBeside(p, map, kTetrahydrate, {0.3, 53}, {72, 8}, 10);
    p.setFont(Sans(10));
    p.setPen(QColor(0x44, 0x44, 0x44));
    HaloText(p, map.at(15, 85), QStringLiteral("not applicable"), Qt::AlignCenter);
    // Between the CaCl2 axis and the 100 degC isotherm there is room beside
    // the dots but at 27.8 degC, which stands beyond the isotherm.
    DrawInvariants(p, map, 9, {{{6, 3}, {16, 2}, {15.5, 2.5}, {16.5, 1.5}}, {{6, 4}}, {{26, 0}}, {{6, 0}}});
    p.setFont(Sans(10));
    p.setPen(Qt::red);
    Text(p, QPointF(kSte1yArea.left(), 384), QStringLiteral("\u00D7 experimental (Linke, 1958)"), Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(Qt::black);
    Text(p, QPointF(kSte1yArea.left() + 170, 384), QStringLiteral("\u25CB computed (2011 surfaces)"), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace drawings
