#pragma once
// The program's fixed pictures, one getter each, named after the picture
// (the list is resources/picture_list.h, which the picture generator follows).
// A getter loads its JPEG from the application's resources on first use and
// keeps it for the run; while loading fails it returns a null pixmap and
// tries again on the next call.

#include <QPixmap>
#include <QString>

#include "resources/picture_list.h"

#define NINQ_DECLARE_PICTURE(name, width, height) QPixmap name();
NINQ_PICTURES(NINQ_DECLARE_PICTURE)
#undef NINQ_DECLARE_PICTURE

namespace pictures {

// What every getter does with its own cache: the cached picture, or one
// attempt to load `file` into the cache.
QPixmap Cached(QPixmap& cache, const QString& file);

}  // namespace pictures
