#include "engine/ternary/walker.h"

#include "engine/ceilings.h"
#include "engine/entry_outcome.h"
#include "engine/ternary/solids.h"
#include "equations/globals.h"

#include <cmath>
#include <limits>
#include <variant>

namespace engine::ternary {
namespace {

constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

// The entry temperatures (an entry the road does not read is not-a-number,
// equal to no other) and which of them is Tc and which Tf.
struct Temperatures {
    std::array<double, 3> T{kNotRead, kNotRead, kNotRead};
    double Tc = 0, Tf = 0;

    double in(Slot slot) const { return T[std::size_t(slot)]; }
};

const PairOfSolids* solidsOf(const System& system, std::int64_t pair) {
    for (const PairOfSolids& p : system.pairs) {
        if (p.pair == pair) return &p;
    }
    return nullptr;
}

bool inPair(const System& system, std::int64_t pair, std::int64_t phase) {
    const PairOfSolids* p = solidsOf(system, pair);
    return p && (phase == p->first || phase == p->second);
}

bool holdsItsSalt(std::int64_t phase, const Liquid& l) {
    return HoldsItsSalt(phase, l.ratio * l.salt, (1 - l.ratio) * l.salt);
}

// No liquid holds both solids above the binary end of their cotectic, nor
// below where its extension leaves their liquidus.
bool pastItsEnds(const PairOfSolids* p, double Tc) {
    if (!p) return false;
    const bool aboveTheBinaryEnd = p->binaryEnd && engine::AboveBeyondRoundOff(Tc, p->binaryEnd->upTo);
    const bool belowTheExtension = p->downTo && engine::BelowBeyondRoundOff(Tc, *p->downTo);
    return aboveTheBinaryEnd || belowTheExtension;
}

// The lowest ceiling of the pair's solids that Tc lies above, beyond
// round-off: there no cotectic of theirs exists.
std::optional<double> ceilingPassed(const PairOfSolids* p, double Tc) {
    std::optional<double> passed;
    if (!p) return passed;
    for (const std::int64_t phase : {p->first, p->second}) {
        const std::optional<double> ceiling = engine::CeilingOf(phase);
        if (ceiling && engine::AboveBeyondRoundOff(Tc, *ceiling) && (!passed || *ceiling < *passed)) passed = ceiling;
    }
    return passed;
}

// The cotectic liquid of a pair at Tc; none past the ends of its line.
std::optional<Liquid> cotecticAt(const System& system, const Road& road, std::int64_t pair,
                                 const PairOfSolids* solids, double Tc) {
    if (pastItsEnds(solids, Tc)) return std::nullopt;
    // Where the surfaces have parted short of the binary end: the end's own
    // liquid, the salt alone on its binary ice liquidus. A pair with a
    // binary end is ice, first, and the salt's solid, second.
    const std::optional<BinaryEnd> end = solids ? solids->binaryEnd : std::nullopt;
    if (end && end->partsAt && Tc > *end->partsAt) {
        const std::int64_t salt = solids->second;
        const double ratio = IsNaClSolid(salt) ? 1.0 : 0.0;
        return Liquid{ratio, system.iceLiquidus(Tc, ratio)};
    }
    return system.cotectic(road, pair, Tc);
}

// A fit that ran past the end of its cotectic can leave a liquid without
// the salt one of the two solids is made of: that is no cotectic of theirs.
bool holdsBothSalts(const System& system, std::int64_t pair, const Liquid& c) {
    const PairOfSolids* p = solidsOf(system, pair);
    return p && holdsItsSalt(p->first, c) && holdsItsSalt(p->second, c);
}

// What the final steps leave. A step that fails leaves the final liquid as
// an earlier step left it.
struct Finals {
    bool ran = false;
    Liquid solid{0, 0};  // left at Tc
    double maximum = 0;  // K, of the last step
    Liquid liquid{0, 0};
    Message error = Message::None;
};

void finalStep(const System& system, const FinalRow& row, const Temperatures& t, std::int64_t pair,
               const Liquid& c, Finals& s) {
    const double Tf = t.Tf;
    s.ran = true;
    // Ice leaves no salt behind.
    s.solid = {0, 0};
    if (row.lineEnd) {
        const LineEnd& end = *row.lineEnd;
        const std::optional<double> ratio =
            std::holds_alternative<double>(end.ratio) ? std::get<double>(end.ratio)
                                                      : std::get<OnSolvus>(end.ratio).limb(row.phase, t.Tc);
        if (!ratio) {
            s.error = Message::NoSolution;
            return;
        }
        s.solid = {*ratio, end.salt};
    }
    const std::optional<double> maximum =
        row.maximum ? row.maximum
                    : system.meltsAt(row.phase, s.solid.ratio * s.solid.salt, (1 - s.solid.ratio) * s.solid.salt);
    if (!maximum) {
        s.error = Message::NoSolution;
        return;
    }
    s.maximum = *maximum;
    // Whatever the step allows, the solid is gone above its ceiling.
    if (const std::optional<double> ceiling = engine::CeilingOf(row.phase); ceiling && *ceiling < s.maximum) {
        s.maximum = *ceiling;
    }
    const bool accepted = row.strict ? Tf < s.maximum : !engine::AboveBeyondRoundOff(Tf, s.maximum);
    if (!accepted) {
        s.error = Message::MaximumTemperature;
        return;
    }
    s.error = Message::None;
    // Where the last solid is one of the cotectic, both gone at one reading
    // leave the liquid that held both. Its liquidus starts at the cotectic
    // liquid, where that solid dissolves at the temperature its own equation
    // gives: up to there the cotectic liquid is the final one.
    const bool cotecticSolid = inPair(system, pair, row.phase);
    const auto meltsInTheCotectic = [&] {
        const std::optional<double> T = system.meltsAt(row.phase, c.ratio * c.salt, (1 - c.ratio) * c.salt);
        return T && Tf <= *T;
    };
    if (cotecticSolid && (Tf == t.Tc || meltsInTheCotectic())) {
        s.liquid = c;
        return;
    }
    if (!row.lineEnd) {
        s.liquid = {c.ratio, system.iceLiquidus(Tf, c.ratio)};
        return;
    }
    const Liquid& end = s.solid;
    std::optional<double> ratio = system.finalRatio(row.phase, Tf, c.ratio, c.salt, end.ratio, end.salt);
    // The search's steps shrink with the point it stands on: a root close
    // to the cotectic end drowns in round-off, seen from the solid's end it
    // does not.
    if (!ratio && cotecticSolid) ratio = system.finalRatio(row.phase, Tf, end.ratio, end.salt, c.ratio, c.salt);
    if (!ratio) {
        s.error = Message::NoSolution;
        return;
    }
    s.liquid = {*ratio, system.liquidus(row.phase, Tf, *ratio)};
    // Nor does a solid dissolve last in a liquid without its salt.
    if (!holdsItsSalt(row.phase, s.liquid)) s.error = Message::NoSolution;
}

// A reading below a peritectic, to round-off: a typed peritectic is at it.
bool below(double T, double peritectic) { return engine::BelowBeyondRoundOff(T, peritectic); }

std::int64_t pairAt(const CotecticLine& line, double Tc) {
    std::int64_t pair = line.pair;
    for (const std::optional<Turn>& turn : line.turns) {
        if (turn && !below(Tc, turn->at)) pair = turn->pair;
    }
    return pair;
}

const SolidLimits* limitsOf(const System& system, int solid) {
    for (const SolidLimits& l : system.limits) {
        if (l.solid == solid) return &l;
    }
    return nullptr;
}

bool belowItsFloor(const System& system, const Read& read, double T) {
    const SolidLimits* l = limitsOf(system, read.solid);
    return l && below(T, l->floor);
}

// The first read, in the order of the rows, below its solid's floor.
bool belowAFloor(const System& system, const std::array<Read, 2>& reads, const Temperatures& t,
                 Report<int>& report) {
    for (const Read& read : reads) {
        const SolidLimits* l = limitsOf(system, read.solid);
        if (!l) continue;
        if (below(t.in(read.slot), l->floor)) {
            report.message = Message::BelowPeritectic;
            report.below = read.solid;
            report.peritectic = l->floor;
            return true;
        }
    }
    return false;
}

}  // namespace

Walked Walk(const System& system, const Road& road, const Entries& kelvin) noexcept {
    Walked walked;
    Report<int>& report = walked.report;
    Temperatures t;
    for (const Read& read : road.read) {
        const std::optional<double>& entry = kelvin[std::size_t(read.slot)];
        if (!entry || std::isnan(*entry)) {
            report.message = Message::MissingEntry;
            report.missing = read.solid;
            return walked;
        }
        t.T[std::size_t(read.slot)] = *entry;
    }

    // The cotectic read and the other, in the order the road fixes.
    const Order& order = road.order;
    const Read& first = road.read[std::size_t(order.cotecticRead)];
    const Read& second = road.read[std::size_t(1 - order.cotecticRead)];
    const double a = t.in(first.slot);
    const double b = t.in(second.slot);
    // The other solid read below the peritectic it forms at leaves the
    // cotectic reading as Tc, however the two lie: its cotectic is shown
    // beside the error.
    const bool fixed = order.kind == Order::Kind::Fixed ||
                       (order.kind == Order::Kind::FixedBelow && (below(a, order.from) || belowItsFloor(system, second, b)));
    // The read that gives Tc: the cotectic read while the order is fixed,
    // else the lower (the other where they are equal).
    const bool firstIsTc = fixed || b > a;
    const Read& cotecticReading = firstIsTc ? first : second;
    t.Tc = firstIsTc ? a : b;
    t.Tf = firstIsTc ? b : a;

    const CotecticLine* line = nullptr;
    for (const CotecticLine& candidate : road.lines) {
        if (!candidate.slot || t.in(*candidate.slot) == t.Tc) line = &candidate;
    }
    std::optional<Liquid> cotectic;
    std::int64_t pair = 0;
    const PairOfSolids* solids = nullptr;
    if (line) {
        report.cotecticOutOfRange = t.Tc < line->lo || t.Tc > line->hi;
        pair = pairAt(*line, t.Tc);
        solids = solidsOf(system, pair);
        cotectic = cotecticAt(system, road, pair, solids, t.Tc);
    }
    // Above the ceiling of either of its solids there is no cotectic,
    // whichever reading gave Tc.
    if (const std::optional<double> ceiling = ceilingPassed(solids, t.Tc)) {
        report.message = Message::MaximumTemperature;
        report.maximumTemperature = *ceiling;
        return walked;
    }
    const Liquid c = cotectic.value_or(Liquid{0, 0});
    const Salts cotecticSalts{c.ratio * c.salt, (1 - c.ratio) * c.salt};
    const bool cotecticBrine = cotectic && engine::IsBrine({cotecticSalts.nacl, cotecticSalts.other});
    if (cotecticBrine && !holdsBothSalts(system, pair, c)) cotectic.reset();
    if (cotectic && cotecticBrine) walked.cotectic = cotecticSalts;

    // Below a floor the other solid is at fault: the cotectic stands. But a
    // cotectic reading below its own solid's floor is no cotectic of that
    // solid: nothing stands beside the error.
    if (belowAFloor(system, road.read, t, report)) {
        if (belowItsFloor(system, cotecticReading, t.Tc)) walked.cotectic.reset();
        return walked;
    }
    if (!cotectic) {
        report.message = Message::NoSolution;
        return walked;
    }
    if (!cotecticBrine) {
        report.message = Message::CotecticNoBrine;
        return walked;
    }
    if (fixed && t.Tf < t.Tc) {
        report.message = Message::OutOfOrder;
        report.below = second.solid;
        report.above = first.solid;
        return walked;
    }

    Finals s;
    for (const FinalRow& row : road.finals) {
        if (row.onlyPair && *row.onlyPair != pair) continue;
        if (t.in(row.slot) == t.Tf) finalStep(system, row, t, pair, c, s);
    }
    if (!s.ran) s.error = Message::NoSolution;
    if (road.capAt100OnPair == pair && s.liquid.salt > 100) s.error = Message::MassOver100;
    if (s.error != Message::None) {
        report.message = s.error;
        if (s.error == Message::MaximumTemperature) report.maximumTemperature = s.maximum;
        return walked;
    }

    const double wN = s.liquid.ratio * s.liquid.salt;
    const double wO = (1 - s.liquid.ratio) * s.liquid.salt;
    if (!engine::IsBrine({wN, wO})) {
        report.message = Message::FinalNoBrine;
        return walked;
    }
    const double water = 100 - wN - wO;
    const std::int64_t o = system.otherSalt;
    const double wK = o == 2 ? wO : 0.0;
    const double wC = o == 3 ? wO : 0.0;
    Final final;
    final.mass = {wN, wO};
    final.molality = {Globals::Molality(1, wN, water), Globals::Molality(o, wO, water)};
    final.amount = {100 * Globals::Amount(1, wN, wK, wC), 100 * Globals::Amount(o, wN, wK, wC)};
    final.solid = {s.solid.salt * s.solid.ratio / 100, (1 - s.solid.ratio) * s.solid.salt / 100};
    walked.final = final;
    if (report.cotecticOutOfRange) report.message = Message::CotecticOutOfRange;
    return walked;
}

}  // namespace engine::ternary
