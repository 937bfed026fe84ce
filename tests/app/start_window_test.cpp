/*
 * Tests the start window: its initial choices, texts and geometry, its two radio groups, its menu
 * bar, and which windows its two push buttons open. The fixture calls ui::closeAllWindows before
 * and after every test, and each test reaches the window through fw::getWindow<StartWindow>(). A
 * button's effect is judged by openWindowNames, the set of object names of visible top-level main
 * windows. The Next tests walk a table that pairs each fluid system and calculation method with
 * the object name of the calculator window that should appear.
 */
#include "app/menubar1.h"
#include "resources/pictures.h"
#include "app/references.h"
#include "app/start_window.h"
#include "support/ui.h"

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <set>

namespace {

class StartWindowTest : public ::testing::Test {
protected:
    // Closing in both SetUp and TearDown keeps windows left by a test that fails part way out of
    // the name sets that later tests compare.
    void SetUp() override { ui::closeAllWindows(); }
    void TearDown() override { ui::closeAllWindows(); }
    StartWindow& start() { return fw::getWindow<StartWindow>(); }
};

using Names = std::set<QString>;

// Only visible QMainWindow top-levels count, so other top-level widgets are ignored; being a
// std::set, two windows with one object name give a single entry.
Names openWindowNames() {
    Names names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QMainWindow*>(widget)) names.insert(widget->objectName());
    }
    return names;
}

TEST_F(StartWindowTest, OpensWithNaClAndSalinityChosen) {
    StartWindow& w = start();
    EXPECT_EQ(w.objectName(), "StartWindow");
    EXPECT_EQ(w.windowTitle(), "Start");
    // The 540 px width matches Line1, which runs from x 0 to x 540 below.
    EXPECT_EQ(w.centralWidget()->size(), QSize(540, 507));
    EXPECT_TRUE(w.isVisible());

    EXPECT_TRUE(w.system1().Value());
    EXPECT_TRUE(w.Salinity().Value());
    // Every other button in both groups must be off; streaming the object name shows which one
    // failed.
    for (fw::RadioButton* other : {&w.system2(), &w.system3(), &w.system4(), &w.system5(), &w.Tm()}) {
        EXPECT_FALSE(other->Value()) << other->objectName().toStdString();
    }
}

TEST_F(StartWindowTest, ShowsNameNoticeAndNote) {
    StartWindow& w = start();
    EXPECT_EQ(w.StaticText1().Text(), "Ninq Jyx");
    EXPECT_EQ(w.StaticText1().font().pixelSize(), 24);
    EXPECT_EQ(w.StaticText4().Text(), "Software Package Karven");
    // A '\r' splits a text into lines; the clipping loop below splits on it the same way.
    EXPECT_EQ(w.StaticText6().Text(), "Purely empirical best-fits developed at \rthe Tollmere Institute\r(1988 - 2011)");
    EXPECT_TRUE(w.StaticText6().alignment() & Qt::AlignHCenter);
    // The notice takes two lines; the address is a full URL under a reserved domain.
    EXPECT_EQ(w.StaticText2().Text().count('\r'), 1);
    EXPECT_TRUE(w.StaticText2().font().italic());
    EXPECT_TRUE(w.StaticText3().Text().startsWith("https://www.example.org/"));

    // Neither text is clipped by its label.
    for (fw::Label* label : {&w.StaticText2(), &w.StaticText3(), &w.StaticText1(), &w.StaticText4()}) {
        // Each line is measured in the label's own font, since the italic notice and the 24 px
        // title change the width.
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->Text().split('\r')) {
            EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
        }
    }

    EXPECT_EQ(w.Line1().From(), QPoint(0, 74));
    EXPECT_EQ(w.Line1().To(), QPoint(540, 74));
    EXPECT_EQ(w.Line1().Thickness(), 2);
    EXPECT_EQ(w.Canvas2().geometry(), QRect(0, 0, 354, 74));
    EXPECT_EQ(w.Canvas2().Backdrop().size(), QSize(354, 74));
}

TEST_F(StartWindowTest, ChoicesStandAndTabTopToBottom) {
    StartWindow& w = start();
    const std::vector<std::pair<fw::RadioButton*, const char*>> column{
        {&w.system1(), " H2O - NaCl"},
        {&w.system2(), " H2O - KCl"},
        {&w.system3(), " H2O - CaCl2 (partly)"},
        {&w.system4(), " H2O - NaCl - KCl"},
        {&w.system5(), " H2O - NaCl - CaCl2 (partly)"},
    };
    for (std::size_t i = 0; i < column.size(); ++i) {
        fw::RadioButton& button = *column[i].first;
        EXPECT_EQ(button.Caption(), column[i].second);
        EXPECT_EQ(button.parentWidget(), &w.FluidSystem());
        // Buttons stand 30 px apart in central-widget coordinates: system1 at (40, 295), system3
        // at (40, 355), system5 at (40, 415).
        EXPECT_EQ(button.mapTo(w.centralWidget(), QPoint(0, 0)), QPoint(40, 295 + 30 * int(i)));
        if (i + 1 < column.size()) {
            // Only the link to the next button is checked, so the last button's focus successor is
            // not tested.
            EXPECT_EQ(button.nextInFocusChain(), column[i + 1].first);
        }
    }
    EXPECT_EQ(w.Salinity().Caption(), " Salinity");
    EXPECT_EQ(w.Tm().Caption(), " Melting Temperatures");
    EXPECT_EQ(w.Tm().parentWidget(), &w.Calculation());
    EXPECT_EQ(w.FluidSystem().Caption(), "Select Fluid System");
    EXPECT_EQ(w.Calculation().Caption(), "Select Calculation Method");

    // One choice per group: a method does not clear the fluid system.
    ui::click(w.system4());
    // Tm is chosen after system4, yet system4 stays on: the two groups are exclusive only within
    // themselves.
    ui::click(w.Tm());
    EXPECT_TRUE(w.system4().Value());
    EXPECT_FALSE(w.system1().Value());
    EXPECT_TRUE(w.Tm().Value());
    EXPECT_FALSE(w.Salinity().Value());
}

TEST_F(StartWindowTest, ChangingAChoiceOpensNothing) {
    StartWindow& w = start();
    ui::click(w.system3());
    ui::click(w.Tm());
    ui::click(w.system1());
    // Clicking choices only changes the selection; just the start window stays open.
    EXPECT_EQ(openWindowNames(), Names{"StartWindow"});
}

TEST_F(StartWindowTest, HasTheMenuBarWithFileAndEdit) {
    StartWindow& w = start();
    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
    // The File menu must hold the very QAction that MenuBar1 keeps as "FileQuit", not a copy with
    // the same text.
    EXPECT_TRUE(menus[0]->menu()->actions().contains(MenuBar1::get().Item("FileQuit")));
}

// Pointers to StartWindow members returning a RadioButton, called as (w.*c.system)() so one table
// drives every combination.
struct NextCase {
    fw::RadioButton& (StartWindow::*system)() const;
    fw::RadioButton& (StartWindow::*method)() const;
    const char* window;
};

// Ten rows, five systems by two methods; the window name is "Sal" or "Temp" joined to the system's
// salts.
const NextCase nextCases[] = {
    {&StartWindow::system1, &StartWindow::Salinity, "SalH2ONaCl"},
    {&StartWindow::system1, &StartWindow::Tm, "TempH2ONaCl"},
    {&StartWindow::system2, &StartWindow::Salinity, "SalH2OKCl"},
    {&StartWindow::system2, &StartWindow::Tm, "TempH2OKCl"},
    {&StartWindow::system3, &StartWindow::Salinity, "SalH2OCaCl2"},
    {&StartWindow::system3, &StartWindow::Tm, "TempH2OCaCl2"},
    {&StartWindow::system4, &StartWindow::Salinity, "SalH2ONaClKCl"},
    {&StartWindow::system4, &StartWindow::Tm, "TempH2ONaClKCl"},
    {&StartWindow::system5, &StartWindow::Salinity, "SalH2ONaClCaCl2"},
    {&StartWindow::system5, &StartWindow::Tm, "TempH2ONaClCaCl2"},
};

TEST_F(StartWindowTest, NextOpensTheChosenCalculatorOnce) {
    StartWindow& w = start();
    for (const NextCase& c : nextCases) {
        SCOPED_TRACE(c.window);
        // Both a system and a method are clicked in every row, because the previous row leaves its
        // own selection in both groups.
        ui::click((w.*c.system)());
        ui::click((w.*c.method)());
        ui::click(w.PushButton2());
        // The extra parentheses keep the comma inside Names{...} from splitting the macro's
        // arguments.
        EXPECT_EQ(openWindowNames(), (Names{c.window, "StartWindow"}));
        fw::Window* opened = fw::Window::Open(c.window);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());

        // A second press brings the same window forward.
        ui::click(w.PushButton2());
        EXPECT_EQ(fw::Window::Open(c.window), opened);
        EXPECT_EQ(openWindowNames().size(), 2u);

        // sendPostedEvents runs pending deferred deletes now, so a window deleted after its close
        // is gone before the next row counts windows.
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The start window stays as it was.
    EXPECT_TRUE(w.isVisible());
    // The last table row is system5 with Tm, so these are the choices that must remain.
    EXPECT_TRUE(w.system5().Value());
    EXPECT_TRUE(w.Tm().Value());
}

TEST_F(StartWindowTest, AnotherChoiceOpensASecondCalculatorBesideTheFirst) {
    StartWindow& w = start();
    // The first press uses the defaults, NaCl and Salinity, opening SalH2ONaCl; the second, after
    // system2, adds SalH2OKCl.
    ui::click(w.PushButton2());
    ui::click(w.system2());
    ui::click(w.PushButton2());
    EXPECT_EQ(openWindowNames(), (Names{"SalH2OKCl", "SalH2ONaCl", "StartWindow"}));
}

TEST_F(StartWindowTest, ReferencesOpensOneWindow) {
    StartWindow& w = start();
    ui::click(w.PushButton1());
    fw::Window* references = fw::Window::Open("References");
    ASSERT_NE(references, nullptr);
    // A second press of PushButton1 must return the same References window, not a new one.
    ui::click(w.PushButton1());
    EXPECT_EQ(fw::Window::Open("References"), references);
    EXPECT_EQ(openWindowNames(), (Names{"References", "StartWindow"}));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StartWindowTest, ReturnPressesNext) {
    StartWindow& w = start();
    // Return with focus on system1 acts as Next with the default choices, so SalH2ONaCl opens.
    ui::pressReturn(w, w.system1());
    EXPECT_EQ(openWindowNames(), (Names{"SalH2ONaCl", "StartWindow"}));
}

}  // namespace
