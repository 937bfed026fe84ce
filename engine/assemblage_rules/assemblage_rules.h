#pragma once
// The assemblages of the H2O-NaCl-CaCl2 salinity window: for each code 1 to
// 10 (the solids left at the eutectic and the peritectic phase changes), what
// its entry rows show: the solid whose dissolution temperature goes into each
// entry with the range of that temperature, the limits of the cotectic line,
// a prerequisite or a second line, a note on the peritectic, and a
// placeholder in the entry that takes no temperature. Texts are UTF-8.

#include <cstdint>

namespace assemblage {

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

// The rows of an assemblage code 1 to 10; unusedThird goes into the third
// entry of the assemblages that take two temperatures (codes 1, 3 and 6).
Rows AssemblageRows(std::int64_t code, const char* unusedThird);

}  // namespace assemblage
