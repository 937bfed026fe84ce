/*
 * Tests StartUp: it shows only the start window with its default choices and menu bar, sets the
 * shared Globals values to zero, leaves exactly one App object after repeated calls, and installs
 * MenuBar1 as the application menu bar that calculator windows also show. The fixture closes all
 * windows before and after each test. Closing the start window must leave an opened calculator
 * visible.
 */
#include "app/app.h"
#include "app/menubar1.h"
#include "app/start_window.h"
#include "calculators/h2o_nacl/sal_h2o_nacl.h"
#include "equations/globals.h"
#include "support/ui.h"

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { ui::closeAllWindows(); }
    void TearDown() override { ui::closeAllWindows(); }
};

// Pointers rather than names, so the test below can demand the very object StartUp returned.
std::vector<QWidget*> visibleWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QMainWindow*>(widget)) shown.push_back(widget);
    }
    return shown;
}

TEST_F(StartUpTest, ShowsOnlyTheStartWindow) {
    StartWindow& start = StartUp();
    EXPECT_EQ(visibleWindows(), std::vector<QWidget*>{&start});
    EXPECT_EQ(start.windowTitle(), "Start");
    EXPECT_TRUE(start.system1().Value());
    EXPECT_TRUE(start.Salinity().Value());
    const QList<QAction*> menus = start.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
}

TEST_F(StartUpTest, ModuleVariablesStartAtZero) {
    // Nonzero values first, so the test fails if StartUp leaves any of them untouched.
    Globals::MASSnumber = {1, 2, 3, 4};
    Globals::ASnumber = {5, 6, 7, 8};
    Globals::Mnumber = {9, 10, 11, 12};
    Globals::Pbv = 61;
    Globals::Systeem = 7;
    Globals::Tbv = 250.0;
    StartUp();
    // Value-initialised, so all four elements are 0.0.
    const std::array<double, 4> zeros{};
    EXPECT_EQ(Globals::MASSnumber, zeros);
    EXPECT_EQ(Globals::ASnumber, zeros);
    EXPECT_EQ(Globals::Mnumber, zeros);
    EXPECT_EQ(Globals::Pbv, 0);
    EXPECT_EQ(Globals::Systeem, 0);
    EXPECT_EQ(Globals::Tbv, 0.0);
}

TEST_F(StartUpTest, MakesOneApplicationObjectWithItsVersion) {
    StartUp();
    // Called twice, yet the application must have a single direct child named "App".
    StartUp();
    ASSERT_NE(App::Instance(), nullptr);
    EXPECT_EQ(App::Instance()->parent(), QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QObject*>("App", Qt::FindDirectChildrenOnly).size(), 1);

    // A Wayland desktop matches the windows to the installed menu entry by
    // this name.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "ninq-jyx");

    const App::VersionData& v = App::Instance()->Version();
    EXPECT_EQ(v.major, 1);
    EXPECT_EQ(v.minor, 0);
    EXPECT_EQ(v.bugFix, 0);
    EXPECT_EQ(v.nonRelease, 0);
    EXPECT_EQ(v.stageCode, 0);
    EXPECT_TRUE(v.shortVersion.isEmpty());
    EXPECT_TRUE(v.longVersion.isEmpty());
    EXPECT_TRUE(v.packageInformation.isEmpty());

    // None of these event names, the empty one included, may report as implemented.
    for (const char* event : {"Open", "Close", "CancelClose", "Activate", "EnableMenuItems", "UnhandledException", ""}) {
        EXPECT_FALSE(App::Instance()->IsEventImplemented(event)) << event;
    }
}

TEST_F(StartUpTest, EveryWindowShowsTheApplicationMenuBar) {
    StartWindow& start = StartUp();
    EXPECT_EQ(fw::ApplicationMenuBar(), &MenuBar1::get());
    ui::click(start.PushButton2());
    fw::Window* calculator = fw::Window::Open("SalH2ONaCl");
    ASSERT_NE(calculator, nullptr);
    const QList<QAction*> menus = calculator->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    // The calculator's File menu holds exactly one action, the same QAction MenuBar1 keeps as
    // "FileQuit".
    EXPECT_EQ(menus[0]->menu()->actions(), QList<QAction*>{MenuBar1::get().Item("FileQuit")});
}

TEST_F(StartUpTest, ClosingTheStartWindowLeavesCalculatorsOpen) {
    StartWindow& start = StartUp();
    ui::click(start.PushButton2());
    start.close();
    // Pending deferred deletes run now, so Open sees the start window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fw::Window::Open("StartWindow"), nullptr);
    fw::Window* calculator = fw::Window::Open("SalH2ONaCl");
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
}

}  // namespace
