#include "resources/pictures.h"

// The pictures sit in a static library: naming its registration here keeps
// the linker from dropping it.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace pictures {

QPixmap Cached(QPixmap& cache, const QString& file) {
    if (cache.isNull()) cache.load(file);
    return cache;
}

}  // namespace pictures

namespace {

QPixmap fromResources(QPixmap& cache, const char* name) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    return pictures::Cached(cache, QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name)));
}

// Each cache lives for the whole run, past the application object.
QPixmap& cache() { return *new QPixmap; }

}  // namespace

#define NINQ_DEFINE_PICTURE(name, width, height) \
    QPixmap name() { static QPixmap& pic = cache(); return fromResources(pic, #name); }
NINQ_PICTURES(NINQ_DEFINE_PICTURE)
#undef NINQ_DEFINE_PICTURE
