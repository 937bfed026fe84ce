#include "engine/h2o_nacl_kcl/salinity.h"

#include "engine/ternary_salinity.h"
#include "equations/globals.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::h2o_nacl_kcl {
namespace {

using namespace Globals;

constexpr double kHydrohalite = kHydrohaliteNaCl;  // NaCl mass % of NaCl.2H2O

// Cotectic codes.
constexpr std::int64_t kIceHydrohalite = 1, kIceSylvite = 2, kHydrohaliteSylvite = 3, kHaliteSylvite = 5;
// Phase codes of the liquidus surfaces.
constexpr std::int64_t kHydrohalitePhase = 2, kHalitePhase = 3, kSylvitePhase = 4;

// With the peritectic change, hydrohalite + sylvite gives way to halite +
// sylvite from this cotectic temperature on (K).
constexpr double kPeritecticCotectic = 270.85;

// The cotectic temperatures (K) for which the fits hold.
struct Range {
    double lower, upper;
};
Range cotecticRange(Solids solids, bool peritecticChange) {
    switch (solids) {
        case Solids::IceHydrohalite: return {250.24, 251.96};
        case Solids::IceSylvite: return {250.24, 262.46};
        case Solids::HydrohaliteSylvite: return peritecticChange ? Range{250.24, 762.96} : Range{250.24, 270.86};
        case Solids::NotChosen: break;
    }
    return {250.24, 250.24};
}

// The rows (0 to 2) a road reads, and the solid each takes.
struct Row {
    int index;
    Solid solid;
};
std::array<Row, 2> rowsRead(Solids solids, bool peritecticChange) {
    switch (solids) {
        case Solids::IceHydrohalite:
            return peritecticChange ? std::array<Row, 2>{{{0, Solid::Ice}, {2, Solid::Halite}}}
                                    : std::array<Row, 2>{{{0, Solid::Ice}, {1, Solid::Hydrohalite}}};
        case Solids::IceSylvite: return {{{0, Solid::Ice}, {1, Solid::Sylvite}}};
        case Solids::HydrohaliteSylvite:
        case Solids::NotChosen: break;
    }
    return peritecticChange ? std::array<Row, 2>{{{1, Solid::Sylvite}, {2, Solid::Halite}}}
                            : std::array<Row, 2>{{{0, Solid::Hydrohalite}, {1, Solid::Sylvite}}};
}

enum class Error { None, MaximumTemperature, MassOver100, NoLiquidusSolution };

// One calculation. Every quantity starts at 0; a final step that fails
// leaves xf and Wf as an earlier step left them.
struct Calculation {
    double Tc = 0, Tf = 0;
    double Wc = 0, xc = 0;    // cotectic liquid: salt mass %, NaCl ratio
    double xs = 0, Ws = 0;    // solid left at Tc: NaCl ratio, salt mass %
    double Tmax = 0;          // limit of the last final step
    double xf = 0, Wf = 0;    // final liquid
    Error error = Error::None;

    void lowerAndHigher(double Ta, double Tb) {
        if (Tb > Ta) {
            Tc = Ta;
            Tf = Tb;
        } else {
            Tc = Tb;
            Tf = Ta;
        }
    }

    void cotectic(std::int64_t code) {
        Wc = MassCotectic_Zuvovo89(code, Tc);
        xc = MassRatioCotectic_Zuvovo89(code, Wc);
    }

    void ice() {
        Tmax = engine::ternary::kIcePoint;
        xs = 0;
        Ws = 0;
        if (!(Tmax >= Tf)) {
            error = Error::MaximumTemperature;
            return;
        }
        error = Error::None;
        xf = xc;
        Wf = Mass_Hall87(Tf, xc);
    }

    // The last solid is a salt: the final liquid lies on the line from the
    // cotectic liquid toward the solid (x, W) left at Tc. Where that salt
    // is one of the cotectic solids, the line starts on its liquidus at Tc:
    // both gone at one reading leave the cotectic liquid, and so does a Tf
    // at which the liquidus does not yet reach the cotectic liquid.
    void salt(std::int64_t phase, double limit, double x, double W, bool cotecticSolid) {
        Tmax = limit;
        xs = x;
        Ws = W;
        if (!(Tmax >= Tf)) {
            error = Error::MaximumTemperature;
            return;
        }
        error = Error::None;
        if (cotecticSolid && (Tf == Tc || !(Mass_Didodiv88(phase, Tf, xc) > Wc))) {
            xf = xc;
            Wf = Wc;
            return;
        }
        // 0 is the search's failure value, unless the whole line is KCl
        // without NaCl (ice + sylvite at its H2O-KCl end): then it is the answer.
        const auto found = [&](double ratio) { return ratio != 0.0 || (xc == 0.0 && xs == 0.0); };
        double ratio = FinalRatio_Zuvovo89(phase, Tf, xc, Wc, xs, Ws);
        // The search's steps shrink with the point it stands on: a root close
        // to the cotectic end drowns in round-off, seen from the solid's end
        // it does not.
        if (!found(ratio) && cotecticSolid) ratio = FinalRatio_Zuvovo89(phase, Tf, xs, Ws, xc, Wc);
        if (!found(ratio)) {
            error = Error::NoLiquidusSolution;
            return;
        }
        xf = ratio;
        Wf = Mass_Didodiv88(phase, Tf, xf);
    }

    void hydrohalite() { salt(kHydrohalitePhase, 273.25, 1.0, kHydrohalite, true); }
    void sylvite() { salt(kSylvitePhase, 1043.15, 0.0, 100.0, true); }
    // Hydrohalite left at Tc turns to halite at the peritectic; the limit is
    // where halite dissolves in a liquid of hydrohalite's composition.
    // Halite is no cotectic solid here: it forms after Tc.
    void haliteAfterPeritectic() {
        salt(kHalitePhase, FPD_Didodiv88(kHalitePhase, kHydrohalite, 0.0), 1.0, kHydrohalite, false);
    }
    void haliteSolidSolution() {
        salt(kHalitePhase, 1073.23, MassRatioSolvus_Zuvovo89(kHalitePhase, Tc), 100.0, true);
    }
    void sylviteSolidSolution() {
        salt(kSylvitePhase, 1045.48, MassRatioSolvus_Zuvovo89(kSylvitePhase, Tc), 100.0, true);
    }
};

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
    if (solids == Solids::IceSylvite && peritecticChange) {
        outcome.message = Message::NoPeritecticWithSylvite;
        return outcome;
    }

    // A row the road does not read stays not-a-number: equal to no Tf.
    const std::array<const std::optional<double>*, 3> typed{&T1, &T2, &T3};
    std::array<double, 3> T;
    T.fill(std::numeric_limits<double>::quiet_NaN());
    for (const Row& row : rowsRead(solids, peritecticChange)) {
        const std::optional<double>& t = *typed[row.index];
        if (!t || std::isnan(*t)) {
            outcome.message = Message::MissingEntry;
            outcome.missing = row.solid;
            return outcome;
        }
        T[row.index] = *t;
    }

    Calculation c;
    if (peritecticChange) {
        c.Tc = solids == Solids::HydrohaliteSylvite ? T[1] : T[0];
        c.Tf = T[2];
    } else {
        c.lowerAndHigher(T[0], T[1]);
    }
    // On the roads where halite forms from hydrohalite after Tc.
    const bool haliteFromHydrohalite =
        peritecticChange && (solids == Solids::IceHydrohalite || c.Tc < kPeritecticCotectic);
    if (peritecticChange && !haliteFromHydrohalite) c.lowerAndHigher(T[1], T[2]);

    switch (solids) {
        case Solids::IceHydrohalite: c.cotectic(kIceHydrohalite); break;
        case Solids::IceSylvite: c.cotectic(kIceSylvite); break;
        case Solids::HydrohaliteSylvite:
            c.cotectic(haliteFromHydrohalite || !peritecticChange ? kHydrohaliteSylvite : kHaliteSylvite);
            break;
        case Solids::NotChosen: break;
    }
    const Pair cotectic{c.xc * c.Wc, (1 - c.xc) * c.Wc};
    if (!engine::IsBrine({cotectic.nacl, cotectic.kcl})) {
        outcome.message = Message::CotecticNoBrine;
        return outcome;
    }
    outcome.cotectic = cotectic;
    if (haliteFromHydrohalite && c.Tf < c.Tc) {
        outcome.message = Message::HaliteBelowCotectic;
        return outcome;
    }

    // A step tied to a row runs only when that row holds the final
    // temperature; where both run, the last decides.
    switch (solids) {
        case Solids::IceHydrohalite:
            if (peritecticChange) {
                c.haliteAfterPeritectic();
            } else {
                if (T[0] == c.Tf) c.ice();
                if (T[1] == c.Tf) c.hydrohalite();
            }
            break;
        case Solids::IceSylvite:
            if (T[0] == c.Tf) c.ice();
            if (T[1] == c.Tf) c.sylvite();
            break;
        case Solids::HydrohaliteSylvite:
            if (!peritecticChange) {
                if (T[1] == c.Tf) c.sylvite();
                if (T[0] == c.Tf) c.hydrohalite();
            } else if (haliteFromHydrohalite) {
                c.haliteAfterPeritectic();
            } else {
                if (T[2] == c.Tf) c.haliteSolidSolution();
                if (T[1] == c.Tf) c.sylviteSolidSolution();
                if (c.Wf > 100) c.error = Error::MassOver100;
            }
            break;
        case Solids::NotChosen: break;
    }

    if (c.error != Error::None) {
        outcome.message = messageOf(c.error);
        if (c.error == Error::MaximumTemperature) outcome.maximumTemperature = c.Tmax;
        return outcome;
    }

    const double wN = c.xf * c.Wf;
    const double wK = (1 - c.xf) * c.Wf;
    if (!engine::IsBrine({wN, wK})) {
        outcome.message = Message::FinalNoBrine;
        return outcome;
    }
    const double water = 100 - wN - wK;
    Final final;
    final.mass = {wN, wK};
    final.molality = {Molality(1, wN, water), Molality(2, wK, water)};
    final.amount = {100 * Amount(1, wN, wK, 0.0), 100 * Amount(2, wN, wK, 0.0)};
    final.solid = {c.Ws * c.xs / 100, (1 - c.xs) * c.Ws / 100};
    outcome.final = final;

    const Range range = cotecticRange(solids, peritecticChange);
    if (c.Tc < range.lower || c.Tc > range.upper) outcome.message = Message::CotecticOutOfRange;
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
