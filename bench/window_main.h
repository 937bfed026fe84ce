#pragma once
// The start of every benchmark program that opens windows: offscreen unless
// the environment names a platform, the program's look, and none of the
// offscreen platform's warnings (it cannot pass size hints on or raise a
// window, and finds no runtime folder), which would only be noise in the
// table.

#include "bench/table.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

namespace bench {

inline int WindowMain(int argc, char** argv, int defaultRounds, void (*measures)(const Options&)) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("propagateSizeHints")) || text.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
            text.startsWith(QLatin1String("This plugin does not support"))) {
            return;
        }
        if (previous) previous(type, context, text);
    });
    QApplication app(argc, argv);
    fw::ApplyLook(app);
    return Main(argc, argv, defaultRounds, measures);
}

}  // namespace bench
