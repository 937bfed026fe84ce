#include "engine/h2o_nacl_cacl2/salinity.h"

#include "engine/ternary_salinity.h"
#include "equations/globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace engine::h2o_nacl_cacl2 {
namespace {

using engine::ternary::kAntarcticiteToTetrahydrate;
using engine::ternary::kHydrohaliteToHalite;
using engine::ternary::kIcePoint;
using engine::ternary::kTetrahydrateToSinjarite;

constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

// The entry temperatures in K (an entry that the code does not read is
// not-a-number, equal to no other) and which of them is the cotectic and
// which the final one.
struct Temperatures {
    double T1 = kNotRead, T2 = kNotRead, T3 = kNotRead;
    double Tc = 0, Tf = 0;
};

enum class Slot { Any, T1, T2, T3 };

// The two entries each code 1 to 10 reads, in the order of the rows, and
// the solid each takes.
struct Read {
    Slot slot;
    Solid solid;
};
constexpr std::array<std::array<Read, 2>, 10> kEntriesRead{{
    {{{Slot::T1, Solid::Ice}, {Slot::T2, Solid::Hydrohalite}}},
    {{{Slot::T1, Solid::Ice}, {Slot::T3, Solid::Halite}}},
    {{{Slot::T1, Solid::Ice}, {Slot::T2, Solid::Antarcticite}}},
    {{{Slot::T1, Solid::Ice}, {Slot::T3, Solid::Tetrahydrate}}},
    {{{Slot::T1, Solid::Ice}, {Slot::T3, Solid::Sinjarite}}},
    {{{Slot::T1, Solid::Hydrohalite}, {Slot::T2, Solid::Antarcticite}}},
    {{{Slot::T1, Solid::Antarcticite}, {Slot::T3, Solid::Halite}}},
    {{{Slot::T1, Solid::Hydrohalite}, {Slot::T3, Solid::Tetrahydrate}}},
    {{{Slot::T2, Solid::Tetrahydrate}, {Slot::T3, Solid::Halite}}},
    {{{Slot::T2, Solid::Sinjarite}, {Slot::T3, Solid::Halite}}},
}};

double in(const Temperatures& t, Slot slot) {
    switch (slot) {
        case Slot::T1: return t.T1;
        case Slot::T2: return t.T2;
        case Slot::T3: return t.T3;
        case Slot::Any: break;
    }
    return t.Tc;
}

// Where a cotectic line turns to the next pair of surfaces: from this
// temperature on (K).
struct Turn {
    double at;
    std::int64_t pair;
};

// A cotectic line: taken when its slot holds Tc (exactly); Tc within
// [lo, hi] is in range.
struct CotecticLine {
    Slot slot;
    double lo, hi;  // K
    std::int64_t pair;
    std::optional<Turn> turn = std::nullopt;
};

// Where the straight line from the cotectic liquid runs to.
struct LineEnd {
    double ratio;  // NaCl / (NaCl + CaCl2)
    double salt;   // total salt mass %
};

constexpr LineEnd kHydrohalite{1.0, Globals::kHydrohaliteNaCl};
constexpr LineEnd kAntarcticite{0.0, Globals::kAntarcticiteCaCl2};
constexpr LineEnd kTetrahydrate{0.0, Globals::kTetrahydrateCaCl2};
constexpr LineEnd kHalite{1.0, 100.0};

// A last solid: taken when its slot holds Tf (exactly). Ice has no line end:
// its dissolution leaves the salt ratio as it was.
struct FinalRow {
    Slot slot;
    std::optional<std::int64_t> onlyCode;  // none: every code of the group
    std::int64_t phase;
    // K; none: where the solid dissolves in a liquid of the line end's composition
    std::optional<double> maximum;
    std::optional<LineEnd> lineEnd;
    bool strict = false;  // Tf must lie below the maximum, not at it
};

constexpr std::optional<std::int64_t> kEveryCode = std::nullopt;
constexpr std::optional<double> kOnItsLineEnd = std::nullopt;
constexpr std::optional<LineEnd> kNoLineEnd = std::nullopt;

struct Group {
    std::span<const std::int64_t> codes;
    std::span<const CotecticLine> cotectic;
    double startRatio;
    std::int64_t phaseForW;  // the solid whose liquidus gives the cotectic salinity
    std::span<const FinalRow> finals;
};

// Surface pairs: 10 ice + hydrohalite, 11 ice + antarcticite, 13 hydrohalite
// + antarcticite, 14 halite + antarcticite, 16 halite + tetrahydrate, 18
// halite + sinjarite. Phases: 1 ice, 2 hydrohalite, 3 halite, 5
// antarcticite, 6 tetrahydrate, 7 sinjarite.

// Whether a solid is one of the two whose liquidus surfaces meet in a pair.
bool inPair(std::int64_t pair, std::int64_t phase) {
    struct Phases {
        std::int64_t pair, first, second;
    };
    constexpr Phases kPairs[] = {{10, 1, 2}, {11, 1, 5}, {13, 2, 5}, {14, 3, 5}, {16, 3, 6}, {18, 3, 7}};
    for (const Phases& p : kPairs) {
        if (p.pair == pair) return phase == p.first || phase == p.second;
    }
    return false;
}

constexpr std::int64_t kIceHydrohaliteCodes[] = {1, 2};
constexpr CotecticLine kIceHydrohaliteLines[] = {
    // slot      lo      hi      pair
    {Slot::Any, 221.39, 251.96, 10},
};
constexpr FinalRow kIceHydrohaliteFinals[] = {
    // slot    only        phase  maximum        line end
    {Slot::T1, kEveryCode, 1,     kIcePoint,     kNoLineEnd},
    {Slot::T2, kEveryCode, 2,     273.25,        kHydrohalite},
    {Slot::T3, kEveryCode, 3,     kOnItsLineEnd, kHydrohalite},
};

constexpr std::int64_t kIceAntarcticiteCodes[] = {3, 4, 5};
constexpr CotecticLine kIceAntarcticiteLines[] = {
    {Slot::Any, 221.39, 223.02, 11},
};
constexpr FinalRow kIceAntarcticiteFinals[] = {
    {Slot::T1, kEveryCode, 1,     kIcePoint,     kNoLineEnd},
    {Slot::T2, kEveryCode, 5,     kOnItsLineEnd, kAntarcticite},
    {Slot::T3, 4,          6,     kOnItsLineEnd, kAntarcticite},
    {Slot::T3, 5,          7,     kOnItsLineEnd, kTetrahydrate, true},
};

constexpr std::int64_t kHydrohaliteAntarcticiteCodes[] = {6, 8};
constexpr CotecticLine kHydrohaliteAntarcticiteLines[] = {
    {Slot::Any, 221.39, kHydrohaliteToHalite, 13},
};
constexpr FinalRow kHydrohaliteAntarcticiteFinals[] = {
    {Slot::T1, kEveryCode, 2,     253.15,        kHydrohalite},
    {Slot::T2, kEveryCode, 5,     kOnItsLineEnd, kAntarcticite},
    {Slot::T3, kEveryCode, 6,     kOnItsLineEnd, kAntarcticite},
};

constexpr std::int64_t kHaliteCodes[] = {7};
constexpr CotecticLine kHaliteLines[] = {
    // slot     lo                    hi                           pair  turns at, to pair
    {Slot::T1, 221.39,               kAntarcticiteToTetrahydrate, 13,   Turn{kHydrohaliteToHalite, 14}},
    {Slot::T3, kHydrohaliteToHalite, kAntarcticiteToTetrahydrate, 14},
};
constexpr FinalRow kHaliteFinals[] = {
    {Slot::T1, kEveryCode, 5,     kOnItsLineEnd, kAntarcticite},
    {Slot::T3, kEveryCode, 3,     1073.25,       kHalite},
};

constexpr std::int64_t kHaliteTetrahydrateCodes[] = {9};
constexpr CotecticLine kHaliteTetrahydrateLines[] = {
    {Slot::T3, kHydrohaliteToHalite,        kTetrahydrateToSinjarite, 14, Turn{kAntarcticiteToTetrahydrate, 16}},
    {Slot::T2, kAntarcticiteToTetrahydrate, kTetrahydrateToSinjarite, 16},
};
constexpr FinalRow kHaliteTetrahydrateFinals[] = {
    {Slot::T2, kEveryCode, 6,     kOnItsLineEnd, kAntarcticite},
    {Slot::T3, kEveryCode, 3,     1073.25,       kHalite},
};

constexpr std::int64_t kHaliteSinjariteCodes[] = {10};
constexpr CotecticLine kHaliteSinjariteLines[] = {
    {Slot::T3, kAntarcticiteToTetrahydrate, 448.65, 16, Turn{kTetrahydrateToSinjarite, 18}},
    {Slot::T2, kTetrahydrateToSinjarite,    448.65, 18},
};
constexpr FinalRow kHaliteSinjariteFinals[] = {
    {Slot::T2, kEveryCode, 7,     kOnItsLineEnd, kTetrahydrate},
    {Slot::T3, kEveryCode, 3,     1073.25,       kHalite},
};

constexpr Group kGroups[] = {
    {kIceHydrohaliteCodes, kIceHydrohaliteLines, 0.5, 1, kIceHydrohaliteFinals},
    {kIceAntarcticiteCodes, kIceAntarcticiteLines, 0.01, 1, kIceAntarcticiteFinals},
    {kHydrohaliteAntarcticiteCodes, kHydrohaliteAntarcticiteLines, 0.02, 2, kHydrohaliteAntarcticiteFinals},
    {kHaliteCodes, kHaliteLines, 0.02, 5, kHaliteFinals},
    {kHaliteTetrahydrateCodes, kHaliteTetrahydrateLines, 0.02, 3, kHaliteTetrahydrateFinals},
    {kHaliteSinjariteCodes, kHaliteSinjariteLines, 0.02, 3, kHaliteSinjariteFinals},
};

const Group* groupOf(std::int64_t code) {
    for (const Group& group : kGroups) {
        if (std::find(group.codes.begin(), group.codes.end(), code) != group.codes.end()) return &group;
    }
    return nullptr;
}

// The lower of two temperatures is the cotectic one; with equal ones, b.
void lowerFirst(Temperatures& t, double a, double b) {
    if (b > a) {
        t.Tc = a;
        t.Tf = b;
    } else {
        t.Tc = b;
        t.Tf = a;
    }
}

// The two entries the code reads, or the first of them that holds no number.
struct Reading {
    Temperatures t;
    std::optional<Solid> missing;
};

Reading read(std::int64_t code, const Entries& typed) {
    Reading reading;
    Temperatures& t = reading.t;
    for (const Read& entry : kEntriesRead[std::size_t(code - 1)]) {
        const std::optional<double>& kelvin = entry.slot == Slot::T1   ? typed.first
                                              : entry.slot == Slot::T2 ? typed.second
                                                                       : typed.third;
        if (!kelvin || std::isnan(*kelvin)) {
            reading.missing = entry.solid;
            return reading;
        }
        (entry.slot == Slot::T1 ? t.T1 : entry.slot == Slot::T2 ? t.T2 : t.T3) = *kelvin;
    }
    switch (code) {
        case 1: case 3: case 6:
            lowerFirst(t, t.T1, t.T2);
            break;
        case 2: case 4: case 5: case 8:
            // The prerequisite that the first melts lower is the user's.
            t.Tc = t.T1;
            t.Tf = t.T3;
            break;
        case 7:
            // Antarcticite below the peritectic can only have melted first.
            if (t.T1 < kHydrohaliteToHalite) {
                t.Tc = t.T1;
                t.Tf = t.T3;
            } else {
                lowerFirst(t, t.T1, t.T3);
            }
            break;
        case 9: case 10: {
            // Halite below the peritectic of the other salt melted first.
            const double peritectic = code == 9 ? kAntarcticiteToTetrahydrate : kTetrahydrateToSinjarite;
            if (t.T3 < peritectic) {
                t.Tc = t.T3;
                t.Tf = t.T2;
            } else {
                lowerFirst(t, t.T2, t.T3);
            }
            break;
        }
        default: break;
    }
    return reading;
}

struct FinalStep {
    bool rejected = false;  // Tf above the maximum
    bool failed = false;    // the search along the line found nothing
    double maximum = 0;     // K
    double ratio = 0, salt = 0;
};

}  // namespace

SalinityOutcome Salinity(std::int64_t code, const Entries& kelvin) {
    SalinityOutcome outcome;
    const Group* group = groupOf(code);
    if (!group) {
        outcome.message = Message::NoAssemblage;
        return outcome;
    }
    const Reading reading = read(code, kelvin);
    if (reading.missing) {
        outcome.message = Message::MissingEntry;
        outcome.missing = *reading.missing;
        return outcome;
    }
    const Temperatures& t = reading.t;

    // Each line is tested on its own, in order: where two hold (equal
    // temperatures), the later one decides the range and the pair.
    const CotecticLine* line = nullptr;
    for (const CotecticLine& candidate : group->cotectic) {
        if (candidate.slot == Slot::Any || in(t, candidate.slot) == t.Tc) line = &candidate;
    }
    if (!line) {
        outcome.message = Message::NoSolution;
        return outcome;
    }
    outcome.cotecticOutOfRange = t.Tc < line->lo || t.Tc > line->hi;
    const std::int64_t pair = line->turn && !(t.Tc < line->turn->at) ? line->turn->pair : line->pair;
    const double r = Globals::MassRatioCotectic_Exact(pair, t.Tc, group->startRatio);
    if (r == 0.0) {
        outcome.message = Message::NoSolution;
        return outcome;
    }
    const double W = Globals::Mass_Zadide2011(group->phaseForW, t.Tc, r);
    const Salts cotectic{r * W, (1 - r) * W};
    if (!engine::IsBrine({cotectic.nacl, cotectic.cacl2})) {
        outcome.message = Message::CotecticNoBrine;
        return outcome;
    }
    outcome.cotectic = cotectic;

    // Every row whose slot holds Tf runs; the last one decides.
    std::optional<FinalStep> last;
    for (const FinalRow& row : group->finals) {
        if (row.onlyCode && *row.onlyCode != code) continue;
        if (in(t, row.slot) != t.Tf) continue;
        FinalStep step;
        if (row.maximum) {
            step.maximum = *row.maximum;
        } else {
            const LineEnd& end = *row.lineEnd;
            step.maximum = Globals::FPD_Zadide2011(row.phase, end.ratio * end.salt, (1 - end.ratio) * end.salt);
        }
        const bool accepted = row.strict ? t.Tf < step.maximum : t.Tf <= step.maximum;
        if (!accepted) {
            step.rejected = true;
        } else if (!row.lineEnd) {
            step.ratio = r;
            step.salt = Globals::Mass_Zadide2011(row.phase, t.Tf, r);
        } else {
            // Where the last solid is one of the cotectic, the line starts on
            // its liquidus at Tc: the cotectic liquid is the final one until
            // the liquidus passes it.
            const bool cotecticSolid = inPair(pair, row.phase);
            if (cotecticSolid && (t.Tf == t.Tc || !(Globals::Mass_Zadide2011(row.phase, t.Tf, r) > W))) {
                step.ratio = r;
                step.salt = W;
            } else {
                const LineEnd& end = *row.lineEnd;
                step.ratio = Globals::FinalRatio_Zadide(row.phase, t.Tf, r, W, end.ratio, end.salt);
                // The search's steps shrink with the point it stands on: a
                // root close to the cotectic end drowns in round-off, seen
                // from the line's other end it does not.
                if (step.ratio == 0.0 && cotecticSolid) {
                    step.ratio = Globals::FinalRatio_Zadide(row.phase, t.Tf, end.ratio, end.salt, r, W);
                }
                step.failed = step.ratio == 0.0;
                step.salt = Globals::Mass_Zadide2011(row.phase, t.Tf, step.ratio);
            }
        }
        last = step;
    }

    if (!last || last->failed) {
        outcome.message = Message::NoSolution;
        return outcome;
    }
    if (last->rejected) {
        outcome.message = Message::MaximumTemperature;
        outcome.maximumTemperature = last->maximum;
        return outcome;
    }

    const double wN = last->ratio * last->salt;
    const double wC = (1 - last->ratio) * last->salt;
    if (!engine::IsBrine({wN, wC})) {
        outcome.message = Message::FinalNoBrine;
        return outcome;
    }
    outcome.message = outcome.cotecticOutOfRange ? Message::CotecticOutOfRange : Message::None;
    const double wH = (100 - wN) - wC;
    FinalBrine brine;
    brine.mass = {wN, wC};
    brine.molality = {Globals::Molality(1, wN, wH), Globals::Molality(3, wC, wH)};
    brine.amount = {100 * Globals::Amount(1, wN, 0.0, wC), 100 * Globals::Amount(3, wN, 0.0, wC)};
    outcome.final = brine;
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
