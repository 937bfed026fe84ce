// The program's own start-up, ending as soon as the start window is shown.

#include "quit_when_shown.h"

#include "app/app.h"
#include "app/start_window.h"
#include "toolkit/look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication runtime(argc, argv);
    fw::ApplyLook(runtime);
    quitWhenShown(StartUp());
    return runtime.exec();
}
