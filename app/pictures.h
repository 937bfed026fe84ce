#pragma once
// The program's fixed pictures, one getter each, named after the picture.
// A getter loads its JPEG from the application's resources on first use and
// keeps it for the run; while loading fails it returns a null pixmap and
// tries again on the next call.

#include <QPixmap>
#include <QString>

QPixmap Logo10();
QPixmap anhydrous0();
QPixmap bestfit1();
QPixmap fields2();
QPixmap oaks1();
QPixmap Ste1y();
QPixmap Ste2y();
QPixmap Fig9x();
QPixmap Ste4y();
QPixmap Ste3y();
QPixmap Fig2LAST();
QPixmap Fig4LAST();
QPixmap Fig10LAST();

namespace pictures {

// What every getter does with its own cache: the cached picture, or one
// attempt to load `file` into the cache.
QPixmap Cached(QPixmap& cache, const QString& file);

}  // namespace pictures
