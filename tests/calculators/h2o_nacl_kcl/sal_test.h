#pragma once
// What the H2O - NaCl - KCl salinity window tests share: a fresh window for
// each test, the labels a calculation writes, and the check that a text
// fits its box.

#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"
#include "equations/globals.h"
#include "support/ui.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <vector>

namespace nacl_kcl_test {

inline QString u8(const char* text) { return QString::fromUtf8(text); }

using Button = fw::RadioButton& (SalH2ONaClKCl::*)() const;

class SalWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
    }
    void TearDown() override { ui::closeAllWindows(); }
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

// Every line of the label's text fits its box without wrapping, and all of
// them fit its height.
inline void expectFits(const fw::Label& label) {
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.Text().split(QLatin1Char('\r'));
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), label.width())
            << label.objectName().toStdString() << ": \"" << line.toStdString() << '"';
    }
    EXPECT_LE(metrics.height() * lines.size(), label.height()) << label.objectName().toStdString();
}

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
