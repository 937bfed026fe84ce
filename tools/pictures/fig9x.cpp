// Fig9x: the heating sequence of the metastability example on a temperature
// axis, with the bulk composition that the H2O-NaCl-CaCl2 salinity window
// computes for the example's temperatures.

#include "engine/h2o_nacl_cacl2/assemblage_rules.h"
#include "engine/h2o_nacl_cacl2/salinity.h"
#include "engine/ternary/temperatures.h"
#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <cmath>

namespace drawings {

using namespace plot;

namespace {

// The example's temperatures, degC.
constexpr double kStart = -60, kEnd = 180;
constexpr double kStable = -52;
constexpr double kIceMelts = -42.2;
constexpr double kPeritecticFrom = -15.4, kPeritecticTo = -13.4;
constexpr double kHaliteDissolves = 160;

// The salinity window's answer for the example: ice and hydrohalite left at
// the eutectic, hydrohalite turning into halite, ice melting and halite
// dissolving at the example's temperatures. The last ice melts beside
// hydrohalite, so the bulk lies on the line from hydrohalite through the
// cotectic liquid, not on ice's own liquidus.
engine::h2o_nacl_cacl2::SalinityOutcome Example() {
    engine::h2o_nacl_cacl2::Ticked ticked;
    ticked.hydrohaliteToHalite = true;
    const engine::h2o_nacl_cacl2::Decision choice = engine::h2o_nacl_cacl2::Decide(engine::h2o_nacl_cacl2::Eutectic::IceHydrohalite, ticked);
    engine::h2o_nacl_cacl2::Entries entries;
    entries.first = engine::ternary::Kelvin(kIceMelts);
    entries.third = engine::ternary::Kelvin(kHaliteDissolves);
    return engine::h2o_nacl_cacl2::Salinity(choice.number, entries);
}

QString Percent(double w) { return QString::number(w, 'f', 2) + QStringLiteral(" %"); }

}  // namespace

void DrawFig9x(QPainter& p) {
    // A temperature axis stretched below 0 degC, where the changes crowd; the
    // scale changes at 0 degC, where the axis and the bars are broken.
    const double left = 96, zeroAt = 300, right = 388;
    const double below = (zeroAt - left) / -kStart, above = (right - zeroAt) / kEnd;  // px per K
    auto x = [&](double celsius) { return zeroAt + celsius * (celsius <= 0 ? below : above); };
    struct Bar {
        QString name;
        double from, to;
        QColor fill;
    };
    const Bar bars[] = {
        {SolidName(kIce), kStart, kIceMelts, Pale(kIce)},
        {SolidName(kHydrohalite), kStart, kPeritecticTo, Pale(kHydrohalite)},
        {SolidName(kHalite), kPeritecticFrom, kHaliteDissolves, Pale(kHalite)},
        {QStringLiteral("brine"), kStart, kEnd, QColor(0xE4, 0xF1, 0xFB)},
        {QStringLiteral("vapour"), kStart, kEnd, QColor(0xF2, 0xF2, 0xF2)},
    };
    const double top = 76, rowHeight = 26;
    // Below -52 degC the assemblage is metastable.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xF0, 0xE0));
    p.drawRect(QRectF(QPointF(x(kStart), top - 4), QPointF(x(kStable), top + 5 * rowHeight)));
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
    p.drawRect(QRectF(QPointF(x(kPeritecticFrom), top + rowHeight + 3), QPointF(x(kPeritecticTo), top + 3 * rowHeight - 5)));

    struct Event {
        double celsius;
        QString text;
        double above;  // pixels above the bars
    };
    const Event events[] = {
        {kStable, QStringLiteral("-52: stable assemblage"), 24},
        {kIceMelts, QStringLiteral("-42.2: ice melts"), 10},
        {kPeritecticFrom, QStringLiteral("-15.4 to -13.4: peritectic"), 24},
        {kHaliteDissolves, QStringLiteral("160: halite dissolves"), 10},
    };
    p.setFont(Sans(10));
    for (const Event& event : events) {
        Line(p, QPointF(x(event.celsius), top - 4), QPointF(x(event.celsius), top + 5 * rowHeight),
             QPen(QColor(0x40, 0x40, 0x40), 0.8, Qt::DashLine));
        p.setPen(Qt::black);
        const bool rightEdge = event.celsius > 100;
        Text(p, QPointF(x(event.celsius) + (rightEdge ? 2 : -2), top - event.above), event.text,
             (rightEdge ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
    }

    p.setPen(QColor(0x80, 0x60, 0x20));
    Text(p, QPointF(x(kStart), top - 38), QStringLiteral("metastable"), Qt::AlignLeft | Qt::AlignBottom);

    // The axis, in two scales.
    const double axisY = top + 5 * rowHeight + 4;
    const double gap = 3;  // half the break, px
    const QPen axisPen(Qt::black, 1);
    Line(p, QPointF(x(kStart), axisY), QPointF(zeroAt - gap, axisY), axisPen);
    Line(p, QPointF(zeroAt + gap, axisY), QPointF(x(kEnd), axisY), axisPen);
    // The break: a white cut through the bars that cross 0 degC and two
    // slanted strokes on each side of it.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(QPointF(zeroAt - gap, top + 2 * rowHeight), QPointF(zeroAt + gap, axisY - 1)));
    for (const double side : {-gap, gap}) {
        for (int row = 2; row <= 5; ++row) {
            const double y = row < 5 ? top + row * rowHeight + 3 : axisY;
            const double half = row < 5 ? (rowHeight - 8) / 2 : 4;
            const double mid = row < 5 ? y + half : y;
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
            p.drawLine(QPointF(zeroAt + side - 2, mid + half), QPointF(zeroAt + side + 2, mid - half));
        }
    }
    p.setFont(Sans(10));
    for (const double tick : {-60.0, -50.0, -40.0, -30.0, -20.0, -10.0, 0.0, 50.0, 100.0, 150.0}) {
        if (tick != 0) Line(p, QPointF(x(tick), axisY), QPointF(x(tick), axisY + 4), axisPen);
        p.setPen(Qt::black);
        Text(p, QPointF(x(tick), axisY + 5), QString::number(tick), Qt::AlignTop | Qt::AlignHCenter);
    }
    p.setFont(Sans(11));
    const long squeeze = std::lround(below / above);
    Text(p, QPointF(x(kEnd), axisY + 20),
         QStringLiteral("T \u02DAC (heating \u2192); scale %1\u00D7 shorter above 0 \u02DAC").arg(squeeze),
         Qt::AlignTop | Qt::AlignRight);

    // What the salinity window gives for the same entries.
    const engine::h2o_nacl_cacl2::SalinityOutcome example = Example();
    p.setFont(Sans(10));
    p.setPen(QColor(0x20, 0x20, 0x20));
    if (example.final && example.cotectic) {
        Text(p, QPointF(8, 258),
             QStringLiteral("Salinity window, same entries: bulk w(NaCl) = %1, w(CaCl2) = %2")
                 .arg(Percent(example.final->mass.nacl), Percent(example.final->mass.cacl2)),
             Qt::AlignLeft | Qt::AlignVCenter);
        Text(p, QPointF(8, 274),
             QStringLiteral("brine on the ice + hydrohalite cotectic at %1 \u02DAC: %2 NaCl, %3 CaCl2")
                 .arg(kIceMelts)
                 .arg(Percent(example.cotectic->nacl), Percent(example.cotectic->cacl2)),
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setFont(Sans(12, true));
    Text(p, QPointF(8, 8), QStringLiteral("Phases present on heating"), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace drawings
