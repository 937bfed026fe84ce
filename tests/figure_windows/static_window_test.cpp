/*
 * Checks the pattern every read-only window follows, using a small figure window built here from
 * figures::window and the three data windows. The layout's controls list is the single source of
 * creation order, tab order, text, colour and pictures. fw::getWindow builds a window once and
 * returns it until it is closed, after which the next request builds a new one.
 */
#include "figure_windows/data1.h"
#include "figure_windows/data2.h"
#include "figure_windows/data3.h"
#include "figure_windows/static_window.h"

#include "static_window_checks.h"

namespace {

using StaticWindowPattern = StaticWindowTest;

QPixmap redSquare() {
    QPixmap p(30, 20);
    p.fill(Qt::red);
    return p;
}

QPixmap noPicture() { return QPixmap(); }

// A figure window in the shape of the correction notes: label, picture, label.
class Figure : public fw::Window {
public:
    static const fw::Layout& layout() {
        // The layout is built once on the first call and reused by every Figure. Canvas2 is listed
        // last even though it sits beside Canvas1, so tab order follows the list and not the
        // positions.
        static const fw::Layout l = figures::window("Figure", "A Figure", 300, 200, {
            figures::text("StaticText1", 10, 10, 280, 40, 14, "first line\rsecond line"),
            figures::picture("Canvas1", 10, 60, 30, 20, &redSquare),
            figures::text("StaticText3", 10, 100, 280, 20, 11, "note").color(0xFF0000),
            figures::picture("Canvas2", 50, 60, 30, 20, &noPicture),
        });
        return l;
    }
    Figure() : fw::Window(layout()) {}
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Canvas, Canvas2)
};

TEST_F(StaticWindowPattern, ControlsTakeTheCommonValuesAndTabInCreationOrder) {
    Figure& w = fw::getWindow<Figure>();
    expectFixedWindow(w, "Figure", "A Figure", QSize(300, 200));
    const std::vector<fw::Control>& rows = w.WindowLayout().controls;
    const std::vector<const fw::Control*> order = fw::TabOrder(w.WindowLayout(), "");
    ASSERT_EQ(order.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(order[i], &rows[i]) << rows[i].name;

    EXPECT_EQ(w.StaticText1().Text(), "first line\rsecond line");
    EXPECT_TRUE(ui::drawsInArial(w.StaticText1()));
    EXPECT_EQ(w.StaticText1().font().pixelSize(), 14);
    EXPECT_TRUE(w.StaticText1().wordWrap());
    EXPECT_EQ(w.StaticText1().TextColor(), 0x000000u);
    EXPECT_EQ(w.StaticText3().TextColor(), 0xFF0000u);
    EXPECT_EQ(w.StaticText3().font().pixelSize(), 11);

    EXPECT_EQ(w.Canvas1().geometry(), QRect(10, 60, 30, 20));
    // Pixel (5, 5) lies inside the 30 by 20 red square.
    EXPECT_EQ(w.Canvas1().Backdrop().toImage().pixelColor(5, 5), QColor(Qt::red));
    // A picture that cannot be loaded leaves its canvas empty; the window still opens.
    EXPECT_TRUE(w.Canvas2().Backdrop().isNull());
    EXPECT_TRUE(w.StaticText3().isVisible());
}

// The three data windows bear the same title; each getter still finds the
// window of its own class.
TEST_F(StaticWindowPattern, DataWindowsAreFoundByClassNotTitle) {
    // The windows are opened out of numeric order while all three share one title, and each getter
    // must still return the window built for its own class.
    Data1& nacl = fw::getWindow<Data1>();
    Data3& kcl = fw::getWindow<Data3>();
    Data2& cacl2 = fw::getWindow<Data2>();
    EXPECT_EQ(&fw::getWindow<Data1>(), &nacl);
    EXPECT_EQ(&fw::getWindow<Data3>(), &kcl);
    EXPECT_EQ(&fw::getWindow<Data2>(), &cacl2);
    EXPECT_EQ(nacl.StaticText2().Text(), "System H2O - NaCl");
    EXPECT_EQ(kcl.StaticText2().Text(), "System H2O - KCl");
    EXPECT_EQ(cacl2.StaticText2().Text(), "System H2O - CaCl2");
}

TEST_F(StaticWindowPattern, ClosedWindowIsBuiltAfreshByTheNextRequest) {
    fw::getWindow<Data3>().close();
    // Once closed, the window can no longer be found by its class name.
    EXPECT_EQ(fw::Window::Open("Data3"), nullptr);
    Data3& again = fw::getWindow<Data3>();
    EXPECT_TRUE(again.isVisible());
    // The rebuilt window takes its text from the layout again.
    EXPECT_EQ(again.StaticText12().Text(), "* metastable");
}

}  // namespace
