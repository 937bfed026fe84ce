// What the field pictures and the metastability example say, held against
// the calculators: the field maps name the solid that the temperature
// windows find dissolving last, each field name stands in its own field,
// Fig9x prints the salinity window's answer for its own example, and every
// temperature a picture computes is printed as the library gives it.

#include "engine/ternary/fields.h"
#include "engine/ternary/temperatures.h"
#include "equations/globals.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/field_pictures.h"
#include "tools/plot/layouts.h"
#include "tools/plot/plot.h"
#include "tools/plot/systems.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace plot;

// A solid and the temperatures (degC) over which the salinity windows take
// it: the ranges their entry rows show.
struct Range {
    int solid;
    double lo, hi;
};
const Range kNaClCaCl2Ranges[] = {
    {kIce, -51.75, 0},           {kHydrohalite, -51.75, 0.15}, {kHalite, -22.4, 801},
    {kAntarcticite, -51.75, 30.43}, {kTetrahydrate, 27.8, 44.81}, {kSinjarite, 43.7, 175.5},
};
const Range kNaClKClRanges[] = {
    {kIce, -22.9, 0}, {kHydrohalite, -22.9, 0.1}, {kHalite, -22.4, 800}, {kSylvite, -22.9, 770}};

// The solid that a temperature window finds dissolving last at a
// composition, trying every field: the highest temperature it shows, among
// the solids whose salts the brine holds. None where that temperature lies
// outside the solid's range (a fit run past where the solid exists). The
// window shows "error" for a solid its fit puts above its ceiling; the fit's
// own temperature (degC, from `fit`) then still counts, so that a
// composition where that solid's fit lies above every other is none, as the
// maps draw it, not the next solid's metastable field.
using Shown = std::function<engine::Cell(int solid, double wNaCl, double wOther)>;
using Fit = double (*)(int solid, double wNaCl, double wOther);
std::optional<int> LastSolid(const Shown& shown, const Fit& fit, const Range* ranges, std::size_t count,
                             double wNaCl, double wOther, double* celsius) {
    const Range* last = nullptr;
    double highest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Cell cell = shown(ranges[i].solid, wNaCl, wOther);
        double t = cell.value;
        if (cell.kind != engine::Cell::Kind::Celsius) {
            const double above = fit(ranges[i].solid, wNaCl, wOther) - 273.15;
            if (cell != engine::Cell::Fixed(engine::kError) || !(above > ranges[i].hi)) continue;
            t = above;
        }
        if (!std::isfinite(t)) continue;
        if (!last || t > highest) {
            last = &ranges[i];
            highest = t;
        }
    }
    if (!last || highest < last->lo || highest > last->hi) return std::nullopt;
    *celsius = highest;
    return last->solid;
}

// The CaCl2 hydrates form only in brines poor in NaCl (their fields end
// below 6 % NaCl in the salts); in NaCl-rich brines the window's fits for
// them run far past their data, and the window is not asked about them there.
bool HoldsSalts(int solid, double wNaCl, double wOther, bool cacl2System) {
    if (solid == kHydrohalite || solid == kHalite) return wNaCl > 0;
    if (solid == kSylvite) return wOther > 0;
    if (cacl2System && (solid == kAntarcticite || solid == kTetrahydrate || solid == kSinjarite)) {
        return wOther > 0 && wNaCl <= 0.1 * (wNaCl + wOther);
    }
    return true;
}

struct Sampled {
    int checked = 0;
    std::map<int, int> perSolid;
    std::vector<std::string> faults;
};

void Sample(Sampled& sampled, const FieldAt& field, const Shown& shown, const Fit& fit, const Range* ranges,
            std::size_t count, bool cacl2System, double hottest, double wNaCl, double wOther) {
    const Shown held = [&](int solid, double n, double o) {
        return HoldsSalts(solid, n, o, cacl2System) ? shown(solid, n, o) : engine::Cell::Fixed(engine::kError);
    };
    if (!(wNaCl + wOther > 0)) return;  // water: no salt to dissolve
    double celsius = 0;
    const std::optional<int> last = LastSolid(held, fit, ranges, count, wNaCl, wOther, &celsius);
    if (!last || celsius > hottest) return;
    ++sampled.checked;
    ++sampled.perSolid[*last];
    const int drawn = field(wNaCl, wOther);
    if (drawn != *last && sampled.faults.size() < 20) {
        sampled.faults.push_back(std::to_string(wNaCl) + " / " + std::to_string(wOther) + ": the window's last solid " +
                                 SolidName(*last).toStdString() + " (" + std::to_string(celsius) +
                                 " degC), the map " + (drawn ? SolidName(drawn).toStdString() : "no field"));
    }
}

std::string Report(const std::vector<std::string>& faults) {
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    return report;
}

TEST(FieldMaps, NaClCaCl2NamesTheSolidThatTheTemperatureWindowFindsDissolvingLast) {
    const Shown zadide = [](int solid, double n, double c) { return engine::ternary::NaClCaCl2Dissolution(solid, n, c).zadide; };
    const Fit fit = [](int solid, double n, double c) { return Globals::FPD_Zadide2011(solid, n, c); };
    Sampled sampled;
    auto at = [&](double n, double c) {
        if (n + c <= kMaxSaltsNaClCaCl2) {
            Sample(sampled, FieldNaClCaCl2, zadide, fit, kNaClCaCl2Ranges, std::size(kNaClCaCl2Ranges), true, 1e9,
                   n, c);
        }
    };
    // The whole corner the pictures enlarge, and finer along the CaCl2 axis,
    // where the hydrates' fields are strips less than 1 % NaCl wide.
    for (double n = 0; n <= 30; n += 0.5) {
        for (double c = 0; c <= 75; c += 0.5) at(n, c);
    }
    for (double n = 0.05; n < 1.2; n += 0.1) {
        for (double c = 25.1; c <= 74; c += 0.2) at(n, c);
    }
    EXPECT_TRUE(sampled.faults.empty()) << Report(sampled.faults);
    // Each field is met, the strips too.
    for (const Range& range : kNaClCaCl2Ranges) {
        EXPECT_GE(sampled.perSolid[range.solid], 20) << SolidName(range.solid).toStdString();
    }
    // The first composition the tetrahydrate field was missing at.
    EXPECT_EQ(FieldNaClCaCl2(0.1, 52), kTetrahydrate);
}

TEST(FieldMaps, NaClKClNamesTheSolidThatTheTemperatureWindowFindsDissolvingLast) {
    const Shown window = [](int solid, double n, double k) { return engine::ternary::NaClKClDissolution(solid, n, k); };
    const Fit fit = [](int solid, double n, double k) {
        return solid == kIce ? Globals::FPD_Hall87(n, k) : Globals::FPD_Didodiv88(solid, n, k);
    };
    Sampled sampled;
    // The maps stop at 500 degC, where the 1988 surfaces swing.
    for (double n = 0; n <= 30; n += 0.25) {
        for (double k = 0; k <= 25; k += 0.25) {
            Sample(sampled, FieldNaClKCl, window, fit, kNaClKClRanges, std::size(kNaClKClRanges), false, 500, n, k);
        }
    }
    EXPECT_TRUE(sampled.faults.empty()) << Report(sampled.faults);
    for (const Range& range : kNaClKClRanges) {
        EXPECT_GE(sampled.perSolid[range.solid], 20) << SolidName(range.solid).toStdString();
    }
}

// Drawing text needs an application; the layout checks of this program
// start one for all its tests, and this one starts its own only without it.
class Drawn : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "picture_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
};

double DistanceToBox(QPointF p, const QRectF& box) {
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// A field picture: how its canvas maps to compositions, which field each
// composition lies in, and the names it must carry.
struct FieldPicture {
    const char* name;
    QSize canvas;
    void (*draw)(QPainter&);
    Map map;
    FieldAt field;
    std::vector<int> named;
};

// Where the names of a drawing stand wrong, one line each. A name is a text
// that is a field's name, or says "not applicable" (the region the fits
// leave out: beyond 75 % salts); a name beside a swatch is a legend's. A
// name with a line that starts at it names the line's far end, which must
// lie in its field with a pixel and a half around; any other name stands
// with all of its box in its field.
std::vector<std::string> NameFaults(const Drawing& drawing, const Map& map, const FieldAt& field,
                                    std::vector<int>* found) {
    std::vector<std::string> faults;
    auto fieldAt = [&](QPointF pixel) {
        const QPointF w = map.inverse(pixel);
        return field(w.x(), w.y());
    };
    auto notApplicable = [&](QPointF pixel) {
        const QPointF w = map.inverse(pixel);
        return w.x() >= 0 && w.y() >= 0 && w.x() + w.y() > kMaxSaltsNaClCaCl2;
    };
    for (const DrawnText& text : drawing.texts) {
        int solid = kNoField;
        for (int s = kIce; s <= kSinjarite; ++s) {
            if (text.text == SolidName(s)) solid = s;
        }
        const bool region = text.text.contains(QStringLiteral("not applicable"));
        if (solid == kNoField && !region) continue;
        bool legend = false;
        for (const QRectF& mark : drawing.marks) {
            legend = legend || (mark.right() <= text.box.left() && text.box.left() - mark.right() < 10 &&
                                mark.top() < text.box.bottom() && mark.bottom() > text.box.top());
        }
        if (legend) continue;
        if (found) found->push_back(solid);
        const std::string what = std::string("\"").append(text.text.toStdString()).append("\"");
        std::optional<QPointF> anchor;
        for (const DrawnCurve& curve : drawing.curves) {
            if (curve.points.size() != 2) continue;
            for (int end = 0; end < 2; ++end) {
                const QPointF near = curve.points[end], far = curve.points[1 - end];
                if (DistanceToBox(near, text.box) <= 4 && DistanceToBox(far, text.box) > 8) anchor = far;
            }
        }
        std::vector<QPointF> points;
        if (anchor) {
            for (const QPointF d : {QPointF(0, 0), QPointF(1.5, 0), QPointF(-1.5, 0), QPointF(0, 1.5), QPointF(0, -1.5)}) {
                points.push_back(*anchor + d);
            }
        } else {
            const QRectF box = text.box;
            for (const double fx : {0.0, 0.5, 1.0}) {
                for (const double fy : {0.0, 0.5, 1.0}) {
                    points.push_back(QPointF(box.left() + fx * box.width(), box.top() + fy * box.height()));
                }
            }
        }
        for (const QPointF point : points) {
            const bool inside = region ? notApplicable(point) : fieldAt(point) == solid;
            if (!inside) {
                const QPointF w = map.inverse(point);
                faults.push_back(what + (anchor ? " points to " : " covers ") + std::to_string(w.x()) + " / " +
                                 std::to_string(w.y()) + ", outside its field");
                break;
            }
        }
    }
    return faults;
}

const FieldPicture kFieldPictures[] = {
    {"Ste1y", {350, 396}, drawings::DrawSte1y, Ste1yMap(), FieldNaClCaCl2,
     {kIce, kHalite, kTetrahydrate, kSinjarite}},
    {"Ste2y", {350, 468}, drawings::DrawSte2y, drawings::Ste2yMap(), FieldNaClCaCl2, {kIce, kHalite}},
    {"Ste3y", {394, 400}, drawings::DrawSte3y, drawings::Ste3yMap(), FieldNaClCaCl2,
     {kIce, kHydrohalite, kHalite, kAntarcticite, kTetrahydrate, kSinjarite}},
    {"Ste4y", {379, 468}, drawings::DrawSte4y, drawings::Ste4yMap(), FieldNaClCaCl2, {kIce, kHalite}},
    {"fields2", {252, 226}, drawings::Drawfields2, Fields2Map(), FieldNaClKCl,
     {kIce, kHydrohalite, kHalite, kSylvite}},
};

TEST_F(Drawn, EveryFieldNameStandsInItsOwnField) {
    for (const FieldPicture& picture : kFieldPictures) {
        SCOPED_TRACE(picture.name);
        Drawing drawing;
        Paint(picture.canvas, picture.draw, &drawing);
        std::vector<int> found;
        EXPECT_EQ(Report(NameFaults(drawing, picture.map, picture.field, &found)), "");
        for (const int solid : picture.named) {
            EXPECT_NE(std::find(found.begin(), found.end(), solid), found.end()) << SolidName(solid).toStdString();
        }
    }
}

// The check finds a name in the wrong field, and a leader line ending
// outside the field it names: fields2's hydrohalite as it once stood, inside
// ice, and a line from "tetrahydrate" into halite.
TEST_F(Drawn, ANameOutsideItsFieldIsFound) {
    Drawing drawing;
    const Map map = Fields2Map();
    Paint(QSize(252, 226), [&](QPainter& p) {
        drawings::NameIn(p, map, kHydrohalite, {17.5, 1.6}, 10);  // ice there
        drawings::NameIn(p, map, kIce, {9, 7}, 12);
        drawings::NameBeside(p, map, kHalite, {26, 1}, {-30, -20}, 10);
    }, &drawing);
    const std::vector<std::string> faults = NameFaults(drawing, map, FieldNaClKCl, nullptr);
    ASSERT_EQ(faults.size(), 1u) << Report(faults);
    EXPECT_NE(faults[0].find("\"hydrohalite\" covers"), std::string::npos) << faults[0];

    Drawing ternary;
    const Map ste3y = drawings::Ste3yMap();
    Paint(QSize(394, 400), [&](QPainter& p) {
        drawings::NameBeside(p, ste3y, kTetrahydrate, {1.5, 51.5}, {34, 0}, 10);  // halite there
    }, &ternary);
    const std::vector<std::string> pointing = NameFaults(ternary, ste3y, FieldNaClCaCl2, nullptr);
    ASSERT_EQ(pointing.size(), 1u) << Report(pointing);
    EXPECT_NE(pointing[0].find("\"tetrahydrate\" points to"), std::string::npos) << pointing[0];
}

// The numbers a text prints with their unit " %", in order.
std::vector<QString> Percentages(const QString& text) {
    std::vector<QString> numbers;
    static const QRegularExpression number(QStringLiteral("(-?\\d+(?:\\.\\d+)?) %"));
    for (auto match = number.globalMatch(text); match.hasNext();) numbers.push_back(match.next().captured(1));
    return numbers;
}

// A printed number stands for the window's when it is that number rounded
// to the digits printed.
void ExpectPrints(const QString& printed, double window) {
    const qsizetype point = printed.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(printed.size() - point - 1);
    EXPECT_NEAR(printed.toDouble(), window, 0.5 * std::pow(10.0, -decimals) + 1e-12) << printed.toStdString();
}

// The example of the metastability window, typed into the H2O-NaCl-CaCl2
// salinity window (ice + hydrohalite left at the eutectic, hydrohalite to
// halite ticked, ice -42.2 degC, halite 160 degC), gives final NaCl
// 14.47366 and CaCl2 21.39329 mass %, on the cotectic 2.771482 and 26.67534:
// the figure prints the same.
TEST_F(Drawn, Fig9xPrintsTheSalinityWindowsAnswerToItsExample) {
    Drawing drawing;
    Paint(QSize(400, 289), drawings::DrawFig9x, &drawing);
    const DrawnText* bulk = nullptr;
    const DrawnText* cotectic = nullptr;
    for (const DrawnText& text : drawing.texts) {
        if (text.text.contains(QStringLiteral("bulk"), Qt::CaseInsensitive)) bulk = &text;
        if (text.text.contains(QStringLiteral("cotectic"))) cotectic = &text;
    }
    ASSERT_NE(bulk, nullptr);
    ASSERT_NE(cotectic, nullptr);
    const std::vector<QString> final = Percentages(bulk->text);
    ASSERT_EQ(final.size(), 2u) << bulk->text.toStdString();
    ExpectPrints(final[0], 14.47366);
    ExpectPrints(final[1], 21.39329);
    const std::vector<QString> liquid = Percentages(cotectic->text);
    ASSERT_EQ(liquid.size(), 2u) << cotectic->text.toStdString();
    ExpectPrints(liquid[0], 2.771482);
    ExpectPrints(liquid[1], 26.67534);
    EXPECT_TRUE(cotectic->text.contains(QStringLiteral("-42.2"))) << cotectic->text.toStdString();
}

// The library's values of the temperatures the pictures print, degC.

// The top of the NaCl-KCl solvus: the highest temperature at which the 1989
// fit of its NaCl-rich limb gives a solid.
double SolvusTop() {
    double lo = 700, hi = 800;  // K: a solid at lo, none at hi
    for (int i = 0; i < 60; ++i) {
        const double T = (lo + hi) / 2;
        (Usable(Globals::MassRatioSolvus_Zuvovo89(kHalite, T)) ? lo : hi) = T;
    }
    return lo - 273.15;
}

// Where the halite-sylvite liquid is poorest in NaCl: the exact cotectic
// followed every 0.05 K from its peritectic with hydrohalite to the top of
// the solvus.
double CotecticMinimum() {
    double x0 = 0.75, least = 1, at = 0;
    for (double T = engine::ternary::kHydrohaliteToHaliteWithSylvite; T < SolvusTop() + 273.15; T += 0.05) {
        const double x = Globals::MassRatioCotectic_Exact(5, T, x0);
        if (!Usable(x) || x < 0 || x > 1) continue;
        x0 = std::clamp(x, 0.001, 0.999);
        if (x < least) {
            least = x;
            at = T;
        }
    }
    return at - 273.15;
}

// The ice + hydrohalite + antarcticite eutectic of the 2011 surfaces.
double CaCl2Eutectic() {
    const std::optional<Composition> eutectic =
        TriplePointNaClCaCl2(kIce, kHydrohalite, kAntarcticite, {1.8, 29.4, 221});
    return eutectic ? eutectic->T - 273.15 : NAN;
}

Drawing DrawingOf(const std::string& name) {
    Drawing drawing;
#define NINQ_DRAW_NAMED(picture, width, height) \
    if (name == #picture) Paint(QSize(width, height), drawings::Draw##picture, &drawing);
    NINQ_PICTURES(NINQ_DRAW_NAMED)
#undef NINQ_DRAW_NAMED
    return drawing;
}

// Every temperature a picture computes, as it prints it: in the texts that
// match `pattern`, its first group. Each of `computed`, the library's value,
// is printed once, rounded to the digits printed; any other number matched
// is one of `chosen`, the round values a drawing picks (its isotherms).
struct Printed {
    const char* picture;
    const char* pattern;
    std::vector<double> computed;
    std::vector<double> chosen;
};

std::vector<std::string> PrintFaults(const Printed& row) {
    const QRegularExpression pattern(QString::fromUtf8(row.pattern));
    std::vector<QString> numbers;
    for (const DrawnText& text : DrawingOf(row.picture).texts) {
        for (auto match = pattern.globalMatch(text.text); match.hasNext();) numbers.push_back(match.next().captured(1));
    }
    std::vector<std::string> faults;
    for (const double value : row.computed) {
        const auto printed = std::find_if(numbers.begin(), numbers.end(), [&](const QString& number) {
            const qsizetype point = number.indexOf(QLatin1Char('.'));
            const int decimals = point < 0 ? 0 : static_cast<int>(number.size() - point - 1);
            return std::abs(number.toDouble() - value) <= 0.5 * std::pow(10.0, -decimals) + 1e-12;
        });
        if (printed == numbers.end()) {
            faults.push_back("the library's " + std::to_string(value) + " is not printed");
        } else {
            numbers.erase(printed);
        }
    }
    for (const QString& number : numbers) {
        if (std::find(row.chosen.begin(), row.chosen.end(), number.toDouble()) == row.chosen.end()) {
            faults.push_back(number.toStdString() + " is printed, not the library's value");
        }
    }
    return faults;
}

TEST_F(Drawn, EveryComputedTemperatureIsPrintedAsTheLibraryGivesIt) {
    using namespace engine::ternary;
    using engine::kIcePoint;
    const double top = SolvusTop(), eutectic = CaCl2Eutectic();
    const std::vector<double> isotherms{100, 200, 300, 400};
    // The points where three fields meet: the eutectic and the peritectics.
    const char* const invariant = "^(-?\\d+\\.\\d+) \u02DAC$";
    const std::vector<double> everyPoint{eutectic, kHydrohaliteToHalite - kIcePoint,
                                         kAntarcticiteToTetrahydrate - kIcePoint,
                                         kTetrahydrateToSinjarite - kIcePoint};
    const Printed rows[] = {
        {"Ste1y", invariant, everyPoint, {}},
        {"Ste2y", invariant, everyPoint, {}},
        {"Ste3y", invariant, {eutectic, kHydrohaliteToHalite - kIcePoint}, {}},
        {"Fig4LAST", "fits end at (\\S+) \u02DAC", {top}, {}},
        {"Fig10LAST", "^peritectic (\\S+) \u02DAC$", {top}, {}},
        {"Fig10LAST", "^minimum (\\S+) \u02DAC$", {CotecticMinimum()}, {}},
        // The cotectic's temperatures, up to the top of the solvus.
        {"bestfit1", "^(\\d+) \u02DAC$", {top}, isotherms},
        // The solvus limbs' dots, up to the top.
        {"anhydrous0", "^(\\d+)$", {top}, isotherms},
    };
    for (const Printed& row : rows) {
        SCOPED_TRACE(std::string(row.picture) + " " + row.pattern);
        EXPECT_EQ(Report(PrintFaults(row)), "");
    }
}

}  // namespace
