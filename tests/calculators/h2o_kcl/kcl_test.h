#pragma once
// What the H2O - KCl window tests share: a fresh program state for each
// test, entering text as a user does, and checks of layout and buttons.

#include "equations/globals.h"
#include "support/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace kcl_test {

inline void resetGlobals() {
    Globals::MASSnumber = {};
    Globals::ASnumber = {};
    Globals::Mnumber = {};
    Globals::Pbv = 0;
    Globals::Tbv = 0;
    Globals::Systeem = 0;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::closeAllWindows();
        resetGlobals();
    }
    void TearDown() override { ui::closeAllWindows(); }
};

inline QString u8(const char* text) { return QString::fromUtf8(text); }

// As ui::type, also for characters that have no key of their own on the
// test's keyboard, such as the minus sign U+2212.
inline void type(fw::TextField& field, const QString& text) {
    ui::type(field, QString());
    for (QChar c : text) {
        if (c.unicode() < 0x80) QTest::keyClick(&field, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the field's text in one edit, as pasting does.
inline void paste(fw::TextField& field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

// Where a control stands: its parent and its box in the window's coordinates.
struct Place {
    QWidget* control;
    QWidget* parent;
    QRect at;
};
inline void expectPlaces(fw::Window& window, std::initializer_list<Place> places) {
    QWidget* content = window.centralWidget();
    for (const Place& p : places) {
        const std::string name = p.control->objectName().toStdString();
        EXPECT_EQ(p.control->parentWidget(), p.parent ? p.parent : content) << name;
        EXPECT_EQ(QRect(p.control->mapTo(content, QPoint()), p.control->size()), p.at) << name;
    }
}

// Two presses of a "compare data" button show one visible Data3 window.
inline void expectOneDataWindow(QAbstractButton& data) {
    ui::click(data);
    fw::Window* shown = fw::Window::Open("Data3");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    ui::click(data);
    EXPECT_EQ(fw::Window::Open("Data3"), shown);
}

}  // namespace kcl_test
