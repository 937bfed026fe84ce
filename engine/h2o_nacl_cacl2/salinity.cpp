#include "engine/h2o_nacl_cacl2/salinity.h"

#include "engine/liquidus.h"
#include "engine/ternary/walker.h"
#include "engine/ternary/temperatures.h"
#include "equations/globals.h"

#include <iterator>

namespace engine::h2o_nacl_cacl2 {
namespace {

using engine::ternary::BinaryEnd;
using engine::ternary::CotecticLine;
using engine::ternary::FinalRow;
using engine::ternary::kAntarcticiteToTetrahydrate;
using engine::ternary::kHydrohaliteToHalite;
using engine::kIcePoint;
using engine::ternary::kTetrahydrateToSinjarite;
using engine::ternary::LineEnd;
using engine::ternary::Order;
using engine::ternary::Read;
using engine::ternary::Road;
using engine::ternary::Slot;
using engine::ternary::Turn;

// Surface pairs: 10 ice + hydrohalite, 11 ice + antarcticite, 13 hydrohalite
// + antarcticite, 14 halite + antarcticite, 16 halite + tetrahydrate, 18
// halite + sinjarite. Phases: 1 ice, 2 hydrohalite, 3 halite, 5
// antarcticite, 6 tetrahydrate, 7 sinjarite.
// The ice + salt pairs end at the salt's binary eutectic with water, as the
// cotectic line labels it: -21.18 degC for NaCl, -50.14 degC for CaCl2. The
// ice and hydrohalite surfaces meet at pure NaCl already below that end;
// ice and antarcticite meet at pure CaCl2 at -50.136 degC, above theirs.
constexpr double kIceHydrohaliteSurfacesMeet = 251.961884194112;  // K, -21.188 degC: the 2011 surfaces at pure NaCl

// Below the eutectic each line ends where its brine leaves its solids'
// liquidus: the lowest reading, stepping 0.01 K down from the eutectic
// (tests/engine/sweep/extension_test.cpp), at which each solid dissolves in
// it, by the temperature window's fits, no more than 0.5 K outside the
// range of mismatches (dissolution less reading) it shows on the line's
// labelled stretch, measured every 0.01 K down to -51.76 degC, and its
// total salinity keeps its direction. Ice and antarcticite dissolve at the
// reading there, by the same 2011 surfaces the cotectic solves. The 2011
// hydrohalite surface turns near -50.5 degC: in the brine of both
// hydrohalite lines hydrohalite dissolves above the reading, most at the
// stretch's lowest reading, -51.76 degC (ice + hydrohalite -0.0394 to
// +2.2237 K, the least at -21.18 degC; hydrohalite + antarcticite 0 to
// +2.2220 K), and further off at every step below. At the step below each
// end:
constexpr double kIceHydrohaliteDownTo = kIcePoint - 52.00;  // hydrohalite 2.7335 K above the reading, past its +2.7237
constexpr double kHydrohaliteAntarcticiteDownTo = kIcePoint - 52.02;  // hydrohalite 2.7296 K above, past its +2.7220
// Ice 0.5060 K above the reading (its salinity would turn back at -52.814 degC).
constexpr double kIceAntarcticiteDownTo = kIcePoint - 52.48;

constexpr engine::ternary::PairOfSolids kPairs[] = {
    {.pair = 10, .first = 1, .second = 2,
     .binaryEnd = BinaryEnd{kIcePoint - 21.18, kIceHydrohaliteSurfacesMeet}, .downTo = kIceHydrohaliteDownTo},
    {.pair = 11, .first = 1, .second = 5, .binaryEnd = BinaryEnd{kIcePoint - 50.14}, .downTo = kIceAntarcticiteDownTo},
    {.pair = 13, .first = 2, .second = 5, .downTo = kHydrohaliteAntarcticiteDownTo},
    {.pair = 14, .first = 3, .second = 5},
    {.pair = 16, .first = 3, .second = 6},
    {.pair = 18, .first = 3, .second = 7},
};
static_assert(engine::ternary::BinaryEndsAreIceAndASalt(kPairs));

std::optional<engine::ternary::Liquid> cotecticLiquid(const Road& road, std::int64_t pair, double Tc) {
    const std::optional<double> r = Globals::MassRatioCotectic_Exact_Found(pair, Tc, road.startRatio);
    if (!r) return std::nullopt;
    return engine::ternary::Liquid{*r, Globals::Mass_Zadide2011(road.phaseForW, Tc, *r)};
}

// The solids the ticked changes form, each at its peritectic, whichever
// road reads them.
constexpr engine::ternary::SolidLimits kLimits[] = {
    {.solid = int(Solid::Halite), .floor = kHydrohaliteToHalite},
    {.solid = int(Solid::Tetrahydrate), .floor = kAntarcticiteToTetrahydrate},
    {.solid = int(Solid::Sinjarite), .floor = kTetrahydrateToSinjarite},
};

const engine::ternary::System kSystem{
    .cotectic = cotecticLiquid,
    .liquidus = [](std::int64_t phase, double T, double y) { return Globals::Mass_Zadide2011(phase, T, y); },
    .iceLiquidus = [](double T, double y) { return Globals::Mass_Zadide2011(1, T, y); },
    .meltsAt = [](std::int64_t phase, double wN, double wC) {
        return engine::FitTemperature(engine::Fit::Zadide2011, phase, wN, wC);
    },
    .finalRatio = [](std::int64_t phase, double T, double x1, double W1, double x2, double W2) {
        return Globals::FinalRatio_Zadide_Found(phase, T, x1, W1, x2, W2);
    },
    .pairs = kPairs,
    .limits = kLimits,
    .otherSalt = 3,
};

constexpr Read read(Slot slot, Solid solid) { return {slot, int(solid)}; }

// Where the straight line from the cotectic liquid runs to.
constexpr LineEnd kHydrohalite{1.0, Globals::kHydrohaliteNaCl};
constexpr LineEnd kAntarcticite{0.0, Globals::kAntarcticiteCaCl2};
constexpr LineEnd kTetrahydrate{0.0, Globals::kTetrahydrateCaCl2};
constexpr LineEnd kHalite{1.0, 100.0};

constexpr std::optional<std::int64_t> kEveryPair = std::nullopt;
constexpr std::optional<double> kOnItsLineEnd = std::nullopt;
constexpr std::optional<LineEnd> kNoLineEnd = std::nullopt;

// The highest readings of the last steps that do not end on a line end (K):
// hydrohalite +0.1 degC, hydrohalite read before antarcticite -20 degC,
// halite 800.1 degC.
constexpr double kHydrohaliteMaximum = 273.25;
constexpr double kHydrohaliteBeforeAntarcticiteMaximum = 253.15;
constexpr double kHaliteMaximum = 1073.25;

// The last solids, each in the entry it takes.
constexpr FinalRow kIce{Slot::T1, kEveryPair, 1, kIcePoint, kNoLineEnd};
constexpr FinalRow kHydrohaliteT2{Slot::T2, kEveryPair, 2, kHydrohaliteMaximum, kHydrohalite};
constexpr FinalRow kHaliteFromHydrohalite{Slot::T3, kEveryPair, 3, kOnItsLineEnd, kHydrohalite};
constexpr FinalRow kAntarcticiteT2{Slot::T2, kEveryPair, 5, kOnItsLineEnd, kAntarcticite};
constexpr FinalRow kTetrahydrateT3{Slot::T3, kEveryPair, 6, kOnItsLineEnd, kAntarcticite};
constexpr FinalRow kSinjariteT3{Slot::T3, kEveryPair, 7, kOnItsLineEnd, kTetrahydrate, true};
constexpr FinalRow kHydrohaliteT1{Slot::T1, kEveryPair, 2, kHydrohaliteBeforeAntarcticiteMaximum, kHydrohalite};
constexpr FinalRow kAntarcticiteT1{Slot::T1, kEveryPair, 5, kOnItsLineEnd, kAntarcticite};
constexpr FinalRow kTetrahydrateT2{Slot::T2, kEveryPair, 6, kOnItsLineEnd, kAntarcticite};
constexpr FinalRow kSinjariteT2{Slot::T2, kEveryPair, 7, kOnItsLineEnd, kTetrahydrate};
constexpr FinalRow kHaliteT3{Slot::T3, kEveryPair, 3, kHaliteMaximum, kHalite};

// In the order of the entries: where two hold, the later one decides.
constexpr FinalRow kFinals1[] = {kIce, kHydrohaliteT2};
constexpr FinalRow kFinals2[] = {kIce, kHaliteFromHydrohalite};
constexpr FinalRow kFinals3[] = {kIce, kAntarcticiteT2};
constexpr FinalRow kFinals4[] = {kIce, kTetrahydrateT3};
constexpr FinalRow kFinals5[] = {kIce, kSinjariteT3};
constexpr FinalRow kFinals6[] = {kHydrohaliteT1, kAntarcticiteT2};
constexpr FinalRow kFinals7[] = {kAntarcticiteT1, kHaliteT3};
constexpr FinalRow kFinals8[] = {kHydrohaliteT1, kTetrahydrateT3};
constexpr FinalRow kFinals9[] = {kTetrahydrateT2, kHaliteT3};
constexpr FinalRow kFinals10[] = {kSinjariteT2, kHaliteT3};

// The warning's ranges are the ones the equations were fitted over, each
// ice line's end (the pair's binary end, as labelled) 0.01 K beside it:
// above the ice + hydrohalite range the end's liquid still shows with the
// warning, above the ice + antarcticite end it is the error that shows.
constexpr CotecticLine kIceHydrohaliteLine[] = {
    // slot         lo      hi      pair
    {std::nullopt, 221.39, 251.96, 10},
};
constexpr CotecticLine kIceAntarcticiteLine[] = {
    {std::nullopt, 221.39, 223.02, 11},
};
constexpr CotecticLine kHydrohaliteAntarcticiteLine[] = {
    {std::nullopt, 221.39, kHydrohaliteToHalite, 13},
};
constexpr CotecticLine kHaliteLines[] = {
    // slot     lo                    hi                           pair  turns at, to pair
    {Slot::T1, 221.39,               kAntarcticiteToTetrahydrate, 13,   {Turn{kHydrohaliteToHalite, 14}}},
    {Slot::T3, kHydrohaliteToHalite, kAntarcticiteToTetrahydrate, 14},
};
constexpr CotecticLine kHaliteTetrahydrateLines[] = {
    {Slot::T3, kHydrohaliteToHalite,        kTetrahydrateToSinjarite, 14, {Turn{kAntarcticiteToTetrahydrate, 16}}},
    {Slot::T2, kAntarcticiteToTetrahydrate, kTetrahydrateToSinjarite, 16},
};
// Halite that dissolves below the antarcticite to tetrahydrate peritectic
// dissolves beside antarcticite, whatever forms from antarcticite later:
// the line of code 9 there, but this road's range, which the window labels
// from +27.8 degC on, so that a halite reading below it carries the warning.
constexpr CotecticLine kHaliteSinjariteLines[] = {
    {Slot::T3, kAntarcticiteToTetrahydrate, 448.65, 14,
     {Turn{kAntarcticiteToTetrahydrate, 16}, Turn{kTetrahydrateToSinjarite, 18}}},
    {Slot::T2, kTetrahydrateToSinjarite, 448.65, 18},
};

constexpr Order kSorted{Order::Kind::Sorted};
// A ticked change forms the last solid once the first entry's solid is gone.
constexpr Order kAfterTheFirst{Order::Kind::Fixed, 0};
// Antarcticite below the peritectic can only have gone first; from there on
// the lower goes first.
constexpr Order kHaliteFromHydrohaliteOrder{Order::Kind::FixedBelow, 0, kHydrohaliteToHalite};
// Halite below the peritectic of the other salt went first.
constexpr Order kHaliteFirstBelow(double peritectic) { return {Order::Kind::FixedBelow, 1, peritectic}; }

// Code n is kRoads[n - 1].
constexpr Road kRoads[] = {
    {{read(Slot::T1, Solid::Ice), read(Slot::T2, Solid::Hydrohalite)}, kSorted, kIceHydrohaliteLine, kFinals1, 0.5, 1},
    {{read(Slot::T1, Solid::Ice), read(Slot::T3, Solid::Halite)}, kAfterTheFirst, kIceHydrohaliteLine, kFinals2, 0.5, 1},
    {{read(Slot::T1, Solid::Ice), read(Slot::T2, Solid::Antarcticite)}, kSorted, kIceAntarcticiteLine, kFinals3, 0.01, 1},
    {{read(Slot::T1, Solid::Ice), read(Slot::T3, Solid::Tetrahydrate)}, kAfterTheFirst, kIceAntarcticiteLine, kFinals4, 0.01, 1},
    {{read(Slot::T1, Solid::Ice), read(Slot::T3, Solid::Sinjarite)}, kAfterTheFirst, kIceAntarcticiteLine, kFinals5, 0.01, 1},
    {{read(Slot::T1, Solid::Hydrohalite), read(Slot::T2, Solid::Antarcticite)}, kSorted, kHydrohaliteAntarcticiteLine, kFinals6, 0.02, 2},
    {{read(Slot::T1, Solid::Antarcticite), read(Slot::T3, Solid::Halite)}, kHaliteFromHydrohaliteOrder, kHaliteLines, kFinals7, 0.02, 5},
    {{read(Slot::T1, Solid::Hydrohalite), read(Slot::T3, Solid::Tetrahydrate)}, kAfterTheFirst, kHydrohaliteAntarcticiteLine, kFinals8, 0.02, 2},
    {{read(Slot::T2, Solid::Tetrahydrate), read(Slot::T3, Solid::Halite)}, kHaliteFirstBelow(kAntarcticiteToTetrahydrate), kHaliteTetrahydrateLines, kFinals9, 0.02, 3},
    {{read(Slot::T2, Solid::Sinjarite), read(Slot::T3, Solid::Halite)}, kHaliteFirstBelow(kTetrahydrateToSinjarite), kHaliteSinjariteLines, kFinals10, 0.02, 3},
};

Salts saltsOf(const engine::ternary::Salts& w) { return {w.nacl, w.other}; }

}  // namespace

SalinityOutcome Salinity(std::int64_t code, const Entries& kelvin) {
    SalinityOutcome outcome;
    if (code < 1 || code > std::int64_t(std::size(kRoads))) {
        outcome.message = Message::NoAssemblage;
        return outcome;
    }
    const engine::ternary::Walked w =
        engine::ternary::Walk(kSystem, kRoads[code - 1], {kelvin.first, kelvin.second, kelvin.third});
    static_cast<engine::ternary::Report<Solid>&>(outcome) = engine::ternary::Report<Solid>::From(w.report);
    if (w.cotectic) outcome.cotectic = saltsOf(*w.cotectic);
    if (const auto& f = w.final) outcome.final = FinalBrine{saltsOf(f->mass), saltsOf(f->amount), saltsOf(f->molality)};
    return outcome;
}

ResultCells Cells(const SalinityOutcome& outcome) noexcept {
    using engine::Cell;
    // A salt content that is round-off of zero shows as 0, in every unit.
    const auto salts = [](const Salts& w) {
        return std::array<Cell, 2>{engine::SaltCell(w.nacl), engine::SaltCell(w.cacl2)};
    };
    const Cell none = Cell::Fixed(engine::kNoValue);
    ResultCells cells{{none, none}, {none, none}, {none, none}, {none, none}};
    if (outcome.cotectic) {
        cells.cotectic = salts(*outcome.cotectic);
    } else if (outcome.message == Message::NoAssemblage) {
        // Without an assemblage there is no cotectic to speak of.
        cells.cotectic = {Cell::Empty(), Cell::Empty()};
    }
    if (const auto& f = outcome.final) {
        cells.mass = salts(f->mass);
        cells.amount = salts(f->amount);
        cells.molality = salts(f->molality);
    }
    return cells;
}

}  // namespace engine::h2o_nacl_cacl2
