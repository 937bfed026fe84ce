/*
 * Loads the program's fixed JPEG pictures from Qt resources on demand. Each getter owns a QPixmap
 * cache that is never freed. fromResources registers the resource library once, then hands that
 * cache and a ":/pictures/<name>.jpg" path to Cached.
 */
#include "app/pictures.h"

// The pictures sit in a static library: naming its registration here keeps
// the linker from dropping it.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace pictures {

QPixmap Cached(QPixmap& cache, const QString& file) {
    // A failed load leaves the cache null, so the next call tries again. After one load succeeds,
    // the file is never read again.
    if (cache.isNull()) cache.load(file);
    return cache;
}

}  // namespace pictures

namespace {

QPixmap fromResources(QPixmap& cache, const char* name) {
    // The comma expression runs the registration once, on the first call from any getter, before
    // that call's load.
    static const bool registered = (registerPictures(), true);
    (void)registered;
    return pictures::Cached(cache, QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name)));
}

// Each cache lives for the whole run, past the application object.
QPixmap& cache() { return *new QPixmap; }

}  // namespace

QPixmap Logo10() { static QPixmap& pic = cache(); return fromResources(pic, "Logo10"); }
QPixmap anhydrous0() { static QPixmap& pic = cache(); return fromResources(pic, "anhydrous0"); }
QPixmap bestfit1() { static QPixmap& pic = cache(); return fromResources(pic, "bestfit1"); }
QPixmap fields2() { static QPixmap& pic = cache(); return fromResources(pic, "fields2"); }
QPixmap oaks1() { static QPixmap& pic = cache(); return fromResources(pic, "oaks1"); }
QPixmap Ste1y() { static QPixmap& pic = cache(); return fromResources(pic, "Ste1y"); }
QPixmap Ste2y() { static QPixmap& pic = cache(); return fromResources(pic, "Ste2y"); }
QPixmap Fig9x() { static QPixmap& pic = cache(); return fromResources(pic, "Fig9x"); }
QPixmap Ste4y() { static QPixmap& pic = cache(); return fromResources(pic, "Ste4y"); }
QPixmap Ste3y() { static QPixmap& pic = cache(); return fromResources(pic, "Ste3y"); }
QPixmap Fig2LAST() { static QPixmap& pic = cache(); return fromResources(pic, "Fig2LAST"); }
QPixmap Fig4LAST() { static QPixmap& pic = cache(); return fromResources(pic, "Fig4LAST"); }
QPixmap Fig10LAST() { static QPixmap& pic = cache(); return fromResources(pic, "Fig10LAST"); }
