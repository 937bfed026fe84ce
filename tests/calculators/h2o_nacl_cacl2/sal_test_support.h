#pragma once
// What the H2O-NaCl-CaCl2 salinity window tests share: the window on the
// common fixture, the ten row controls as one list, and the default text of
// a number.

#include "calculators/h2o_nacl_cacl2/sal_h2o_nacl_cacl2.h"
#include "support/fits.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sal_nacl_cacl2 {

using support::u8;

class WindowTest : public support::WindowTest {
protected:
    static SalH2ONaClCaCl2& window() { return fw::getWindow<SalH2ONaClCaCl2>(); }
};

// phase1, phase2, phase3, StaticText4, cottext, cottext1, melttext,
// dataEntry1, dataEntry2, dataEntry3.
inline QStringList rows(const SalH2ONaClCaCl2& w) {
    return {w.phase1().Text(),   w.phase2().Text(),   w.phase3().Text(),     w.StaticText4().Text(),
            w.cottext().Text(),  w.cottext1().Text(), w.melttext().Text(),   w.dataEntry1().Text(),
            w.dataEntry2().Text(), w.dataEntry3().Text()};
}
inline QStringList rows(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << u8(text);
    return list;
}

// Result1c, Result2c, Result1, Result2, Result1a, Result2a, Result1b,
// Result2b, Maximum.
inline QStringList results(const SalH2ONaClCaCl2& w) {
    return {w.Result1c().Text(), w.Result2c().Text(), w.Result1().Text(),  w.Result2().Text(), w.Result1a().Text(),
            w.Result2a().Text(), w.Result1b().Text(), w.Result2b().Text(), w.Maximum().Text()};
}

// Texts as a table writes them.
inline QStringList texts(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* text : list) result << u8(text);
    return result;
}

// Every text of the window, fixed or written, stands whole in its control:
// every label, button and group box of its layout is measured.
inline void expectEverythingFits(const SalH2ONaClCaCl2& w) {
    std::size_t measured = 0;
    for (QWidget* widget : w.centralWidget()->findChildren<QWidget*>()) {
        const std::string name = widget->objectName().toStdString();
        if (auto* label = dynamic_cast<fw::Label*>(widget)) {
            support::expectFits(*label);
        } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << name;
        } else if (auto* group = dynamic_cast<fw::GroupBox*>(widget)) {
            EXPECT_LT(QFontMetrics(group->font()).horizontalAdvance(group->title()), group->width()) << name;
        } else {
            continue;
        }
        ++measured;
    }
    EXPECT_EQ(measured, support::MeasurableControls(w.WindowLayout().controls));
}

}  // namespace sal_nacl_cacl2
