// Draws one window of the program into a PNG, as a user would see it after
// using it: the window is opened on the running program, filled by typing and
// clicking, then drawn with a title bar above its menu bar and content.
//
//   QT_QPA_PLATFORM=offscreen window_picture SalH2ONaClKCl calculator.png
//   QT_QPA_PLATFORM=offscreen window_picture Details3 phase_diagram.png

#include "app/app.h"
#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"
#include "figure_windows/details3.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <cstdio>

namespace {

// The offscreen platform notes the window operations it cannot do (raise,
// size hints); they say nothing about the picture.
QtMessageHandler standardHandler = nullptr;

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    standardHandler(type, context, message);
}

void type(fw::TextField& field, const char* text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, QString::fromUtf8(text));
}

void click(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
}

// A porphyry-type brine inclusion: hydrohalite and sylvite left at the
// eutectic, hydrohalite turned to halite on heating, sylvite gone at 120 degC
// and halite at 350 degC. Return in the last row presses "calculate".
fw::Window& salinityOfABrine() {
    auto& w = fw::getWindow<SalH2ONaClKCl>();
    click(w.HHS());
    click(w.HHH());
    type(w.dataEntry2(), "120");
    type(w.dataEntry3(), "350");
    QTest::keyClick(&w.dataEntry3(), Qt::Key_Return);
    return w;
}

fw::Window& phaseDiagram() { return fw::getWindow<Details3>(); }

struct Picture {
    const char* window;
    fw::Window& (*open)();
};

constexpr Picture pictures[] = {
    {"SalH2ONaClKCl", salinityOfABrine},
    {"Details3", phaseDiagram},
};

// The offscreen platform has no window manager to draw a frame, so the
// title bar is drawn by the program's own style: the title, and the close
// box that is the windows' only button.
QImage withTitleBar(fw::Window& window) {
    const QPixmap body = window.grab();
    QStyle* style = window.style();
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    bar.text = window.windowTitle();
    bar.titleBarFlags = window.windowFlags();
    bar.titleBarState = Qt::WindowActive;
    bar.state |= QStyle::State_Active;
    bar.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window);
    bar.rect = QRect(0, 0, body.width(), height);

    QImage image(body.width(), height + body.height(), QImage::Format_RGB32);
    image.fill(window.palette().color(QPalette::Window));
    QPainter painter(&image);
    style->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, &window);
    painter.drawPixmap(0, height, body);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    QApplication runtime(argc, argv);
    fw::ApplyLook(runtime);
    // A steady text cursor: the same picture on every run.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_picture WINDOW FILE.png\n");
        return 2;
    }
    for (const Picture& p : pictures) {
        if (qstrcmp(p.window, argv[1]) != 0) continue;
        StartUp();
        fw::Window& window = p.open();
        window.Show();
        QApplication::processEvents();
        if (!withTitleBar(window).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "window_picture: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "window_picture: no window %s\n", argv[1]);
    return 2;
}
