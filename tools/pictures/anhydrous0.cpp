// anhydrous0: the H2O-NaCl-KCl phase diagram of the phase-diagram window:
// fields, isotherms, the halite-sylvite cotectic with its temperatures,
// the NaCl-KCl solvus on the anhydrous base, and the worked example.

#include <QLineF>

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {
namespace {

using namespace plot;

const QColor kRed(0xD0, 0x10, 0x10);
const QColor kYellow(0xFF, 0xD7, 0x00);

double SaltLiquidus(int solid, double T, double x) {
    return solid == kIce ? Globals::Mass_Hall87(T, x) : Globals::Mass_Didodiv88(solid, T, x);
}

// The part of an isotherm that lies in its own solid's field.
Curve StableIsotherm(const Map& t, int solid, double T) {
    return Trace(
        [&](double x) -> std::optional<QPointF> {
            const double W = SaltLiquidus(solid, T, x);
            if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
            // In the solid's own field, and where it dissolves at T (not on a
            // far branch of the fit).
            if (FieldNaClKCl(x * W, (1 - x) * W) != solid) return std::nullopt;
            const std::optional<double> dissolves = DissolutionNaClKCl(solid, x * W, (1 - x) * W);
            if (!dissolves || std::abs(*dissolves - T) > 0.5) return std::nullopt;
            return t.at(x * W, (1 - x) * W);
        },
        0, 1, 500);
}

// The NaCl-rich limb stays within 3 % of pure NaCl up to 300 degC: its dots
// there stand on an enlargement of the base's NaCl end, from `left`, with
// guide lines from the ends of the base's segment (no water) it enlarges.
void DrawNaClEnd(QPainter& p, const Map& t, QPointF left) {
    constexpr double kKCl = 5;     // % KCl the enlargement spans
    constexpr double kTimes = 8;
    const QPointF segmentEnd = t.at(100 - kKCl, kKCl);
    const double length = kTimes * QLineF(t.at(100, 0), segmentEnd).length();
    const QPointF right = left + QPointF(length, 0);
    auto at = [&](double x) { return left + QPointF(length * (1 - x) * 100 / kKCl, 0); };
    const QPen dotted(QColor(0x70, 0x70, 0x70), 0.8, Qt::DotLine);
    Line(p, t.at(100, 0), left, dotted);
    Line(p, segmentEnd, right, dotted);
    Line(p, left, right, QPen(QColor(0x55, 0x55, 0x55), 1.2));
    p.setFont(Sans(9));
    p.setPen(QColor(0x44, 0x44, 0x44));
    Text(p, right + QPointF(5, 0), QStringLiteral("%1 % KCl").arg(kKCl), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, left + QPointF(0, -22), QStringLiteral("NaCl end, enlarged \u00D7%1").arg(kTimes),
         Qt::AlignLeft | Qt::AlignBottom);
    std::vector<std::pair<QPointF, int>> dots;
    for (int celsius = 100; celsius <= 300; celsius += 100) {
        const double x = Globals::MassRatioSolvus_Zuvovo89(kHalite, celsius + 273.15);
        if (!Usable(x) || x < 1 - kKCl / 100) continue;
        dots.push_back({at(x), celsius});
        Dot(p, dots.back().first, 3.5, kYellow);
    }
    p.setFont(Sans(9, true));
    p.setPen(kRed);
    for (const auto& [dot, celsius] : dots) {
        Label(p, {{dot + QPointF(0, -6), Qt::AlignBottom | Qt::AlignHCenter}, {dot + QPointF(4, -5), Qt::AlignLeft | Qt::AlignBottom}},
              QString::number(celsius));
    }
}

// The places around a dot, near ones first.
std::vector<Place> Beside(QPointF dot) {
    std::vector<Place> places = Around(dot, 6);
    for (const Place& place : Around(dot, 11)) places.push_back(place);
    return places;
}

}  // namespace

void Drawanhydrous0(QPainter& p) {
    const Map t = EquilateralTernary(QPointF(30, 384), 412);
    auto at = [&](double x, double W) { return t.at(x * W, (1 - x) * W); };
    DrawFieldMap(p, TriangleBounds(t), t, FieldNaClKCl, {Pale, kEdge});
    DrawTernaryGrid(p, t, 10, 100, QPen(QColor(0xC4, 0xC4, 0xC4), 0.5));

    const QPen isothermPen(QColor(0x30, 0x30, 0x90), 0.8);
    for (int celsius = 100; celsius <= 500; celsius += 100) {
        for (const int solid : {kHalite, kSylvite}) Draw(p, StableIsotherm(t, solid, celsius + 273.15), isothermPen);
    }

    // The cotectic, followed upwards from the peritectic, each search from the
    // last ratio found; white dots with the temperatures of the polynomials.
    Curve cotectic(1);
    for (const auto& liquid : HaliteSylviteCotectic(490 + 273.15, 300)) {
        if (liquid) cotectic.back() << at(liquid->x, liquid->W);
        else if (!cotectic.back().isEmpty()) cotectic.emplace_back();
    }
    Draw(p, cotectic, QPen(Qt::black, 1.6));

    // The example: at T1 the liquid is on the cotectic and the last crystal on
    // the KCl-rich limb; the bulk lies on the line between them, where it
    // meets the T2 isotherm of that crystal.
    const double T1 = 350 + 273.15;
    const double T2 = 450 + 273.15;
    const std::optional<CotecticLiquid> liquid = Cotectic(5, T1, 0.33);
    const double solid = Globals::MassRatioSolvus_Zuvovo89(kSylvite, T1);
    std::optional<QPointF> c, s, b;
    Curve T2Isotherm;
    if (liquid && Usable(solid)) {
        c = at(liquid->x, liquid->W);
        s = at(solid, 100);
        Line(p, *c, *s, QPen(Qt::black, 1.2, Qt::DashLine));
        T2Isotherm = StableIsotherm(t, kSylvite, T2);
        Draw(p, T2Isotherm, QPen(QColor(0x00, 0x80, 0x30), 1.6));
        const double xb = Globals::FinalRatio_Zuvovo89(kSylvite, T2, liquid->x, liquid->W, solid, 100);
        if (Usable(xb)) b = at(xb, Globals::Mass_Didodiv88(kSylvite, T2, xb));
    }

    p.setPen(Qt::black);
    DrawTernaryOutline(p, t, QStringLiteral("NaCl"), QStringLiteral("KCl"));

    // The dots: white on the cotectic, yellow on the solvus (the NaCl-rich
    // limb's first three on the enlargement), black and green for the example.
    std::vector<std::pair<QPointF, int>> cotecticDots, solvusDots;
    for (int celsius = 100; celsius <= 400; celsius += 100) {
        const double W = Globals::MassCotectic_Zuvovo89(5, celsius + 273.15);
        const double x = Globals::MassRatioCotectic_Zuvovo89(5, W);
        if (!Usable(W) || !Usable(x)) continue;
        cotecticDots.push_back({at(x, W), celsius});
        Dot(p, cotecticDots.back().first, 3.5, Qt::white);
    }
    for (int celsius = 100; celsius <= 400; celsius += 100) {
        for (const int limb : {kHalite, kSylvite}) {
            const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
            if (!Usable(x) || x >= 1) continue;
            Dot(p, at(x, 100), 3.5, kYellow);
            if (x < 0.95) solvusDots.push_back({at(x, 100), celsius});
        }
    }
    const double top = Globals::MassRatioSolvus_Zuvovo89(kSylvite, 489.5 + 273.15);
    if (Usable(top)) {
        Dot(p, at(top, 100), 3.5, kYellow);
        solvusDots.push_back({at(top, 100), 490});
    }
    if (c) Dot(p, *c, 3.5, Qt::black);
    if (s) Dot(p, *s, 2.5, Qt::black);
    if (b) Dot(p, *b, 4, QColor(0x00, 0x80, 0x30));
    DrawNaClEnd(p, t, QPointF(72, 350));

    // The names, numbers and notes, each where it stands clear.
    p.setPen(Qt::black);
    p.setFont(Sans(10));
    Text(p, QPointF(330, 8),
         QStringLiteral("isotherms every 100 \u02DAC\ntemperatures in \u02DAC\nexample: T1 = 350 \u02DAC,\n"
                        "T2 = 450 \u02DAC"),
         Qt::AlignLeft | Qt::AlignTop);
    p.setFont(Sans(10, true));
    p.setPen(kRed);
    for (const auto& [dot, celsius] : cotecticDots) Label(p, Beside(dot), QString::number(celsius));
    p.setFont(Sans(9, true));
    for (const auto& [dot, celsius] : solvusDots) {
        Label(p, {{dot + QPointF(0, 6), Qt::AlignTop | Qt::AlignHCenter}, {dot + QPointF(0, -6), Qt::AlignBottom | Qt::AlignHCenter}},
              QString::number(celsius));
    }
    p.setFont(Sans(11, true));
    p.setPen(Qt::black);
    if (c) {
        std::vector<Place> places = Beside(*c);
        std::swap(places[0], places[1]);  // left of the cotectic first
        Label(p, places, QStringLiteral("T1"));
    }
    if (s) {
        Label(p, {{*s + QPointF(-5, -6), Qt::AlignRight | Qt::AlignBottom}, {*s + QPointF(5, -6), Qt::AlignLeft | Qt::AlignBottom},
                  {*s + QPointF(0, -8), Qt::AlignBottom | Qt::AlignHCenter}},
              QStringLiteral("T1"));
    }
    if (b) {
        p.setPen(QColor(0x00, 0x60, 0x20));
        // Near the dot where there is room, further out with a leader where
        // the lines crowd it.
        std::vector<Place> near = Beside(*b);
        for (const double gap : {16.0, 21.0}) {
            for (const Place& place : Around(*b, gap)) near.push_back(place);
        }
        const Place taken = Label(p, near, QStringLiteral("bulk"));
        const QLineF leader(*b, taken.at);
        if (leader.length() > 12) {
            Line(p, leader.pointAt(5 / leader.length()), leader.pointAt(1 - 2 / leader.length()),
                 QPen(QColor(0x00, 0x60, 0x20), 0.8));
        }
        // On its isotherm, between the bulk and the triangle's edge.
        std::vector<Place> places;
        for (const QPolygonF& piece : T2Isotherm) {
            for (const double along : {0.7, 0.6, 0.8, 0.5, 0.3}) {
                places.push_back({Along(piece, along * Length(piece)), Qt::AlignCenter});
            }
        }
        Label(p, places, QStringLiteral("T2"));
    }
    p.setFont(Sans(12, false, true));
    p.setPen(Qt::black);
    struct Name {
        int solid;
        std::vector<QPointF> at;  // w(NaCl), w(KCl) where it may stand
    };
    const Name names[] = {
        {kIce, {{5, 5}, {4, 6}, {6, 3}}},
        {kHalite, {{45, 8}, {42, 10}, {48, 6}, {40, 8}, {44, 12}}},
        {kSylvite, {{6, 30}, {8, 34}, {5, 40}, {10, 45}}},
    };
    for (const Name& name : names) {
        std::vector<Place> places;
        for (const QPointF& composition : name.at) places.push_back({t.at(composition), Qt::AlignCenter});
        Label(p, places, SolidName(name.solid));
    }
    // Hydrohalite's field is a sliver: named outside the triangle, with a
    // leader.
    p.setFont(Sans(11, false, true));
    const QPointF sliver = t.at(23.1, 3.2);
    const QPointF name = QPointF(sliver.x() - 48, sliver.y() - 26);
    Line(p, sliver, name + QPointF(2, 2), QPen(Qt::black, 0.8));
    Label(p, {{name, Qt::AlignRight | Qt::AlignBottom}}, SolidName(kHydrohalite));
    p.setFont(Sans(10));
    p.setPen(QColor(0x55, 0x55, 0x55));
    Label(p, {{t.at(55, 25), Qt::AlignCenter}, {t.at(58, 22), Qt::AlignCenter}, {t.at(52, 28), Qt::AlignCenter}},
          QStringLiteral("above 500 \u02DAC"));
}

}  // namespace drawings
