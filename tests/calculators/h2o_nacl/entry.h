#pragma once

#include "toolkit/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace nacl_test {

// Replaces the field's text by pasting, as a user does with a long text that
// would take thousands of key presses to type.
inline void paste(fw::TextField& field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

// Types a short text key by key and pastes a long one.
inline void enter(fw::TextField& field, const QString& text) {
    if (text.size() > 100) {
        paste(field, text);
        return;
    }
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(&field, Qt::Key_Delete);
    else QTest::keyClicks(&field, text);
}

}  // namespace nacl_test
