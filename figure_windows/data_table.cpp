/*
 * Turns tables of points into the column texts the data windows show.
 */
#include "figure_windows/data_table.h"

namespace figures {
namespace {

// The member pointer picks the field. Each value gets a CR before it, so heading H over values a
// and b gives H, a blank line, a, b, with no final CR.
QString column(const char* heading, std::span<const Point> points, const char* Point::*value) {
    QString text = QString::fromUtf8(heading) + QStringLiteral("\r");
    for (const Point& point : points) text += QLatin1Char('\r') + QString::fromUtf8(point.*value);
    return text;
}

}  // namespace

QString temperatureColumn(std::span<const Point> points) {
    return column("Temperature (˚C)", points, &Point::temperature);
}

QString massColumn(const char* heading, std::span<const Point> points) {
    return column(heading, points, &Point::mass);
}

}  // namespace figures
