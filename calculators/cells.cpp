/*
 * Turns an engine cell into label text by its kind: a number or temperature goes between the
 * cell's prefix and its text, and a temperature is cut to two decimals.
 */
#include "calculators/cells.h"

#include "toolkit/convert.h"

#include <cmath>

namespace calc {

namespace {

QString celsius(double t) {
    if (std::abs(t) >= 1e7) return fw::Str(t);
    return fw::Format(t, t < 0 ? u"-#.##" : u"#.##");
}

}  // namespace

QString Text(const engine::Cell& cell) {
    using Kind = engine::Cell::Kind;
    switch (cell.kind) {
        case Kind::Empty: return QString();
        case Kind::Text: return QString::fromUtf8(cell.text);
        case Kind::Number:
            return QString::fromUtf8(cell.prefix) + fw::Str(cell.value) + QString::fromUtf8(cell.text);
        case Kind::Celsius:
            return QString::fromUtf8(cell.prefix) + celsius(cell.value) + QString::fromUtf8(cell.text);
    }
    // Reached only when the kind matches none of the cases above; the label then shows empty text.
    return QString();
}

}  // namespace calc
