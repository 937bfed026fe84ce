// The two H2O-CaCl2 windows share the dissolving phase (Pbv): each
// calculation writes it before it reads it back, and the temperature window
// leaves it alone above its last band, where no phase melts and the same
// entry shows the same screen whatever either window chose before. The
// salinity window alone keeps its temperature (Tbv).

#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "support/shown.h"
#include "support/window_test.h"

namespace {

using support::u8;

class SharedPhaseTest : public support::WindowTest {
protected:
    static void salinity(fw::RadioButton& (SalH2OCaCl2::*phase)() const, const char* celsius) {
        SalH2OCaCl2& w = fw::getWindow<SalH2OCaCl2>();
        ui::click((w.*phase)());
        ui::type(w.dataEntry1(), u8(celsius));
        ui::click(w.calculate());
    }
    static TempH2OCaCl2& temperature(const char* massPercent) {
        TempH2OCaCl2& w = fw::getWindow<TempH2OCaCl2>();
        ui::type(w.dataEntry1(), u8(massPercent));
        ui::click(w.calculate());
        return w;
    }
    static QStringList grid(TempH2OCaCl2& w) {
        return {w.Result3a().Text(), w.Result4a().Text(), w.Result3b().Text(),
                w.Result4b().Text(), w.Result3c().Text(), w.Result4c().Text()};
    }
};

TEST_F(SharedPhaseTest, AboveTheLastBandTheGridIgnoresTheSalinityWindowsPhase) {
    salinity(&SalH2OCaCl2::Tetrahydrate, "35");
    EXPECT_EQ(Globals::Pbv, 6);
    TempH2OCaCl2& w = temperature("80");
    EXPECT_EQ(Globals::Pbv, 6);
    EXPECT_EQ(w.DisPhase2().Text(), "error");
    // No curve of the tetrahydrate the other window left: the failure text.
    const QStringList none{"", "error", "", "", "", ""};
    EXPECT_EQ(grid(w), none);

    // Sinjarite chosen in the other window since: still the same screen, and
    // the other window's phase stays.
    salinity(&SalH2OCaCl2::Sinjarite, "100");
    ui::click(w.calculate());
    EXPECT_EQ(grid(w), none);
    EXPECT_EQ(Globals::Pbv, 7);
}

TEST_F(SharedPhaseTest, EachCalculationSetsThePhaseBeforeItReadsIt) {
    // The temperature window's phase never reaches the salinity window's grid.
    temperature("55");
    ASSERT_EQ(Globals::Pbv, 6);
    salinity(&SalH2OCaCl2::Ice, "-10");
    EXPECT_EQ(Globals::Pbv, 1);
    SalH2OCaCl2& sal = fw::getWindow<SalH2OCaCl2>();
    EXPECT_EQ(sal.Result3().Text(), "14.3066");
    EXPECT_EQ(sal.Result3a().Text(), "-");

    // Within its bands the temperature window sets its own.
    TempH2OCaCl2& w = temperature("45");
    EXPECT_EQ(Globals::Pbv, 5);
    EXPECT_EQ(w.Result3a().Text(), "Antarcticite");
}

TEST_F(SharedPhaseTest, OnlyTheSalinityWindowKeepsItsTemperature) {
    salinity(&SalH2OCaCl2::Tetrahydrate, "30");
    EXPECT_EQ(Globals::Tbv, 30 + 273.15);
    temperature("55");
    temperature("90");
    EXPECT_EQ(Globals::Tbv, 30 + 273.15);
    // The gamma curve is taken at the temperature just typed, like the others.
    SalH2OCaCl2& sal = fw::getWindow<SalH2OCaCl2>();
    EXPECT_TRUE(support::Shows(sal.Result3b().Text(), 49.545 - 0.01196 * 30 + 0.0049721 * 30 * 30));
}

}  // namespace
