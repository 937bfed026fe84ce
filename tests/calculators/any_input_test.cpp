// The temperature windows share the composition arrays: edits in one and
// calculations in another, interleaved, crash or hang none of them. (Each
// window's own walk runs over the registry with every other window.)

#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "equations/globals.h"
#include "support/ui.h"
#include "support/walk.h"

#include <gtest/gtest.h>

namespace {

TEST(AnyInput, TemperatureWindowsTogether) {
    Globals::ResetModuleVariables();
    ui::RandomWalk(fw::getWindow<TempH2ONaCl>(), 7, 1500);
    ui::RandomWalk(fw::getWindow<TempH2OKCl>(), 8, 1500);
    ui::RandomWalk(fw::getWindow<TempH2OCaCl2>(), 9, 1500);
    ui::RandomWalk(fw::getWindow<SalH2OCaCl2>(), 10, 1500);
    ui::RandomWalk(fw::getWindow<TempH2OCaCl2>(), 11, 1500);
    EXPECT_TRUE(fw::getWindow<TempH2OCaCl2>().isVisible());
    ui::closeAllWindows();
    Globals::ResetModuleVariables();
}

}  // namespace
