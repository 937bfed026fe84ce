#pragma once
// Checks shared by the tests of the read-only figure and data windows.

#include "support/ui.h"
#include "toolkit/window.h"

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>

#include <span>

class StaticWindowTest : public ::testing::Test {
protected:
    void TearDown() override { ui::closeAllWindows(); }
};

// One label of a window, reached through the window's accessor.
template <class W>
struct ExpectedLabel {
    fw::Label& (W::*accessor)() const;
    const char* name;
    QRect geometry;
    int size;          // font size in points
    const char* text;  // exactly as shown, CRs included
};

// A fixed-size window of its class and title, visible from creation.
inline void expectFixedWindow(const fw::Window& w, const char* className, const char* title, QSize size) {
    EXPECT_EQ(w.objectName(), className);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(title));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.centralWidget()->size(), size);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// The window holds exactly these labels, directly on it, in creation order,
// which is also their tab order; each in arial, black, left-aligned and
// multi-line, with its geometry, size and text.
template <class W>
void expectLabels(const W& w, std::span<const ExpectedLabel<W>> expected) {
    const QList<QWidget*> created = w.centralWidget()->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(created.size(), qsizetype(expected.size()));
    const std::vector<fw::Control>& rows = w.WindowLayout().controls;
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedLabel<W>& e = expected[i];
        SCOPED_TRACE(e.name);
        fw::Label& label = (w.*e.accessor)();
        EXPECT_EQ(label.objectName(), e.name);
        EXPECT_EQ(created[qsizetype(i)], &label);
        EXPECT_EQ(rows[i].tabIndex, fw::Control::kUnset);
        EXPECT_EQ(label.geometry(), e.geometry);
        // Line by line, so that a failure names the row that differs.
        EXPECT_EQ(label.Text().split(QLatin1Char('\r')), QString::fromUtf8(e.text).split(QLatin1Char('\r')));
        EXPECT_STREQ(rows[i].typeface.name, "arial");
        EXPECT_TRUE(ui::drawsInArial(label));
        EXPECT_EQ(label.font().pixelSize(), e.size);
        EXPECT_FALSE(label.font().bold() || label.font().italic());
        EXPECT_EQ(label.TextColor(), 0x000000u);
        EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_TRUE(label.wordWrap());
    }
}

// Every line of every label fits its box unwrapped, so no row of a table is
// cut off or broken in two.
template <class W>
void expectLinesFit(const W& w, std::span<const ExpectedLabel<W>> expected) {
    for (const ExpectedLabel<W>& e : expected) {
        SCOPED_TRACE(e.name);
        const fw::Label& label = (w.*e.accessor)();
        const QFontMetrics metrics(label.font());
        const QStringList lines = label.Text().split(QLatin1Char('\r'));
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), label.width()) << line.toStdString();
        EXPECT_LE(metrics.lineSpacing() * lines.size(), label.height());
    }
}
