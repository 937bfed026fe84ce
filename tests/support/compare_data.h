#pragma once
// The "compare data" button of a calculator window.

#include "toolkit/window.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace support {

// Two presses show one visible window of the data class named, the same
// window both times.
inline void expectOneDataWindow(QAbstractButton& data, const char* className) {
    ui::click(data);
    fw::Window* shown = fw::Window::Open(className);
    ASSERT_NE(shown, nullptr) << className;
    EXPECT_TRUE(shown->isVisible()) << className;
    ui::click(data);
    EXPECT_EQ(fw::Window::Open(className), shown) << className;
}

}  // namespace support
