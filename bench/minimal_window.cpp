// The yardstick for start-up: a Qt Widgets program with one window of the
// start window's size and a label, nothing more.

#include "quit_when_shown.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Ninq Jyx")));
    window.resize(540, 507);
    window.show();
    quitWhenShown(window);
    return app.exec();
}
