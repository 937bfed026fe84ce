// Makes the desktop's icon for the program from the start window's banner:
//   desktop_icon <banner.jpg> <size> <icon.png>
// The banner is too wide for a menu, where its name would be unreadable: the
// icon is the inclusion at its left, on a white square, as PNG, the format
// icon themes look for.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // loads the JPEG reader
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <banner.jpg> <size> <icon.png>\n", argv[0]);
        return 2;
    }
    const int size = QByteArray(argv[2]).toInt();
    const QImage banner(QString::fromLocal8Bit(argv[1]));
    if (size <= 0 || banner.isNull()) {
        std::fprintf(stderr, "desktop_icon: no %s-pixel icon from %s\n", argv[2], argv[1]);
        return 1;
    }

    // The inclusion and its salt cube, centred: the banner's first 104
    // columns, up to the program's name.
    const QRect inclusion(0, 0, 104, banner.height());
    QImage square(inclusion.width(), inclusion.width(), QImage::Format_RGB32);
    square.fill(Qt::white);
    {
        QPainter painter(&square);
        painter.drawImage(QPoint(0, (square.height() - inclusion.height()) / 2), banner, inclusion);
    }
    const QImage icon = square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "desktop_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
