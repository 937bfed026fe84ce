/*
 * Draws what the pictures share with a QPainter and, while Paint runs, records each curve, text
 * line and mark in canvas pixels so that later labels can find free room. Map turns two quantities
 * into pixels for Cartesian frames and ternary triangles, and the axes, grids, outlines and field
 * maps each take one. Paint installs a thread-local Recorder naming its own painter; the Note
 * functions add to its Drawing only when handed that painter, so other painters draw without a
 * record. Label and FirstClear lay a text out with Lay, test each candidate place against the
 * recorded Drawing, and draw at the first clear one.
 */
#include "tools/plot/plot.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// The drawing that Paint notes for its painter; other painters (a test's, a
// field map's scratch image) are not noted.
struct Recorder {
    // Compared by address with the painter a Note function is given; only that painter's drawing
    // is recorded.
    const QPainter* painter;
    Drawing drawing;
};
// Null outside Paint; thread_local, so Paint running on different threads keeps separate
// recordings.
thread_local Recorder* recorder = nullptr;

// Null when no Paint is running or p is another painter, so every Note call is then a no-op.
Drawing* Noted(const QPainter& p) { return recorder && recorder->painter == &p ? &recorder->drawing : nullptr; }

// The part of the canvas where what the painter draws shows.
QRectF Shown(const QPainter& p, const Drawing& drawing) {
    const QRectF canvas(QPointF(0, 0), QSizeF(drawing.canvas));
    // With a clip, its bounding box is taken to canvas pixels by the painter's full transform and
    // cut to the canvas, so Crosses ignores the parts of a curve the clip hides.
    if (!p.hasClipping()) return canvas;
    return p.combinedTransform().mapRect(p.clipBoundingRect()).intersected(canvas);
}

void NoteCurve(const QPainter& p, const QPolygonF& points, const QPen& pen, bool boundary = false) {
    Drawing* drawing = Noted(p);
    // A piece of fewer than two points has no segment for Crosses to test, so it is not recorded.
    if (!drawing || points.size() < 2) return;
    // Points go to canvas pixels through the painter's transform; the width floor of 1 counts a
    // cosmetic zero-width pen as one pixel wide.
    drawing->curves.push_back(
        {p.combinedTransform().map(points), std::max(1.0, pen.widthF()), Shown(p, *drawing), boundary});
}

void NoteMark(const QPainter& p, const QRectF& box) {
    // Marks are stored as canvas rectangles; under a rotated painter this is the rectangle
    // bounding the rotated box.
    if (Drawing* drawing = Noted(p)) drawing->marks.push_back(p.combinedTransform().mapRect(box));
}

}  // namespace

Map::Map(QPointF origin, QPointF perA, QPointF perB) : origin_(origin), perA_(perA), perB_(perB) {}

QPointF Map::at(double a, double b) const { return origin_ + a * perA_ + b * perB_; }

QPointF Map::inverse(QPointF pixel) const {
    const QPointF d = pixel - origin_;
    // Solves origin + a*perA + b*perB = pixel by Cramer's rule; perA and perB must not be
    // parallel, or det is zero.
    const double det = perA_.x() * perB_.y() - perA_.y() * perB_.x();
    const double a = (d.x() * perB_.y() - d.y() * perB_.x()) / det;
    const double b = (perA_.x() * d.y() - perA_.y() * d.x()) / det;
    return {a, b};
}

Map Cartesian(const QRectF& area, double aLo, double aHi, double bLo, double bHi) {
    // Example: area (40, 8, 204, 184) with a 0-30 and b 0-25 gives perA (6.8, 0), perB (0, -7.36)
    // and origin (40, 192), so at(30, 25) is the top right (244, 8); b grows upwards because
    // perB's y is negative.
    const QPointF perA(area.width() / (aHi - aLo), 0);
    const QPointF perB(0, -area.height() / (bHi - bLo));
    const QPointF origin = area.bottomLeft() - aLo * perA - bLo * perB;
    return Map(origin, perA, perB);
}

Map Ternary(QPointF water, QPointF firstSalt, QPointF secondSalt) {
    // Dividing by 100 makes one unit of a or b one mass %, so at(100, 0) is firstSalt and at(0,
    // 100) is secondSalt.
    return Map(water, (firstSalt - water) / 100, (secondSalt - water) / 100);
}

Map EquilateralTernary(QPointF bottomLeft, double side) {
    // The apex stands side*sqrt(3)/2 above the base's midpoint; it is passed as Ternary's water
    // corner, so at(0, 0) is the apex.
    const QPointF top = bottomLeft + QPointF(side / 2, -side * std::sqrt(3.0) / 2);
    return Ternary(top, bottomLeft, bottomLeft + QPointF(side, 0));
}

Curve Trace(const PointOf& point, double t0, double t1, int steps) {
    Curve curve;
    QPolygonF piece;
    // Ends the current piece, keeping it only when it has a segment to draw.
    auto close = [&] {
        if (piece.size() > 1) curve.push_back(piece);
        piece.clear();
    };
    // Takes steps + 1 samples including both ends: t0 0, t1 1, steps 4 samples 0, 0.25, 0.5, 0.75
    // and 1, and a failure at 0.5 leaves two pieces of two points each.
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        const std::optional<QPointF> at = point(t);
        // A missing value and a non-finite coordinate both end the piece, so no segment joins
        // across a failure.
        if (at && std::isfinite(at->x()) && std::isfinite(at->y())) {
            piece << *at;
        } else {
            close();
        }
    }
    close();
    return curve;
}

// A result that really is 0.0 is rejected too, as it cannot be told from the failure value.
bool Usable(double value) { return std::isfinite(value) && value != 0.0; }

bool IsSalinity(double W) { return W > 0 && W < 100; }

void Draw(QPainter& p, const Curve& curve, const QPen& pen) {
    p.save();
    p.setPen(pen);
    // Pen and brush are set inside save/restore, so the caller's painter state is unchanged
    // afterwards.
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF& piece : curve) {
        p.drawPolyline(piece);
        // Each piece is recorded as its own curve, so the gaps Trace leaves stay gaps for Crosses.
        NoteCurve(p, piece, pen);
    }
    p.restore();
}

namespace {

// A field map's boundary pixels noted as curves through their centres, so
// that a text across a boundary is found as one across a line: chains of
// neighbouring pixels, each walked from a pixel to a neighbour not yet
// walked (side neighbours first).
void NoteBoundaries(const QPainter& p, const QRect& area, std::vector<bool>& edges) {
    Drawing* drawing = Noted(p);
    // Without a recording the edge pixels are left as they are and nothing is walked.
    if (!drawing) return;
    const int w = area.width(), h = area.height();
    auto edge = [&](int x, int y) -> std::vector<bool>::reference { return edges[static_cast<std::size_t>(y) * w + x]; };
    auto centre = [&](int x, int y) { return QPointF(area.left() + x + 0.5, area.top() + y + 0.5); };
    // Side steps come before diagonal ones, so a chain follows a straight run before cutting a
    // corner; at a fork the walk takes the first free neighbour, and the other branch starts a
    // chain of its own later in the scan.
    constexpr int kSteps[8][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (!edge(x0, y0)) continue;
            QPolygonF chain;
            int x = x0, y = y0;
            for (bool more = true; more;) {
                // Consumes the caller's edges: each walked pixel is cleared, so every edge pixel
                // joins exactly one chain.
                edge(x, y) = false;
                chain << centre(x, y);
                more = false;
                for (const auto& step : kSteps) {
                    const int nx = x + step[0], ny = y + step[1];
                    if (nx >= 0 && nx < w && ny >= 0 && ny < h && edge(nx, ny)) {
                        x = nx;
                        y = ny;
                        more = true;
                        break;
                    }
                }
            }
            // A lone pixel is doubled so that NoteCurve, which needs two points, still records it
            // as a zero-length curve Crosses can find.
            if (chain.size() == 1) chain << chain.front();
            // Recorded with boundary set, so LabelledCurve never takes it for the curve a text
            // labels.
            NoteCurve(p, chain, QPen(Qt::black, 1), true);
        }
    }
}

}  // namespace

void DrawFieldMap(QPainter& p, const QRect& area, const Map& map, const FieldAt& fieldAt,
                  const FieldColours& colours) {
    const int w = area.width();
    const int h = area.height();
    constexpr int kStep = 4;
    // -1 marks a pixel whose field is not yet known; fieldAt's results are cached here, so fields
    // must be non-negative for a pixel to be asked only once.
    std::vector<int> field(static_cast<std::size_t>(w) * h, -1);
    auto compute = [&](int x, int y) {
        int& f = field[static_cast<std::size_t>(y) * w + x];
        if (f < 0) {
            // Each pixel is sampled at its centre, mapped back to (a, b).
            const QPointF ab = map.inverse(QPointF(area.left() + x + 0.5, area.top() + y + 0.5));
            f = fieldAt(ab.x(), ab.y());
        }
        return f;
    };
    // Cells of kStep pixels share their border rows and columns, with x1 and y1 clamped to the
    // last pixel: w 10 gives columns 0-4, 4-8 and 8-9. When all four corners agree, the cell's
    // unknown pixels take that field without calling fieldAt; otherwise every pixel is computed,
    // so a field touching none of a cell's corners is not seen inside it.
    for (int y0 = 0; y0 < h; y0 += kStep) {
        for (int x0 = 0; x0 < w; x0 += kStep) {
            const int x1 = std::min(x0 + kStep, w - 1);
            const int y1 = std::min(y0 + kStep, h - 1);
            const int f = compute(x0, y0);
            const bool same = compute(x1, y0) == f && compute(x0, y1) == f && compute(x1, y1) == f;
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    int& cell = field[static_cast<std::size_t>(y) * w + x];
                    if (same && cell < 0) cell = f;
                    else compute(x, y);
                }
            }
        }
    }
    // The transparent start lets field 0's pixels, which are never set, show whatever was painted
    // beneath.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    std::vector<bool> edges(field.size());
    auto at = [&](int x, int y) { return field[static_cast<std::size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int f = at(x, y);
            // A pixel is an edge when its right or lower neighbour differs, so each boundary is
            // one pixel thick, on its upper or left side.
            const bool edge = (x + 1 < w && at(x + 1, y) != f) || (y + 1 < h && at(x, y + 1) != f);
            edges[static_cast<std::size_t>(y) * w + x] = edge;
            if (edge) {
                image.setPixelColor(x, y, colours.edge);
            } else if (f != 0) {
                image.setPixelColor(x, y, colours.fill(f));
            }
        }
    }
    // The image's pixels match the area's one to one, in painter coordinates, as the centres
    // sampled above assume.
    p.drawImage(area.topLeft(), image);
    NoteBoundaries(p, area, edges);
}

QFont Sans(double pixels, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Rounded to whole pixels, since setPixelSize takes an int; the style hint lets font matching
    // pick another sans-serif face where Liberation Sans is absent.
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

// A text's lines as they stand at a place: the baseline's start of each, and
// the box of its glyphs, in the painter's coordinates. Lines line up on the
// side the alignment names.
struct Laid {
    QString line;
    QPointF baseline;
    QRectF ink;
};

std::vector<Laid> Lay(const QFont& font, QPointF at, const QString& text, Qt::Alignment align) {
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // One line's height plus a line spacing per further line: three lines of height 14 and spacing
    // 16 give 46.
    const double height = metrics.height() + metrics.lineSpacing() * static_cast<double>(lines.size() - 1);
    // Centring is the default, so AlignHCenter needs no branch; AlignVCenter likewise below.
    double left = at.x() - width / 2;
    if (align & Qt::AlignLeft) left = at.x();
    if (align & Qt::AlignRight) left = at.x() - width;
    double top = at.y() - height / 2;
    if (align & Qt::AlignTop) top = at.y();
    if (align & Qt::AlignBottom) top = at.y() - height;
    std::vector<Laid> laid;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double advance = metrics.horizontalAdvance(lines[i]);
        // Within the block each line is centred unless the alignment names left or right.
        double x = left + (width - advance) / 2;
        if (align & Qt::AlignLeft) x = left;
        if (align & Qt::AlignRight) x = left + width - advance;
        // The first baseline sits one ascent below the block's top, each later one a further line
        // spacing down.
        const QPointF baseline(x, top + metrics.ascent() + metrics.lineSpacing() * static_cast<double>(i));
        QPainterPath path;
        // The path's bounding box is the glyphs' ink, tighter than the metrics' box; a line of
        // only spaces has an empty one.
        path.addText(baseline, font, lines[i]);
        laid.push_back({lines[i], baseline, path.boundingRect()});
    }
    return laid;
}

void Put(QPainter& p, QPointF at, const QString& text, Qt::Alignment align, const std::optional<QColor>& halo) {
    const std::vector<Laid> laid = Lay(p.font(), at, text, align);
    if (halo) {
        p.save();
        // The halo is the glyph outlines stroked 3 pixels wide with round joins, drawn first so
        // the text itself covers its inner half.
        p.setPen(QPen(*halo, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        for (const Laid& line : laid) {
            QPainterPath path;
            path.addText(line.baseline, p.font(), line.line);
            p.drawPath(path);
        }
        p.restore();
    }
    // All lines of one text are recorded with the text's shared anchor and alignment.
    Drawing* drawing = Noted(p);
    const QTransform toCanvas = p.combinedTransform();
    for (const Laid& line : laid) {
        p.drawText(line.baseline, line.line);
        // Lines without ink are not recorded, so a blank line never blocks a label.
        if (drawing && !line.ink.isEmpty()) {
            drawing->texts.push_back({line.line, toCanvas.mapRect(line.ink), toCanvas.map(at), align, halo.has_value()});
        }
    }
}

}  // namespace

void Text(QPainter& p, QPointF at, const QString& text, Qt::Alignment align) { Put(p, at, text, align, std::nullopt); }

void HaloText(QPainter& p, QPointF at, const QString& text, Qt::Alignment align, QColor halo) {
    Put(p, at, text, align, halo);
}

namespace {

QString Number(double v, int decimals) {
    // A tick reached by adding steps can land on a tiny negative value instead of 0; snapping it
    // keeps the label from printing as -0.
    if (std::abs(v) < 1e-9) v = 0;
    return QString::number(v, 'f', decimals);
}

}  // namespace

void DrawAxes(QPainter& p, const QRectF& area, const Axes& axes) {
    const Map map = Cartesian(area, axes.aLo, axes.aHi, axes.bLo, axes.bHi);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    // Only the frame is recorded as a curve; tick strokes are drawn directly and not recorded,
    // while their labels are recorded as texts by Text.
    NoteCurve(p, QPolygonF(area), p.pen());
    p.setFont(Sans(10));
    // Tolerance so that the tick at aHi or bHi is still drawn when repeated addition overshoots it
    // slightly.
    const double eps = 1e-9 * (std::abs(axes.aHi) + std::abs(axes.bHi) + 1);
    // Ticks start at the first multiple of the step at or above the low end: aLo 2 with aStep 5
    // gives 5, 10 and so on.
    for (double a = std::ceil(axes.aLo / axes.aStep) * axes.aStep; a <= axes.aHi + eps; a += axes.aStep) {
        const QPointF at = map.at(a, axes.bLo);
        // Ticks point 4 pixels into the frame: up from the bottom edge, right from the left edge.
        p.drawLine(at, at - QPointF(0, 4));
        Text(p, at + QPointF(0, 2), Number(a, axes.aDecimals), Qt::AlignTop | Qt::AlignHCenter);
    }
    for (double b = std::ceil(axes.bLo / axes.bStep) * axes.bStep; b <= axes.bHi + eps; b += axes.bStep) {
        const QPointF at = map.at(axes.aLo, b);
        p.drawLine(at, at + QPointF(4, 0));
        Text(p, at - QPointF(3, 0), Number(b, axes.bDecimals), Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setFont(Sans(11));
    Text(p, QPointF(area.center().x(), area.bottom() + 15), axes.aTitle, Qt::AlignTop | Qt::AlignHCenter);
    p.save();
    // After rotating by -90 degrees the title reads upwards, and AlignBottom puts it on the side
    // of this point away from the frame.
    p.translate(area.left() - 30, area.center().y());
    p.rotate(-90);
    Text(p, QPointF(0, 0), axes.bTitle, Qt::AlignBottom | Qt::AlignHCenter);
    p.restore();
    p.restore();
}

QRect TriangleBounds(const Map& t) {
    QPolygonF triangle;
    // The corners at 0 % and 100 % salts; toAlignedRect rounds outward to whole pixels.
    triangle << t.at(0, 0) << t.at(100, 0) << t.at(0, 100);
    return triangle.boundingRect().toAlignedRect();
}

void DrawTernaryGrid(QPainter& p, const Map& t, double step, double maxSalt, const QPen& pen) {
    p.save();
    p.setPen(pen);
    // Example step 10, maxSalt 30: at 10 and 20 both salts' lines run to the 30 % total-salt line;
    // at 30 they would have zero length, so only the constant-water line is drawn. Stopping below
    // 100 keeps the outline's side from being redrawn. Grid lines are not recorded, so labels may
    // stand across them.
    for (double w = step; w < 100 - 1e-9; w += step) {
        // Constant first salt, constant second salt, constant water.
        if (w < maxSalt) {
            p.drawLine(t.at(w, 0), t.at(w, maxSalt - w));
            p.drawLine(t.at(0, w), t.at(maxSalt - w, w));
        }
        if (w <= maxSalt) p.drawLine(t.at(w, 0), t.at(0, w));
    }
    p.restore();
}

void DrawTernaryOutline(QPainter& p, const Map& t, const QString& firstSalt, const QString& secondSalt) {
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    // The first corner is repeated so the recorded curve includes the closing side.
    const QPolygonF triangle = QPolygonF() << t.at(0, 0) << t.at(100, 0) << t.at(0, 100) << t.at(0, 0);
    p.drawPolygon(triangle);
    NoteCurve(p, triangle, p.pen());
    p.setFont(Sans(13, true));
    // Water's name stands above its corner, the first salt's below and right of its corner, the
    // second's below and left.
    Text(p, t.at(0, 0) + QPointF(0, -4), QStringLiteral("H2O"), Qt::AlignBottom | Qt::AlignHCenter);
    Text(p, t.at(100, 0) + QPointF(0, 16), firstSalt, Qt::AlignTop | Qt::AlignLeft);
    Text(p, t.at(0, 100) + QPointF(0, 16), secondSalt, Qt::AlignTop | Qt::AlignRight);
    p.restore();
}

void Hatch(QPainter& p, const QPolygonF& region) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(0xB0, 0xB0, 0xB0), Qt::BDiagPattern));
    // The hatched region is not recorded, so labels may stand over it.
    p.drawPolygon(region);
    p.restore();
}

void Dot(QPainter& p, QPointF at, double radius, QColor fill, QColor outline) {
    p.save();
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    p.drawEllipse(at, radius, radius);
    // The recorded box is padded by half a pixel on each side for the 1-pixel outline.
    NoteMark(p, QRectF(at - QPointF(radius + 0.5, radius + 0.5), QSizeF(2 * radius + 1, 2 * radius + 1)));
    p.restore();
}

QString Celsius(double kelvin, int decimals, bool unit) {
    double t = kelvin - 273.15;
    const double scale = std::pow(10.0, decimals);
    // Rounding first lets the zero check catch values that would print as zero: 273.14 K gives
    // -0.01, which rounds to -0.0 at one decimal and is set to 0.
    t = std::round(t * scale) / scale;
    if (t == 0) t = 0;  // never "-0"
    QString text = QString::number(t, 'f', decimals);
    if (unit) text += QStringLiteral(" \u02DAC");
    return text;
}

std::optional<double> Bisect(const std::function<double(double)>& f, double a, double b,
                             int iterations) {
    double fa = f(a);
    const double fb = f(b);
    // A root is sought only where the signs differ; zero counts as non-positive, so f(a) = 0 with
    // f(b) < 0 gives none.
    if (!std::isfinite(fa) || !std::isfinite(fb) || (fa > 0) == (fb > 0)) return std::nullopt;
    for (int i = 0; i < iterations; ++i) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        // A non-finite value inside the interval ends the search, as its sign tells nothing.
        if (!std::isfinite(fm)) return std::nullopt;
        // Keeps the half whose ends differ in sign; 60 halvings shrink the interval by a factor of
        // 2^60.
        if ((fm > 0) == (fa > 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

}  // namespace plot

namespace plot {

QColor Pale(int solid) {
    // Codes outside 1 to 7 give white.
    switch (solid) {
        case 1: return QColor(0xDC, 0xEB, 0xFA);  // ice
        case 2: return QColor(0xDA, 0xF0, 0xD6);  // hydrohalite
        case 3: return QColor(0xFB, 0xE1, 0xE1);  // halite
        case 4: return QColor(0xFA, 0xF0, 0xCC);  // sylvite
        case 5: return QColor(0xE9, 0xE0, 0xF6);  // antarcticite
        case 6: return QColor(0xFC, 0xE6, 0xD2);  // tetrahydrate
        case 7: return QColor(0xD5, 0xF0, 0xEE);  // sinjarite
        default: return Qt::white;
    }
}

QString SolidName(int solid) {
    switch (solid) {
        case 1: return QStringLiteral("ice");
        case 2: return QStringLiteral("hydrohalite");
        case 3: return QStringLiteral("halite");
        case 4: return QStringLiteral("sylvite");
        case 5: return QStringLiteral("antarcticite");
        case 6: return QStringLiteral("tetrahydrate");
        case 7: return QStringLiteral("sinjarite");
        // The empty name past the last code ends LabelledCurve's loop over the solids.
        default: return QString();
    }
}

void Legend(QPainter& p, QPointF topLeft, const std::vector<int>& solids, double rowHeight) {
    p.save();
    p.setFont(Sans(11));
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const QPointF at = topLeft + QPointF(0, rowHeight * static_cast<double>(i));
        p.setPen(QPen(kEdge, 1));
        p.setBrush(Pale(solids[i]));
        // The swatch is 4 pixels shorter than a row, leaving a gap between rows; its name stands
        // 24 pixels right, centred on its height.
        const QRectF swatch(at, QSizeF(18, rowHeight - 4));
        p.drawRect(swatch);
        // Swatches are recorded as marks, so labels keep off them.
        NoteMark(p, swatch);
        p.setPen(Qt::black);
        Text(p, at + QPointF(24, (rowHeight - 4) / 2), SolidName(solids[i]), Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.restore();
}

}  // namespace plot

namespace plot {

QImage Paint(QSize size, const std::function<void(QPainter&)>& draw, Drawing* drawing) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in this block so it has finished painting before the image is
        // returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        Recorder noting{&painter, Drawing{size, {}, {}, {}}};
        // The outer recorder is kept and restored, so a Paint called from within draw records into
        // its own Drawing and then hands back.
        Recorder* outer = recorder;
        recorder = &noting;
        draw(painter);
        recorder = outer;
        // Notes are handed over only after draw has finished; with no target they are dropped.
        if (drawing) *drawing = std::move(noting.drawing);
    }
    return image;
}

void Line(QPainter& p, QPointF from, QPointF to, const QPen& pen) {
    // Goes through Draw, so the line is recorded as a curve.
    Draw(p, Curve{QPolygonF() << from << to}, pen);
}

namespace {

// Whether the segment from a to b meets the box (Liang-Barsky clipping).
bool SegmentMeets(QPointF a, QPointF b, const QRectF& box) {
    // t0 and t1 bound the part of the segment inside the box; each side moves one of them, and the
    // segment misses once t0 passes t1. Touching a side counts as meeting.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side is outside when its start lies beyond it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool Crosses(const DrawnCurve& curve, const QRectF& box) {
    const double half = curve.width / 2;
    // The box grows by half the pen width so the stroke's thickness counts, and shrinks to the
    // curve's clip so its hidden parts never count.
    const QRectF reach = box.adjusted(-half, -half, half, half).intersected(curve.clip);
    if (reach.isEmpty()) return false;
    // A curve of one point has no segment and crosses nothing.
    for (qsizetype i = 1; i < curve.points.size(); ++i) {
        if (SegmentMeets(curve.points[i - 1], curve.points[i], reach)) return true;
    }
    return false;
}

namespace {

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    // Projection onto the segment clamped to its ends; a zero-length segment measures to a.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

}  // namespace

const DrawnCurve* LabelledCurve(const Drawing& drawing, const DrawnText& text) {
    // Only a haloed text exactly centred on its anchor can label a curve; a text named like a
    // solid, from code 1 up to the first empty name, never does.
    if (!text.halo || text.align != Qt::AlignCenter) return nullptr;
    for (int solid = 1; !SolidName(solid).isEmpty(); ++solid) {
        if (text.text == SolidName(solid)) return nullptr;
    }
    const DrawnCurve* labelled = nullptr;
    for (const DrawnCurve& curve : drawing.curves) {
        if (curve.boundary) continue;
        for (qsizetype i = 1; i < curve.points.size(); ++i) {
            // The anchor must lie within 1.5 pixels of the curve; a second curve that close means
            // curves meet there, giving none.
            if (DistanceToSegment(text.anchor, curve.points[i - 1], curve.points[i]) <= 1.5) {
                if (labelled) return nullptr;
                labelled = &curve;
                break;
            }
        }
    }
    // Points into drawing.curves, valid only while that vector is not changed.
    return labelled;
}

QPointF Along(const QPolygonF& line, double distance) {
    if (line.isEmpty()) return {};
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF step = line[i] - line[i - 1];
        const double length = std::hypot(step.x(), step.y());
        // Zero-length segments are skipped; a distance beyond the whole length gives the last
        // point, and an empty line gives (0, 0).
        if (length >= distance && length > 0) return line[i - 1] + step * (distance / length);
        distance -= length;
    }
    return line.back();
}

double Length(const QPolygonF& line) {
    double length = 0;
    for (qsizetype i = 1; i < line.size(); ++i) length += QLineF(line[i - 1], line[i]).length();
    return length;
}

std::vector<Place> Around(QPointF at, double gap) {
    // Diagonal places sit 0.75 gap along each axis, about 1.06 gap away: gap 8 gives offsets of 6,
    // 8.5 pixels out.
    const double d = gap * 0.75;
    return {
        {at + QPointF(gap, 0), Qt::AlignLeft | Qt::AlignVCenter},
        {at - QPointF(gap, 0), Qt::AlignRight | Qt::AlignVCenter},
        {at - QPointF(0, gap), Qt::AlignBottom | Qt::AlignHCenter},
        {at + QPointF(0, gap), Qt::AlignTop | Qt::AlignHCenter},
        {at + QPointF(d, -d), Qt::AlignLeft | Qt::AlignBottom},
        {at + QPointF(-d, -d), Qt::AlignRight | Qt::AlignBottom},
        {at + QPointF(d, d), Qt::AlignLeft | Qt::AlignTop},
        {at + QPointF(-d, d), Qt::AlignRight | Qt::AlignTop},
    };
}

namespace {

bool Clear(const Drawing& drawing, const DrawnText& label) {
    // Texts, marks and curves must keep a pixel from the glyphs; only the canvas test uses the
    // ungrown box.
    const QRectF box = label.box.adjusted(-1, -1, 1, 1);
    if (!QRectF(QPointF(0, 0), QSizeF(drawing.canvas)).contains(label.box)) return false;
    for (const DrawnText& text : drawing.texts) {
        if (text.box.intersects(box)) return false;
    }
    for (const QRectF& mark : drawing.marks) {
        if (mark.intersects(box)) return false;
    }
    const DrawnCurve* own = LabelledCurve(drawing, label);
    // The curve this label would label, if any, may cross it; every other curve may not.
    for (const DrawnCurve& curve : drawing.curves) {
        if (&curve != own && Crosses(curve, box)) return false;
    }
    return true;
}

}  // namespace

std::optional<Place> FirstClear(const QPainter& p, const std::vector<Place>& places, const QString& text) {
    const Drawing* drawing = Noted(p);
    // Without a recording there is nothing to test against, so Label falls back to its first
    // place.
    if (!drawing) return std::nullopt;
    const QTransform toCanvas = p.combinedTransform();
    for (const Place& place : places) {
        bool clear = true;
        // Every line of a multi-line text must be clear, each tested as a haloed text with the
        // place's anchor and alignment, as Label would draw it.
        for (const Laid& line : Lay(p.font(), place.at, text, place.align)) {
            clear = clear && Clear(*drawing, {line.line, toCanvas.mapRect(line.ink), toCanvas.map(place.at),
                                              place.align, true});
        }
        if (clear) return place;
    }
    return std::nullopt;
}

Place Label(QPainter& p, const std::vector<Place>& places, const QString& text, QColor halo) {
    // With no places nothing is drawn and a default Place is returned.
    if (places.empty()) return {};
    // When no place is clear, the first is used anyway.
    const Place chosen = FirstClear(p, places, text).value_or(places.front());
    HaloText(p, chosen.at, text, chosen.align, halo);
    return chosen;
}

}  // namespace plot
