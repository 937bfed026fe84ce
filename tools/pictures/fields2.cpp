// fields2: the water-rich corner of H2O-NaCl-KCl for the temperature window,
// with the reference points that window lists.

#include "tools/pictures/drawings.h"
#include "tools/plot/layouts.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

namespace drawings {

void Drawfields2(QPainter& p) {
    using namespace plot;
    const Map map = Fields2Map();
    DrawFieldMap(p, kFields2Area.toAlignedRect(), map, FieldNaClKCl, {Pale, kEdge});
    DrawAxes(p, kFields2Area, {0, 30, 5, 0, 25, 5, QStringLiteral("w(NaCl) mass %"), QStringLiteral("w(KCl) mass %")});

    p.setPen(Qt::black);
    p.setFont(Sans(12, false, true));
    Text(p, map.at(9, 7), SolidName(kIce), Qt::AlignCenter);
    Text(p, map.at(12, 19), SolidName(kSylvite), Qt::AlignCenter);
    Text(p, map.at(27.5, 17), SolidName(kHalite), Qt::AlignCenter);
    p.setFont(Sans(10, false, true));
    HaloText(p, map.at(17.5, 1.6), SolidName(kHydrohalite), Qt::AlignCenter);

    const NaClKClReferencePoints points = ReferencePointsNaClKCl();
    struct Mark {
        const std::optional<Composition>& at;
        const char* label;
        QPointF offset;
    };
    const Mark marks[] = {
        {points.eutectic, "1", {-9, -2}},      {points.peritectic, "2", {2, -9}},
        {points.eutecticNaCl, "3", {-6, -9}},  {points.eutecticKCl, "3", {8, 0}},
        {points.peritecticNaCl, "4", {6, -9}},
    };
    p.setFont(Sans(11, true));
    for (const Mark& mark : marks) {
        if (!mark.at) continue;
        const QPointF at = map.at(mark.at->wNaCl, mark.at->wOther);
        Dot(p, at, 3, Qt::white);
        p.setPen(Qt::black);
        HaloText(p, at + mark.offset, QString::fromLatin1(mark.label), Qt::AlignCenter);
    }
}

}  // namespace drawings
