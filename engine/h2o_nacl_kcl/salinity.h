#pragma once
// The NaCl and KCl salinity of an H2O-NaCl-KCl inclusion from the
// temperatures at which its solids dissolve: the walk of
// engine/ternary/walker.h over this system's roads. The solid left at the
// cotectic temperature, toward which the final liquid's line runs, is
// hydrohalite, sylvite or a NaCl-KCl solid solution.
//
// Temperatures are compared as the doubles they are, but for the limits of
// the system's table, which a typed reading meets to round-off: a row typed
// as -2.3 degC, 270.84999999999997 K, is at the 270.85 K at which the
// hydrohalite + sylvite road with the peritectic change turns to the
// halite + sylvite cotectic and halite forms.

#include "engine/entry_outcome.h"
#include "engine/ternary/walker.h"

#include <array>
#include <optional>

namespace engine::h2o_nacl_kcl {

// The two solids left at the eutectic, as the user chose them.
enum class Solids { NotChosen, IceHydrohalite, IceSylvite, HydrohaliteSylvite };

// A solid whose dissolution temperature a row takes.
enum class Solid { Ice, Hydrohalite, Sylvite, Halite };

// What the message line says: the shared list; this window's roads never
// name an assemblage.
using engine::ternary::IsError;
using engine::ternary::Message;

// NaCl and KCl (`other`) in one unit; the final liquid in every unit, with
// the mass fractions of the solid left at the cotectic temperature.
using Pair = engine::ternary::Salts;
using Final = engine::ternary::Final;

struct Outcome : engine::ternary::Report<Solid> {
    std::optional<Pair> cotectic;  // mass % of the cotectic liquid, when it is a brine
    std::optional<Final> final;    // none on an error
};

// T1, T2, T3: the three rows in kelvin, none where a row holds no number (a
// not-a-number counts as none). A road reads two rows: the first two,
// except with the peritectic change, where the third takes halite and ice +
// hydrohalite reads the first, hydrohalite + sylvite the second with it;
// the row it does not read is not looked at. Without the change (or before
// the user says) Tc and Tf are the lower and the higher of the two. With
// it, halite forms from hydrohalite once the cotectic solid is gone, and
// cannot go first: halite below the ice or sylvite reading is out of order.
// From a sylvite reading at 270.85 K on, the two are sorted on the
// halite + sylvite cotectic, but halite formed there cannot go below
// 270.85 K.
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
