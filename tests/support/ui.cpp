#include "support/ui.h"

#include <QApplication>
#include <QFontInfo>
#include <QClipboard>
#include <QTest>

namespace ui {

bool drawsInArial(const QWidget& widget) {
    const QString family = QFontInfo(widget.font()).family();
    return family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans");
}

void type(fw::TextField& field, const QString& text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(&field, Qt::Key_Delete);
        return;
    }
    // An ASCII character as QTest::keyClicks sends it, with its own key;
    // any other (a Latin-1 letter such as "é", for which Qt Test knows no
    // key and aborts, or the minus sign U+2212) as the text of a key press,
    // as a keyboard layout or an input method delivers it.
    for (QChar c : text) {
        if (c.unicode() < 0x80) QTest::keyClick(&field, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void paste(fw::TextField& field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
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
