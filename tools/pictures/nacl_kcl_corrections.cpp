// The figures of the H2O-NaCl-KCl correction windows: Fig2LAST (isotherms of
// the 1988 salt liquidus), bestfit1 (polynomial against exact cotectics),
// Fig4LAST (the NaCl-KCl solvus) and Fig10LAST (the halite-sylvite cotectic
// with its tielines).

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {
namespace {

using namespace plot;

// Halite and sylvite inks are shared by every figure here, so a solid keeps one colour across
// windows; the legends of Fig2LAST and Fig10LAST rely on these same colours to match their curves.
const QColor kHaliteInk(0xC0, 0x20, 0x20);
const QColor kSylviteInk(0x1F, 0x4E, 0xA8);

// Sets a bold 12-point font and a black pen and leaves them on the painter, with no save or
// restore, so each caller sets its own font and pen again before drawing more text.
void Title(QPainter& p, QPointF at, const QString& text) {
    p.setFont(Sans(12, true));
    p.setPen(Qt::black);
    Text(p, at, text, Qt::AlignLeft | Qt::AlignTop);
}

// The exact cotectic of a pair of surfaces: its salt ratio followed from
// temperature to temperature, each search started from the last ratio found.
struct CotecticPoint {
    // T is in kelvin, since callers pass Celsius + 273.15. x is the salt ratio of the liquid and W
    // its total salt in mass %; callers split W into x * W and (1 - x) * W.
    double T, x, W;
};
// Returns steps + 1 entries, one per temperature, with std::nullopt where the ratio or mass fails,
// so callers can break lines at the gaps. Only accepted points move the seed x0, so after a
// failure the next search still starts from the last good ratio. With steps == 0 the single entry
// is at T0; callers use this to solve one temperature and index it with [0].
std::vector<std::optional<CotecticPoint>> ExactCotectic(std::int64_t pair, int firstSolid, double T0,
                                                       double T1, int steps, double x0) {
    std::vector<std::optional<CotecticPoint>> points;
    for (int i = 0; i <= steps; ++i) {
        // The steps == 0 branch avoids dividing by zero. For example, T0 = 270.85, T1 = 818.15 and
        // steps = 400 give a step of 547.3 / 400 = 1.368 K.
        const double T = steps == 0 ? T0 : T0 + (T1 - T0) * i / steps;
        const double x = Globals::MassRatioCotectic_Exact(pair, T, x0);
        // Ice takes its mass from Hall87's surface; every other first solid goes through Didodiv88
        // with that solid.
        const double W = firstSolid == kIce ? Globals::Mass_Hall87(T, x) : Globals::Mass_Didodiv88(firstSolid, T, x);
        // The ratio must lie strictly between 0 and 1, so a result of exactly 0 or 1 becomes a
        // gap.
        if (Usable(x) && x > 0 && x < 1 && IsSalinity(W)) {
            points.push_back(CotecticPoint{T, x, W});
            x0 = x;
        } else {
            points.push_back(std::nullopt);
        }
    }
    return points;
}

}  // namespace

void DrawFig2LAST(QPainter& p) {
    const QRectF area(48, 30, 330, 275);
    // x runs over NaCl / (NaCl + KCl) from 0 to 1, and y over total salt from 20 to 100 mass %.
    const Map map = Cartesian(area, 0, 1, 20, 100);
    p.save();
    // Clipping keeps isotherms that leave the 20 to 100 % window off the axes; the restore comes
    // before DrawAxes, which draws outside the area.
    p.setClipRect(area);
    for (int celsius = 100; celsius <= 700; celsius += 100) {
        const double T = celsius + 273.15;
        for (const int solid : {kHalite, kSylvite}) {
            const Curve curve = Trace(
                [&](double x) -> std::optional<QPointF> {
                    const double W = Globals::Mass_Didodiv88(solid, T, x);
                    if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
                    return map.at(x, W);
                },
                0, 1, 300);
            const QColor ink = solid == kHalite ? kHaliteInk : kSylviteInk;
            Draw(p, curve, QPen(ink, 1.2, solid == kHalite ? Qt::SolidLine : Qt::DashLine));
            p.setFont(Sans(9));
            p.setPen(ink);
            // Halite isotherms are labelled at x = 0.93 and sylvite ones at 0.07, and only where W
            // there lies strictly inside the plotted 20 to 100 range.
            const double xLabel = solid == kHalite ? 0.93 : 0.07;
            const double W = Globals::Mass_Didodiv88(solid, T, xLabel);
            if (Usable(W) && W > 20 && W < 100) HaloText(p, map.at(xLabel, W), QString::number(celsius), Qt::AlignCenter);
        }
    }
    p.restore();
    DrawAxes(p, area, {0, 1, 0.2, 20, 100, 10, QStringLiteral("NaCl / (NaCl + KCl), mass fraction"),
                       QStringLiteral("NaCl + KCl, mass %"), 1, 0});
    Title(p, QPointF(48, 6), QStringLiteral("Isotherms (\u02DAC), Didodiv et al. (1988)"));
    p.setFont(Sans(10));
    p.setPen(kHaliteInk);
    Text(p, QPointF(300, 8), QStringLiteral("\u2014 halite"), Qt::AlignLeft | Qt::AlignTop);
    p.setPen(kSylviteInk);
    Text(p, QPointF(300, 20), QStringLiteral("- - sylvite"), Qt::AlignLeft | Qt::AlignTop);
}

void Drawbestfit1(QPainter& p) {
    const QRectF area(46, 28, 250, 245);
    const Map map = Cartesian(area, 0, 45, 0, 70);
    struct Cotectic {
        std::int64_t code;
        int firstSolid;
        double fromCelsius, toCelsius;
    };
    // code selects the surface pair both for the polynomials and for MassRatioCotectic_Exact,
    // while firstSolid picks the mass surface inside ExactCotectic.
    const Cotectic cotectics[] = {
        {1, kHydrohalite, -22.9, -21.2}, {2, kSylvite, -22.9, -10.7}, {3, kHydrohalite, -22.9, -2.3},
        {4, kHydrohalite, -2.3, 0.1},    {5, kHalite, -2.3, 660},
    };
    p.save();
    p.setClipRect(area);
    for (const Cotectic& c : cotectics) {
        const double T0 = c.fromCelsius + 273.15;
        const double T1 = c.toCelsius + 273.15;
        // The polynomial route takes W from temperature first, then the ratio from that W.
        const Curve polynomial = Trace(
            [&](double T) -> std::optional<QPointF> {
                const double W = Globals::MassCotectic_Zuvovo89(c.code, T);
                if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
                const double x = Globals::MassRatioCotectic_Zuvovo89(c.code, W);
                return map.at(x * W, (1 - x) * W);
            },
            T0, T1, 200);
        // Seeds the exact search at the polynomial's ratio at T0. If that ratio is not positive,
        // NaN included (NaN > 0 is false), the seed is 0.5.
        const double start = Globals::MassRatioCotectic_Zuvovo89(c.code, Globals::MassCotectic_Zuvovo89(c.code, T0));
        // Where the intersection jumps to another root, the line breaks.
        Curve exact(1);
        double lastX = -1;
        for (const auto& point : ExactCotectic(c.code, c.firstSolid, T0, T1, 300, start > 0 ? start : 0.5)) {
            // A jump is a change of more than 0.03 in ratio between consecutive valid points.
            // lastX is -1 after a failure, so the first point after a gap never counts as a jump.
            const bool jump = point && lastX >= 0 && std::abs(point->x - lastX) > 0.03;
            if ((!point || jump) && !exact.back().isEmpty()) exact.emplace_back();
            if (point) exact.back() << map.at(point->x * point->W, (1 - point->x) * point->W);
            lastX = point ? point->x : -1;
        }
        // The exact line is wide and grey and is drawn first, so the thin dashed polynomial stays
        // visible on top of it.
        Draw(p, exact, QPen(QColor(0xB4, 0xB4, 0xB4), 3.6));
        Draw(p, polynomial, QPen(kHaliteInk, 1.2, Qt::DashLine));
    }
    p.restore();
    // Temperatures along the halite-sylvite cotectic.
    p.setFont(Sans(9));
    for (int celsius = 100; celsius <= 600; celsius += 100) {
        const double T = celsius + 273.15;
        // Code 5 is the halite cotectic that runs to 660 °C in cotectics[]. It is labelled every
        // 100 °C from 100 to 600, and a temperature is skipped where W or x is unusable.
        const double W = Globals::MassCotectic_Zuvovo89(5, T);
        const double x = Globals::MassRatioCotectic_Zuvovo89(5, W);
        if (!Usable(W) || !Usable(x)) continue;
        const QPointF at = map.at(x * W, (1 - x) * W);
        Dot(p, at, 2, Qt::white);
        p.setPen(Qt::black);
        HaloText(p, at + QPointF(-6, 0), QString::number(celsius) + QStringLiteral(" \u02DAC"), Qt::AlignRight | Qt::AlignVCenter);
    }
    DrawAxes(p, area, {0, 45, 5, 0, 70, 10, QStringLiteral("w(NaCl) mass %"), QStringLiteral("w(KCl) mass %")});
    Title(p, QPointF(46, 4), QStringLiteral("Cotectic lines, H2O - NaCl - KCl"));
    p.setFont(Sans(10));
    // The legend swatches repeat the grey exact pen and the dashed red polynomial pen.
    const QPointF legend(304, 40);
    p.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), 3.6));
    p.drawLine(legend, legend + QPointF(22, 0));
    p.setPen(Qt::black);
    Text(p, legend + QPointF(0, 6), QStringLiteral("exact\nintersection\nof isotherms"), Qt::AlignLeft | Qt::AlignTop);
    p.setPen(QPen(kHaliteInk, 1.3, Qt::DashLine));
    p.drawLine(legend + QPointF(0, 64), legend + QPointF(22, 64));
    p.setPen(kHaliteInk);
    Text(p, legend + QPointF(0, 70), QStringLiteral("\"best-fit\"\npolynomials\n(Zuvovo et al.,\n1989)"),
         Qt::AlignLeft | Qt::AlignTop);
}

void DrawFig4LAST(QPainter& p) {
    const QRectF area(52, 30, 230, 275);
    // x is NaCl / (NaCl + KCl) of the solid, and y is temperature in °C.
    const Map map = Cartesian(area, 0, 1, 0, 600);
    for (const int limb : {kHalite, kSylvite}) {
        const QColor ink = limb == kHalite ? kHaliteInk : kSylviteInk;
        // One point function per limb serves both the trace and the dots at 100 to 400 °C; it
        // gives no point where the solvus ratio is unusable.
        const PointOf point = [&](double celsius) -> std::optional<QPointF> {
            const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
            if (!Usable(x)) return std::nullopt;
            return map.at(x, celsius);
        };
        // Traced from 0.5 to 489.8 °C in 500 samples, the same span Fig10LAST uses for its limbs.
        Draw(p, Trace(point, 0.5, 489.8, 500), QPen(ink, 1.6));
        for (int celsius = 100; celsius <= 400; celsius += 100) {
            if (const auto at = point(celsius)) Dot(p, *at, 3, ink, ink);
        }
    }
    DrawAxes(p, area, {0, 1, 0.2, 0, 600, 100, QStringLiteral("NaCl / (NaCl + KCl) of the solid"),
                       QStringLiteral("T \u02DAC"), 1, 0});
    p.setFont(Sans(10));
    p.setPen(kSylviteInk);
    HaloText(p, map.at(0.2, 150), QStringLiteral("KCl-rich\nlimb"), Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(kHaliteInk);
    HaloText(p, map.at(0.8, 150), QStringLiteral("NaCl-rich\nlimb"), Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(Qt::black);
    HaloText(p, map.at(0.5, 540), QStringLiteral("limbs end near 490 \u02DAC"), Qt::AlignCenter);
    Title(p, QPointF(52, 6), QStringLiteral("NaCl - KCl solvus (Zuvovo et al., 1989)"));
}

void DrawFig10LAST(QPainter& p) {
    const QRectF area(48, 24, 470, 130);
    // Temperature in °C runs across and the NaCl fraction runs up, the transpose of Fig4LAST.
    const Map map = Cartesian(area, 0, 600, 0, 1);
    // The code 5 cotectic from -2.3 to 545 °C in 400 steps of about 1.37 K, seeded at 0.75.
    const auto cotectic = ExactCotectic(5, kHalite, 273.15 - 2.3, 273.15 + 545, 400, 0.75);
    // Tielines first, under the curves: from the cotectic liquid to the two
    // solids of the solvus limbs at the same temperature.
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.8, Qt::DashLine));
    for (int celsius = 50; celsius <= 450; celsius += 50) {
        const double T = celsius + 273.15;
        // steps = 0 gives a one-entry vector, so [0] is the liquid at exactly T. It is solved
        // afresh with seed 0.35 rather than taken from the traced curve.
        const auto liquid = ExactCotectic(5, kHalite, T, T, 0, 0.35)[0];
        if (!liquid) continue;
        for (const int limb : {kHalite, kSylvite}) {
            const double solid = Globals::MassRatioSolvus_Zuvovo89(limb, T);
            // Each tieline is vertical at celsius, from the liquid's ratio to that limb's solid
            // ratio.
            if (Usable(solid)) p.drawLine(map.at(celsius, liquid->x), map.at(celsius, solid));
        }
    }
    Curve liquidCurve(1);
    std::optional<CotecticPoint> minimum;
    for (const auto& point : cotectic) {
        if (!point) {
            if (!liquidCurve.back().isEmpty()) liquidCurve.emplace_back();
            continue;
        }
        liquidCurve.back() << map.at(point->T - 273.15, point->x);
        // The minimum is the lowest ratio among points below 490 °C, just above the 489.8 °C top
        // of the traced limbs. The strict < keeps the first of equal ratios.
        if (point->T < 273.15 + 490 && (!minimum || point->x < minimum->x)) minimum = point;
    }
    Draw(p, liquidCurve, QPen(Qt::black, 1.6));
    for (const int limb : {kHalite, kSylvite}) {
        const Curve solvus = Trace(
            [&](double celsius) -> std::optional<QPointF> {
                const double x = Globals::MassRatioSolvus_Zuvovo89(limb, celsius + 273.15);
                if (!Usable(x)) return std::nullopt;
                return map.at(celsius, x);
            },
            0.5, 489.8, 400);
        Draw(p, solvus, QPen(limb == kHalite ? kHaliteInk : kSylviteInk, 1.4));
    }
    p.setFont(Sans(10));
    p.setPen(Qt::black);
    // White dots mark the liquid at 100 to 400 °C, solved the same way as the tielines' liquids.
    for (int celsius = 100; celsius <= 400; celsius += 100) {
        const auto liquid = ExactCotectic(5, kHalite, celsius + 273.15, celsius + 273.15, 0, 0.35)[0];
        if (!liquid) continue;
        const QPointF at = map.at(celsius, liquid->x);
        Dot(p, at, 2.5, Qt::white);
    }
    if (minimum) {
        const QPointF at = map.at(minimum->T - 273.15, minimum->x);
        Dot(p, at, 3.5, Qt::black);
        p.setPen(Qt::black);
        HaloText(p, at + QPointF(0, 6), QStringLiteral("minimum ") + Celsius(minimum->T, 0), Qt::AlignTop | Qt::AlignHCenter);
    }
    // Where the two solids become one at the top of the solvus, the cotectic
    // liquid meets a single solid: the peritectic.
    constexpr double kSolvusTop = 489.8;
    // The point at the solvus top is solved on its own with seed 0.38, and nothing is drawn if
    // that search fails.
    if (const auto top = ExactCotectic(5, kHalite, kSolvusTop + 273.15, kSolvusTop + 273.15, 0, 0.38)[0]) {
        const QPointF peritectic = map.at(kSolvusTop, top->x);
        Dot(p, peritectic, 3.5, QColor(0xFF, 0xD7, 0x00));
        p.setPen(Qt::black);
        HaloText(p, peritectic + QPointF(-4, 10), QStringLiteral("peritectic ") + Celsius(top->T, 0),
                 Qt::AlignRight | Qt::AlignTop);
    }
    DrawAxes(p, area, {0, 600, 100, 0, 1, 0.5, QStringLiteral("T \u02DAC"), QStringLiteral("NaCl fraction"), 0, 1});
    p.setFont(Sans(10));
    // The legend column sits at x = 530, right of the plot area, which ends at 518. Its swatches
    // reuse the pens of the liquid, the two limbs and the tielines.
    const double lx = 530;
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(lx, 40), QPointF(lx + 18, 40));
    p.setPen(QPen(kHaliteInk, 1.4));
    p.drawLine(QPointF(lx, 62), QPointF(lx + 18, 62));
    p.setPen(QPen(kSylviteInk, 1.4));
    p.drawLine(QPointF(lx, 84), QPointF(lx + 18, 84));
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.8, Qt::DashLine));
    p.drawLine(QPointF(lx, 106), QPointF(lx + 18, 106));
    p.setPen(Qt::black);
    Text(p, QPointF(lx + 22, 40), QStringLiteral("cotectic liquid"), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QPointF(lx + 22, 62), QStringLiteral("NaCl-rich solid"), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QPointF(lx + 22, 84), QStringLiteral("KCl-rich solid"), Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QPointF(lx + 22, 106), QStringLiteral("tielines"), Qt::AlignLeft | Qt::AlignVCenter);
    Title(p, QPointF(48, 2), QStringLiteral("Halite - sylvite cotectic (exact) and tielines to the solvus"));
}

}  // namespace drawings
