#include "toolkit/look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <qdrawutil.h>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleFactory>

#include <algorithm>
#include <vector>

namespace fw {
namespace {

// An icon of the style's that is read from its image file only when first
// drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    bool isNull() override { return false; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

private:
    const QIcon& icon() {
        if (!loaded_) {
            loaded_ = true;
            if (style_) icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

// Fusion, with two of its pieces made without reading its image files: the
// first image read of a run loads every image format plugin there is, a
// good part of a start-up's time over a bare window.
class Look : public QProxyStyle {
public:
    explicit Look(QStyle* fusion) : QProxyStyle(fusion), fusion_(fusion) {}

    // A menu bar's overflow button gets its icon only when it is drawn, i.e.
    // when the bar overflows.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (option == nullptr && (which == SP_ToolBarHorizontalExtensionButton ||
                                  which == SP_ToolBarVerticalExtensionButton)) {
            return QIcon(new DeferredIcon(fusion_, which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Fusion's group box frame: a faint rounded outline and a fainter line
    // inside it over a faint shade, stretched from a small piece that Fusion
    // reads from an image and that is drawn here.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand) {
            if (auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton alike = *button;
                alike.palette = sharedPalette(button->palette);
                return QProxyStyle::drawPrimitive(element, &alike, painter, widget);
            }
        }
        if (element != PE_FrameGroupBox) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        int top = 3;
        auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty()) {
            top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        }
        const QRect frame = option->rect.adjusted(0, top, 0, 0);
        // In bands of a few dozen rows: a taller translucent area would be
        // blended by the raster engine's worker threads, whose start and
        // hand-over cost more than the blending.
        for (int y = frame.top(); y <= frame.bottom(); y += kBand) {
            painter->save();
            painter->setClipRect(QRect(frame.left(), y, frame.width(), kBand), Qt::IntersectClip);
            qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), framePiece());
            painter->restore();
        }
    }

private:
    static constexpr int kBand = 64;

    // Fusion keeps a push button's panel as a picture in Qt's pixmap cache,
    // named after the palette object the button holds, and each control of a
    // window holds one of its own (the window's white page gives its
    // children theirs). Every window opened thus added pictures that no
    // other window could use, and the cache keeps a little of each picture
    // it drops: memory grew with every window opened. One palette object
    // per set of colours lets buttons that look alike share their pictures,
    // whichever window they are in; the layouts' colours bound the set.
    QPalette sharedPalette(const QPalette& palette) const {
        auto known = std::find(palettes_.begin(), palettes_.end(), palette);
        if (known == palettes_.end()) known = palettes_.insert(palettes_.end(), palette);
        QPalette shared = *known;
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

    // Corners of 6 pixels around one pixel of edge and inside; the outline
    // runs one pixel in from the left and top.
    const QPixmap& framePiece() const {
        if (framePiece_.isNull()) {
            QImage piece(13, 13, QImage::Format_ARGB32_Premultiplied);
            piece.fill(Qt::transparent);
            QPainter painter(&piece);
            painter.fillRect(QRect(2, 2, 10, 10), QColor(0, 0, 0, 0x03));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QColor(0, 0, 0, 0x04));
            painter.drawRect(QRectF(2.5, 2.5, 9, 9));
            painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
            painter.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 2, 2);
            painter.end();
            framePiece_ = QPixmap::fromImage(piece);
        }
        return framePiece_;
    }

    QStyle* fusion_;
    mutable QPixmap framePiece_;
    mutable std::vector<QPalette> palettes_;
};

}  // namespace

const QString& ArialFamily() {
    static const QString family = [] {
        // The installed families, not QFontDatabase::hasFamily, which asks the
        // font configuration to resolve each name as an alias: a slow search.
        const QStringList installed = QFontDatabase::families();
        const QString arial = QStringLiteral("Arial");
        if (installed.contains(arial, Qt::CaseInsensitive)) return arial;
        const QString liberation = QStringLiteral("Liberation Sans");
        return installed.contains(liberation, Qt::CaseInsensitive) ? liberation : arial;
    }();
    return family;
}

void ApplyLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(new Look(fusion));
        app.setPalette(fusion->standardPalette());
    }
    // The system font is the layouts' Arial at 13 points, the default size of
    // the desktop the layouts were made on: nearer to that desktop's own sans
    // serif than this desktop's font is, and one family loads once. Unhinted,
    // as that desktop draws text: glyphs as designed, and no hinting pass over
    // each glyph, which was a good part of a start-up's time.
    QFont system(ArialFamily());
    system.setPixelSize(13);
    system.setHintingPreference(QFont::PreferNoHinting);
    app.setFont(system);
}

}  // namespace fw
