#pragma once
// What the H2O - NaCl - KCl salinity window tests share: the window on the
// common fixture, the labels a calculation writes, the texts a calculation
// should show, and the check that a text fits its box.

#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"
#include "engine/nacl_kcl_reference.h"
#include "equations/globals.h"
#include "support/fits.h"
#include "support/window_test.h"
#include "toolkit/convert.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace nacl_kcl_test {

using support::u8;

using Button = fw::RadioButton& (SalH2ONaClKCl::*)() const;
using nacl_kcl_reference::Step;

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

// A row's text as the user means it, in kelvin: a decimal comma is a point,
// and a placeholder or an empty row is 0 ˚C.
inline double kelvin(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double celsius = text.toDouble(&ok);
    return (ok ? celsius : 0.0) + 273.15;
}

// The eleven texts of a calculation whose last step holds: numbers in the
// default conversion, the solid's parts after "w(NaCl) = " and "w(KCl) = ".
inline QStringList results(std::int64_t cotectic, double Tc, double Tf, Step step, const char* message) {
    using fw::Str;
    const nacl_kcl_reference::Worked w = nacl_kcl_reference::work(cotectic, Tc, Tf, step);
    const double wN = w.xf * w.Wf, wK = (1 - w.xf) * w.Wf;
    return {Str(w.xc * w.Wc),
            Str((1 - w.xc) * w.Wc),
            Str(wN),
            Str(wK),
            Str(100 * Globals::Amount(1, wN, wK, 0.0)),
            Str(100 * Globals::Amount(2, wN, wK, 0.0)),
            Str(Globals::Molality(1, wN, 100 - wN - wK)),
            Str(Globals::Molality(2, wK, 100 - wN - wK)),
            "w(NaCl) = " + Str(w.Ws * w.xs / 100),
            "w(KCl) = " + Str((1 - w.xs) * w.Ws / 100),
            u8(message)};
}

// The texts of an error: the cotectic column as its step left it (empty
// without one), " - " in the eight final labels, and the message.
inline QStringList error(std::int64_t cotectic, double Tc, const QString& message) {
    QStringList texts;
    if (cotectic == 0) {
        texts << "" << "";
    } else {
        const double Wc = Globals::MassCotectic_Zuvovo89(cotectic, Tc);
        const double xc = Globals::MassRatioCotectic_Zuvovo89(cotectic, Wc);
        texts << fw::Str(xc * Wc) << fw::Str((1 - xc) * Wc);
    }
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
