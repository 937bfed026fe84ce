// Whatever a user types or clicks, in any order, no calculator window may
// crash or hang: every text field gets hostile and ordinary texts between
// clicks on every button, radio button and check box.

#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/sal_h2o_kcl.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/sal_h2o_nacl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "equations/globals.h"
#include "support/ui.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<QString> texts() {
    return {
        QString(), QStringLiteral(" "), QStringLiteral("-"), QStringLiteral(" - "), QStringLiteral("abc"),
        QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
        QStringLiteral("1e-400"), QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("100"),
        QStringLiteral("99.99999999999999"), QStringLiteral("-273.15"), QStringLiteral("-273.16"),
        QStringLiteral("273.15"), QStringLiteral("-21,2"), QString::fromUtf8("\u221210"), QStringLiteral("23.2"),
        QStringLiteral("26.3"), QStringLiteral("75.492"), QStringLiteral("1.7976931348623157e308"),
        QStringLiteral("5e-324"), QString(10'000, QLatin1Char('9')), QString(10'000, QLatin1Char('x')),
        QStringLiteral("12abc"), QStringLiteral("-55.5"), QStringLiteral("800"), QStringLiteral("30.4"),
    };
}

class AnyInput : public ::testing::Test {
protected:
    void SetUp() override { Globals::ResetModuleVariables(); }
    void TearDown() override {
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
    }

    // Random walks over the window's own controls, the same walk every run.
    template <class W>
    void walk(unsigned seed) {
        W& window = fw::getWindow<W>();
        std::vector<fw::TextField*> fields;
        std::vector<QAbstractButton*> buttons;
        for (const fw::Control& row : window.WindowLayout().controls) {
            QWidget* widget = window.find(row.name, row.index);
            if (auto* field = dynamic_cast<fw::TextField*>(widget)) fields.push_back(field);
            else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) buttons.push_back(button);
        }
        ASSERT_FALSE(buttons.empty());
        const std::vector<QString> corpus = texts();
        std::mt19937 random(seed);
        for (int step = 0; step < 1500; ++step) {
            if (!fields.empty() && random() % 2 == 0) {
                fw::TextField& field = *fields[random() % fields.size()];
                const QString& text = corpus[random() % corpus.size()];
                if (text.size() < 30) ui::type(field, text);
                else ui::paste(field, text);
            } else {
                ui::click(*buttons[random() % buttons.size()]);
            }
        }
        EXPECT_TRUE(window.isVisible());
    }
};

TEST_F(AnyInput, SalH2ONaCl) { walk<SalH2ONaCl>(1); }
TEST_F(AnyInput, TempH2ONaCl) { walk<TempH2ONaCl>(2); }
TEST_F(AnyInput, SalH2OKCl) { walk<SalH2OKCl>(3); }
TEST_F(AnyInput, TempH2OKCl) { walk<TempH2OKCl>(4); }
TEST_F(AnyInput, SalH2OCaCl2) { walk<SalH2OCaCl2>(5); }
TEST_F(AnyInput, TempH2OCaCl2) { walk<TempH2OCaCl2>(6); }

// The temperature windows share the composition arrays: edits in one and
// calculations in another, interleaved.
TEST_F(AnyInput, TemperatureWindowsTogether) {
    walk<TempH2ONaCl>(7);
    walk<TempH2OKCl>(8);
    walk<TempH2OCaCl2>(9);
    walk<SalH2OCaCl2>(10);
    walk<TempH2OCaCl2>(11);
}

}  // namespace
