// The temperature windows share the composition arrays: edits in one and
// calculations in another, interleaved, crash or hang none of them, and
// leave no calculation to another brine than its window's entries show.
// (Each window's own walk runs over the registry with every other window.)

#include "calculators/fresh_windows.h"
#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "equations/globals.h"
#include "support/ui.h"
#include "support/walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(AnyInput, TemperatureWindowsTogether) {
    Globals::ResetModuleVariables();
    fresh_windows::Check check;
    const ui::Calculated calculated = std::ref(check);
    ui::RandomWalk(fw::getWindow<TempH2ONaCl>(), 7, 1500, {}, calculated);
    ui::RandomWalk(fw::getWindow<TempH2OKCl>(), 8, 1500, {}, calculated);
    ui::RandomWalk(fw::getWindow<TempH2OCaCl2>(), 9, 1500, {}, calculated);
    ui::RandomWalk(fw::getWindow<SalH2OCaCl2>(), 10, 1500, {}, calculated);
    ui::RandomWalk(fw::getWindow<TempH2OCaCl2>(), 11, 1500, {}, calculated);
    EXPECT_TRUE(fw::getWindow<TempH2OCaCl2>().isVisible());
    EXPECT_EQ(check.differing, 0) << "of " << check.compared << " calculations";
    // The four walks in temperature windows compare 577 calculations: fewer
    // than 250 means the comparison stopped running.
    EXPECT_GE(check.compared, 250);
    ui::closeAllWindows();
    Globals::ResetModuleVariables();
}

// A calculation gives what the same entries give in a fresh window,
// whatever the other temperature windows stored before: the five walked
// side by side, every calculation held against a fresh window of its class.
TEST(AnyInput, ACalculationGivesWhatItsEntriesGiveInAFreshWindow) {
    // Contents of every kind, in every unit, more often than the hostile
    // texts: ordinary brines, salts below zero, salts that leave no water,
    // molalities beyond any brine.
    std::vector<QString> texts = ui::AnyTexts();
    for (const char* content : {"-60", "-50", "-20", "-5", "0", "0.5", "1", "2", "5", "5.8", "10", "20", "26",
                                "40", "50", "60", "99", "100", "110", "1e39"}) {
        texts.insert(texts.end(), 10, QString::fromLatin1(content));
    }
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "walk " << seed);
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
        fresh_windows::Check check;
        ui::RandomWalk(fresh_windows::TemperatureWindows(), seed, 5000, std::ref(check), texts);
        EXPECT_EQ(check.differing, 0) << "of " << check.compared << " calculations";
        // A walk compares 379 to 436 calculations: fewer than 180 means the
        // comparison stopped running.
        EXPECT_GE(check.compared, 180);
    }
    ui::closeAllWindows();
    Globals::ResetModuleVariables();
}

}  // namespace
