#pragma once
// The offscreen platform warns on every window it shows that it cannot pass
// size hints on; in a benchmark's output that is noise.

#include <QString>
#include <QtGlobal>

namespace bench {

inline void quietOffscreenWarnings() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("propagateSizeHints"))) return;
        if (previous) previous(type, context, text);
    });
}

}  // namespace bench
