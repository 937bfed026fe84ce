// Fig9x: the heating sequence of the metastability example on a temperature
// axis, with the bulk composition the 2011 surfaces give for its ice-melting
// and halite-dissolution temperatures.

#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

namespace drawings {

using namespace plot;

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
