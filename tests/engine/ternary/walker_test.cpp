// The walk of the ternary salinity roads on a system of straight lines,
// whose every number can be worked out by hand: where the cotectic liquid
// stands for the final one, the limits a system's table sets on its solids
// whatever the road, and the failures the walker must tell from numbers.

#include "engine/ternary/walker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using engine::ternary::BinaryEnd;
using engine::ternary::CotecticLine;
using engine::ternary::Entries;
using engine::ternary::FinalRow;
using engine::ternary::Liquid;
using engine::ternary::LineEnd;
using engine::ternary::Message;
using engine::ternary::Order;
using engine::ternary::PairOfSolids;
using engine::ternary::Read;
using engine::ternary::Road;
using engine::ternary::Slot;
using engine::ternary::SolidLimits;
using engine::ternary::System;
using engine::ternary::Walk;

// Solids by the library's phase codes: 1 ice, 2 hydrohalite, 3 halite.
constexpr int kIce = 1, kHydrohalite = 2, kHalite = 3;

// The cotectic liquid at 50 % NaCl of its 20 % salt whatever Tc; every
// liquidus gains 1 % salt per kelvin from 20 % at 250 K, so a brine of W %
// salt dissolves its solid at 230 + W K. Ice's liquidus loses salt instead.
double gCotecticRatio = 0.5;
// K, where not negative: what meltsAt says at the line end; 0: none there
double gMeltsAtLineEnd = -1;

std::optional<Liquid> cotectic(const Road&, std::int64_t, double) { return Liquid{gCotecticRatio, 20}; }
double liquidus(std::int64_t, double T, double) { return 20 + (T - 250); }
double iceLiquidus(double T, double) { return 20 - (T - 250); }
std::optional<double> meltsAt(std::int64_t, double wNaCl, double wOther) {
    if (gMeltsAtLineEnd == 0 && wNaCl + wOther > 60) return std::nullopt;
    if (gMeltsAtLineEnd >= 0 && wNaCl + wOther > 60) return gMeltsAtLineEnd;
    return 230 + wNaCl + wOther;
}
// The final line's liquid: at 60 % NaCl, or where set, at this ratio.
double gFinalRatio = 0.6;
std::optional<double> finalRatio(std::int64_t, double, double, double, double, double) { return gFinalRatio; }

constexpr PairOfSolids kPairs[] = {{1, kIce, kHydrohalite}};
constexpr SolidLimits kLimits[] = {
    {.solid = kHalite, .floor = 260},
};
const System kSystem{cotectic, liquidus, iceLiquidus, meltsAt, finalRatio, kPairs, kLimits, 2};
// The same with its ice + hydrohalite cotectic ending at 255 K, and its
// extension below the line at 235 K.
constexpr PairOfSolids kEndingPairs[] = {
    {.pair = 1, .first = kIce, .second = kHydrohalite, .binaryEnd = BinaryEnd{255}, .downTo = 235}};
const System kEnding{cotectic, liquidus, iceLiquidus, meltsAt, finalRatio, kEndingPairs, kLimits, 2};

constexpr CotecticLine kLine[] = {{std::nullopt, 240, 260, 1}};
constexpr LineEnd kHydrohaliteEnd{1.0, 62};
constexpr FinalRow kFinals[] = {
    {Slot::T1, std::nullopt, kIce, 273.15, std::nullopt},
    {Slot::T2, std::nullopt, kHydrohalite, std::nullopt, kHydrohaliteEnd},
};
constexpr FinalRow kHaliteFinals[] = {{Slot::T3, std::nullopt, kHalite, std::nullopt, kHydrohaliteEnd}};
const Road kIceHydrohalite{{Read{Slot::T1, kIce}, Read{Slot::T2, kHydrohalite}}, Order{}, kLine, kFinals};
const Road kHaliteAfterIce{{Read{Slot::T1, kIce}, Read{Slot::T3, kHalite}}, Order{Order::Kind::Fixed, 0}, kLine,
                           kHaliteFinals};

class Walker : public ::testing::Test {
protected:
    void SetUp() override {
        gCotecticRatio = 0.5;
        gMeltsAtLineEnd = -1;
        gFinalRatio = 0.6;
    }
};

// Hydrohalite dissolves in the cotectic liquid (20 %) at 250 K: up to there
// the final liquid is the cotectic one; above, it stands on the liquidus at
// the line's ratio. Both solids gone at one reading leave the cotectic
// liquid wherever the liquidus puts that solid's dissolution.
TEST_F(Walker, TheCotecticLiquidUpToItsLastSolidsMeltingThenTheLiquidus) {
    const struct {
        double Tc, Tf;
        double nacl, other;
    } cases[] = {
        {245, 245, 10, 10},
        {245, 250, 10, 10},
        {250, 250, 10, 10},
        {245, 255, 0.6 * 25, 0.4 * 25},
        {251, 251, 10, 10},
        {251, 251.001, 0.6 * 21.001, 0.4 * 21.001},
    };
    for (const auto& c : cases) {
        const auto w = Walk(kSystem, kIceHydrohalite, Entries{c.Tc, c.Tf, std::nullopt});
        ASSERT_TRUE(w.final) << c.Tc << " " << c.Tf;
        EXPECT_DOUBLE_EQ(w.final->mass.nacl, c.nacl) << c.Tc << " " << c.Tf;
        EXPECT_DOUBLE_EQ(w.final->mass.other, c.other) << c.Tc << " " << c.Tf;
    }
    // Ice last: the same up to where ice melts in it (250 K), then its
    // liquidus at the cotectic ratio.
    const auto ice = Walk(kSystem, kIceHydrohalite, Entries{255, 245, std::nullopt});
    ASSERT_TRUE(ice.final);
    EXPECT_DOUBLE_EQ(ice.final->mass.nacl, 0.5 * 15);
}

// What the system's table says of a solid holds on every road, to
// round-off: a typed peritectic is at it.
TEST_F(Walker, ASolidsLimitsHoldToRoundOff) {
    const struct {
        Road road;
        Entries T;
        Message message;
    } cases[] = {
        {kHaliteAfterIce, {245, std::nullopt, 260}, Message::None},
        {kHaliteAfterIce, {245, std::nullopt, std::nextafter(260.0, 0.0)}, Message::None},
        {kHaliteAfterIce, {245, std::nullopt, 260 - 1e-8}, Message::BelowPeritectic},
        {kIceHydrohalite, {std::nextafter(273.15, 300.0), 273.2, std::nullopt}, Message::None},
        {kIceHydrohalite, {273.15 + 1e-8, 245, std::nullopt}, Message::MaximumTemperature},  // ice above 0 degC
        {kIceHydrohalite, {273.15 + 1e-8, 273.2, std::nullopt}, Message::MaximumTemperature},  // as the cotectic one
        // Hydrohalite read last above its ceiling (+0.15 degC), whatever its
        // step allows.
        {kIceHydrohalite, {245, 273.3 + 1e-8, std::nullopt}, Message::MaximumTemperature},
    };
    for (const auto& c : cases) {
        const auto w = Walk(kSystem, c.road, c.T);
        EXPECT_EQ(w.report.message == Message::None || w.report.message == Message::CotecticOutOfRange,
                  c.message == Message::None)
            << int(w.report.message);
        if (c.message == Message::BelowPeritectic) {
            EXPECT_EQ(w.report.message, Message::BelowPeritectic);
            EXPECT_EQ(w.report.below, kHalite);
            EXPECT_EQ(w.report.peritectic, 260);
            EXPECT_TRUE(w.cotectic);  // beside the error
        }
    }
    const auto ice = Walk(kSystem, kIceHydrohalite, Entries{273.15 + 1e-8, 273.2, std::nullopt});
    EXPECT_EQ(ice.report.message, Message::MaximumTemperature);
    EXPECT_EQ(ice.report.maximumTemperature, 273.15);
}

// Above the binary end of the ice + hydrohalite cotectic (255 K) no liquid
// holds both, whatever the fit gives there, on every road with that pair and
// whichever reading is the cotectic one; the end itself, to round-off, and
// the extension below the line (240 K) stand down to where it ends (235 K),
// to round-off, and no further.
TEST_F(Walker, NoCotecticPastEitherEndOfItsLine) {
    const struct {
        Road road;
        Entries T;
        bool cotectic;
    } cases[] = {
        {kIceHydrohalite, {255, 256, std::nullopt}, true},
        {kIceHydrohalite, {255 + 1e-10, 256, std::nullopt}, true},
        {kIceHydrohalite, {255 + 1e-8, 256, std::nullopt}, false},
        {kIceHydrohalite, {256, 255 + 1e-8, std::nullopt}, false},
        {kIceHydrohalite, {258, 270, std::nullopt}, false},
        {kHaliteAfterIce, {256, std::nullopt, 265}, false},
        {kIceHydrohalite, {236, 240, std::nullopt}, true},
        {kIceHydrohalite, {235 - 1e-10, 240, std::nullopt}, true},
        {kIceHydrohalite, {235 - 1e-8, 240, std::nullopt}, false},
        {kIceHydrohalite, {245, 235 - 1e-8, std::nullopt}, false},
        {kHaliteAfterIce, {230, std::nullopt, 265}, false},
    };
    for (const auto& c : cases) {
        const auto w = Walk(kEnding, c.road, c.T);
        EXPECT_EQ(w.cotectic.has_value(), c.cotectic) << *c.T[0];
        EXPECT_EQ(w.final.has_value(), c.cotectic) << *c.T[0];
        if (!c.cotectic) {
            EXPECT_EQ(w.report.message, Message::NoSolution) << *c.T[0];
        }
    }
}

// A cotectic liquid without a salt one of its solids is made of is none; a
// maximum the temperature search could not find (0 K) is no maximum; a final
// liquid without the salt of the solid that dissolved last in it is none.
TEST_F(Walker, FailuresAreNoSolutionNeverANumber) {
    gCotecticRatio = 0;  // no NaCl beside hydrohalite
    const auto noNaCl = Walk(kSystem, kIceHydrohalite, Entries{245, 255, std::nullopt});
    EXPECT_EQ(noNaCl.report.message, Message::NoSolution);
    EXPECT_FALSE(noNaCl.cotectic);
    EXPECT_FALSE(noNaCl.final);

    gCotecticRatio = 0.5;
    gMeltsAtLineEnd = 0;
    const auto noMaximum = Walk(kSystem, kHaliteAfterIce, Entries{245, std::nullopt, 265});
    EXPECT_EQ(noMaximum.report.message, Message::NoSolution);
    EXPECT_TRUE(noMaximum.cotectic);
    EXPECT_FALSE(noMaximum.final);

    gMeltsAtLineEnd = -1;
    gFinalRatio = 0;  // the line's liquid holds no NaCl
    const auto noHalite = Walk(kSystem, kHaliteAfterIce, Entries{245, std::nullopt, 265});
    EXPECT_EQ(noHalite.report.message, Message::NoSolution);
    EXPECT_TRUE(noHalite.cotectic);
    EXPECT_FALSE(noHalite.final);
}

}  // namespace
