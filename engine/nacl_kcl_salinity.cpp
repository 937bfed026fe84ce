#include "engine/nacl_kcl_salinity.h"

#include "equations/globals.h"

#include <cstdint>

namespace nacl_kcl {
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
        Tmax = 273.15;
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
    // cotectic liquid toward the solid (x, W) left at Tc.
    void salt(std::int64_t phase, double limit, double x, double W) {
        Tmax = limit;
        xs = x;
        Ws = W;
        if (!(Tmax >= Tf)) {
            error = Error::MaximumTemperature;
            return;
        }
        const double ratio = FinalRatio_Zuvovo89(phase, Tf, xc, Wc, xs, Ws);
        // 0 is the search's failure value, unless the whole line is KCl
        // without NaCl (ice + sylvite at its H2O-KCl end): then it is the answer.
        if (ratio == 0.0 && !(xc == 0.0 && xs == 0.0)) {
            error = Error::NoLiquidusSolution;
            return;
        }
        error = Error::None;
        xf = ratio;
        Wf = Mass_Didodiv88(phase, Tf, xf);
    }

    void hydrohalite() { salt(kHydrohalitePhase, 273.25, 1.0, kHydrohalite); }
    void sylvite() { salt(kSylvitePhase, 1043.15, 0.0, 100.0); }
    // Hydrohalite left at Tc turns to halite at the peritectic; the limit is
    // where halite dissolves in a liquid of hydrohalite's composition.
    void haliteAfterPeritectic() {
        salt(kHalitePhase, FPD_Didodiv88(kHalitePhase, kHydrohalite, 0.0), 1.0, kHydrohalite);
    }
    void haliteSolidSolution() { salt(kHalitePhase, 1073.23, MassRatioSolvus_Zuvovo89(kHalitePhase, Tc), 100.0); }
    void sylviteSolidSolution() { salt(kSylvitePhase, 1045.48, MassRatioSolvus_Zuvovo89(kSylvitePhase, Tc), 100.0); }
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

Outcome Salinity(Solids solids, bool peritecticChange, double T1, double T2, double T3) noexcept {
    Outcome outcome;
    if (solids == Solids::NotChosen) {
        outcome.message = Message::NoSolidsChosen;
        return outcome;
    }
    if (solids == Solids::IceSylvite && peritecticChange) {
        outcome.message = Message::NoPeritecticWithSylvite;
        return outcome;
    }

    Calculation c;
    if (peritecticChange) {
        c.Tc = solids == Solids::HydrohaliteSylvite ? T2 : T1;
        c.Tf = T3;
    } else {
        c.lowerAndHigher(T1, T2);
    }

    // A step tied to a row runs only when that row holds the final
    // temperature; where several run, the last decides.
    switch (solids) {
        case Solids::IceHydrohalite:
            c.cotectic(kIceHydrohalite);
            if (T1 == c.Tf) c.ice();
            if (T2 == c.Tf) c.hydrohalite();
            if (peritecticChange) c.haliteAfterPeritectic();
            break;
        case Solids::IceSylvite:
            c.cotectic(kIceSylvite);
            if (T1 == c.Tf) c.ice();
            if (T2 == c.Tf) c.sylvite();
            break;
        case Solids::HydrohaliteSylvite:
            if (!peritecticChange) {
                c.cotectic(kHydrohaliteSylvite);
                if (T2 == c.Tf) c.sylvite();
                if (T1 == c.Tf) c.hydrohalite();
            } else if (T2 < kPeritecticCotectic) {
                c.cotectic(kHydrohaliteSylvite);
                c.haliteAfterPeritectic();
            } else {
                c.lowerAndHigher(T2, T3);
                c.cotectic(kHaliteSylvite);
                if (T3 == c.Tf) c.haliteSolidSolution();
                if (T2 == c.Tf) c.sylviteSolidSolution();
                if (c.Wf > 100) c.error = Error::MassOver100;
            }
            break;
        case Solids::NotChosen: break;
    }

    outcome.cotectic = Pair{c.xc * c.Wc, (1 - c.xc) * c.Wc};
    if (c.error != Error::None) {
        outcome.message = messageOf(c.error);
        if (c.error == Error::MaximumTemperature) outcome.maximumTemperature = c.Tmax;
        return outcome;
    }

    const double wN = c.xf * c.Wf;
    const double wK = (1 - c.xf) * c.Wf;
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
    const auto pair = [](const Pair& p, const char* naclPrefix = "", const char* kclPrefix = "") {
        return std::array<Cell, 2>{Cell::Number(p.nacl, "", naclPrefix), Cell::Number(p.kcl, "", kclPrefix)};
    };
    ResultCells cells;
    if (outcome.cotectic) cells.cotectic = pair(*outcome.cotectic);
    if (const auto& f = outcome.final) {
        cells.mass = pair(f->mass);
        cells.amount = pair(f->amount);
        cells.molality = pair(f->molality);
        cells.solid = pair(f->solid, "w(NaCl) = ", "w(KCl) = ");
    } else {
        const Cell none = Cell::Fixed(engine::kNoValue);
        for (auto* row : {&cells.mass, &cells.amount, &cells.molality, &cells.solid}) *row = {none, none};
    }
    return cells;
}

}  // namespace nacl_kcl
