/*
 * Starts the program: the application, its look, the Welcome window, then the event loop.
 */
#include "toolkit/look.h"
#include "toolkit/window.h"

#include <QApplication>

namespace {
struct Welcome : fw::Window {
    static const fw::Layout& layout() {
        static const fw::Layout l{"Welcome", "Start", 540, 507, {
            fw::label("StaticText1", 220, 100, 105, 30).text("Ninq Jyx").font(fw::arial(24)),
        }};
        return l;
    }
    Welcome() : fw::Window(layout()) {}
};
}  // namespace

int main(int argc, char** argv) {
    // Comes first, since no widget may exist before the application object.
    QApplication app(argc, argv);
    fw::ApplyLook(app);
    fw::getWindow<Welcome>();
    return app.exec();
}
