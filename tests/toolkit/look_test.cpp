// The look draws a few of Fusion's pieces its own way; they must still look
// like Fusion's.

#include "toolkit/controls.h"
#include "toolkit/look.h"

// The pixmap cache's count of what it holds, which Qt exports for its tests.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

QImage rendered(QStyle* style, const QString& title, QSize size) {
    QGroupBox box(title);
    box.setStyle(style);
    QFont font(fw::ArialFamily());
    font.setPixelSize(16);
    font.setItalic(true);
    box.setFont(font);
    box.resize(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    box.render(&image);
    return image;
}

// The group box frame, with and without a caption and at heights above and
// below the bands it is drawn in: the same outline, inner line and shade as
// Fusion's, in the same places; only the rounding of the four corners differs
// by a few pixels.
TEST(Look, GroupBoxFrameMatchesFusion) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    struct Case {
        const char* title;
        QSize size;
    };
    for (const Case& c : {Case{"Select Fluid System", {230, 190}}, Case{"", {90, 90}}, Case{"Solids", {300, 40}}}) {
        SCOPED_TRACE(c.title);
        const QImage ours = rendered(QApplication::style(), QString::fromLatin1(c.title), c.size);
        const QImage theirs = rendered(fusion.get(), QString::fromLatin1(c.title), c.size);
        int differing = 0;
        int largest = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const int d = qAbs(qGray(ours.pixel(x, y)) - qGray(theirs.pixel(x, y)));
                if (d > 1) ++differing;
                largest = qMax(largest, d);
            }
        }
        EXPECT_LE(differing, 4 * 10);
        EXPECT_LE(largest, 24);
    }
}

// The menu bar's overflow button gets Fusion's icon once it is drawn.
TEST(Look, OverflowIconIsFusionsWhenDrawn) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = QApplication::style()->standardIcon(which);
        const QIcon theirs = fusion->standardIcon(which);
        ASSERT_FALSE(ours.isNull());
        const QImage a = ours.pixmap(QSize(16, 16)).toImage();
        const QImage b = theirs.pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(b.isNull());
        EXPECT_EQ(a.convertToFormat(QImage::Format_ARGB32), b.convertToFormat(QImage::Format_ARGB32));
    }
}

// A push button as a window holds one: on a page of its own palette (the
// window's white), in the colours given, painted by the style given.
struct ButtonPage {
    QWidget page;
    fw::PushButton* button = new fw::PushButton(&page);

    ButtonPage(QStyle* style, QSize size, const QPalette& colours) {
        QPalette white = page.palette();
        white.setColor(QPalette::Window, Qt::white);
        page.setPalette(white);
        page.resize(size);
        button->setStyle(style);
        button->setPalette(colours);
        button->setText(QStringLiteral("calculate"));
        button->setGeometry(QRect(QPoint(0, 0), size));
    }
    QImage painted() {
        QImage image(page.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        page.render(&image);
        return image;
    }
};

// Text in a colour of the layout's, as a window gives its buttons, and a
// button colour of its own for a disabled button.
QPalette colours(QColor text, QColor disabledButton) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Disabled, QPalette::Button, disabledButton);
    return palette;
}

// The look hands Fusion one palette for buttons that look alike; they are
// drawn as Fusion draws each with its own, enabled or not, in any order.
TEST(Look, PushButtonsMatchFusion) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    struct Case {
        QColor text;
        bool enabled;
        bool isDefault;
    };
    for (const Case& c : {Case{Qt::black, true, false}, Case{Qt::black, false, false}, Case{Qt::black, true, true},
                          Case{Qt::blue, true, false}, Case{Qt::blue, false, false}, Case{Qt::black, true, false}}) {
        SCOPED_TRACE(c.text.name().toStdString() + (c.enabled ? " enabled" : " disabled") +
                     (c.isDefault ? " default" : ""));
        const QPalette palette = colours(c.text, QColor(0xC0, 0x40, 0x40));
        ButtonPage ours(QApplication::style(), QSize(80, 25), palette);
        ButtonPage theirs(fusion.get(), QSize(80, 25), palette);
        for (ButtonPage* page : {&ours, &theirs}) {
            page->button->setEnabled(c.enabled);
            page->button->setDefault(c.isDefault);
        }
        EXPECT_TRUE(ours.painted() == theirs.painted());
    }
}

// Fusion keeps a button's panel as a picture: buttons that look alike share
// one, whichever window holds them, so opening windows again and again
// adds none. A panel this large weighs more than the megabyte the cache
// counts in.
TEST(Look, ButtonsThatLookAlikeShareTheirPicture) {
    QPixmapCache::clear();
    const QSize large(1000, 400);
    ButtonPage(QApplication::style(), large, colours(Qt::black, Qt::gray)).painted();
    const int one = QPixmapCache::totalUsed();
    ButtonPage(QApplication::style(), large, colours(Qt::black, Qt::gray)).painted();
    EXPECT_EQ(QPixmapCache::totalUsed(), one);
    // Other colours, another picture: the count sees one.
    ButtonPage(QApplication::style(), large, colours(Qt::black, Qt::darkGray)).painted();
    EXPECT_GT(QPixmapCache::totalUsed(), one);
}

}  // namespace
