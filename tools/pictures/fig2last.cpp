// Fig2LAST: the halite and sylvite isotherms of the 1988 salt liquidus from
// 100 to 700 degC, as the fit gives them: single isotherms swing and turn
// steeply, and the two fields' isotherms of one temperature cross not only
// on the halite-sylvite cotectic but also off it (on the steep branches, and
// above the top of the solvus, where the cotectic ends): those crossings are
// the fits' artefacts, marked.

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/style.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace drawings {
namespace {

using namespace plot;

double Liquidus(int solid, double T, double x) { return Globals::Mass_Didodiv88(solid, T, x); }

// The salt ratios between 0 and 1 where the two fields' isotherms of T cross
// within the plotted salinities.
std::vector<double> Crossings(double T, double Wlo, double Whi) {
    std::vector<double> found;
    auto difference = [&](double x) { return Liquidus(kHalite, T, x) - Liquidus(kSylvite, T, x); };
    constexpr int kSteps = 400;
    for (int i = 0; i < kSteps; ++i) {
        const std::optional<double> x = Bisect(difference, double(i) / kSteps, double(i + 1) / kSteps);
        if (!x) continue;
        const double W = Liquidus(kHalite, T, *x);
        if (W >= Wlo && W <= Whi) found.push_back(*x);
    }
    return found;
}

// Whether the crossing at ratio x of T's isotherms is the cotectic liquid:
// at most at the top of the solvus, and where the cotectic, followed up from
// its peritectic with hydrohalite, lies at T.
bool OnCotectic(double T, double x) {
    const double top = kSolvusEndCelsius + 273.15;
    if (T > top) return false;
    const auto followed = HaliteSylviteCotectic(T, 200);
    return !followed.empty() && followed.back() && std::abs(followed.back()->x - x) < 0.01;
}

}  // namespace

void DrawFig2LAST(QPainter& p) {
    constexpr double kWlo = 20, kWhi = 100;
    const QRectF area(48, 40, 330, 265);
    const Map map = Cartesian(area, 0, 1, kWlo, kWhi);
    struct Piece {
        int solid, celsius;
        QPolygonF points;  // within the frame
    };
    std::vector<Piece> pieces;
    p.save();
    p.setClipRect(area);
    for (int celsius = 100; celsius <= 700; celsius += 100) {
        const double T = celsius + 273.15;
        for (const int solid : {kHalite, kSylvite}) {
            const Curve curve = Trace(
                [&](double x) -> std::optional<QPointF> {
                    const double W = Liquidus(solid, T, x);
                    if (!Usable(W) || !IsSalinity(W)) return std::nullopt;
                    return map.at(x, W);
                },
                0, 1, 300);
            const QColor ink = solid == kHalite ? kHaliteInk : kSylviteInk;
            Draw(p, curve, QPen(ink, 1.2, solid == kHalite ? Qt::SolidLine : Qt::DashLine));
            for (const QPolygonF& piece : curve) {
                QPolygonF inside;
                for (const QPointF& at : piece) {
                    if (area.contains(at)) inside << at;
                    else if (inside.size() > 1) pieces.push_back({solid, celsius, std::exchange(inside, {})});
                    else inside.clear();
                }
                if (inside.size() > 1) pieces.push_back({solid, celsius, inside});
            }
        }
    }
    p.restore();
    DrawAxes(p, area, {0, 1, 0.2, kWlo, kWhi, 10, QStringLiteral("NaCl / (NaCl + KCl), mass fraction"),
                       QStringLiteral("NaCl + KCl, mass %"), 1, 0});

    // Where the two fields' isotherms of one temperature cross off the
    // cotectic.
    for (int celsius = 100; celsius <= 700; celsius += 100) {
        const double T = celsius + 273.15;
        for (const double x : Crossings(T, kWlo, kWhi)) {
            if (!OnCotectic(T, x)) Dot(p, map.at(x, Liquidus(kHalite, T, x)), 4.5, Qt::transparent, Qt::black);
        }
    }

    Title(p, QPointF(48, 4), QStringLiteral("Isotherms (\u02DAC), Didodiv et al. (1988)"));
    p.setFont(Sans(10));
    LineKey(p, QPointF(48, 28), QPen(kHaliteInk, 1.2), QStringLiteral("halite"), kHaliteInk);
    LineKey(p, QPointF(118, 28), QPen(kSylviteInk, 1.2, Qt::DashLine), QStringLiteral("sylvite"), kSylviteInk);
    Dot(p, QPointF(200, 28), 4.5, Qt::transparent, Qt::black);
    p.setPen(Qt::black);
    Text(p, QPointF(210, 28), QStringLiteral("crossings off the cotectic: fit artefacts"), Qt::AlignLeft | Qt::AlignVCenter);

    // Each piece's temperature on it: a halite isotherm's near its right end,
    // a sylvite isotherm's near its left end (or the bottom end, where that
    // one runs out at the top), and a steep branch's also where it leaves the
    // frame at the top or bottom.
    p.setFont(Sans(9));
    auto label = [&](const Piece& piece, const QPolygonF& line) {
        std::vector<Place> places;
        for (const double along : {12.0, 20.0, 30.0, 42.0, 56.0, 72.0}) {
            if (along < Length(line)) places.push_back({Along(line, along), Qt::AlignCenter});
        }
        if (places.empty()) return;
        p.setPen(piece.solid == kHalite ? kHaliteInk : kSylviteInk);
        Label(p, places, QString::number(piece.celsius));
    };
    auto atTop = [&](QPointF at) { return at.y() < area.top() + 4; };
    auto atTopOrBottom = [&](QPointF at) { return atTop(at) || at.y() > area.bottom() - 4; };
    for (const Piece& piece : pieces) {
        QPolygonF main = piece.points;
        if (piece.solid == kHalite) std::reverse(main.begin(), main.end());
        if (atTop(main.front()) && !atTop(main.back())) std::reverse(main.begin(), main.end());
        label(piece, main);
        // The other end, where it turns steeply out of the frame.
        QPolygonF other(main.rbegin(), main.rend());
        const QPointF step = Along(other, 10) - other.front();
        const bool steep = std::abs(step.y()) > 2 * std::abs(step.x());
        if (steep && atTopOrBottom(other.front()) && !atTopOrBottom(main.front())) label(piece, other);
    }
}

}  // namespace drawings
