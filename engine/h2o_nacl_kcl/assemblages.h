#pragma once
// The captions of the H2O-NaCl-KCl salinity window's rows for each pair of
// solids left at the eutectic: the limits of the cotectic line, the solid of
// each row with the range of its temperature, and what the rows take once
// hydrohalite turns to halite (a placeholder names a row that takes no
// temperature: "trajectory", hydrohalite is on its way to halite; " error",
// ice + sylvite has no hydrohalite to change). Texts are UTF-8.

#include "engine/h2o_nacl_kcl/salinity.h"

#include <array>

namespace engine::h2o_nacl_kcl {

struct Assemblage {
    Solids solids;
    const char* limits;
    const char* limitsWithPeritecticChange;
    const char* phase1;
    const char* phase2;
    std::array<const char*, 3> entriesWithPeritecticChange;
};

// The third row's caption once hydrohalite turns to halite.
inline constexpr const char* kHaliteRow = "Halite (-22.4 to 800 ˚C)*";
// The third row's caption and entry without that change.
inline constexpr const char* kNoThirdRow = "-";
// Explains the "*" of the rows' captions.
inline constexpr const char* kFootnote = "(* maximum variation)";

// The captions for a pair of solids; none before the user has chosen.
const Assemblage* AssemblageOf(Solids solids) noexcept;

}  // namespace engine::h2o_nacl_kcl
