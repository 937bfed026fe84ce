#pragma once
// Where controls stand in a window.

#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace support {

// A control, its parent (nullptr: the window's content) and its box in the
// window's coordinates.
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

}  // namespace support
