// Opening and closing a window over and over holds on to nothing: every
// window of the registry, a thousand times each. Built for use, resident
// memory stays flat after a warm-up; under AddressSanitizer, whose allocator
// holds freed memory back in quarantine, LeakSanitizer looks for leaks instead.

#include "app/window_registry.h"
#include "equations/globals.h"
#include "support/ui.h"

#include <QApplication>
#include <QPixmapCache>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define NINQ_LEAK_CHECK 1
#endif

namespace {

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// As a user opens the window and closes it again, and Qt deletes it.
void openAndClose(const registry::Entry& entry) {
    fw::Window& w = entry.open();
    QApplication::processEvents();
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(OpenAndClose, AThousandTimesHoldsNoMemory) {
#ifndef NINQ_LEAK_CHECK
    constexpr int kTimes = 1000, kWarmUp = 100;
#else
    // LeakSanitizer finds a leak of the first opening already; the sanitizer
    // build opens each window a thousand times in some three minutes.
    constexpr int kTimes = 100, kWarmUp = 10;
#endif
    Globals::ResetModuleVariables();
    ui::closeAllWindows();
    // Each new window draws with a palette of its own, and the style keeps
    // what it drew in Qt's pixmap cache, up to the cache's limit (10 MB):
    // without the cache, what stays is what the windows keep.
    const int pixmapCacheLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(0);
    const qsizetype topLevels = QApplication::topLevelWidgets().size();
    for (const registry::Entry& entry : registry::Windows()) {
        SCOPED_TRACE(entry.className);
        for (int i = 0; i < kWarmUp; ++i) openAndClose(entry);
        const long before = residentBytes();
        for (int i = kWarmUp; i < kTimes; ++i) openAndClose(entry);
        const long grown = residentBytes() - before;
        EXPECT_EQ(fw::Window::Open(entry.className), nullptr);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
#ifndef NINQ_LEAK_CHECK
        // Room for the allocator's own bookkeeping (some 80 kB); a window
        // that kept 600 bytes of each opening would pass it.
        constexpr long kBound = 512L << 10;
        EXPECT_LE(grown, kBound) << "resident memory grew by " << grown << " bytes";
#else
        (void)grown;
#endif
    }
#ifdef NINQ_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
    QPixmapCache::setCacheLimit(pixmapCacheLimit);
    Globals::ResetModuleVariables();
}

}  // namespace
