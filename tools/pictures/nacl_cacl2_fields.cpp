// Ste4y and Ste3y: the field maps of H2O-NaCl-CaCl2 from which the
// temperature window's user reads the field of a composition.

#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

namespace drawings {
namespace {

using namespace plot;

const std::vector<int> kSolids{kIce, kHydrohalite, kHalite, kAntarcticite, kTetrahydrate, kSinjarite};

// A ternary's 10 % grid with its scales, outline and corners.
void TernaryFrame(QPainter& p, const Map& t) {
    DrawTernaryGrid(p, t, 10, 100, QPen(QColor(0x99, 0x99, 0x99), 0.6));
    p.save();
    p.setFont(Sans(9));
    p.setPen(QColor(0x33, 0x33, 0x33));
    for (double w = 20; w < 100; w += 20) {
        // Water along the left edge, NaCl along the base, CaCl2 along the right.
        Text(p, t.at(w, 0) + QPointF(-4, 0), QString::number(100 - w), Qt::AlignRight | Qt::AlignVCenter);
        Text(p, t.at(100 - w, w) + QPointF(0, 3), QString::number(w), Qt::AlignTop | Qt::AlignHCenter);
        Text(p, t.at(0, 100 - w) + QPointF(4, 0), QString::number(100 - w), Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setPen(Qt::black);
    DrawTernaryOutline(p, t, QStringLiteral("NaCl"), QStringLiteral("CaCl2"));
    p.restore();
}

}  // namespace

void DrawSte4y(QPainter& p) {
    const Map t = EquilateralTernary(QPointF(22, 314), 335);
    DrawFieldMap(p, TriangleBounds(t), t, FieldNaClCaCl2, {Pale, kEdge});
    Hatch(p, QPolygonF() << t.at(kMaxSaltsNaClCaCl2, 0) << t.at(100, 0) << t.at(0, 100)
                         << t.at(0, kMaxSaltsNaClCaCl2));
    TernaryFrame(p, t);
    p.setFont(Sans(10));
    p.setPen(QColor(0x44, 0x44, 0x44));
    HaloText(p, t.at(47, 43), QStringLiteral("not applicable"), Qt::AlignCenter);
    p.setFont(Sans(11, false, true));
    p.setPen(Qt::black);
    HaloText(p, t.at(8, 8), SolidName(kIce), Qt::AlignCenter);
    HaloText(p, t.at(40, 20), SolidName(kHalite), Qt::AlignCenter);
    p.setFont(Sans(12, true));
    Text(p, QPointF(22, 362), QStringLiteral("Fields (mass %)"), Qt::AlignLeft | Qt::AlignVCenter);
    Legend(p, QPointF(22, 376), {kIce, kHydrohalite, kHalite});
    Legend(p, QPointF(190, 376), {kAntarcticite, kTetrahydrate, kSinjarite});
    p.setFont(Sans(10));
    Text(p, QPointF(22, 432), QStringLiteral("The water-rich corner is enlarged on the right."),
         Qt::AlignLeft | Qt::AlignTop);
    Text(p, QPointF(22, 447), QStringLiteral("Lines every 10 mass %."), Qt::AlignLeft | Qt::AlignTop);
}

void DrawSte3y(QPainter& p) {
    const QRectF area(48, 10, 330, 330);
    const Map map = Cartesian(area, 0, 30, 0, 60);
    DrawFieldMap(p, area.toAlignedRect(), map, FieldNaClCaCl2, {Pale, kEdge});
    Hatch(p, QPolygonF() << map.at(15, 60) << map.at(30, 60) << map.at(30, 45));
    p.save();
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0.6));
    for (int w = 5; w < 30; w += 5) p.drawLine(map.at(w, 0), map.at(w, 60));
    for (int w = 5; w < 60; w += 5) p.drawLine(map.at(0, w), map.at(30, w));
    p.restore();
    DrawAxes(p, area, {0, 30, 5, 0, 60, 10, QStringLiteral("w(NaCl) mass %"), QStringLiteral("w(CaCl2) mass %")});

    p.setPen(Qt::black);
    p.setFont(Sans(12, false, true));
    HaloText(p, map.at(8, 10), SolidName(kIce), Qt::AlignCenter);
    HaloText(p, map.at(20, 35), SolidName(kHalite), Qt::AlignCenter);
    p.setFont(Sans(10, false, true));
    HaloText(p, map.at(17, 4), SolidName(kHydrohalite), Qt::AlignCenter);
    // The CaCl2 hydrates lie in a strip along the CaCl2 axis: named beside it.
    struct Tag {
        int solid;
        double wCaCl2;
    };
    for (const Tag tag : {Tag{kAntarcticite, 38}, Tag{kTetrahydrate, 51.5}, Tag{kSinjarite, 57.5}}) {
        const QPointF at = map.at(0.5, tag.wCaCl2);
        p.setPen(QPen(Qt::black, 0.8));
        p.drawLine(at, at + QPointF(34, 0));
        HaloText(p, at + QPointF(36, 0), SolidName(tag.solid), Qt::AlignLeft | Qt::AlignVCenter);
    }
    const std::optional<Composition> eutectic = TriplePointNaClCaCl2(kIce, kHydrohalite, kAntarcticite, {1.8, 29.4, 221});
    const std::optional<Composition> peritectic = TriplePointNaClCaCl2(kHydrohalite, kHalite, kAntarcticite, {1, 32, 250});
    p.setFont(Sans(10));
    for (const auto& point : {eutectic, peritectic}) {
        if (!point) continue;
        const QPointF at = map.at(point->wNaCl, point->wOther);
        Dot(p, at, 3, Qt::white);
        p.setPen(Qt::black);
        HaloText(p, at + QPointF(7, 0), Celsius(point->T), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

}  // namespace drawings
