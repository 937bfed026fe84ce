// oaks1: the ice field of H2O-NaCl-CaCl2 after the 1990 fit, its isotherms
// against the cotectic of the 2011 surfaces, three of them carried on past
// it.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <algorithm>
#include <cmath>

namespace drawings {
namespace {

using namespace plot;

const QColor kYellowText(0xFF, 0xE0, 0x30);
const QColor kDarkHalo(0x30, 0x30, 0x30);

}  // namespace

void Drawoaks1(QPainter& p) {
    const QRectF area(42, 10, 340, 286);
    const Map map = Cartesian(area, 0, 25, 0, 32);
    p.save();
    p.setClipRect(area);
    // The ice field of the 2011 surfaces, pale, as the stage for the 1990
    // isotherms.
    DrawFieldMap(p, area.toAlignedRect(), map,
                 [](double wn, double wc) { return FieldNaClCaCl2(wn, wc) == kIce ? int(kIce) : int(kNoField); },
                 {Pale, QColor(0xDC, 0xEB, 0xFA)});

    // The cotectic of the 2011 surfaces: ice with hydrohalite, then with
    // antarcticite, each followed from temperature to temperature.
    // Each from its binary side down to the ternary eutectic.
    struct Pair {
        std::int64_t code;
        double fromCelsius, toCelsius, x0;
    };
    QPolygonF hydrohaliteSide;
    for (const Pair pair : {Pair{10, -21.2, -51.8, 0.999}, Pair{11, -49.9, -51.8, 0.001}}) {
        Curve cotectic(1);
        for (const auto& liquid : FollowCotectic(pair.code, pair.fromCelsius + 273.15, pair.toCelsius + 273.15, 300, pair.x0)) {
            if (liquid) cotectic.back() << map.at(liquid->x * liquid->W, (1 - liquid->x) * liquid->W);
            else if (!cotectic.back().isEmpty()) cotectic.emplace_back();
        }
        Draw(p, cotectic, QPen(Qt::black, 2.2));
        if (pair.code == 10) hydrohaliteSide = cotectic.front();
    }

    // The 1990 isotherms: solid inside the ice field; three of them carried on
    // past the cotectic, red and dashed.
    struct Isotherm {
        int celsius;
        QPolygonF stable;
    };
    std::vector<Isotherm> labelled;
    for (int celsius = -5; celsius >= -50; celsius -= 5) {
        const double T = celsius + 273.15;
        const bool carried = celsius == -35 || celsius == -30 || celsius == -25;
        // Walked from the CaCl2 side: solid while in the ice field, then (for
        // the three carried on) dashed until the line fails or turns back into
        // the field, where the fit has left the brines it describes.
        Curve stable(1), beyond(1);
        bool entered = false, left = false;
        for (int i = 0; i <= 400; ++i) {
            const double y = i / 400.0;
            const double W = Globals::Mass_Razud90(T, y);
            if (!Usable(W) || !IsSalinity(W)) {
                if (left) break;
                continue;
            }
            // Inside: in the 2011 ice field, where the two models agree within
            // 3 K (beyond, the 1990 fit leaves the brines it describes and
            // bends towards pure water).
            const std::optional<double> ice2011 = DissolutionNaClCaCl2(kIce, y * W, (1 - y) * W);
            const bool inside = FieldNaClCaCl2(y * W, (1 - y) * W) == kIce && ice2011 && std::abs(*ice2011 - T) < 3;
            const QPointF at = map.at(y * W, (1 - y) * W);
            if ((inside && left) || (!inside && entered && FieldNaClCaCl2(y * W, (1 - y) * W) == kIce)) break;
            if (inside) {
                entered = true;
                stable.back() << at;
            } else if (entered) {
                if (!left) beyond.back() << stable.back().back();
                left = true;
                beyond.back() << at;
            }
        }
        if (stable.back().size() < 2) stable.clear();
        if (beyond.back().size() < 2) beyond.clear();
        Draw(p, stable, QPen(QColor(0x20, 0x20, 0x20), 1.0));
        if (carried) Draw(p, beyond, QPen(Qt::red, 1.4, Qt::DashLine));
        if (!stable.empty()) labelled.push_back({celsius, stable.front()});
    }
    p.restore();

    // The frame, with mass % in yellow on a dark halo.
    Draw(p, Curve{QPolygonF(area)}, QPen(Qt::black, 1));
    p.setFont(Sans(11, true));
    p.setPen(kYellowText);
    for (int w = 5; w <= 25; w += 5) {
        HaloText(p, map.at(w, 0) + QPointF(0, 4), QString::number(w), Qt::AlignTop | Qt::AlignHCenter, kDarkHalo);
    }
    for (int w = 5; w <= 30; w += 5) {
        HaloText(p, map.at(0, w) + QPointF(-4, 0), QString::number(w), Qt::AlignRight | Qt::AlignVCenter, kDarkHalo);
    }
    p.setFont(Sans(11));
    p.setPen(Qt::black);
    Text(p, QPointF(area.center().x(), area.bottom() + 20), QStringLiteral("w(NaCl) mass %"), Qt::AlignHCenter | Qt::AlignTop);
    p.save();
    p.translate(6, area.center().y());
    p.rotate(-90);
    Text(p, QPointF(0, 0), QStringLiteral("w(CaCl2) mass %"), Qt::AlignHCenter | Qt::AlignTop);
    p.restore();

    // Each isotherm's temperature on the isotherm near the CaCl2 side; where
    // it is too short for that, beyond its end at the cotectic.
    p.setFont(Sans(10, true));
    p.setPen(Qt::black);
    for (const Isotherm& isotherm : labelled) {
        std::vector<Place> places;
        for (const double along : {24.0, 34.0, 46.0, 60.0}) places.push_back({Along(isotherm.stable, along), Qt::AlignCenter});
        for (const Place& beside : Around(isotherm.stable.back(), 6)) places.push_back(beside);
        Label(p, places, QString::number(isotherm.celsius) + QStringLiteral("\u02DA"));
    }
    p.setFont(Sans(11, false, true));
    // Named beside its upper part, where the ice field ends in white.
    std::reverse(hydrohaliteSide.begin(), hydrohaliteSide.end());
    std::vector<Place> places;
    for (const double along : {50.0, 65.0, 80.0, 100.0}) {
        places.push_back({Along(hydrohaliteSide, along) + QPointF(8, 0), Qt::AlignLeft | Qt::AlignVCenter});
    }
    Label(p, places, QStringLiteral("cotectic (2011)"));
}

}  // namespace drawings
