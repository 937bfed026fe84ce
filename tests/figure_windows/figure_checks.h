#pragma once
// Checks shared by the tests of the figure windows: labels and pictures in
// creation order, and notes that must fit their boxes as the labels wrap them.

#include "support/fits.h"
#include "static_window_checks.h"

#include <QFontMetrics>
#include <QImage>
#include <QStringList>

#include <span>
#include <variant>

template <class W>
struct ExpectedText {
    fw::Label& (W::*accessor)() const;
    const char* name;
    QRect geometry;
    int size;  // font size in points
    fw::Rgb colour = 0x000000;
};

template <class W>
struct ExpectedPicture {
    fw::Canvas& (W::*accessor)() const;
    const char* name;
    QRect geometry;
    fw::PictureGetter getter;
};

template <class W>
using ExpectedControl = std::variant<ExpectedText<W>, ExpectedPicture<W>>;

// The window holds exactly these controls, directly on it, of these kinds and
// in this creation order, which is also their tab order: labels in arial,
// left-aligned and multi-line in their size and colour; canvases showing the
// picture of their getter.
template <class W>
void expectControls(const W& w, std::span<const ExpectedControl<W>> expected) {
    const QList<QWidget*> created = w.centralWidget()->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(created.size(), qsizetype(expected.size()));
    const std::vector<fw::Control>& rows = w.WindowLayout().controls;
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rows[i].tabIndex, fw::Control::kUnset) << rows[i].name;
        if (const auto* e = std::get_if<ExpectedText<W>>(&expected[i])) {
            SCOPED_TRACE(e->name);
            ASSERT_EQ(rows[i].kind, fw::Kind::Label);
            fw::Label& label = (w.*e->accessor)();
            EXPECT_EQ(label.objectName(), e->name);
            EXPECT_EQ(created[qsizetype(i)], &label);
            EXPECT_EQ(label.geometry(), e->geometry);
            EXPECT_STREQ(rows[i].typeface.name, "arial");
            EXPECT_TRUE(ui::drawsInArial(label));
            EXPECT_EQ(label.font().pixelSize(), e->size);
            EXPECT_FALSE(label.font().bold() || label.font().italic());
            EXPECT_EQ(label.TextColor(), e->colour);
            EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
            EXPECT_TRUE(label.wordWrap());
        } else {
            const auto& p = std::get<ExpectedPicture<W>>(expected[i]);
            SCOPED_TRACE(p.name);
            ASSERT_EQ(rows[i].kind, fw::Kind::Canvas);
            fw::Canvas& canvas = (w.*p.accessor)();
            EXPECT_EQ(canvas.objectName(), p.name);
            EXPECT_EQ(created[qsizetype(i)], &canvas);
            EXPECT_EQ(canvas.geometry(), p.geometry);
            EXPECT_EQ(rows[i].picture, p.getter);
            // Whatever the getter gives, no picture included.
            EXPECT_EQ(canvas.Backdrop().toImage(), p.getter().toImage());
        }
    }
}

// The label's text, wrapped at the label's width as the label wraps it, fits
// its box: no line is cut off at the bottom or on the right.
inline void expectTextFits(const fw::Label& label) { support::expectFits(label); }

// The lines of a text, split at its CRs.
inline QStringList lines(const QString& text) { return text.split(QLatin1Char('\r')); }

// The paragraphs of a text, split at its empty lines.
inline QStringList paragraphs(const QString& text) { return text.split(QStringLiteral("\r\r")); }

// What a note worded by us keeps to: its length, its paragraphs and their
// lengths, whether it ends with a CR, and the phrases that stand in it as
// they are.
struct Wording {
    qsizetype maxLength;
    std::vector<qsizetype> maxParagraphs;  // one entry a paragraph
    bool endsWithCr;
    std::vector<const char*> says;
};

inline void expectWording(const QString& text, const Wording& rules) {
    EXPECT_LE(text.size(), rules.maxLength);
    EXPECT_EQ(text.endsWith(QLatin1Char('\r')), rules.endsWithCr);
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_FALSE(text.contains(QChar(0x00B0))) << "the degree mark is U+02DA";
    const QStringList parts = paragraphs(rules.endsWithCr ? text.chopped(1) : text);
    ASSERT_EQ(parts.size(), qsizetype(rules.maxParagraphs.size()));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        EXPECT_LE(parts[i].size(), rules.maxParagraphs[std::size_t(i)]) << "paragraph " << i;
        EXPECT_FALSE(parts[i].isEmpty() || parts[i].contains(QLatin1Char('\r'))) << "paragraph " << i;
    }
    for (const char* phrase : rules.says) EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
}
