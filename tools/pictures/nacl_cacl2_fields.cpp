// Ste4y and Ste3y: the field maps of H2O-NaCl-CaCl2 from which the
// temperature window's user reads the field of a composition.

#include "tools/pictures/drawings.h"
#include "tools/pictures/field_pictures.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

namespace drawings {
namespace {

using namespace plot;

// A ternary's 10 % grid, outline and corners, with one scale on each edge:
// each edge carries the component of the corner it runs to, counter-clockwise
// (NaCl down the left edge, CaCl2 along the base, water up the right edge).
void TernaryFrame(QPainter& p, const Map& t) {
    DrawTernaryGrid(p, t, 10, 100, QPen(QColor(0x99, 0x99, 0x99), 0.6));
    p.save();
    p.setFont(Sans(9));
    p.setPen(QColor(0x33, 0x33, 0x33));
    for (double w = 20; w < 100; w += 20) {
        const QString value = QString::number(w);
        Text(p, t.at(w, 0) + QPointF(-4, 0), value, Qt::AlignRight | Qt::AlignVCenter);
        Text(p, t.at(100 - w, w) + QPointF(0, 3), value, Qt::AlignTop | Qt::AlignHCenter);
        Text(p, t.at(0, 100 - w) + QPointF(4, 0), value, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setFont(Sans(10));
    Text(p, t.at(50, 0) + QPointF(-10, 0), QStringLiteral("w(NaCl)"), Qt::AlignRight | Qt::AlignVCenter);
    Text(p, t.at(50, 50) + QPointF(0, 17), QStringLiteral("w(CaCl2)"), Qt::AlignTop | Qt::AlignHCenter);
    Text(p, t.at(0, 50) + QPointF(10, 0), QStringLiteral("w(H2O)"), Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(Qt::black);
    DrawTernaryOutline(p, t, QStringLiteral("NaCl"), QStringLiteral("CaCl2"));
    p.restore();
}

// The region the 2011 surfaces leave out, named in it.
void NotApplicable(QPainter& p, const Map& map, QPointF at, const QString& text) {
    p.save();
    p.setFont(Sans(10));
    p.setPen(QColor(0x44, 0x44, 0x44));
    HaloText(p, map.at(at), text, Qt::AlignCenter);
    p.restore();
}

}  // namespace

void DrawSte4y(QPainter& p) {
    const Map t = Ste4yMap();
    DrawFieldMap(p, TriangleBounds(t), t, FieldNaClCaCl2, {Pale, kEdge});
    Hatch(p, QPolygonF() << t.at(kMaxSaltsNaClCaCl2, 0) << t.at(100, 0) << t.at(0, 100)
                         << t.at(0, kMaxSaltsNaClCaCl2));
    TernaryFrame(p, t);
    NotApplicable(p, t, {47, 43}, QStringLiteral("not applicable"));
    NameIn(p, t, kIce, {8, 8}, 11);
    NameIn(p, t, kHalite, {40, 20}, 11);
    p.setFont(Sans(12, true));
    p.setPen(Qt::black);
    Text(p, QPointF(22, 370), QStringLiteral("Fields (mass %)"), Qt::AlignLeft | Qt::AlignVCenter);
    Legend(p, QPointF(22, 382), {kIce, kHydrohalite, kHalite});
    Legend(p, QPointF(190, 382), {kAntarcticite, kTetrahydrate, kSinjarite});
    p.setFont(Sans(10));
    p.setPen(Qt::black);
    Text(p, QPointF(22, 434), QStringLiteral("Antarcticite, tetrahydrate and sinjarite: thin strips along the"),
         Qt::AlignLeft | Qt::AlignTop);
    Text(p, QPointF(22, 449), QStringLiteral("CaCl2 edge, enlarged on the right. Lines every 10 mass %."),
         Qt::AlignLeft | Qt::AlignTop);
}

void DrawSte3y(QPainter& p) {
    const QRectF& area = kSte3yArea;
    const Map map = Ste3yMap();
    DrawFieldMap(p, area.toAlignedRect(), map, FieldNaClCaCl2, {Pale, kEdge});
    Hatch(p, QPolygonF() << map.at(15, 60) << map.at(30, 60) << map.at(30, 45));
    p.save();
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0.6));
    for (int w = 5; w < 30; w += 5) p.drawLine(map.at(w, 0), map.at(w, 60));
    for (int w = 5; w < 60; w += 5) p.drawLine(map.at(0, w), map.at(30, w));
    p.restore();
    DrawAxes(p, area, {0, 30, 5, 0, 60, 10, QStringLiteral("w(NaCl) mass %"), QStringLiteral("w(CaCl2) mass %")});

    NameIn(p, map, kIce, {8, 10}, 12);
    NameIn(p, map, kHalite, {20, 35}, 12);
    // The hydrohalite strip is narrower than its name: named in the halite
    // field above it.
    NameBeside(p, map, kHydrohalite, {21.5, 3.5}, {20, -16}, 10);
    // The CaCl2 hydrates lie in a strip along the CaCl2 axis: named beside it.
    NameBeside(p, map, kAntarcticite, {0.55, 38}, {34, 0}, 10);
    NameBeside(p, map, kTetrahydrate, {0.25, 53}, {34, 0}, 10);
    NameBeside(p, map, kSinjarite, {0.25, 58.2}, {34, 0}, 10);

    const std::optional<Composition> eutectic = TriplePointNaClCaCl2(kIce, kHydrohalite, kAntarcticite, {1.8, 29.4, 221});
    const std::optional<Composition> peritectic = TriplePointNaClCaCl2(kHydrohalite, kHalite, kAntarcticite, {1, 32, 250});
    for (const auto& point : {eutectic, peritectic}) {
        if (point) Dot(p, map.at(point->wNaCl, point->wOther), 3, Qt::white);
    }
    // Right of its dot, or above the right where the strips crowd it.
    p.setFont(Sans(10));
    p.setPen(Qt::black);
    for (const auto& point : {eutectic, peritectic}) {
        if (!point) continue;
        const QPointF at = map.at(point->wNaCl, point->wOther);
        Label(p, {{at + QPointF(7, 0), Qt::AlignLeft | Qt::AlignVCenter}, {at + QPointF(6, -6), Qt::AlignLeft | Qt::AlignBottom},
                  {at + QPointF(8, -8), Qt::AlignLeft | Qt::AlignBottom}},
              Celsius(point->T));
    }
}

}  // namespace drawings
