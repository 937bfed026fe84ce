// Draws the program's pictures at build time:
//   picture_generator <folder> <name>...
// writes <folder>/<name>.jpg for each name. Every picture has its own
// drawing function below, at the exact size of the canvas that shows it.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

struct Picture {
    int width;
    int height;
    std::function<void(QPainter&, int width, int height)> draw;
};

QFont sans(int pixels, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The start window's banner: a two-phase fluid inclusion with a salt cube
// beside the program's name.
void drawLogo10(QPainter& p, int, int height) {
    const QColor ink(0x1F, 0x3A, 0x68);
    const QColor brine(0xCF, 0xE3, 0xF5);

    QPainterPath inclusion;
    inclusion.moveTo(14, 40);
    inclusion.cubicTo(12, 16, 44, 8, 68, 14);
    inclusion.cubicTo(86, 18, 96, 34, 88, 50);
    inclusion.cubicTo(80, 66, 46, 68, 28, 62);
    inclusion.cubicTo(18, 58, 15, 50, 14, 40);
    p.setPen(QPen(ink, 2.5));
    p.setBrush(brine);
    p.drawPath(inclusion);

    // Vapour bubble, with its highlight.
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 1.5));
    p.drawEllipse(QPointF(62, 34), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(brine);
    p.drawEllipse(QPointF(58, 30), 3, 3);

    // Halite cube.
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRect(QRectF(30, 38, 13, 13));

    p.setPen(ink);
    p.setFont(sans(34, true));
    p.drawText(QRectF(108, 4, 240, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ninq Jyx"));
    p.setPen(QColor(0x55, 0x66, 0x80));
    p.setFont(sans(12, false, true));
    p.drawText(QRectF(110, 46, 240, height - 50), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("microthermometry of fluid inclusions"));
}

const std::map<std::string, Picture>& pictures() {
    static const std::map<std::string, Picture> all{
        {"Logo10", {354, 74, drawLogo10}},
    };
    return all;
}

bool write(const std::string& folder, const std::string& name, const Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        picture.draw(painter, picture.width, picture.height);
    }
    const QString path = QString::fromStdString(folder + '/' + name + ".jpg");
    return image.save(path, "JPG", 92);
}

}  // namespace

int main(int argc, char** argv) {
    // A build step: no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const auto found = pictures().find(argv[i]);
        if (found == pictures().end()) {
            std::fprintf(stderr, "picture_generator: no drawing for %s\n", argv[i]);
            ++failures;
        } else if (!write(argv[1], found->first, found->second)) {
            std::fprintf(stderr, "picture_generator: cannot write %s.jpg\n", argv[i]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
