#include "engine/h2o_nacl_kcl/salinity.h"

#include "engine/ternary_salinity.h"
#include "equations/globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>

namespace engine::h2o_nacl_kcl {
namespace {

using engine::ternary::kIcePoint;

constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

// With the peritectic change, hydrohalite + sylvite gives way to halite +
// sylvite from this cotectic temperature on (K).
constexpr double kPeritecticCotectic = 270.85;

enum class Slot { T1, T2, T3 };

// A row a road reads, and the solid it takes.
struct Read {
    Slot slot;
    Solid solid;
};

// How the two rows read give Tc and Tf.
enum class Order {
    LowerFirst,  // the lower is Tc; with equal ones, the second
    AsRead,      // the first is Tc, the second Tf
};

// Where the straight line from the cotectic liquid runs to: the solid left
// at Tc.
struct LineEnd {
    std::optional<double> ratio;  // NaCl / (NaCl + KCl); none: on the solvus of the last solid at Tc
    double salt;                  // total salt mass %
};

constexpr LineEnd kHydrohalite{1.0, Globals::kHydrohaliteNaCl};
constexpr LineEnd kSylvite{0.0, 100.0};
constexpr LineEnd kSolidSolution{std::nullopt, 100.0};

// A last solid: taken when its slot holds Tf (exactly). Ice has no line
// end: its dissolution leaves the salt ratio as it was.
struct FinalRow {
    Slot slot;
    std::int64_t phase;
    // K; none: where the solid dissolves in a liquid of the line end's composition
    std::optional<double> maximum;
    std::optional<LineEnd> lineEnd;
};

constexpr std::optional<double> kOnItsLineEnd = std::nullopt;
constexpr std::optional<LineEnd> kNoLineEnd = std::nullopt;

struct Road;

// Where a road turns to another: from this cotectic temperature on (K).
struct Turn {
    double at;
    const Road* to;
};

// What one choice of solids (and of the peritectic change) reads, which
// cotectic it follows and which last solids it may end on.
struct Road {
    std::array<Read, 2> read;  // in the order of the rows
    Order order;
    std::int64_t pair;         // the cotectic
    double lo, hi;             // K: Tc within is in range
    std::optional<Turn> turn;  // from there on the other road decides all but the rows read
    // The last solid is halite formed from hydrohalite after Tc, so it
    // cannot go below Tc.
    bool haliteFromHydrohalite;
    bool capAt100;  // a final salinity above 100 % is an error
    std::span<const FinalRow> finals;
};

// Cotectics: 1 ice + hydrohalite, 2 ice + sylvite, 3 hydrohalite + sylvite,
// 5 halite + sylvite. Phases: 1 ice, 2 hydrohalite, 3 halite, 4 sylvite.

// Whether a solid is one of the two whose liquidus surfaces meet in a cotectic.
bool inPair(std::int64_t pair, std::int64_t phase) {
    struct Phases {
        std::int64_t pair, first, second;
    };
    constexpr Phases kPairs[] = {{1, 1, 2}, {2, 1, 4}, {3, 2, 4}, {5, 3, 4}};
    for (const Phases& p : kPairs) {
        if (p.pair == pair) return phase == p.first || phase == p.second;
    }
    return false;
}

constexpr FinalRow kIceHydrohaliteFinals[] = {
    // slot    phase  maximum    line end
    {Slot::T1, 1,     kIcePoint, kNoLineEnd},
    {Slot::T2, 2,     273.25,    kHydrohalite},
};
// Hydrohalite left at Tc turns to halite at the peritectic.
constexpr FinalRow kHaliteFromHydrohaliteFinals[] = {
    {Slot::T3, 3,     kOnItsLineEnd, kHydrohalite},
};
constexpr FinalRow kIceSylviteFinals[] = {
    {Slot::T1, 1,     kIcePoint, kNoLineEnd},
    {Slot::T2, 4,     1043.15,   kSylvite},
};
constexpr FinalRow kHydrohaliteSylviteFinals[] = {
    {Slot::T2, 4,     1043.15,   kSylvite},
    {Slot::T1, 2,     273.25,    kHydrohalite},
};
// Past the peritectic the solid left at Tc is a NaCl-KCl solid solution.
constexpr FinalRow kHaliteSylviteFinals[] = {
    {Slot::T3, 3,     1073.23,   kSolidSolution},
    {Slot::T2, 4,     1045.48,   kSolidSolution},
};

// Past the peritectic change the road keeps the range it started with.
constexpr Road kHaliteSylviteRoad{
    .read = {{{Slot::T2, Solid::Sylvite}, {Slot::T3, Solid::Halite}}},
    .order = Order::LowerFirst,
    .pair = 5, .lo = 250.24, .hi = 762.96,
    .turn = std::nullopt,
    .haliteFromHydrohalite = false, .capAt100 = true,
    .finals = kHaliteSylviteFinals,
};
constexpr Road kIceHydrohaliteRoad{
    .read = {{{Slot::T1, Solid::Ice}, {Slot::T2, Solid::Hydrohalite}}},
    .order = Order::LowerFirst,
    .pair = 1, .lo = 250.24, .hi = 251.96,
    .turn = std::nullopt,
    .haliteFromHydrohalite = false, .capAt100 = false,
    .finals = kIceHydrohaliteFinals,
};
constexpr Road kIceHydrohalitePeritecticRoad{
    .read = {{{Slot::T1, Solid::Ice}, {Slot::T3, Solid::Halite}}},
    .order = Order::AsRead,
    .pair = 1, .lo = 250.24, .hi = 251.96,
    .turn = std::nullopt,
    .haliteFromHydrohalite = true, .capAt100 = false,
    .finals = kHaliteFromHydrohaliteFinals,
};
constexpr Road kIceSylviteRoad{
    .read = {{{Slot::T1, Solid::Ice}, {Slot::T2, Solid::Sylvite}}},
    .order = Order::LowerFirst,
    .pair = 2, .lo = 250.24, .hi = 262.46,
    .turn = std::nullopt,
    .haliteFromHydrohalite = false, .capAt100 = false,
    .finals = kIceSylviteFinals,
};
constexpr Road kHydrohaliteSylviteRoad{
    .read = {{{Slot::T1, Solid::Hydrohalite}, {Slot::T2, Solid::Sylvite}}},
    .order = Order::LowerFirst,
    .pair = 3, .lo = 250.24, .hi = 270.86,
    .turn = std::nullopt,
    .haliteFromHydrohalite = false, .capAt100 = false,
    .finals = kHydrohaliteSylviteFinals,
};
constexpr Road kHydrohaliteSylvitePeritecticRoad{
    .read = {{{Slot::T2, Solid::Sylvite}, {Slot::T3, Solid::Halite}}},
    .order = Order::AsRead,
    .pair = 3, .lo = 250.24, .hi = 762.96,
    .turn = Turn{kPeritecticCotectic, &kHaliteSylviteRoad},
    .haliteFromHydrohalite = true, .capAt100 = false,
    .finals = kHaliteFromHydrohaliteFinals,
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

// The entry temperatures in K (a row the road does not read is
// not-a-number, equal to no Tf) and which is the cotectic and which the
// final one.
struct Temperatures {
    std::array<double, 3> T{kNotRead, kNotRead, kNotRead};
    double Tc = 0, Tf = 0;

    double in(Slot slot) const { return T[std::size_t(slot)]; }

    void order(const Road& road) {
        const double a = in(road.read[0].slot);
        const double b = in(road.read[1].slot);
        if (road.order == Order::AsRead || b > a) {
            Tc = a;
            Tf = b;
        } else {
            Tc = b;
            Tf = a;
        }
    }
};

enum class Error { None, MaximumTemperature, MassOver100, NoLiquidusSolution };

// What the final steps leave. Every quantity starts at 0; a step that
// fails leaves xf and Wf as an earlier step left them.
struct Finals {
    double xs = 0, Ws = 0;  // solid left at Tc: NaCl ratio, salt mass %
    double Tmax = 0;        // limit of the last step
    double xf = 0, Wf = 0;  // final liquid
    Error error = Error::None;
};

// The cotectic liquid: salt mass %, NaCl ratio.
struct Cotectic {
    std::int64_t pair;
    double Wc, xc;
};

void finalStep(const FinalRow& row, const Temperatures& t, const Cotectic& c, Finals& s) {
    const double Tf = t.Tf;
    // Ice leaves no salt behind.
    if (row.lineEnd) {
        const LineEnd& end = *row.lineEnd;
        s.xs = end.ratio ? *end.ratio : Globals::MassRatioSolvus_Zuvovo89(row.phase, t.Tc);
        s.Ws = end.salt;
    } else {
        s.xs = 0;
        s.Ws = 0;
    }
    s.Tmax = row.maximum ? *row.maximum : Globals::FPD_Didodiv88(row.phase, s.xs * s.Ws, (1 - s.xs) * s.Ws);
    if (!(s.Tmax >= Tf)) {
        s.error = Error::MaximumTemperature;
        return;
    }
    s.error = Error::None;
    if (!row.lineEnd) {
        s.xf = c.xc;
        s.Wf = Globals::Mass_Hall87(Tf, c.xc);
        return;
    }
    // Where the last solid is one of the cotectic, the line starts on its
    // liquidus at Tc: both gone at one reading leave the cotectic liquid,
    // and so does a Tf at which the liquidus does not yet reach it.
    const bool cotecticSolid = inPair(c.pair, row.phase);
    if (cotecticSolid && (Tf == t.Tc || !(Globals::Mass_Didodiv88(row.phase, Tf, c.xc) > c.Wc))) {
        s.xf = c.xc;
        s.Wf = c.Wc;
        return;
    }
    // 0 is the search's failure value, unless the whole line is KCl
    // without NaCl (ice + sylvite at its H2O-KCl end): then it is the answer.
    const auto found = [&](double ratio) { return ratio != 0.0 || (c.xc == 0.0 && s.xs == 0.0); };
    double ratio = Globals::FinalRatio_Zuvovo89(row.phase, Tf, c.xc, c.Wc, s.xs, s.Ws);
    // The search's steps shrink with the point it stands on: a root close
    // to the cotectic end drowns in round-off, seen from the solid's end
    // it does not.
    if (!found(ratio) && cotecticSolid) ratio = Globals::FinalRatio_Zuvovo89(row.phase, Tf, s.xs, s.Ws, c.xc, c.Wc);
    if (!found(ratio)) {
        s.error = Error::NoLiquidusSolution;
        return;
    }
    s.xf = ratio;
    s.Wf = Globals::Mass_Didodiv88(row.phase, Tf, s.xf);
}

Message messageOf(Error error) {
    switch (error) {
        case Error::MaximumTemperature: return Message::MaximumTemperature;
        case Error::MassOver100: return Message::MassOver100;
        case Error::NoLiquidusSolution: return Message::NoLiquidusSolution;
        case Error::None: break;
    }
    return Message::None;
}

}  // namespace

bool IsError(Message message) noexcept {
    return message != Message::None && message != Message::CotecticOutOfRange;
}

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

    const std::array<const std::optional<double>*, 3> typed{&T1, &T2, &T3};
    Temperatures t;
    for (const Read& row : road->read) {
        const std::optional<double>& kelvin = *typed[std::size_t(row.slot)];
        if (!kelvin || std::isnan(*kelvin)) {
            outcome.message = Message::MissingEntry;
            outcome.missing = row.solid;
            return outcome;
        }
        t.T[std::size_t(row.slot)] = *kelvin;
    }
    t.order(*road);
    if (road->turn && !(t.Tc < road->turn->at)) {
        road = road->turn->to;
        t.order(*road);
    }

    Cotectic c{road->pair, 0, 0};
    c.Wc = Globals::MassCotectic_Zuvovo89(c.pair, t.Tc);
    c.xc = Globals::MassRatioCotectic_Zuvovo89(c.pair, c.Wc);
    const Pair cotectic{c.xc * c.Wc, (1 - c.xc) * c.Wc};
    if (!engine::IsBrine({cotectic.nacl, cotectic.kcl})) {
        outcome.message = Message::CotecticNoBrine;
        return outcome;
    }
    outcome.cotectic = cotectic;
    if (road->haliteFromHydrohalite && t.Tf < t.Tc) {
        outcome.message = Message::HaliteBelowCotectic;
        return outcome;
    }

    // Every row whose slot holds Tf runs; the last one decides.
    Finals s;
    for (const FinalRow& row : road->finals) {
        if (t.in(row.slot) == t.Tf) finalStep(row, t, c, s);
    }
    if (road->capAt100 && s.Wf > 100) s.error = Error::MassOver100;

    if (s.error != Error::None) {
        outcome.message = messageOf(s.error);
        if (s.error == Error::MaximumTemperature) outcome.maximumTemperature = s.Tmax;
        return outcome;
    }

    const double wN = s.xf * s.Wf;
    const double wK = (1 - s.xf) * s.Wf;
    if (!engine::IsBrine({wN, wK})) {
        outcome.message = Message::FinalNoBrine;
        return outcome;
    }
    const double water = 100 - wN - wK;
    Final final;
    final.mass = {wN, wK};
    final.molality = {Globals::Molality(1, wN, water), Globals::Molality(2, wK, water)};
    final.amount = {100 * Globals::Amount(1, wN, wK, 0.0), 100 * Globals::Amount(2, wN, wK, 0.0)};
    final.solid = {s.Ws * s.xs / 100, (1 - s.xs) * s.Ws / 100};
    outcome.final = final;

    if (t.Tc < road->lo || t.Tc > road->hi) outcome.message = Message::CotecticOutOfRange;
    return outcome;
}

ResultCells Cells(const Outcome& outcome) noexcept {
    using engine::Cell;
    // A salt content that is round-off of zero shows as 0, in every unit.
    const auto salts = [](const Pair& w) {
        return std::array<Cell, 2>{engine::SaltCell(w.nacl), engine::SaltCell(w.kcl)};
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
        cells.solid = {Cell::Number(f->solid.nacl, "", "w(NaCl) = "), Cell::Number(f->solid.kcl, "", "w(KCl) = ")};
    } else {
        for (auto* row : {&cells.mass, &cells.amount, &cells.molality, &cells.solid}) *row = {none, none};
    }
    return cells;
}

}  // namespace engine::h2o_nacl_kcl
