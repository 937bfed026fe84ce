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
// Temperatures are compared exactly as the doubles they are: a row typed as
// -2.3 degC is 270.84999999999997 K, below the 270.85 K at which the
// hydrohalite + sylvite road with the peritectic change turns to the
// halite + sylvite cotectic.

#include "engine/entry_outcome.h"

#include <array>
#include <optional>

namespace nacl_kcl {

// The two solids left at the eutectic, as the user chose them.
enum class Solids { NotChosen, IceHydrohalite, IceSylvite, HydrohaliteSylvite };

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
    std::optional<Pair> cotectic;  // mass % of the cotectic liquid, when a cotectic step ran
    std::optional<Final> final;    // none on an error
    Message message = Message::None;
    double maximumTemperature = 0;  // K: the limit that MaximumTemperature exceeded
};

// T1, T2, T3: the three rows in kelvin, read whatever the choices (a row
// that takes no temperature holds a placeholder, read as any text is). With
// the peritectic change of hydrohalite to halite the third row is the
// dissolution of halite; without it (or before the user says) Tc and Tf are
// the lower and the higher of the first two.
Outcome Salinity(Solids solids, bool peritecticChange, double T1, double T2, double T3) noexcept;

// What the result labels show, NaCl first, then KCl: the numbers of the
// outcome; " - " for every final value where an error left none; nothing
// for a cotectic where no cotectic step ran. The message line is the
// window's to word.
struct ResultCells {
    std::array<engine::Cell, 2> cotectic;                  // mass %
    std::array<engine::Cell, 2> mass, amount, molality;  // the final liquid
    std::array<engine::Cell, 2> solid;                     // "w(NaCl) = ", "w(KCl) = "
};
ResultCells Cells(const Outcome& outcome) noexcept;

}  // namespace nacl_kcl
