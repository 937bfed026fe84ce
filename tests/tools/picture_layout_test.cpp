// The pictures' layout as drawn: every line of text inside its canvas, clear
// of the other texts, of the dots and of the curves, and the notes that the
// plotting code keeps of what it draws true to the pixels.

#include "resources/picture_list.h"
#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps a few hundred bytes once, out of LeakSanitizer's sight.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

using namespace plot;

// Text needs a running application for its fonts; offscreen, as the
// generator draws.
class Application : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QGuiApplication(argc_, argv_);
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[16] = "picture_tests";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication* app_ = nullptr;
};
[[maybe_unused]] ::testing::Environment* const application = ::testing::AddGlobalTestEnvironment(new Application);

std::string Show(const QRectF& box) {
    std::ostringstream out;
    out << "(" << box.left() << ", " << box.top() << ")-(" << box.right() << ", " << box.bottom() << ")";
    return out.str();
}

std::string Show(const DrawnText& text) {
    return std::string("\"").append(text.text.toStdString()).append("\" ").append(Show(text.box));
}

// Everything wrong with a drawing's layout, one line each.
std::vector<std::string> LayoutFaults(const Drawing& drawing) {
    std::vector<std::string> faults;
    const QRectF canvas(QPointF(0, 0), QSizeF(drawing.canvas));
    for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
        const DrawnText& text = drawing.texts[i];
        if (!canvas.contains(text.box)) faults.push_back("outside the canvas: " + Show(text));
        for (std::size_t j = i + 1; j < drawing.texts.size(); ++j) {
            if (text.box.intersects(drawing.texts[j].box)) {
                faults.push_back("texts overlap: " + Show(text) + " and " + Show(drawing.texts[j]));
            }
        }
        for (const QRectF& mark : drawing.marks) {
            if (text.box.intersects(mark)) faults.push_back("text on a dot: " + Show(text) + " and " + Show(mark));
        }
        const DrawnCurve* own = LabelledCurve(drawing, text);
        for (const DrawnCurve& curve : drawing.curves) {
            if (&curve != own && Crosses(curve, text.box)) {
                faults.push_back("text across a curve: " + Show(text) + ", curve within " +
                                 Show(curve.points.boundingRect()));
            }
        }
    }
    return faults;
}

struct Listed {
    const char* name;
    QSize size;
    void (*draw)(QPainter&);
};
void PrintTo(const Listed& picture, std::ostream* out) { *out << picture.name; }
#define NINQ_LISTED_PICTURE(name, width, height) Listed{#name, QSize(width, height), drawings::Draw##name},
const Listed kPictures[] = {NINQ_PICTURES(NINQ_LISTED_PICTURE)};
#undef NINQ_LISTED_PICTURE

class EveryPicture : public ::testing::TestWithParam<Listed> {};

TEST_P(EveryPicture, TextsStandInsideClearOfEachOtherOfDotsAndOfCurves) {
    Drawing drawing;
    Paint(GetParam().size, GetParam().draw, &drawing);
    ASSERT_FALSE(drawing.texts.empty());
    std::string report;
    for (const std::string& fault : LayoutFaults(drawing)) report += "\n  " + fault;
    EXPECT_TRUE(report.empty()) << GetParam().name << ":" << report;
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Listed>& info) { return std::string(info.param.name); });

// The check itself, on a small canvas with one fault of each kind.
TEST(PictureLayout, EachKindOfFaultIsFound) {
    Drawing drawing;
    Paint(QSize(200, 100), [](QPainter& p) {
        p.setFont(Sans(12));
        Text(p, QPointF(100, 50), QStringLiteral("crossed"), Qt::AlignCenter);
        Line(p, QPointF(0, 50), QPointF(200, 50), QPen(Qt::black, 1));
        Text(p, QPointF(2, 2), QStringLiteral("first"), Qt::AlignLeft | Qt::AlignTop);
        Text(p, QPointF(10, 4), QStringLiteral("second"), Qt::AlignLeft | Qt::AlignTop);
        Text(p, QPointF(195, 95), QStringLiteral("cut off"), Qt::AlignLeft | Qt::AlignTop);
        Dot(p, QPointF(150, 20), 3, Qt::white);
        Text(p, QPointF(150, 20), QStringLiteral("dotted"), Qt::AlignCenter);
    }, &drawing);
    const std::vector<std::string> faults = LayoutFaults(drawing);
    auto found = [&](const std::string& start, const std::string& text) {
        for (const std::string& fault : faults) {
            if (fault.rfind(start, 0) == 0 && fault.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(found("text across a curve", "\"crossed\""));
    EXPECT_TRUE(found("texts overlap", "\"first\""));
    EXPECT_TRUE(found("outside the canvas", "\"cut off\""));
    EXPECT_TRUE(found("text on a dot", "\"dotted\""));
    EXPECT_EQ(faults.size(), 4u);
}

TEST(PictureLayout, ALabelCentredOnItsOwnCurveMayInterruptItButNotAnother) {
    Drawing drawing;
    Paint(QSize(200, 100), [](QPainter& p) {
        p.setFont(Sans(10));
        Line(p, QPointF(0, 30), QPointF(200, 30), QPen(Qt::black, 1));
        HaloText(p, QPointF(60, 30), QStringLiteral("own"), Qt::AlignCenter);
        // Beside its point, not on it: the line runs through it.
        HaloText(p, QPointF(120, 30), QStringLiteral("beside"), Qt::AlignLeft | Qt::AlignVCenter);
        Line(p, QPointF(0, 70), QPointF(200, 70), QPen(Qt::black, 1));
        Line(p, QPointF(0, 74), QPointF(200, 74), QPen(Qt::black, 1));
        HaloText(p, QPointF(140, 70), QStringLiteral("two"), Qt::AlignCenter);
        // Where a short curve ends on another: it labels neither.
        Line(p, QPointF(180, 30), QPointF(180, 60), QPen(Qt::black, 1));
        HaloText(p, QPointF(180, 30), QStringLiteral("end"), Qt::AlignCenter);
    }, &drawing);
    const std::vector<std::string> faults = LayoutFaults(drawing);
    auto about = [&](const char* text) {
        return std::count_if(faults.begin(), faults.end(),
                             [&](const std::string& fault) { return fault.find(text) != std::string::npos; });
    };
    EXPECT_EQ(about("\"own\""), 0);
    EXPECT_EQ(about("\"beside\""), 1);
    EXPECT_EQ(about("\"two\""), 1);
    EXPECT_EQ(about("\"end\""), 2);
    EXPECT_EQ(faults.size(), 4u);
}

// A field map's boundaries are curves no text labels: a point's number
// centred on one is across it, as is a field's name centred on an isotherm,
// while the isotherm's own number stands on it.
TEST(PictureLayout, TextOnAFieldBoundaryOrAFieldNameOnAnIsothermIsFound) {
    struct Case {
        const char* text;
        QPointF at;
        int faults;
    };
    // Fields split at x = 80.5 on the canvas, an isotherm along y = 70.
    const Case cases[] = {
        {"3", QPointF(80.5, 30), 1},        // on the boundary
        {"3", QPointF(70, 30), 0},          // beside it
        {"sylvite", QPointF(140, 70), 1},   // a field's name on the isotherm
        {"100", QPointF(140, 70), 0},       // the isotherm's own label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Drawing drawing;
        Paint(QSize(200, 100), [&](QPainter& p) {
            DrawFieldMap(p, QRect(0, 0, 200, 50), Cartesian(QRectF(0, 0, 200, 50), 0, 200, 0, 50),
                         [](double a, double) { return a < 80 ? 1 : 2; },
                         {[](int f) { return f == 1 ? QColor(Qt::cyan) : QColor(Qt::yellow); }, Qt::black});
            Line(p, QPointF(0, 70), QPointF(200, 70), QPen(Qt::blue, 0.8));
            p.setFont(Sans(11));
            HaloText(p, c.at, QString::fromLatin1(c.text), Qt::AlignCenter);
        }, &drawing);
        EXPECT_EQ(LayoutFaults(drawing).size(), static_cast<std::size_t>(c.faults));
    }
}

// The notes are the pixels' truth: the glyphs of a line (also rotated, as an
// axis title stands) lie within the box noted for it and reach its edges.
TEST(PictureLayout, ANotedTextBoxHoldsItsGlyphsTightly) {
    for (const int angle : {0, -90}) {
        SCOPED_TRACE(angle);
        Drawing drawing;
        const QImage image = Paint(QSize(160, 160), [angle](QPainter& p) {
            p.setFont(Sans(14, true));
            p.setPen(Qt::black);
            p.translate(80, 80);
            p.rotate(angle);
            HaloText(p, QPointF(0, 0), QStringLiteral("Tg 490 \u02DAC"), Qt::AlignCenter, Qt::white);
        }, &drawing);
        ASSERT_EQ(drawing.texts.size(), 1u);
        const QRectF box = drawing.texts[0].box;
        QRect inked;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 160) inked |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(inked.isEmpty());
        EXPECT_NEAR(inked.left(), box.left(), 1.5);
        EXPECT_NEAR(inked.right() + 1, box.right(), 1.5);
        EXPECT_NEAR(inked.top(), box.top(), 1.5);
        EXPECT_NEAR(inked.bottom() + 1, box.bottom(), 1.5);
    }
}

// Curves drawn under a clip are noted where they show only.
TEST(PictureLayout, ACurveCrossesABoxOnlyWhereItShowsAndByItsWidth) {
    const DrawnCurve thin{QPolygonF() << QPointF(0, 50) << QPointF(100, 50), 1, QRectF(0, 0, 60, 100)};
    EXPECT_TRUE(Crosses(thin, QRectF(10, 45, 20, 10)));
    EXPECT_FALSE(Crosses(thin, QRectF(70, 45, 20, 10)));  // clipped away there
    EXPECT_FALSE(Crosses(thin, QRectF(10, 52, 20, 10)));
    const DrawnCurve thick{thin.points, 6, thin.clip};
    EXPECT_TRUE(Crosses(thick, QRectF(10, 52, 20, 10)));
    // A diagonal passing beside a box's corner.
    const DrawnCurve diagonal{QPolygonF() << QPointF(0, 0) << QPointF(100, 100), 1, QRectF(0, 0, 200, 200)};
    EXPECT_FALSE(Crosses(diagonal, QRectF(60, 20, 20, 20)));
    EXPECT_TRUE(Crosses(diagonal, QRectF(40, 30, 20, 20)));
}

// A label takes the first place where it stands clear, and the first place
// when none is clear.
TEST(PictureLayout, ALabelTakesTheFirstClearPlace) {
    Drawing drawing;
    Place taken, forced;
    Paint(QSize(200, 100), [&](QPainter& p) {
        p.setFont(Sans(10));
        const QPointF at(100, 50);
        Dot(p, at, 3, Qt::white);
        Line(p, at, QPointF(200, 50), QPen(Qt::black, 1));   // the right is taken
        Text(p, QPointF(80, 50), QStringLiteral("left"), Qt::AlignRight | Qt::AlignVCenter);
        taken = Label(p, Around(at, 6), QStringLiteral("mark"));
        forced = Label(p, {{QPointF(150, 50), Qt::AlignCenter}}, QStringLiteral("nowhere"));
    }, &drawing);
    EXPECT_EQ(taken.align, Qt::AlignBottom | Qt::AlignHCenter);  // above: the third place
    EXPECT_EQ(forced.at, QPointF(150, 50));
    ASSERT_EQ(drawing.texts.size(), 3u);
    EXPECT_LT(drawing.texts[1].box.bottom(), 50 - 3);
}

}  // namespace
