#pragma once
// Plotting helpers that every picture shares: the map from compositions (or
// any two quantities) to canvas pixels, curves traced through functions that
// may fail, field maps, axes, grids and labels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace plot {

// An affine map from two quantities (a, b) to canvas pixels:
// pixel = origin + a * perA + b * perB. A Cartesian frame and a ternary
// triangle are both of this kind.
class Map {
public:
    Map(QPointF origin, QPointF perA, QPointF perB);

    QPointF at(double a, double b) const;
    QPointF at(QPointF ab) const { return at(ab.x(), ab.y()); }
    // The quantities at a pixel.
    QPointF inverse(QPointF pixel) const;

private:
    QPointF origin_, perA_, perB_;
};

// a from aLo to aHi left to right across `area`, b from bLo to bHi upwards.
Map Cartesian(const QRectF& area, double aLo, double aHi, double bLo, double bHi);

// Mass % of two salts in a ternary with water at `water`: a salt content of
// 100 % of the first salt lies at `firstSalt`, of the second at `secondSalt`.
Map Ternary(QPointF water, QPointF firstSalt, QPointF secondSalt);

// An equilateral triangle standing on its base of `side` pixels, with its
// base's left end at `bottomLeft`: water at the top, the first salt at the
// bottom left, the second at the bottom right.
Map EquilateralTernary(QPointF bottomLeft, double side);

// Points of a curve; a function's failure (no value) breaks the curve, so a
// failure value never becomes a point or a line to the origin.
using Curve = std::vector<QPolygonF>;
using PointOf = std::function<std::optional<QPointF>(double)>;
// Samples t from t0 to t1 in `steps` steps; pieces of a single point are
// dropped.
Curve Trace(const PointOf& point, double t0, double t1, int steps);

// Whether a library result may be used: neither its failure value 0.0 nor a
// not-a-number nor an infinity.
bool Usable(double value);
// Whether a total salinity in mass % is a salinity: above 0 and below 100.
bool IsSalinity(double W);

void Draw(QPainter& p, const Curve& curve, const QPen& pen);

// A field map: each pixel of `area` coloured by the field that `fieldAt`
// gives for its quantities (by the map's inverse); field 0 is left as it is.
// Fields are found on a 4-pixel lattice and per pixel only where a cell's
// corners disagree; the boundaries between fields (and with field 0) are
// drawn in `edge`, and noted as curves (see Paint) so that no text stands
// across one.
using FieldAt = std::function<int(double a, double b)>;
struct FieldColours {
    std::function<QColor(int field)> fill;
    QColor edge;
};
void DrawFieldMap(QPainter& p, const QRect& area, const Map& map, const FieldAt& fieldAt,
                  const FieldColours& colours);

QFont Sans(double pixels, bool bold = false, bool italic = false);

// Text placed relative to a point: `align` says which side of the text
// touches the point (Qt::AlignLeft puts the text to the right of it).
void Text(QPainter& p, QPointF at, const QString& text, Qt::Alignment align);
// The same on a light halo, for text over lines and fields.
void HaloText(QPainter& p, QPointF at, const QString& text, Qt::Alignment align,
              QColor halo = Qt::white);

// A Cartesian frame: the box, ticks with their values every `aStep` and
// `bStep`, and the axes' titles.
struct Axes {
    double aLo, aHi, aStep;
    double bLo, bHi, bStep;
    QString aTitle, bTitle;
    int aDecimals = 0, bDecimals = 0;
};
void DrawAxes(QPainter& p, const QRectF& area, const Axes& axes);

// The pixels a ternary's triangle covers.
QRect TriangleBounds(const Map& ternary);

// Lines of constant mass % of each salt and of water in a ternary, every
// `step` %, up to `maxSalt` % total salts, in `pen`.
void DrawTernaryGrid(QPainter& p, const Map& ternary, double step, double maxSalt,
                     const QPen& pen);

// The triangle's outline and its corners' names: water at the top, the
// first salt at the bottom left, the second at the bottom right.
void DrawTernaryOutline(QPainter& p, const Map& ternary, const QString& firstSalt,
                        const QString& secondSalt);

// Grey hatching over a region a picture leaves out (where the fits do not
// apply).
void Hatch(QPainter& p, const QPolygonF& region);

// A dot of `radius` pixels, filled and outlined.
void Dot(QPainter& p, QPointF at, double radius, QColor fill, QColor outline = Qt::black);

// Degrees Celsius as the pictures write them: "-22.9 ˚C", or without the
// unit.
QString Celsius(double kelvin, int decimals = 1, bool unit = true);

// The root of f between a and b by bisection, where f changes sign; none
// where it does not.
std::optional<double> Bisect(const std::function<double(double)>& f, double a, double b,
                             int iterations = 60);

}  // namespace plot

namespace plot {

// The pale fill of each solid's field (library phase codes), and its name.
QColor Pale(int solid);
QString SolidName(int solid);
inline const QColor kEdge(0x55, 0x55, 0x55);

// Field names and a legend of swatches, one row per solid.
void Legend(QPainter& p, QPointF topLeft, const std::vector<int>& solids, double rowHeight = 16);

}  // namespace plot

namespace plot {

// What the drawing functions above put on a canvas, in its pixels: each line
// of text by the box of its glyphs, each curve and line by its polyline, and
// the dots and swatches. The layout code finds free room in it, and the
// pictures' checks read it.
struct DrawnText {
    QString text;          // one line
    QRectF box;            // the glyphs' ink
    QPointF anchor;        // the point the text was placed against
    Qt::Alignment align;   // and how
    bool halo;
};
struct DrawnCurve {
    QPolygonF points;
    double width;     // of the pen
    QRectF clip;      // the part of the canvas where it shows
    bool boundary = false;  // between a field map's fields: labelled by no text
};
struct Drawing {
    QSize canvas;
    std::vector<DrawnText> texts;
    std::vector<DrawnCurve> curves;
    std::vector<QRectF> marks;
};

// Paints `draw` on a white image of `size`, antialiased, noting what the
// functions of this file draw with that painter; `drawing`, when given,
// receives the notes.
QImage Paint(QSize size, const std::function<void(QPainter&)>& draw, Drawing* drawing = nullptr);

// A straight line, noted as a curve.
void Line(QPainter& p, QPointF from, QPointF to, const QPen& pen);

// Whether the curve's stroke reaches into `box` where the curve shows.
bool Crosses(const DrawnCurve& curve, const QRectF& box);

// The curve a text labels by standing on it: centred on a point of it, on a
// halo that interrupts it (as isotherms are labelled), and not a field
// boundary, which carries no label; none where the point
// lies on no curve or where curves meet, and none for a field's name, which
// a reader would take for the curve's label. Such a label may cross that
// curve, and no other.
const DrawnCurve* LabelledCurve(const Drawing& drawing, const DrawnText& text);

// Where a text may stand: at `at`, touching it with the side `align` names
// (as Text takes them).
struct Place {
    QPointF at;
    Qt::Alignment align;
};
// The point `distance` pixels along a polyline from its start; its end where
// it is shorter.
QPointF Along(const QPolygonF& line, double distance);
// A polyline's length in pixels.
double Length(const QPolygonF& line);

// The eight places around a point `gap` pixels away: right, left, above,
// below, then the corners.
std::vector<Place> Around(QPointF at, double gap);

// `text` in the painter's font and pen, on a halo, at the first of `places`
// where its glyphs stand inside the canvas and clear of every text, mark and
// curve drawn so far (by a pixel; a place centred on a curve labels it, as
// LabelledCurve says); at the first place where none is clear. Returns the
// place taken.
Place Label(QPainter& p, const std::vector<Place>& places, const QString& text, QColor halo = Qt::white);
// The first of `places` where `text` would stand so; none where none is
// clear, or where the painter's drawing is not noted.
std::optional<Place> FirstClear(const QPainter& p, const std::vector<Place>& places, const QString& text);

}  // namespace plot
