#pragma once
// What the H2O - NaCl - KCl salinity window tests share: the window on the
// common fixture, the labels a calculation writes, the texts of an error,
// and the check that a text fits its box.

#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"
#include "support/fits.h"
#include "support/window_test.h"
#include "toolkit/convert.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <vector>

namespace nacl_kcl_test {

using support::u8;

using Button = fw::RadioButton& (SalH2ONaClKCl::*)() const;

class SalWindowTest : public support::WindowTest {
protected:
    static SalH2ONaClKCl& window() { return fw::getWindow<SalH2ONaClKCl>(); }
};

// The eleven labels a calculation writes, in the order the choices empty them.
inline std::vector<fw::Label*> outputs(const SalH2ONaClKCl& w) {
    return {&w.Result1(), &w.Result1a(), &w.Result1b(), &w.Result1c(), &w.Result2(), &w.Result2a(),
            &w.Result2b(), &w.Result2c(), &w.Maximum(), &w.SolvusRatioKCl(), &w.SolvusRatioNaCl()};
}

// The same eleven, as a table reads them: the cotectic column, the final
// mass %, amount-of-substance % and molality, each NaCl then KCl, the solid
// left at the cotectic, and the message.
inline QStringList shown(const SalH2ONaClKCl& w) {
    return {w.Result1c().Text(), w.Result2c().Text(), w.Result1().Text(),         w.Result2().Text(),
            w.Result1a().Text(), w.Result2a().Text(), w.Result1b().Text(),        w.Result2b().Text(),
            w.SolvusRatioNaCl().Text(), w.SolvusRatioKCl().Text(), w.Maximum().Text()};
}

// The texts of an error: the cotectic column (empty where no choice leads
// to a cotectic, " - " where it is not known), " - " in the eight final
// labels, and the message.
inline QStringList error(const char* cotecticNaCl, const char* cotecticKCl, const QString& message) {
    QStringList texts{u8(cotecticNaCl), u8(cotecticKCl)};
    for (int i = 0; i < 8; ++i) texts << " - ";
    return texts << message;
}

using support::expectFits;

// The text inside the field's frame and margins.
inline void expectFits(const fw::TextField& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QMargins margins = field.textMargins();
    const int room = field.width() - 2 * frame - margins.left() - margins.right() - 4;  // and the cursor's margin
    EXPECT_LE(QFontMetrics(field.font()).horizontalAdvance(field.Text()), room)
        << field.objectName().toStdString() << ": \"" << field.Text().toStdString() << '"';
}

}  // namespace nacl_kcl_test
