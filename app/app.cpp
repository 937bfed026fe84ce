/*
 * Start-up for the program. StartUp resets the equation module's variables, replaces any earlier
 * App with a new one that holds the version data, sets the shared menu bar and returns the start
 * window. Main does the same inside a QApplication's event loop.
 */
#include "app/app.h"

#include "app/menubar1.h"
#include "app/start_window.h"
#include "equations/globals.h"
#include "toolkit/look.h"

#include <QApplication>

namespace {

App* application = nullptr;

void NewAppInstance() {
    // One application object: a second start-up in the same process replaces it.
    delete application;
    auto* app = new App;
    QGuiApplication::setDesktopFileName(QStringLiteral("ninq-jyx"));  // Wayland: the menu entry and icon
    app->SetVersionData({1, 0, 0, 0, 0, QString(), QString(), QString()});
    fw::SetApplicationMenuBar(&MenuBar1::get());
}

StartWindow& MakeDefaultView() { return fw::getWindow<StartWindow>(); }

}  // namespace

App::App() : QObject(QCoreApplication::instance()) {
    setObjectName(QStringLiteral("App"));
    application = this;
}

App::~App() {
    // The pointer is cleared only when no newer App has registered since, so Instance keeps
    // returning the live one.
    if (application == this) application = nullptr;
}

App* App::Instance() { return application; }

bool App::IsEventImplemented(const QString&) const { return false; }

StartWindow& StartUp() {
    Globals::ResetModuleVariables();
    NewAppInstance();
    return MakeDefaultView();
}

int Main(int argc, char** argv) {
    QApplication runtime(argc, argv);
    fw::ApplyLook(runtime);
    StartUp();
    return runtime.exec();
}
