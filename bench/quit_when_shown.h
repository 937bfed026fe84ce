#pragma once
// Ends the event loop once a window has been shown and painted, so that a
// process's run measures its start-up. At that moment it prints
//   painted <monotonic clock, ms> <processor time used so far, ms>
// on standard output: start-up ends at the first paint, and what the process
// does after it (closing the window, freeing, exiting) is no part of it.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

inline double clockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline void quitWhenShown(QWidget& window) {
    struct OnExpose : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && !seen) {
                seen = true;
                // Queued, so the window paints before the stamp and the end of the loop.
                QTimer::singleShot(0, QCoreApplication::instance(), [] {
                    std::printf("painted %.3f %.3f\n", clockMs(CLOCK_MONOTONIC), clockMs(CLOCK_PROCESS_CPUTIME_ID));
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
            return false;
        }
        bool seen = false;
    };
    QWindow* handle = window.windowHandle();
    handle->installEventFilter(new OnExpose(handle));
}
