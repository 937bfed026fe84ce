// A geologist's check of a ternary salinity: the final brine the salinity
// window shows, typed as it stands into the temperature window of the same
// system in the field of the solid that dissolved last, melts that solid at
// the reading typed in the first window.

#include "calculators/h2o_nacl_cacl2/sal_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"
#include "equations/globals.h"
#include "support/shown.h"
#include "support/ui.h"
#include "support/window_test.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using support::u8;

class SalinityRoundTrip : public support::WindowTest {};

// Opens the temperature window Temp and types the brine into it exactly as the salinity window
// showed it, so any rounding in that text is part of the check. It returns Result1 with its unit
// suffix.
template <class Temp>
QString meltsAt(const QString& nacl, const QString& other, fw::RadioButton& (Temp::*field)() const) {
    Temp& t = fw::getWindow<Temp>();
    t.Show();
    // Mass % is chosen before the field because a change of unit sets the window back to field1,
    // as the two-salt tests check. The other order would lose the chosen field.
    ui::click(t.Mass());
    ui::click((t.*field)());
    ui::type(t.dataEntry1(), nacl);
    ui::type(t.dataEntry2(), other);
    ui::click(t.calculate());
    return t.Result1().Text();
}

// Each case picks the solids, types its readings and needs a result rather than a message. The
// final brine must then melt the last solid at that case's reading, shown with two decimals.
TEST_F(SalinityRoundTrip, NaClKClFinalBrinesMeltTheirLastSolidAtItsReading) {
    using Button = fw::RadioButton& (SalH2ONaClKCl::*)() const;
    const struct {
        const char* what;
        Button solids, change;
        std::array<const char*, 3> typed;
        fw::RadioButton& (TempH2ONaClKCl::*field)() const;
        // This is the reading typed for the solid that dissolved last, and the temperature the
        // round trip must give back.
        double last;  // degC
    } cases[] = {
        // Far above the cotectic the sylvite liquidus, never the cotectic brine.
        {"hydrohalite + sylvite, sylvite at 400", &SalH2ONaClKCl::HHS, &SalH2ONaClKCl::none, {"-22", "400", nullptr},
         &TempH2ONaClKCl::field4, 400},
        {"ice + sylvite, sylvite at 400", &SalH2ONaClKCl::SI, &SalH2ONaClKCl::none, {"-22", "400", nullptr},
         &TempH2ONaClKCl::field4, 400},
        {"ice + hydrohalite, hydrohalite at -0.5", &SalH2ONaClKCl::IHH, &SalH2ONaClKCl::none,
         {"-22", "-0.5", nullptr}, &TempH2ONaClKCl::field2, -0.5},
        {"halite from hydrohalite at 300", &SalH2ONaClKCl::IHH, &SalH2ONaClKCl::HHH, {"-21.5", nullptr, "300"},
         &TempH2ONaClKCl::field3, 300},
        {"halite + sylvite, halite at 350", &SalH2ONaClKCl::HHS, &SalH2ONaClKCl::HHH, {nullptr, "120", "350"},
         &TempH2ONaClKCl::field3, 350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SalH2ONaClKCl& w = fw::getWindow<SalH2ONaClKCl>();
        w.Show();
        ui::click((w.*c.solids)());
        // A case with no change of solid clicks `none`.
        ui::click((w.*c.change)());
        fw::TextField* entries[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
        // A null entry keeps whatever choosing the solids left in that entry.
        for (int i = 0; i < 3; ++i) {
            if (c.typed[std::size_t(i)]) ui::type(*entries[i], u8(c.typed[std::size_t(i)]));
        }
        ui::click(w.calculate());
        // An empty Maximum line means the window gave a result and not a message. Without one
        // there is no brine to carry over, so the case stops here.
        ASSERT_EQ(w.Maximum().Text(), "");
        EXPECT_EQ(meltsAt(w.Result1().Text(), w.Result2().Text(), c.field), support::TwoDecimals(c.last, u8(" ˚C")));
        // Closing both windows makes the next case start each window from its opening state.
        ui::closeAllWindows();
    }
}

TEST_F(SalinityRoundTrip, NaClCaCl2FinalBrinesMeltTheirLastSolidAtItsReading) {
    const struct {
        const char* what;
        std::int64_t code;
        std::array<const char*, 3> typed;
        fw::RadioButton& (TempH2ONaClCaCl2::*field)() const;
        double last;  // degC
    } cases[] = {
        {"1: hydrohalite at -10", 1, {"-30", "-10", ""}, &TempH2ONaClCaCl2::field2, -10},
        {"3: antarcticite at -10", 3, {"-51", "-10", ""}, &TempH2ONaClCaCl2::field5, -10},
        {"7: halite at 100", 7, {"-30", "", "100"}, &TempH2ONaClCaCl2::field3, 100},
        {"8: tetrahydrate at 33", 8, {"-30", "", "33"}, &TempH2ONaClCaCl2::field6, 33},
        {"10: sinjarite at 100", 10, {"", "100", "35"}, &TempH2ONaClCaCl2::field7, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SalH2ONaClCaCl2& w = fw::getWindow<SalH2ONaClCaCl2>();
        w.Show();
        // The system is chosen by its code rather than by buttons. It is set after the window is
        // shown and before any entry is typed.
        Globals::Systeem = c.code;
        // Every entry is typed, and an empty string empties that entry.
        ui::type(w.dataEntry1(), u8(c.typed[0]));
        ui::type(w.dataEntry2(), u8(c.typed[1]));
        ui::type(w.dataEntry3(), u8(c.typed[2]));
        ui::click(w.calculate());
        ASSERT_EQ(w.Maximum().Text(), "");
        EXPECT_EQ(meltsAt(w.Result1().Text(), w.Result2().Text(), c.field),
                  support::TwoDecimals(c.last, u8(" ˚C  (Zadide et al., 2011)")));
        ui::closeAllWindows();
    }
}

}  // namespace
