#include "engine/h2o_nacl_kcl/salinity.h"

#include "engine/liquidus.h"
#include "engine/ternary/walker.h"
#include "engine/ternary/temperatures.h"
#include "equations/globals.h"

#include <algorithm>
#include <iterator>

namespace engine::h2o_nacl_kcl {
namespace {

using engine::ternary::BinaryEnd;
using engine::ternary::CotecticLine;
using engine::ternary::FinalRow;
using engine::ternary::kHydrohaliteToHaliteWithSylvite;
using engine::kIcePoint;
using engine::ternary::LineEnd;
using engine::ternary::Order;
using engine::ternary::Read;
using engine::ternary::Road;
using engine::ternary::Slot;

// Cotectics: 1 ice + hydrohalite, 2 ice + sylvite, 3 hydrohalite + sylvite,
// 5 halite + sylvite. Phases: 1 ice, 2 hydrohalite, 3 halite, 4 sylvite.
// The ice + salt cotectics end at the salt's binary eutectic with water, as
// the rows label it: -21.2 degC for NaCl, -10.7 degC for KCl; the ratio
// fits reach both ends (they give out only at -21.189 and -10.689 degC), so
// no end's own liquid is needed.
//
// Below the eutectic each line ends where its brine leaves its solids'
// liquidus: the lowest reading, stepping 0.01 K down from the eutectic
// (tests/engine/sweep/extension_test.cpp), at which each solid dissolves in
// it, by the temperature window's fits, no more than 0.5 K outside the
// range of mismatches (dissolution less reading) it shows on the line's
// labelled stretch, measured every 0.01 K down to -22.9 degC: ice + hydrohalite
// ice -0.0056 to +0.0019 K, hydrohalite -0.0050 to +0.0430 K; ice +
// sylvite ice -0.0014 to +0.0070 K, sylvite -0.0195 to +0.1476 K;
// hydrohalite + sylvite hydrohalite -0.0036 to +0.0116 K, sylvite -0.0008
// to +0.0056 K. Each line's total salinity keeps its direction as far as
// its fits reach (-26.69, -26.55 and -99.1 degC), well below these ends. At
// the step below each end:
constexpr double kIceHydrohaliteDownTo = kIcePoint - 23.71;      // hydrohalite dissolves 0.5129 K below the reading
constexpr double kIceSylviteDownTo = kIcePoint - 24.12;          // sylvite 0.5261 K below it
constexpr double kHydrohaliteSylviteDownTo = kIcePoint - 65.90;  // hydrohalite 0.5117 K above it

constexpr engine::ternary::PairOfSolids kPairs[] = {
    {.pair = 1, .first = 1, .second = 2, .binaryEnd = BinaryEnd{kIcePoint - 21.2}, .downTo = kIceHydrohaliteDownTo},
    {.pair = 2, .first = 1, .second = 4, .binaryEnd = BinaryEnd{kIcePoint - 10.7}, .downTo = kIceSylviteDownTo},
    {.pair = 3, .first = 2, .second = 4, .downTo = kHydrohaliteSylviteDownTo},
    {.pair = 5, .first = 3, .second = 4},
};
static_assert(engine::ternary::BinaryEndsAreIceAndASalt(kPairs));

std::optional<engine::ternary::Liquid> cotecticLiquid(const Road&, std::int64_t pair, double Tc) {
    const double W = Globals::MassCotectic_Zuvovo89(pair, Tc);
    const std::optional<double> x = Globals::MassRatioCotectic_Zuvovo89_Found(pair, W);
    // Where the salinity is already no brine, that is what the user is told,
    // whether or not the ratio has an answer.
    if (!x) return W > 0 && W <= 100 ? std::nullopt : std::optional(engine::ternary::Liquid{0, W});
    return engine::ternary::Liquid{*x, W};
}

// Halite forms from hydrohalite at the peritectic beside sylvite, on either
// road with the change.
constexpr engine::ternary::SolidLimits kLimits[] = {
    {.solid = int(Solid::Halite), .floor = kHydrohaliteToHaliteWithSylvite},
};

const engine::ternary::System kSystem{
    .cotectic = cotecticLiquid,
    .liquidus = [](std::int64_t phase, double T, double x) { return Globals::Mass_Didodiv88(phase, T, x); },
    .iceLiquidus = [](double T, double x) { return Globals::Mass_Hall87(T, x); },
    // Ice by the equation of its liquidus here, Hall's.
    .meltsAt = [](std::int64_t phase, double wN, double wK) {
        return engine::FitTemperature(phase == 1 ? engine::Fit::Hall87 : engine::Fit::Didodiv88, phase, wN, wK);
    },
    .finalRatio = [](std::int64_t phase, double T, double x1, double W1, double x2, double W2) {
        return Globals::FinalRatio_Zuvovo89_Found(phase, T, x1, W1, x2, W2);
    },
    .pairs = kPairs,
    .limits = kLimits,
    .otherSalt = 2,
};

constexpr Read read(Slot slot, Solid solid) { return {slot, int(solid)}; }

// Where the straight line from the cotectic liquid runs to: the solid left
// at Tc.
constexpr LineEnd kHydrohalite{1.0, Globals::kHydrohaliteNaCl};
constexpr LineEnd kSylvite{0.0, 100.0};
constexpr LineEnd kSolidSolution{engine::ternary::OnSolvus{Globals::MassRatioSolvus_Zuvovo89_Found}, 100.0};

// The highest readings of the last steps (K): hydrohalite +0.1 degC,
// sylvite 770 degC; past the peritectic, halite 800.08 and sylvite
// 772.33 degC.
constexpr double kHydrohaliteMaximum = 273.25;
constexpr double kSylviteMaximum = 1043.15;
constexpr double kHaliteBesideSylviteMaximum = 1073.23;
constexpr double kSylviteBesideHaliteMaximum = 1045.48;

constexpr std::optional<std::int64_t> kEveryPair = std::nullopt;
constexpr std::optional<double> kOnItsLineEnd = std::nullopt;
constexpr std::optional<LineEnd> kNoLineEnd = std::nullopt;

constexpr FinalRow kIceLast{Slot::T1, kEveryPair, 1, kIcePoint, kNoLineEnd};

constexpr FinalRow kIceHydrohaliteFinals[] = {
    //  slot    pair        phase  maximum    line end
    kIceLast,
    {Slot::T2, kEveryPair, 2,     kHydrohaliteMaximum, kHydrohalite},
};
// Hydrohalite left at Tc turns to halite.
constexpr FinalRow kHaliteFromHydrohaliteFinals[] = {
    {Slot::T3, kEveryPair, 3,     kOnItsLineEnd, kHydrohalite},
};
constexpr FinalRow kIceSylviteFinals[] = {
    kIceLast,
    {Slot::T2, kEveryPair, 4,     kSylviteMaximum, kSylvite},
};
constexpr FinalRow kHydrohaliteSylviteFinals[] = {
    {Slot::T2, kEveryPair, 4,     kSylviteMaximum, kSylvite},
    {Slot::T1, kEveryPair, 2,     kHydrohaliteMaximum, kHydrohalite},
};
// Past the peritectic the solid left at Tc is a NaCl-KCl solid solution.
constexpr FinalRow kThroughThePeritecticFinals[] = {
    {Slot::T3, 3,          3,     kOnItsLineEnd, kHydrohalite},
    {Slot::T3, 5,          3,     kHaliteBesideSylviteMaximum, kSolidSolution},
    {Slot::T2, 5,          4,     kSylviteBesideHaliteMaximum, kSolidSolution},
};

// The warning's ranges are the ones the equations were fitted over; the
// ice lines' own ends (the pairs' binary ends, as labelled) lie 0.01 K
// below them, so above an ice line's end it is the error that shows, not
// the warning.
constexpr CotecticLine kIceHydrohaliteLine[] = {{std::nullopt, 250.24, 251.96, 1}};
constexpr CotecticLine kIceSylviteLine[] = {{std::nullopt, 250.24, 262.46, 2}};
constexpr CotecticLine kHydrohaliteSylviteLine[] = {{std::nullopt, 250.24, 270.86, 3}};
// Past the peritectic the line keeps the range it started with.
constexpr CotecticLine kThroughThePeritecticLine[] = {
    {std::nullopt, 250.24, 762.96, 3, {engine::ternary::Turn{kHydrohaliteToHaliteWithSylvite, 5}}},
};

constexpr Order kSorted{Order::Kind::Sorted};
// Halite forms from hydrohalite once the cotectic solid is gone.
constexpr Order kHaliteAfterTheCotectic{Order::Kind::Fixed, 0};
// Halite forms from hydrohalite after sylvite has gone, or at the
// peritectic beside it, whence the two are sorted.
constexpr Order kHaliteAfterSylviteOrThePeritectic{Order::Kind::FixedBelow, 0, kHydrohaliteToHaliteWithSylvite};

constexpr Road kIceHydrohaliteRoad{
    {read(Slot::T1, Solid::Ice), read(Slot::T2, Solid::Hydrohalite)}, kSorted, kIceHydrohaliteLine,
    kIceHydrohaliteFinals};
constexpr Road kIceHydrohalitePeritecticRoad{
    {read(Slot::T1, Solid::Ice), read(Slot::T3, Solid::Halite)}, kHaliteAfterTheCotectic, kIceHydrohaliteLine,
    kHaliteFromHydrohaliteFinals};
constexpr Road kIceSylviteRoad{
    {read(Slot::T1, Solid::Ice), read(Slot::T2, Solid::Sylvite)}, kSorted, kIceSylviteLine, kIceSylviteFinals};
constexpr Road kHydrohaliteSylviteRoad{
    {read(Slot::T1, Solid::Hydrohalite), read(Slot::T2, Solid::Sylvite)}, kSorted, kHydrohaliteSylviteLine,
    kHydrohaliteSylviteFinals};
constexpr Road kHydrohaliteSylvitePeritecticRoad{
    .read = {read(Slot::T2, Solid::Sylvite), read(Slot::T3, Solid::Halite)},
    .order = kHaliteAfterSylviteOrThePeritectic,
    .lines = kThroughThePeritecticLine,
    .finals = kThroughThePeritecticFinals,
    .capAt100OnPair = 5,
};

struct Choice {
    Solids solids;
    bool peritecticChange;
    const Road* road;
};
constexpr Choice kChoices[] = {
    {Solids::IceHydrohalite, false, &kIceHydrohaliteRoad},
    {Solids::IceHydrohalite, true, &kIceHydrohalitePeritecticRoad},
    {Solids::IceSylvite, false, &kIceSylviteRoad},
    {Solids::HydrohaliteSylvite, false, &kHydrohaliteSylviteRoad},
    {Solids::HydrohaliteSylvite, true, &kHydrohaliteSylvitePeritecticRoad},
};

const Road* roadOf(Solids solids, bool peritecticChange) {
    const auto* choice = std::find_if(std::begin(kChoices), std::end(kChoices), [&](const Choice& c) {
        return c.solids == solids && c.peritecticChange == peritecticChange;
    });
    return choice == std::end(kChoices) ? nullptr : choice->road;
}

}  // namespace

Outcome Salinity(Solids solids, bool peritecticChange, std::optional<double> T1, std::optional<double> T2,
                 std::optional<double> T3) noexcept {
    Outcome outcome;
    if (solids == Solids::NotChosen) {
        outcome.message = Message::NoSolidsChosen;
        return outcome;
    }
    const Road* road = roadOf(solids, peritecticChange);
    if (!road) {
        // Ice + sylvite has no hydrohalite to change.
        outcome.message = Message::NoPeritecticWithSylvite;
        return outcome;
    }
    const engine::ternary::Walked w = engine::ternary::Walk(kSystem, *road, {T1, T2, T3});
    static_cast<engine::ternary::Report<Solid>&>(outcome) = engine::ternary::Report<Solid>::From(w.report);
    outcome.cotectic = w.cotectic;
    outcome.final = w.final;
    return outcome;
}

ResultCells Cells(const Outcome& outcome) noexcept {
    using engine::Cell;
    // A salt content that is round-off of zero shows as 0, in every unit.
    const auto salts = [](const Pair& w) {
        return std::array<Cell, 2>{engine::SaltCell(w.nacl), engine::SaltCell(w.other)};
    };
    const Cell none = Cell::Fixed(engine::kNoValue);
    ResultCells cells;
    if (outcome.cotectic) {
        cells.cotectic = salts(*outcome.cotectic);
    } else if (outcome.message != Message::NoSolidsChosen && outcome.message != Message::NoPeritecticWithSylvite) {
        cells.cotectic = {none, none};
    }
    if (const auto& f = outcome.final) {
        cells.mass = salts(f->mass);
        cells.amount = salts(f->amount);
        cells.molality = salts(f->molality);
        cells.solid = {Cell::Number(f->solid.nacl, "", "w(NaCl) = "), Cell::Number(f->solid.other, "", "w(KCl) = ")};
    } else {
        for (auto* row : {&cells.mass, &cells.amount, &cells.molality, &cells.solid}) *row = {none, none};
    }
    return cells;
}

}  // namespace engine::h2o_nacl_kcl
