// The figures of two H2O-NaCl-CaCl2 note windows: oaks1 (the 1990 ice
// field against the 2011 cotectic) and Fig9x (the heating sequence of the
// metastability example).

#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace drawings {
namespace {

using namespace plot;

const QColor kYellowText(0xFF, 0xE0, 0x30);
const QColor kDarkHalo(0x30, 0x30, 0x30);

}  // namespace

void Drawoaks1(QPainter& p) {
    const QRectF area(42, 12, 340, 300);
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
    struct Pair {
        std::int64_t code;
        double fromCelsius, toCelsius, x0;
    };
    for (const Pair pair : {Pair{10, -21.2, -51.8, 0.999}, Pair{11, -49.9, -51.8, 0.001}}) {
        Curve cotectic(1);
        double x0 = pair.x0;
        for (int i = 0; i <= 300; ++i) {
            const double T = 273.15 + pair.fromCelsius + (pair.toCelsius - pair.fromCelsius) * i / 300;
            const double x = Globals::MassRatioCotectic_Exact(pair.code, T, x0);
            const double W = Globals::Mass_Zadide2011(kIce, T, x);
            if (!Usable(x) || x < 0 || x > 1 || !IsSalinity(W)) {
                if (!cotectic.back().isEmpty()) cotectic.emplace_back();
                continue;
            }
            x0 = std::clamp(x, 0.001, 0.999);
            cotectic.back() << map.at(x * W, (1 - x) * W);
        }
        Draw(p, cotectic, QPen(Qt::black, 2.2));
    }

    // The 1990 isotherms: solid inside the ice field; three of them carried on
    // past the cotectic, red and dashed.
    p.setFont(Sans(10, true));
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
        // The label where the isotherm leaves the CaCl2 side, for an
        // isotherm long enough to carry one.
        if (!stable.empty() && QLineF(stable.front().front(), stable.front().back()).length() > 20) {
            p.setPen(Qt::black);
            HaloText(p, stable.front().front() + QPointF(10, -6), QString::number(celsius) + QStringLiteral("\u02DA"),
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    p.restore();

    // The frame, with mass % in yellow on a dark halo.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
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
    Text(p, QPointF(area.center().x(), area.bottom() + 22), QStringLiteral("w(NaCl) mass %"), Qt::AlignHCenter | Qt::AlignTop);
    p.save();
    p.translate(6, area.center().y());
    p.rotate(-90);
    Text(p, QPointF(0, 0), QStringLiteral("w(CaCl2) mass %"), Qt::AlignHCenter | Qt::AlignTop);
    p.restore();
    p.setFont(Sans(11, false, true));
    HaloText(p, map.at(15.5, 13), QStringLiteral("cotectic (2011)"), Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawFig9x(QPainter& p) {
    // A temperature axis stretched below 0 degC, where the changes crowd.
    const double left = 96, zeroAt = 300, right = 388;
    auto x = [&](double celsius) {
        return celsius <= 0 ? zeroAt + (celsius / 60.0) * (zeroAt - left) : zeroAt + (celsius / 180.0) * (right - zeroAt);
    };
    struct Bar {
        QString name;
        double from, to;
        QColor fill;
    };
    constexpr double kStart = -60, kEnd = 180;
    const Bar bars[] = {
        {SolidName(kIce), kStart, -42.2, Pale(kIce)},
        {SolidName(kHydrohalite), kStart, -13.4, Pale(kHydrohalite)},
        {SolidName(kHalite), -15.4, 160, Pale(kHalite)},
        {QStringLiteral("brine"), kStart, kEnd, QColor(0xE4, 0xF1, 0xFB)},
        {QStringLiteral("vapour"), kStart, kEnd, QColor(0xF2, 0xF2, 0xF2)},
    };
    const double top = 76, rowHeight = 26;
    // Below -52 degC the assemblage is metastable.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xF0, 0xE0));
    p.drawRect(QRectF(QPointF(x(kStart), top - 4), QPointF(x(-52), top + 5 * rowHeight)));
    for (int i = 0; i < 5; ++i) {
        const Bar& bar = bars[i];
        const QRectF box(QPointF(x(bar.from), top + i * rowHeight + 3), QPointF(x(bar.to), top + (i + 1) * rowHeight - 5));
        p.setPen(QPen(QColor(0x66, 0x66, 0x66), 1));
        p.setBrush(bar.fill);
        p.drawRect(box);
        p.setFont(Sans(12));
        p.setPen(Qt::black);
        Text(p, QPointF(left - 8, box.center().y()), bar.name, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The peritectic change: hydrohalite turning into halite.
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(0x70, 0x70, 0x70), Qt::BDiagPattern));
    p.drawRect(QRectF(QPointF(x(-15.4), top + rowHeight + 3), QPointF(x(-13.4), top + 3 * rowHeight - 5)));

    struct Event {
        double celsius;
        QString text;
        double above;  // pixels above the bars
    };
    const Event events[] = {
        {-52, QStringLiteral("-52: stable assemblage"), 24},
        {-42.2, QStringLiteral("-42.2: ice melts"), 10},
        {-15.4, QStringLiteral("-15.4 to -13.4: peritectic"), 24},
        {160, QStringLiteral("160: halite dissolves"), 10},
    };
    p.setFont(Sans(10));
    for (const Event& event : events) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.8, Qt::DashLine));
        p.drawLine(QPointF(x(event.celsius), top - 4), QPointF(x(event.celsius), top + 5 * rowHeight));
        p.setPen(Qt::black);
        const bool rightEdge = event.celsius > 100;
        Text(p, QPointF(x(event.celsius) + (rightEdge ? 2 : -2), top - event.above), event.text,
             (rightEdge ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
    }

    p.setPen(QColor(0x80, 0x60, 0x20));
    Text(p, QPointF(x(kStart), top - 38), QStringLiteral("metastable"), Qt::AlignLeft | Qt::AlignBottom);

    // The axis.
    const double axisY = top + 5 * rowHeight + 4;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x(kStart), axisY), QPointF(x(kEnd), axisY));
    p.setFont(Sans(10));
    for (const double tick : {-60.0, -50.0, -40.0, -30.0, -20.0, -10.0, 0.0, 50.0, 100.0, 150.0}) {
        p.drawLine(QPointF(x(tick), axisY), QPointF(x(tick), axisY + 4));
        Text(p, QPointF(x(tick), axisY + 5), QString::number(tick), Qt::AlignTop | Qt::AlignHCenter);
    }
    p.setFont(Sans(11));
    Text(p, QPointF(x(kEnd), axisY + 20), QStringLiteral("T \u02DAC (heating \u2192)"), Qt::AlignTop | Qt::AlignRight);

    // The bulk composition that the 2011 surfaces give for these two
    // temperatures, with the phases as the example names them.
    const std::optional<Composition> bulk =
        BrineNaClCaCl2(kIce, 273.15 - 42.2, kHalite, 273.15 + 160, {15, 18, 0});
    p.setFont(Sans(10));
    p.setPen(QColor(0x20, 0x20, 0x20));
    if (bulk) {
        Text(p, QPointF(8, 270),
             QStringLiteral("Bulk from the 2011 surfaces: w(NaCl) = %1 %, w(CaCl2) = %2 %")
                 .arg(bulk->wNaCl, 0, 'f', 1)
                 .arg(bulk->wOther, 0, 'f', 1),
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setFont(Sans(12, true));
    Text(p, QPointF(8, 8), QStringLiteral("Phases present on heating"), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace drawings
