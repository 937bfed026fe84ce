#pragma once
// The salinity of an H2O-NaCl-CaCl2 brine from the temperatures at which its
// last two solids dissolved on heating. The assemblage code (1 to 10) says
// which entries hold which solids. The first of the two temperatures lies on
// a cotectic, where the liquid's NaCl ratio follows from where two liquidus
// surfaces meet; the final liquid lies on the straight line (in
// amount-of-substance space) from that cotectic liquid toward a line-end
// composition fixed by the last solid, where it meets that solid's liquidus.
// Where the last solid is one of the two of the cotectic, both gone at one
// reading leave the cotectic liquid, and so does a final temperature at
// which that solid's liquidus does not yet reach the cotectic liquid.
//
// The window hands over the typed degrees Celsius plus 273.15 in double
// precision (engine::ternary::Kelvin), and every bound is compared with that sum.

#include "engine/entry_outcome.h"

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

// What the window's message line says.
enum class Message {
    None,
    CotecticOutOfRange,  // a warning: the results are still shown
    MaximumTemperature,  // the final temperature lies above what the last solid allows
    NoAssemblage,        // no valid assemblage chosen (code 0)
    NoSolution,          // a search of the equations found no composition
    MissingEntry,        // an entry the code reads holds no number (missing)
    CotecticNoBrine,     // the cotectic salinity is no brine: no cotectic, no final brine
    FinalNoBrine,        // the final salinity is no brine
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
    // The cotectic temperature lies outside the range of its cotectic line:
    // the warning of the message line where no error takes its place.
    bool cotecticOutOfRange = false;
    double maximumTemperature = 0;  // K, with Message::MaximumTemperature
    std::optional<Salts> cotectic;  // mass %; none where it is not known or no brine
    std::optional<FinalBrine> final;
    Solid missing = Solid::Ice;     // with MissingEntry: the first entry without a number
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
