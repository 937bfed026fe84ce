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

TEST(IsBrine, EachSaltFromZeroAndAllTogetherAtMostHundred) {
    struct Case {
        double salt;
        std::optional<double> second;
        bool brine;
    };
    // Round-off of zero, 1e-9, counts as neither below zero nor above 100 %:
    // pure NaCl typed as 100 as % comes back as 100.00000000000001 mass %.
    const std::vector<Case> cases{
        {0, {}, true},
        {100, {}, true},
        {100.00000000000001, {}, true},
        {100 + 1e-9, {}, true},
        {100 + 2e-9, {}, false},
        {-1e-9, {}, true},
        {-2e-9, {}, false},
        {-1e-10, 50, true},
        {60, 40, true},
        {60, 40.000001, false},
        {50, -1, false},
        {kNaN, {}, false},
        {kInf, {}, false},
        {-kInf, {}, false},
        {10, kNaN, false},
        {1e300, -1e300, false},
    };
    for (const Case& c : cases) {
        const bool brine = c.second ? engine::IsBrine({c.salt, *c.second}) : engine::IsBrine({c.salt});
        EXPECT_EQ(brine, c.brine) << c.salt << " + " << c.second.value_or(0);
    }
    // Molalities: any amount from zero, but finite.
    EXPECT_TRUE(engine::IsBrineIn(Unit::Molality, {0, 1e6}));
    EXPECT_FALSE(engine::IsBrineIn(Unit::Molality, {-1, 2}));
    EXPECT_FALSE(engine::IsBrineIn(Unit::Molality, {kInf, 0}));
    EXPECT_FALSE(engine::IsBrineIn(Unit::AmountPercent, {60, 50}));
}

TEST(SaltCell, RoundOffOfZeroShowsAsZero) {
    EXPECT_EQ(engine::SaltCell(9.99e-10), Cell::Number(0));
    EXPECT_EQ(engine::SaltCell(-9.99e-10), Cell::Number(0));
    EXPECT_EQ(engine::SaltCell(1e-9), Cell::Number(1e-9));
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
