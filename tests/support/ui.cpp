#include "support/ui.h"

#include <QApplication>
#include <QTest>

namespace ui {

void type(fw::TextField& field, const QString& text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(&field, Qt::Key_Delete);
        return;
    }
    QTest::keyClicks(&field, text);
}

void clear(fw::TextField& field) { type(field, QString()); }

void click(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
}

void pressReturn(fw::Window&, QWidget& focus) {
    focus.setFocus();
    QTest::keyClick(&focus, Qt::Key_Return);
}

void closeAllWindows() {
    QApplication::closeAllWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ui
