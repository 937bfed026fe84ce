#include "app/pictures.h"
#include "app/start_window.h"
#include "support/ui.h"

#include <QDir>
#include <QFile>
#include <QImage>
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
    EXPECT_EQ(Logo10().cacheKey(), first.cacheKey());
}

TEST_F(PicturesTest, EveryStartWindowShowsTheOneLogo) {
    const qint64 logo = Logo10().cacheKey();
    StartWindow& first = fw::getWindow<StartWindow>();
    EXPECT_EQ(first.Canvas2().Backdrop().cacheKey(), logo);
    ui::closeAllWindows();
    StartWindow& again = fw::getWindow<StartWindow>();
    EXPECT_EQ(again.Canvas2().Backdrop().cacheKey(), logo);
}

TEST_F(PicturesTest, AFailedLoadIsTriedAgainAndASuccessIsKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("late.jpg");
    QPixmap cache;

    EXPECT_TRUE(pictures::Cached(cache, file).isNull());
    EXPECT_TRUE(pictures::Cached(cache, file).isNull());

    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file, "JPG"));
    const QPixmap loaded = pictures::Cached(cache, file);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(30, 20));

    // Once loaded the file is not read again.
    ASSERT_TRUE(QFile::remove(file));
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
    EXPECT_TRUE(pictures::Cached(cache, file).isNull());
}

}  // namespace
