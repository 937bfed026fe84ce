// bestfit1: the polynomial cotectics of 1989 against the cotectics that the
// exact intersection of the 1988 surfaces gives, and beside them how far the
// polynomial halite-sylvite cotectic lies from the exact one: a few tenths of
// a mass %, which the line width hides.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {
namespace {

using namespace plot;

const QColor kExactInk(0xB4, 0xB4, 0xB4);

// The liquid of a cotectic at T by the 1989 polynomials.
std::optional<Composition> Polynomial(std::int64_t code, double T) {
    const double W = Globals::MassCotectic_Zuvovo89(code, T);
    if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
    const double x = Globals::MassRatioCotectic_Zuvovo89(code, W);
    return Composition{x * W, (1 - x) * W, T};
}

// A cotectic by exact intersection, followed from T0 to T1; where the search
// jumps to another root, the line breaks.
std::vector<std::optional<CotecticLiquid>> Exact(std::int64_t code, double T0, double T1, int steps) {
    const std::optional<Composition> start = Polynomial(code, T0);
    double x0 = start ? start->wNaCl / (start->wNaCl + start->wOther) : 0.5;
    if (!(x0 > 0)) x0 = 0.5;
    std::vector<std::optional<CotecticLiquid>> liquids = FollowCotectic(code, T0, T1, steps, x0);
    double lastX = -1;
    for (auto& liquid : liquids) {
        if (liquid && lastX >= 0 && std::abs(liquid->x - lastX) > 0.03) liquid.reset();
        lastX = liquid ? liquid->x : -1;
    }
    return liquids;
}

}  // namespace

void Drawbestfit1(QPainter& p) {
    // The cotectics in the composition plane on the left; the difference of
    // the halite-sylvite one against temperature on the right.
    const QRectF area(44, 28, 186, 214);
    const Map map = Cartesian(area, 0, 35, 0, 60);
    const QRectF offsets(284, 28, 100, 214);
    const Map offsetMap = Cartesian(offsets, -0.3, 0.3, -10, 500);

    // Each cotectic between the points where it ends, as the library computes
    // them; the halite-sylvite one up to the top of the solvus (490 degC),
    // where the notes end it.
    const NaClKClReferencePoints ends = ReferencePointsNaClKCl();
    if (!ends.eutectic || !ends.peritectic || !ends.eutecticNaCl || !ends.eutecticKCl || !ends.peritecticNaCl) return;
    const double top = kSolvusEndCelsius + 273.15;
    struct Line {
        std::int64_t code;
        double T0, T1;
    };
    const Line cotectics[] = {
        {1, ends.eutectic->T, ends.eutecticNaCl->T},   {2, ends.eutectic->T, ends.eutecticKCl->T},
        {3, ends.eutectic->T, ends.peritectic->T},     {4, ends.peritectic->T, ends.peritecticNaCl->T},
        {5, ends.peritectic->T, top},
    };
    auto pixel = [&](double wNaCl, double wKCl) { return map.at(wNaCl, wKCl); };
    const QPen exactPen(kExactInk, 3.6);
    const QPen polynomialPen(kHaliteInk, 1.2, Qt::DashLine);
    Curve differenceNaCl(1), differenceKCl(1);
    for (const Line& c : cotectics) {
        const Curve polynomial = Trace(
            [&](double T) -> std::optional<QPointF> {
                const std::optional<Composition> liquid = Polynomial(c.code, T);
                if (!liquid) return std::nullopt;
                return pixel(liquid->wNaCl, liquid->wOther);
            },
            c.T0, c.T1, 200);
        Curve exact(1);
        for (const auto& liquid : Exact(c.code, c.T0, c.T1, 300)) {
            if (!liquid) {
                if (!exact.back().isEmpty()) exact.emplace_back();
                continue;
            }
            exact.back() << pixel(liquid->x * liquid->W, (1 - liquid->x) * liquid->W);
            if (c.code != 5) continue;
            // The polynomials' liquid at the same temperature, less the exact one.
            const std::optional<Composition> fit = Polynomial(5, liquid->T);
            if (!fit) continue;
            const double celsius = liquid->T - 273.15;
            differenceNaCl.back() << offsetMap.at(fit->wNaCl - liquid->x * liquid->W, celsius);
            differenceKCl.back() << offsetMap.at(fit->wOther - (1 - liquid->x) * liquid->W, celsius);
        }
        Draw(p, exact, exactPen);
        Draw(p, polynomial, polynomialPen);
    }
    DrawAxes(p, area, {0, 35, 5, 0, 60, 10, QStringLiteral("w(NaCl) mass %"), QStringLiteral("w(KCl) mass %")});

    plot::Line(p, offsetMap.at(0, -10), offsetMap.at(0, 500), QPen(QColor(0xA0, 0xA0, 0xA0), 0.8));
    Draw(p, differenceNaCl, QPen(kHaliteInk, 1.4));
    Draw(p, differenceKCl, QPen(kSylviteInk, 1.4));
    DrawAxes(p, offsets, {-0.3, 0.3, 0.3, -10, 500, 100, QStringLiteral("best-fit \u2212 exact\nmass %"),
                          QStringLiteral("T \u02DAC"), 1, 0});

    // Temperatures along the halite-sylvite cotectic, up to its end.
    p.setFont(Sans(9));
    for (const double celsius : {100.0, 200.0, 300.0, 400.0, kSolvusEndCelsius}) {
        const std::optional<Composition> liquid = Polynomial(5, celsius + 273.15);
        if (!liquid) continue;
        const QPointF at = pixel(liquid->wNaCl, liquid->wOther);
        Dot(p, at, 2, Qt::white);
        p.setPen(Qt::black);
        std::vector<Place> places = Around(at, 5);
        std::swap(places[0], places[1]);  // left of the line first
        Label(p, places, QString::number(std::round(celsius)) + QStringLiteral(" \u02DAC"));
    }
    p.setFont(Sans(10));
    p.setPen(kHaliteInk);
    Label(p, {{offsetMap.at(0.04, 260), Qt::AlignLeft | Qt::AlignVCenter}}, QStringLiteral("NaCl"));
    p.setPen(kSylviteInk);
    Label(p, {{offsetMap.at(-0.04, 260), Qt::AlignRight | Qt::AlignVCenter}}, QStringLiteral("KCl"));

    Title(p, QPointF(44, 4), QStringLiteral("Cotectic lines, H2O - NaCl - KCl"));
    p.setFont(Sans(9));
    Text(p, QPointF(offsets.center().x(), offsets.top() - 3), QStringLiteral("halite + sylvite"),
         Qt::AlignBottom | Qt::AlignHCenter);
    p.setFont(Sans(10));
    LineKey(p, QPointF(44, 291), exactPen, QStringLiteral("exact intersection of isotherms"));
    LineKey(p, QPointF(44, 305), polynomialPen, QStringLiteral("\"best-fit\" polynomials (Zuvovo et al., 1989)"),
            kHaliteInk);
}

}  // namespace drawings
