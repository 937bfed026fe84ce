// What counts as a brine, and how a salt content and a box are shown: the
// bounds every window's failure text rests on.

#include "engine/cell_print.h"
#include "engine/entry_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using engine::Cell;
using engine::Unit;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What is a brine, and what leaves no water (salts together 100 % or more,
// the last 1e-9 of water round-off), which a brine at 100 % does too.
TEST(IsBrine, EachSaltFromZeroAllTogetherAtMostHundredAndNoWaterFromHundredOn) {
    struct Case {
        double salt;
        std::optional<double> second;
        bool brine, waterless;
    };
    // Round-off of zero, 1e-9 and less, counts as neither below zero nor
    // above 100 %: pure NaCl typed as 100 as % comes back as
    // 100.00000000000001 mass %.
    const std::vector<Case> cases{
        {0, {}, true, false},
        {100, {}, true, true},
        {100.00000000000001, {}, true, true},
        {100 + 1e-9, {}, true, true},
        {100 + 1.01e-9, {}, false, true},
        {100 - 1e-9, {}, true, true},
        {100 - 1.01e-9, {}, true, false},
        {99.99, {}, true, false},
        {-1e-9, {}, true, false},
        {-1.01e-9, {}, false, false},
        {-1e-10, 50, true, false},
        {-1e-10, 100, true, true},
        {60, 40, true, true},
        {0.1 + 0.2, 99.7, true, true},
        {60, 39.99, true, false},
        {60, 40.000001, false, true},
        {50, -1, false, false},
        {-59, 67, false, false},
        {kNaN, {}, false, false},
        {kInf, {}, false, true},
        {-kInf, {}, false, false},
        {10, kNaN, false, false},
        {1e300, -1e300, false, false},
    };
    for (const Case& c : cases) {
        const bool brine = c.second ? engine::IsBrine({c.salt, *c.second}) : engine::IsBrine({c.salt});
        const bool waterless = c.second ? engine::LeavesNoWater({c.salt, *c.second}) : engine::LeavesNoWater({c.salt});
        EXPECT_EQ(brine, c.brine) << c.salt << " + " << c.second.value_or(0);
        EXPECT_EQ(waterless, c.waterless) << c.salt << " + " << c.second.value_or(0);
    }
    // Molalities: any amount from zero, but finite.
    EXPECT_TRUE(engine::IsBrineIn(Unit::Molality, {0, 1e6}));
    EXPECT_TRUE(engine::IsBrineIn(Unit::Molality, {-1e-9, 1}));
    EXPECT_FALSE(engine::IsBrineIn(Unit::Molality, {-1.01e-9, 1}));
    EXPECT_FALSE(engine::IsBrineIn(Unit::Molality, {-1, 2}));
    EXPECT_FALSE(engine::IsBrineIn(Unit::Molality, {kInf, 0}));
    EXPECT_FALSE(engine::IsBrineIn(Unit::AmountPercent, {60, 50}));
}

TEST(SaltCell, RoundOffOfZeroShowsAsZero) {
    EXPECT_EQ(engine::SaltCell(9.99e-10), Cell::Number(0));
    EXPECT_EQ(engine::SaltCell(-9.99e-10), Cell::Number(0));
    // The same bound as a brine's: 1e-9 is round-off, a little more is salt.
    EXPECT_EQ(engine::SaltCell(1e-9), Cell::Number(0));
    EXPECT_EQ(engine::SaltCell(-1e-9), Cell::Number(0));
    EXPECT_EQ(engine::SaltCell(1.01e-9), Cell::Number(1.01e-9));
    EXPECT_EQ(engine::SaltCell(12.5, " %", "w = "), Cell::Number(12.5, " %", "w = "));
}

TEST(BoxCell, OnlyAComputedFiniteValueUnderTheWindowsRule) {
    using engine::BoxRule;
    EXPECT_EQ(engine::BoxCell(false, 5, BoxRule::AnyComputed), Cell::Empty());
    EXPECT_EQ(engine::BoxCell(true, -5, BoxRule::AnyComputed), Cell::Number(-5));
    EXPECT_EQ(engine::BoxCell(true, -5, BoxRule::PositiveComputed), Cell::Empty());
    EXPECT_EQ(engine::BoxCell(true, 0, BoxRule::PositiveComputed), Cell::Empty());
    for (const double odd : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(engine::BoxCell(true, odd, BoxRule::AnyComputed), Cell::Empty()) << odd;
    }
}

}  // namespace
