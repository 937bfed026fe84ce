#pragma once
// What the H2O - KCl window tests share: a fresh program state for each
// test, and checks of layout and buttons.

#include "equations/globals.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace kcl_test {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
    }
    void TearDown() override { ui::closeAllWindows(); }
};

inline QString u8(const char* text) { return QString::fromUtf8(text); }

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
