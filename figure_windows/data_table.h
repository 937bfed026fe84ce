#pragma once
// Published solubility data, shown as pairs of column labels: the
// temperatures of the saturated solutions on the left, their salt contents on
// the right, one measured point a line, so that the two columns stand level.

#include <QString>

#include <span>

namespace figures {

// One measured point, as published: signs, decimals and trailing zeros are
// part of the data, so the values are kept as text and never reformatted.
struct Point {
    const char* temperature;  // ˚C
    const char* mass;         // mass % of the salt
};

// A column's text: its heading, a blank line, then one value a line.
QString temperatureColumn(std::span<const Point> points);
QString massColumn(const char* heading, std::span<const Point> points);

}  // namespace figures
