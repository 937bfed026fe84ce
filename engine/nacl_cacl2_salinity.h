#pragma once
// The salinity of an H2O-NaCl-CaCl2 brine from the temperatures at which its
// last two solids dissolved on heating. The assemblage code (1 to 10) says
// which entries hold which solids. The first of the two temperatures lies on
// a cotectic, where the liquid's NaCl ratio follows from where two liquidus
// surfaces meet; the final liquid lies on the straight line (in
// amount-of-substance space) from that cotectic liquid toward a line-end
// composition fixed by the last solid, where it meets that solid's liquidus.
//
// Kelvin is the typed degrees Celsius plus 273.15 in double precision, and
// every bound is compared with that sum, never with the typed number.

#include "engine/entry_outcome.h"

#include <array>
#include <cstdint>
#include <optional>

namespace nacl_cacl2 {

// The three temperature entries as typed, in degrees Celsius. A code reads
// two of them and ignores the third.
struct Entries {
    double first = 0;
    double second = 0;
    double third = 0;
};

// What the window's message line says.
enum class Message {
    None,
    CotecticOutOfRange,  // a warning: the results are still shown
    MaximumTemperature,  // the final temperature lies above what the last solid allows
    NoAssemblage,        // no valid assemblage chosen (code 0)
    NoSolution,          // a search of the equations found no composition
};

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

struct SalinityOutcome {
    Message message = Message::None;
    double maximumTemperature = 0;  // K, with Message::MaximumTemperature
    std::optional<Salts> cotectic;  // mass %; none where it could not be found
    std::optional<FinalBrine> final;
};

// The calculation for an assemblage code; a code other than 1 to 10 names
// no assemblage.
SalinityOutcome Salinity(std::int64_t code, const Entries& typedCelsius);

// What the result labels show, NaCl first, then CaCl2: the numbers of the
// outcome, " - " for each it left out, but nothing for the cotectic where
// no assemblage was chosen. The message line is the window's to word.
struct ResultCells {
    std::array<engine::Cell, 2> cotectic;                  // mass %
    std::array<engine::Cell, 2> mass, amount, molality;  // the final brine
};
ResultCells Cells(const SalinityOutcome& outcome) noexcept;

}  // namespace nacl_cacl2
