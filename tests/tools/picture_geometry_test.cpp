// The pictures' geometry, not their pixels: the maps from compositions to
// canvas pixels, curves that skip the library's failures, and the reference
// points of the windows placed where the library computes them.

#include "tools/plot/layouts.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace plot;

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

TEST(PictureMap, CartesianPutsTheRangesOnTheAreaAndInverts) {
    const QRectF area(40, 10, 200, 100);
    const Map map = Cartesian(area, 0, 30, 0, 25);
    EXPECT_LT(Distance(map.at(0, 0), area.bottomLeft()), 1e-9);
    EXPECT_LT(Distance(map.at(30, 25), area.topRight()), 1e-9);
    EXPECT_LT(Distance(map.at(15, 12.5), area.center()), 1e-9);
    const QPointF back = map.inverse(map.at(7.25, 3.5));
    EXPECT_NEAR(back.x(), 7.25, 1e-9);
    EXPECT_NEAR(back.y(), 3.5, 1e-9);
}

TEST(PictureMap, TernaryPutsEachPureComponentAtItsCorner) {
    const Map t = EquilateralTernary(QPointF(20, 300), 300);
    EXPECT_LT(Distance(t.at(100, 0), QPointF(20, 300)), 1e-9);   // NaCl
    EXPECT_LT(Distance(t.at(0, 100), QPointF(320, 300)), 1e-9);  // CaCl2
    EXPECT_LT(Distance(t.at(0, 0), QPointF(170, 300 - 150 * std::sqrt(3.0))), 1e-9);
    // Equal parts of the three components: the centre of the triangle.
    const QPointF centre = (t.at(100, 0) + t.at(0, 100) + t.at(0, 0)) / 3;
    EXPECT_LT(Distance(t.at(100.0 / 3, 100.0 / 3), centre), 1e-9);
    const QPointF back = t.inverse(t.at(12, 30));
    EXPECT_NEAR(back.x(), 12, 1e-9);
    EXPECT_NEAR(back.y(), 30, 1e-9);
}

TEST(PictureCurve, AFailureBreaksTheCurveAndIsNoPoint) {
    // Fails (as the library does, with 0.0) for t in [4, 6].
    const PointOf point = [](double t) -> std::optional<QPointF> {
        const double value = (t >= 4 && t <= 6) ? 0.0 : t * t;
        if (!Usable(value)) return std::nullopt;
        return QPointF(t, value);
    };
    const Curve curve = Trace(point, 1, 10, 9);
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].size(), 3);  // 1, 2, 3
    EXPECT_EQ(curve[1].size(), 4);  // 7 .. 10
    for (const QPolygonF& piece : curve) {
        for (const QPointF& at : piece) EXPECT_NE(at, QPointF(0, 0));
    }
}

TEST(PictureCurve, FailureValuesAreNotUsable) {
    EXPECT_FALSE(Usable(0.0));
    EXPECT_FALSE(Usable(std::nan("")));
    EXPECT_FALSE(Usable(INFINITY));
    EXPECT_TRUE(Usable(-21.2));
    EXPECT_FALSE(IsSalinity(0));
    EXPECT_FALSE(IsSalinity(100));
    EXPECT_FALSE(IsSalinity(-3));
    EXPECT_TRUE(IsSalinity(23.2));
}

TEST(PictureFieldMap, EachPixelTakesTheFieldOfItsCompositionAndBoundariesAreDrawn) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect area(10, 5, 40, 30);
    const Map map = Cartesian(area, 0, 40, 0, 30);
    // Field 1 left of a = 17.3, field 2 right of it; none above b = 20.
    const FieldAt fieldAt = [](double a, double b) { return b > 20 ? 0 : (a < 17.3 ? 1 : 2); };
    const FieldColours colours{[](int f) { return f == 1 ? QColor(Qt::blue) : QColor(Qt::green); }, Qt::black};
    {
        QPainter p(&image);
        DrawFieldMap(p, area, map, fieldAt, colours);
    }
    EXPECT_EQ(image.pixelColor(12, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(25, 30), QColor(Qt::blue));   // a = 15.5
    EXPECT_EQ(image.pixelColor(29, 30), QColor(Qt::green));  // a = 19.5
    EXPECT_EQ(image.pixelColor(48, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(26, 30), QColor(Qt::black));  // a = 16.5, beside 17.5
    EXPECT_EQ(image.pixelColor(30, 7), QColor(Qt::white));   // no field: left alone
    EXPECT_EQ(image.pixelColor(5, 30), QColor(Qt::white));   // outside the area
}

// The reference points that the H2O-NaCl-KCl temperature window lists, and
// where fields2 puts the points it computes with the library.
struct Listed {
    const char* name;
    std::optional<Composition> NaClKClReferencePoints::*computed;
    double wNaCl, wKCl, celsius;
};

TEST(Fields2, ReferencePointsLieWhereTheWindowListsThem) {
    const Listed listed[] = {
        {"1 eutectic", &NaClKClReferencePoints::eutectic, 20.36, 5.56, -22.9},
        {"2 peritectic", &NaClKClReferencePoints::peritectic, 22.33, 7.05, -2.3},
        {"3 binary eutectic NaCl", &NaClKClReferencePoints::eutecticNaCl, 23.16, 0, -21.2},
        {"3 binary eutectic KCl", &NaClKClReferencePoints::eutecticKCl, 0, 19.62, -10.7},
        {"4 binary peritectic", &NaClKClReferencePoints::peritecticNaCl, 26.24, 0, 0.1},
    };
    const NaClKClReferencePoints points = ReferencePointsNaClKCl();
    const Map map = Fields2Map();
    for (const Listed& point : listed) {
        SCOPED_TRACE(point.name);
        const std::optional<Composition>& computed = points.*point.computed;
        ASSERT_TRUE(computed.has_value());
        const QPointF drawn = map.at(computed->wNaCl, computed->wOther);
        const QPointF expected = map.at(point.wNaCl, point.wKCl);
        EXPECT_LT(Distance(drawn, expected), 3.0);  // pixels
        EXPECT_TRUE(kFields2Area.adjusted(-1, -1, 1, 1).contains(drawn));
        EXPECT_NEAR(computed->T - 273.15, point.celsius, 0.5);
    }
}

TEST(Ste1y, TheListedPointsLieOnTheCanvasAndTheComputedOnesOnThem) {
    const Map map = Ste1yMap();
    // The window's list, written out: w(NaCl), w(CaCl2), degC.
    const double listed[8][3] = {{0, 30.22, -49.8}, {0, 50, 30.1},    {0, 56.6, 45.1},  {0, 74.8, 175.5},
                                 {0, 100.0, 772},   {23.3, 0, -21.2}, {26.3, 0, 0.1},   {1.8, 29.4, -52}};
    const std::vector<ListedPoint> points = ReferencePointsNaClCaCl2();
    ASSERT_EQ(points.size(), 8u);
    int computed = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        const ListedPoint& point = points[i];
        EXPECT_EQ(point.wNaCl, listed[i][0]);
        EXPECT_EQ(point.wCaCl2, listed[i][1]);
        EXPECT_EQ(point.celsius, listed[i][2]);
        const QPointF drawn = map.at(point.wNaCl, point.wCaCl2);
        EXPECT_TRUE(kSte1yArea.adjusted(-1, -1, 1, 1).contains(drawn));
        if (!point.computed) continue;
        ++computed;
        // Where the 2011 surfaces meet: within 3 pixels and half a kelvin.
        EXPECT_LT(Distance(map.at(point.computed->wNaCl, point.computed->wOther), drawn), 3.0);
        EXPECT_NEAR(point.computed->T - 273.15, point.celsius, 0.5);
    }
    // All but CaCl2.H2O and anhydrous CaCl2, which the surfaces do not hold.
    EXPECT_EQ(computed, 6);
}

TEST(Fields2, EachSolidHoldsItsFieldAroundTheEutectic) {
    const Composition e = *ReferencePointsNaClKCl().eutectic;
    EXPECT_EQ(FieldNaClKCl(e.wNaCl - 3, e.wOther - 1), kIce);
    EXPECT_EQ(FieldNaClKCl(e.wNaCl + 1.5, e.wOther - 2), kHydrohalite);
    EXPECT_EQ(FieldNaClKCl(e.wNaCl - 2, e.wOther + 3), kSylvite);
    EXPECT_EQ(FieldNaClKCl(28, 5), kHalite);
}

TEST(FieldMaps, NoFieldWhereTheLibraryHasNoSalinity) {
    EXPECT_EQ(FieldNaClKCl(0, 0), kNoField);
    EXPECT_EQ(FieldNaClKCl(60, 45), kNoField);  // 105 % salts
    EXPECT_EQ(FieldNaClCaCl2(-1, 10), kNoField);
    EXPECT_EQ(FieldNaClCaCl2(10, 70), kNoField);  // beyond the 2011 surfaces
    // Sylvite needs KCl: its fit's far root (above 500 degC at 5 % NaCl)
    // never paints the NaCl side.
    EXPECT_EQ(FieldNaClKCl(5, 0), kIce);
    EXPECT_EQ(FieldNaClKCl(5, 0.05), kIce);
}

}  // namespace
