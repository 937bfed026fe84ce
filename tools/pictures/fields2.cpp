// fields2: the water-rich corner of H2O-NaCl-KCl for the temperature window,
// with the reference points that window lists.

#include "tools/pictures/drawings.h"
#include "tools/pictures/field_pictures.h"
#include "tools/plot/layouts.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

namespace drawings {

void Drawfields2(QPainter& p) {
    using namespace plot;
    const Map map = Fields2Map();
    DrawFieldMap(p, kFields2Area.toAlignedRect(), map, FieldNaClKCl, {Pale, kEdge});
    DrawAxes(p, kFields2Area,
             {0, 30, 5, kNoValuesLo, kNoValuesHi, kNoValuesStep, QStringLiteral("w(NaCl) mass %"), QString()});
    LeftScale(p, kFields2Area, 0, 25, 5, QStringLiteral("w(KCl) mass %"), 2);

    NameIn(p, map, kIce, {9, 7}, 12);
    NameIn(p, map, kSylvite, {12, 19}, 12);
    NameIn(p, map, kHalite, {27.5, 17}, 12);
    // The hydrohalite strip is narrower than its name: named in the ice
    // field beside it.
    NameBeside(p, map, kHydrohalite, {23.2, 3}, {-22, -2}, 10);

    const NaClKClReferencePoints points = ReferencePointsNaClKCl();
    struct Mark {
        const std::optional<Composition>& at;
        const char* label;
        QPointF offset;
    };
    const Mark marks[] = {
        {points.eutectic, "1", {-9, 6}},       {points.peritectic, "2", {2, -9}},
        {points.eutecticNaCl, "3", {-12, -6}}, {points.eutecticKCl, "3", {8, 0}},
        {points.peritecticNaCl, "4", {6, -9}},
    };
    for (const Mark& mark : marks) {
        if (mark.at) Dot(p, map.at(mark.at->wNaCl, mark.at->wOther), 3, Qt::white);
    }
    // Each number at its offset, or beside its dot where that is crowded,
    // clear of the field boundaries that meet there.
    p.setFont(Sans(11, true));
    p.setPen(Qt::black);
    for (const Mark& mark : marks) {
        if (!mark.at) continue;
        const QPointF at = map.at(mark.at->wNaCl, mark.at->wOther);
        std::vector<Place> places{{at + mark.offset, Qt::AlignCenter}};
        for (const Place& place : Around(at, 5)) places.push_back(place);
        Label(p, places, QString::fromLatin1(mark.label));
    }
}

}  // namespace drawings
