/*
 * Tests the picture resources. The logo has its banner size and is loaded only once, and every
 * listed picture decodes at its canvas size and is not blank. Each start window shows the logo,
 * and pictures::Cached tries a failed load again but keeps a successful one. TearDown closes every
 * window that a test opened.
 */
#include "resources/pictures.h"
#include "app/start_window.h"
#include "support/ui.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PicturesTest : public ::testing::Test {
protected:
    void TearDown() override { ui::closeAllWindows(); }
};

TEST_F(PicturesTest, LogoIsTheBannerAndLoadsOnce) {
    const QPixmap first = Logo10();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(354, 74));
    // An equal cacheKey means the same pixmap data came back, not a second load.
    EXPECT_EQ(Logo10().cacheKey(), first.cacheKey());
}

// Every picture of the generator's list is in the resources, at its
// canvas's size, and shows something: more than a few colours, and a good
// share of pixels that are not background white.
TEST_F(PicturesTest, EveryPictureDecodesAtItsCanvasSizeAndIsNotBlank) {
    struct Listed {
        const char* name;
        QPixmap (*getter)();
        QSize size;
    };
// NINQ_PICTURES expands this macro once per picture, giving its name as a string, its getter
// function and its size.
#define NINQ_LISTED_PICTURE(name, width, height) {#name, name, QSize(width, height)},
    const Listed listed[] = {NINQ_PICTURES(NINQ_LISTED_PICTURE)};
#undef NINQ_LISTED_PICTURE
    for (const Listed& picture : listed) {
        SCOPED_TRACE(picture.name);
        const QImage image = picture.getter().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        QSet<QRgb> colours;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb rgb = image.pixel(x, y);
                colours.insert(rgb);
                // A pixel counts as inked when its channel sum is below 705, an average under 235,
                // so near-white background is not counted.
                if (qRed(rgb) + qGreen(rgb) + qBlue(rgb) < 3 * 235) ++inked;
            }
        }
        EXPECT_GT(colours.size(), 50);
        // More than one pixel in fifty must be inked; a 100x50 picture, for example, needs more
        // than 100.
        EXPECT_GT(inked, image.width() * image.height() / 50);
    }
}

TEST_F(PicturesTest, EveryStartWindowShowsTheOneLogo) {
    const qint64 logo = Logo10().cacheKey();
    StartWindow& first = fw::getWindow<StartWindow>();
    EXPECT_EQ(first.Canvas2().Backdrop().cacheKey(), logo);
    ui::closeAllWindows();
    StartWindow& again = fw::getWindow<StartWindow>();
    // A new start window, opened after the first was closed, still shows the pixmap with the same
    // key.
    EXPECT_EQ(again.Canvas2().Backdrop().cacheKey(), logo);
}

TEST_F(PicturesTest, AFailedLoadIsTriedAgainAndASuccessIsKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("late.jpg");
    // The cache is passed by reference; while it is null nothing has been loaded yet.
    QPixmap cache;

    EXPECT_TRUE(pictures::Cached(cache, file).isNull());
    // The file does not exist yet; a second null result shows that the failure was not stored.
    EXPECT_TRUE(pictures::Cached(cache, file).isNull());

    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file, "JPG"));
    const QPixmap loaded = pictures::Cached(cache, file);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(30, 20));

    // Once loaded the file is not read again.
    ASSERT_TRUE(QFile::remove(file));
    // The file is gone, so an equal key shows the kept pixmap was returned.
    EXPECT_EQ(pictures::Cached(cache, file).cacheKey(), loaded.cacheKey());
}

TEST_F(PicturesTest, AnUnreadableFileYieldsNoPicture) {
    QTemporaryDir dir;
    const QString file = dir.filePath("broken.jpg");
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    QPixmap cache;
    // A file whose bytes are not an image gives a null pixmap and no error.
    EXPECT_TRUE(pictures::Cached(cache, file).isNull());
}

}  // namespace
