#include "engine/ternary/walker.h"

#include "engine/entry_outcome.h"
#include "equations/globals.h"

#include <cmath>
#include <limits>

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

bool inPair(const System& system, std::int64_t pair, std::int64_t phase) {
    for (const PairOfSolids& p : system.pairs) {
        if (p.pair == pair) return phase == p.first || phase == p.second;
    }
    return false;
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
    if (row.lineEnd) {
        const LineEnd& end = *row.lineEnd;
        s.solid = {end.ratio ? *end.ratio : system.solvusRatio(row.phase, t.Tc), end.salt};
    } else {
        s.solid = {0, 0};
    }
    s.maximum = row.maximum ? *row.maximum
                            : system.meltsAt(row.phase, s.solid.ratio * s.solid.salt,
                                             (1 - s.solid.ratio) * s.solid.salt);
    const bool accepted = row.strict ? Tf < s.maximum : s.maximum >= Tf;
    if (!accepted) {
        s.error = Message::MaximumTemperature;
        return;
    }
    s.error = Message::None;
    if (!row.lineEnd) {
        s.liquid = {c.ratio, system.iceLiquidus(Tf, c.ratio)};
        return;
    }
    // Where the last solid is one of the cotectic, the line starts on its
    // liquidus at Tc: both gone at one reading leave the cotectic liquid,
    // and so does a Tf at which the liquidus does not yet reach it.
    const bool cotecticSolid = inPair(system, pair, row.phase);
    if (cotecticSolid && (Tf == t.Tc || !(system.liquidus(row.phase, Tf, c.ratio) > c.salt))) {
        s.liquid = c;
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
}

// The lower reading is Tc.
void sorted(Temperatures& t, double a, double b) {
    t.Tc = b > a ? a : b;
    t.Tf = b > a ? b : a;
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
    // The other solid forms at the peritectic: below it the readings are
    // out of order however the cotectic one lies.
    const bool belowItsPeritectic = order.kind == Order::Kind::FixedBelow && order.formsAtFrom &&
                                    !(a < order.from) && b < order.from;
    const bool fixed = order.kind == Order::Kind::Fixed ||
                       (order.kind == Order::Kind::FixedBelow && (a < order.from || belowItsPeritectic));
    if (fixed) {
        t.Tc = a;
        t.Tf = b;
    } else {
        sorted(t, a, b);
    }

    const CotecticLine* line = nullptr;
    for (const CotecticLine& candidate : road.lines) {
        if (!candidate.slot || t.in(*candidate.slot) == t.Tc) line = &candidate;
    }
    if (!line) {
        report.message = Message::NoSolution;
        return walked;
    }
    report.cotecticOutOfRange = t.Tc < line->lo || t.Tc > line->hi;
    const std::int64_t pair = line->turn && !(t.Tc < line->turn->at) ? line->turn->pair : line->pair;
    const std::optional<Liquid> cotectic = system.cotectic(road, pair, t.Tc);
    if (!cotectic) {
        report.message = Message::NoSolution;
        return walked;
    }
    const Liquid c = *cotectic;
    const Salts cotecticSalts{c.ratio * c.salt, (1 - c.ratio) * c.salt};
    if (!engine::IsBrine({cotecticSalts.nacl, cotecticSalts.other})) {
        report.message = Message::CotecticNoBrine;
        return walked;
    }
    walked.cotectic = cotecticSalts;

    if (belowItsPeritectic) {
        report.message = Message::BelowPeritectic;
        report.below = second.solid;
        report.peritectic = order.from;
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
