// A new user's way to the H2O - NaCl - KCl salinity, from the start window.

#include "app/app.h"
#include "app/start_window.h"
#include "sal_test.h"

namespace {

using namespace nacl_kcl_test;
using NewNaClKClUserTest = SalWindowTest;

TEST_F(NewNaClKClUserTest, TwoSolidsThenThePeritecticChangeThenAnError) {
    StartWindow& start = StartUp();
    ui::click(start.system4());
    ui::click(start.Salinity());
    ui::click(start.PushButton2());
    fw::Window* opened = fw::Window::Open("SalH2ONaClKCl");
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->isVisible());
    auto& w = static_cast<SalH2ONaClKCl&>(*opened);

    // Pressing before choosing says what is missing.
    ui::type(w.dataEntry1(), "-22");
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(w.Maximum().Text(), " error: choose the solids left at the eutectic");

    // Ice and hydrohalite left at the eutectic; hydrohalite dissolves last.
    ui::click(w.IHH());
    EXPECT_EQ(w.phase0().Text(), u8("Limits cotectic line: from -22.9 to -21.2 ˚C"));
    EXPECT_EQ(w.phase1().Text(), u8("Ice (-22.9 to 0 ˚C)*"));
    EXPECT_EQ(w.phase2().Text(), u8("Hydrohalite (-22.9 to +0.1 ˚C)*"));
    EXPECT_EQ(w.dataEntry3().Text(), "-");
    ui::click(w.none());
    ui::type(w.dataEntry1(), "-22");
    ui::type(w.dataEntry2(), "-0,5");
    ui::pressReturn(w, w.dataEntry2());
    EXPECT_EQ(shown(w), (QStringList{"22.02595", "2.381242", "25.14871", "2.194612", "9.574924", "0.6550614", "5.920563",
                                     "0.405051", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""}));

    // Hydrohalite turned to halite, which dissolved at 300 degC.
    ui::click(w.HHH());
    EXPECT_EQ(w.phase3().Text(), u8("Halite (-22.4 to 800 ˚C)*"));
    EXPECT_EQ(w.dataEntry2().Text(), " trajectory");
    ui::type(w.dataEntry1(), "-22");
    ui::type(w.dataEntry3(), "300");
    ui::click(w.calculate());
    EXPECT_EQ(shown(w), (QStringList{"22.02595", "2.381242", "37.27511", "1.469882", "15.71399", "0.4857966", "10.40879",
                                     "0.3217869", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""}));

    // Ice and sylvite cannot have the peritectic change.
    ui::click(w.SI());
    EXPECT_EQ(QStringList({w.dataEntry1().Text(), w.dataEntry2().Text(), w.dataEntry3().Text()}),
              QStringList({" error", " error", " error"}));
    ui::click(w.calculate());
    EXPECT_EQ(shown(w), error("", "", " error: no peritectic change with ice + sylvite"));

    // The phase diagram and the notes stay beside the calculator.
    ui::click(w.clarification1());
    ui::click(w.correction3());
    EXPECT_NE(fw::Window::Open("Details1"), nullptr);
    EXPECT_NE(fw::Window::Open("Cor3"), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(start.isVisible());
}

}  // namespace
