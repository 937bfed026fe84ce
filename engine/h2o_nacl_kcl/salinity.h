#pragma once
// The NaCl and KCl salinity of an H2O-NaCl-KCl inclusion from the
// temperatures at which its solids dissolve, in two steps. On heating, the
// liquid follows the cotectic of the two solids left at the eutectic until
// one of them is gone, at the cotectic temperature Tc; then the last solid
// dissolves at the final temperature Tf. The final liquid is the cotectic
// liquid diluted along the ice liquidus when ice goes last, else the point
// where the line from the cotectic liquid toward the solid left at Tc
// (hydrohalite, sylvite or a NaCl-KCl solid solution) meets the liquidus of
// the last solid.
//
// When the last solid is one of the two cotectic solids, the final liquid
// can be no other than the cotectic liquid where both went at one reading
// (Tf = Tc), and stays the cotectic liquid while the last solid's liquidus
// at Tf does not yet reach it: the cotectic and the liquidus are separate
// fits, which need not meet at Tc.
//
// Temperatures are compared exactly as the doubles they are: a row typed as
// -2.3 degC is 270.84999999999997 K, below the 270.85 K at which the
// hydrohalite + sylvite road with the peritectic change turns to the
// halite + sylvite cotectic.

#include "engine/entry_outcome.h"

#include <array>
#include <optional>

namespace engine::h2o_nacl_kcl {

// The two solids left at the eutectic, as the user chose them.
enum class Solids { NotChosen, IceHydrohalite, IceSylvite, HydrohaliteSylvite };

// A solid whose dissolution temperature a row takes.
enum class Solid { Ice, Hydrohalite, Sylvite, Halite };

// What the message line says. Everything from MaximumTemperature on is an
// error, and an error leaves no final results to show.
enum class Message {
    None,
    CotecticOutOfRange,       // a warning: the results stand
    MaximumTemperature,       // the last solid dissolved above its step's limit
    MassOver100,              // the halite + sylvite road gave more than 100 % salt
    NoSolidsChosen,
    NoPeritecticWithSylvite,  // ice + sylvite has no hydrohalite to change
    NoLiquidusSolution,       // the final liquid was not found on the liquidus
    MissingEntry,             // a row the road reads holds no number (missing)
    HaliteBelowCotectic,      // halite from hydrohalite cannot go before the cotectic solids
    CotecticNoBrine,          // the cotectic salinity is no brine: no cotectic, no final liquid
    FinalNoBrine,             // the final salinity is no brine
};

bool IsError(Message message) noexcept;

struct Pair {
    double nacl = 0;
    double kcl = 0;
};

struct Final {
    Pair mass;      // mass % of the final liquid
    Pair amount;    // amount-of-substance %
    Pair molality;  // mol/kg H2O
    Pair solid;     // mass fractions of the solid left at the cotectic temperature
};

struct Outcome {
    std::optional<Pair> cotectic;  // mass % of the cotectic liquid, when it is a brine
    std::optional<Final> final;    // none on an error
    Message message = Message::None;
    double maximumTemperature = 0;  // K: the limit that MaximumTemperature exceeded
    Solid missing = Solid::Ice;     // with MissingEntry: the first row without a number
};

// T1, T2, T3: the three rows in kelvin, none where a row holds no number (a
// not-a-number counts as none). A road reads two rows: the first two,
// except with the peritectic change, where the third takes halite and ice +
// hydrohalite reads the first, hydrohalite + sylvite the second with it;
// the row it does not read is not looked at. Without the change (or before
// the user says) Tc and Tf are the lower and the higher of the two.
Outcome Salinity(Solids solids, bool peritecticChange, std::optional<double> T1, std::optional<double> T2,
                 std::optional<double> T3) noexcept;

// What the result labels show, NaCl first, then KCl: the numbers of the
// outcome (a salt content that is round-off of zero as 0); " - " for every
// final value where an error left none, and for the cotectic where it is
// not known; nothing for a cotectic where no choice leads to one. The
// message line is the window's to word.
struct ResultCells {
    std::array<engine::Cell, 2> cotectic;                  // mass %
    std::array<engine::Cell, 2> mass, amount, molality;  // the final liquid
    std::array<engine::Cell, 2> solid;                     // "w(NaCl) = ", "w(KCl) = "
};
ResultCells Cells(const Outcome& outcome) noexcept;

}  // namespace engine::h2o_nacl_kcl
