#pragma once
// The assemblages of the H2O-NaCl-CaCl2 salinity window. The user names the
// solids left at the eutectic (one of three buttons) and ticks the peritectic
// phase changes seen on heating (four boxes); the choice names an assemblage
// code 1 to 10, or is rejected with one of seven selection errors, or says
// nothing yet (no pair chosen, or no box ticked).
//
// For each code its entry rows show the solid whose dissolution temperature
// goes into each entry with the range of that temperature, the limits of the
// cotectic line, a prerequisite or a second line, a note on the peritectic,
// and a placeholder in the entry that takes no temperature. Texts are UTF-8.

#include <cstdint>

namespace engine::h2o_nacl_cacl2 {

// An entry that takes no temperature.
inline constexpr const char* kUnused = " ---- ";
// The same, as the " none" box and the eutectic-pair buttons write it into
// the third entry where an assemblage takes two temperatures.
inline constexpr const char* kDash = "-";

// What the ten row controls of the window show, and the assemblage code.
struct Rows {
    std::int64_t code = 0;  // 0: no valid selection
    const char* phase1 = "";
    const char* phase2 = "";
    const char* phase3 = "";
    const char* footnote = "";  // explains the "*" of the phase texts
    const char* cottext = "";
    const char* cottext1 = "";
    const char* melttext = "";
    const char* entry1 = "";
    const char* entry2 = "";
    const char* entry3 = "";
};

// The button on among the eutectic pairs.
enum class Eutectic { None, IceHydrohalite, IceAntarcticite, HydrohaliteAntarcticite };

// The peritectic boxes, as ticked.
struct Ticked {
    bool none = false;
    bool hydrohaliteToHalite = false;
    bool antarcticiteToTetrahydrate = false;
    bool tetrahydrateToSinjarite = false;
};

struct Decision {
    enum class Kind { Nothing, Assemblage, SelectionError };
    Kind kind = Kind::Nothing;
    int number = 0;  // the code 1 to 10, or the selection error 1 to 7
};

// What a choice names. It depends on the pair and the ticked boxes alone,
// never on the order in which they were ticked.
Decision Decide(Eutectic pair, Ticked ticked);

// The rows of a decision: an assemblage's own; for a selection error its
// text in cottext, every other row empty and every entry unused; for nothing
// all empty with code 0. unusedThird as for AssemblageRows.
Rows RowsOf(Decision decision, const char* unusedThird);

// The rows of an assemblage code 1 to 10; unusedThird goes into the third
// entry of the assemblages that take two temperatures (codes 1, 3 and 6).
Rows AssemblageRows(std::int64_t code, const char* unusedThird);

}  // namespace engine::h2o_nacl_cacl2
