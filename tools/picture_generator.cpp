// Draws the program's pictures at build time:
//   picture_generator <folder>
// writes <folder>/<name>.jpg for every picture of picture_list.h, each at the
// exact size of the canvas that shows it, and <folder>/pictures.qrc, the
// resource list that embeds them.

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

#include "resources/picture_list.h"
#include "tools/pictures/drawings.h"
#include "tools/plot/plot.h"

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
    void (*draw)(QPainter&);
};

#define NINQ_PICTURE_ROW(name, width, height) {#name, width, height, drawings::Draw##name},
constexpr Picture kPictures[] = {NINQ_PICTURES(NINQ_PICTURE_ROW)};
#undef NINQ_PICTURE_ROW

bool write(const QString& folder, const Picture& picture) {
    const QImage image = plot::Paint(QSize(picture.width, picture.height), picture.draw);
    return image.save(folder + '/' + QLatin1String(picture.name) + ".jpg", "JPG", 92);
}

bool writeResourceList(const QString& folder) {
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const Picture& picture : kPictures) qrc += QByteArray("    <file>") + picture.name + ".jpg</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    QFile file(folder + "/pictures.qrc");
    return file.open(QIODevice::WriteOnly) && file.write(qrc) == qrc.size();
}

}  // namespace

int main(int argc, char** argv) {
    // A build step: no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (const Picture& picture : kPictures) {
        if (!write(folder, picture)) {
            std::fprintf(stderr, "picture_generator: cannot write %s.jpg\n", picture.name);
            ++failures;
        }
    }
    // The list last: the resource build starts once it is there.
    if (failures == 0 && !writeResourceList(folder)) {
        std::fprintf(stderr, "picture_generator: cannot write pictures.qrc\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
