// anhydrous0: the H2O-NaCl-KCl phase diagram of the phase-diagram window:
// fields, isotherms, the halite-sylvite cotectic with its temperatures,
// the NaCl-KCl solvus on the anhydrous base, and the worked example.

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

}  // namespace

void Drawanhydrous0(QPainter& p) {
    const Map t = EquilateralTernary(QPointF(30, 384), 412);
    DrawFieldMap(p, TriangleBounds(t), t, FieldNaClKCl, {Pale, kEdge});
    DrawTernaryGrid(p, t, 10, 100, QPen(QColor(0xC4, 0xC4, 0xC4), 0.5));

    const QPen isothermPen(QColor(0x30, 0x30, 0x90), 0.8);
    for (int celsius = 100; celsius <= 500; celsius += 100) {
        for (const int solid : {kHalite, kSylvite}) Draw(p, StableIsotherm(t, solid, celsius + 273.15), isothermPen);
    }

    // The cotectic, followed upwards from the peritectic, each search from the
    // last ratio found; white dots with the temperatures of the polynomials.
    Curve cotectic(1);
    const std::optional<Composition> peritectic = ReferencePointsNaClKCl().peritectic;
    for (const auto& liquid : FollowCotectic(5, peritectic ? peritectic->T : 270.85, 490 + 273.15, 300, 0.75)) {
        if (liquid) cotectic.back() << t.at(liquid->x * liquid->W, (1 - liquid->x) * liquid->W);
        else if (!cotectic.back().isEmpty()) cotectic.emplace_back();
    }
    Draw(p, cotectic, QPen(Qt::black, 1.6));
    p.setFont(Sans(10, true));
    for (int celsius = 100; celsius <= 400; celsius += 100) {
        const double W = Globals::MassCotectic_Zuvovo89(5, celsius + 273.15);
        const double x = Globals::MassRatioCotectic_Zuvovo89(5, W);
        if (!Usable(W) || !Usable(x)) continue;
        const QPointF at = t.at(x * W, (1 - x) * W);
        Dot(p, at, 3.5, Qt::white);
        p.setPen(kRed);
        HaloText(p, at + QPointF(7, 0), QString::number(celsius), Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The solvus on the anhydrous base: the two solids at each temperature.
    for (int celsius = 100; celsius <= 400; celsius += 100) {
        for (const int limb : {kHalite, kSylvite}) {
            const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
            if (!Usable(x) || x >= 1) continue;
            const QPointF at = t.at(100 * x, 100 * (1 - x));
            Dot(p, at, 3.5, kYellow);
            // The NaCl-rich limb stays within 3 % of pure NaCl up to 300 degC:
            // there the dots alone.
            if (x > 0.97) continue;
            p.setPen(kRed);
            p.setFont(Sans(9, true));
            Text(p, at + QPointF(0, -6), QString::number(celsius), Qt::AlignBottom | Qt::AlignHCenter);
        }
    }
    {
        const double top = Globals::MassRatioSolvus_Zuvovo89(kSylvite, 489.5 + 273.15);
        if (Usable(top)) {
            const QPointF at = t.at(100 * top, 100 * (1 - top));
            Dot(p, at, 3.5, kYellow);
            p.setPen(kRed);
            Text(p, at + QPointF(0, -6), QStringLiteral("490"), Qt::AlignBottom | Qt::AlignHCenter);
        }
    }

    // The example: at T1 the liquid is on the cotectic and the last crystal on
    // the KCl-rich limb; the bulk lies on the line between them, where it
    // meets the T2 isotherm of that crystal.
    const double T1 = 350 + 273.15;
    const double T2 = 450 + 273.15;
    const std::optional<CotecticLiquid> liquid = Cotectic(5, T1, 0.33);
    const double solid = Globals::MassRatioSolvus_Zuvovo89(kSylvite, T1);
    if (liquid && Usable(solid)) {
        const QPointF c = t.at(liquid->x * liquid->W, (1 - liquid->x) * liquid->W);
        const QPointF s = t.at(100 * solid, 100 * (1 - solid));
        p.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
        p.drawLine(c, s);
        Draw(p, StableIsotherm(t, kSylvite, T2), QPen(QColor(0x00, 0x80, 0x30), 1.6));
        const double xb = Globals::FinalRatio_Zuvovo89(kSylvite, T2, liquid->x, liquid->W, solid, 100);
        p.setFont(Sans(11, true));
        p.setPen(Qt::black);
        Dot(p, c, 3.5, Qt::black);
        HaloText(p, c + QPointF(-7, 0), QStringLiteral("T1"), Qt::AlignRight | Qt::AlignVCenter);
        HaloText(p, s + QPointF(8, 12), QStringLiteral("T1"), Qt::AlignLeft | Qt::AlignVCenter);
        if (Usable(xb)) {
            const double Wb = Globals::Mass_Didodiv88(kSylvite, T2, xb);
            const QPointF b = t.at(xb * Wb, (1 - xb) * Wb);
            Dot(p, b, 4, QColor(0x00, 0x80, 0x30));
            p.setPen(QColor(0x00, 0x60, 0x20));
            HaloText(p, b + QPointF(6, 6), QStringLiteral("T2: bulk"), Qt::AlignLeft | Qt::AlignTop);
        }
    }

    p.setPen(Qt::black);
    DrawTernaryOutline(p, t, QStringLiteral("NaCl"), QStringLiteral("KCl"));
    p.setFont(Sans(12, false, true));
    HaloText(p, t.at(45, 8), SolidName(kHalite), Qt::AlignCenter);
    HaloText(p, t.at(6, 30), SolidName(kSylvite), Qt::AlignCenter);
    p.setFont(Sans(10));
    p.setPen(QColor(0x55, 0x55, 0x55));
    HaloText(p, t.at(55, 37), QStringLiteral("above 500 \u02DAC"), Qt::AlignCenter);
    p.setPen(Qt::black);
    p.setFont(Sans(10));
    Text(p, QPointF(330, 8), QStringLiteral("isotherms every 100 \u02DAC"), Qt::AlignLeft | Qt::AlignTop);
    Text(p, QPointF(330, 22), QStringLiteral("temperatures in \u02DAC"), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace drawings
