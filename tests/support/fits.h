#pragma once
// Whether a text stands whole in the control that shows it, measured once for
// every test with the fonts the widgets really draw with.

#include "toolkit/controls.h"
#include "toolkit/layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace support {

// How many rows of a layout show a text a fit check measures: labels,
// buttons and group boxes.
inline std::size_t MeasurableControls(const std::vector<fw::Control>& layout) {
    return std::size_t(std::count_if(layout.begin(), layout.end(), [](const fw::Control& row) {
        return row.kind == fw::Kind::Label || row.kind == fw::Kind::PushButton || row.kind == fw::Kind::RadioButton ||
               row.kind == fw::Kind::CheckBox || row.kind == fw::Kind::GroupBox;
    }));
}

// Where the text does not fit the label: the size its box would need, or an
// empty size. A wrapping label wraps it at its width, where a word wider than
// the box still sticks out. Blanks and line breaks at the end show nothing.
inline QSize LabelNeeds(const fw::Label& label, const QString& text) {
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QFontMetrics metrics(label.font());
    const QSize needed =
        label.wordWrap()
            ? metrics.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap | label.alignment(), shown).size()
            : metrics.size(0, shown);
    return needed.width() <= label.width() && needed.height() <= label.height() ? QSize() : needed;
}

// The button's caption stands in the room its style leaves beside the
// indicator or inside the frame.
inline bool CaptionFits(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement contents = dynamic_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                        : dynamic_cast<const QCheckBox*>(&button)  ? QStyle::SE_CheckBoxContents
                                                                                   : QStyle::SE_PushButtonContents;
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return QFontMetrics(button.font()).horizontalAdvance(button.text()) <= room.width();
}

// The group box's title stands within its width.
inline bool CaptionFits(const QGroupBox& group) {
    if (group.title().isEmpty()) return true;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    return caption.right() <= group.width() - 1;
}

// The text stands whole in the label: a failure names the label, its size and
// the size the text needs.
inline void expectFits(const fw::Label& label, const QString& text) {
    const QSize needs = LabelNeeds(label, text);
    EXPECT_TRUE(needs.isEmpty()) << label.objectName().toStdString() << " " << label.width() << "x"
                                 << label.height() << " needs " << needs.width() << "x" << needs.height()
                                 << " for \"" << text.toStdString() << "\"";
}

// The label's own text stands whole in it.
inline void expectFits(const fw::Label& label) { expectFits(label, label.Text()); }

}  // namespace support
