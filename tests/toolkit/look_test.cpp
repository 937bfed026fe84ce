// The look draws a few of Fusion's pieces its own way; they must still look
// like Fusion's.

#include "toolkit/look.h"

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

}  // namespace
