#pragma once
// The salinity of an H2O-NaCl-CaCl2 brine from the temperatures at which its
// last two solids dissolved on heating: the walk of engine/ternary/walker.h
// over this system's roads, one for each assemblage code (1 to 10), which
// says which entries hold which solids. The line from the cotectic liquid
// runs in amount-of-substance space toward the line end of the last solid.
//
// Where a ticked change forms the last solid after the cotectic (codes 2,
// 4, 5 and 8, and codes 7, 9 and 10 below their peritectic), a final
// reading below the cotectic one is out of order. In code 7 from an
// antarcticite reading at 250.75 K on, the two readings are sorted, but
// halite formed from hydrohalite at that peritectic cannot go below it.
//
// The window hands over the typed degrees Celsius plus 273.15 in double
// precision (engine::ternary::Kelvin), and every bound is compared with that sum.

#include "engine/entry_outcome.h"
#include "engine/ternary/walker.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine::h2o_nacl_cacl2 {

// The three temperature entries in kelvin; none where an entry holds no
// number (a not-a-number counts as none). A code reads two of them and does
// not look at the third.
struct Entries {
    std::optional<double> first;
    std::optional<double> second;
    std::optional<double> third;
};

// A solid whose dissolution temperature an entry takes.
enum class Solid { Ice, Hydrohalite, Halite, Antarcticite, Tetrahydrate, Sinjarite };

// What the message line says: the shared list; this window's roads never
// need a pair of solids chosen nor cap a salinity at 100 %.
using engine::ternary::Message;

// NaCl and CaCl2 of a brine in one unit.
struct Salts {
    double nacl = 0;
    double cacl2 = 0;
};

struct FinalBrine {
    Salts mass;      // mass % of the solution
    Salts amount;    // amount-of-substance % of the solution
    Salts molality;  // mol per kg of water
};

struct SalinityOutcome : engine::ternary::Report<Solid> {
    std::optional<Salts> cotectic;  // mass %; none where it is not known or no brine
    std::optional<FinalBrine> final;
};

// The calculation for an assemblage code; a code other than 1 to 10 names
// no assemblage.
SalinityOutcome Salinity(std::int64_t code, const Entries& kelvin);

// What the result labels show, NaCl first, then CaCl2: the numbers of the
// outcome (a salt content that is round-off of zero as 0), " - " for each it
// left out, but nothing for the cotectic where no assemblage was chosen. The
// message line is the window's to word.
struct ResultCells {
    std::array<engine::Cell, 2> cotectic;                  // mass %
    std::array<engine::Cell, 2> mass, amount, molality;  // the final brine
};
ResultCells Cells(const SalinityOutcome& outcome) noexcept;

}  // namespace engine::h2o_nacl_cacl2
