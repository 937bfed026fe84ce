#pragma once
// Ends the event loop once a window has been shown and painted, so that a
// process's run time measures its start-up.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

inline void quitWhenShown(QWidget& window) {
    struct OnExpose : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                // Queued, so the window paints before the loop ends.
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
            return false;
        }
    };
    QWindow* handle = window.windowHandle();
    handle->installEventFilter(new OnExpose(handle));
}
