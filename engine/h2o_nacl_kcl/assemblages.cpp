/*
 * Holds one caption entry for each pair of eutectic solids; AssemblageOf finds an entry by linear
 * search and returns a pointer into static storage that lasts for the whole program.
 */
#include "engine/h2o_nacl_kcl/assemblages.h"

namespace engine::h2o_nacl_kcl {
namespace {

constexpr const char* kIce = "Ice (-22.9 to 0 ˚C)*";
constexpr const char* kHydrohalite = "Hydrohalite (-22.9 to +0.1 ˚C)*";
constexpr const char* kSylvite = "Sylvite (-22.9 to 770 ˚C)*";

// Only hydrohalite + sylvite has a different limits text once the peritectic change applies; ice +
// sylvite shows " error" in every row.
constexpr std::array<Assemblage, 3> kAssemblages{{
    {Solids::IceHydrohalite,
     "Limits cotectic line: from -22.9 to -21.2 ˚C", "Limits cotectic line: from -22.9 to -21.2 ˚C",
     kIce, kHydrohalite, {"", " trajectory", ""}},
    {Solids::IceSylvite,
     "Limits cotectic line: from -22.9 to -10.7 ˚C", "Limits cotectic line: from -22.9 to -10.7 ˚C",
     kIce, kSylvite, {" error", " error", " error"}},
    {Solids::HydrohaliteSylvite,
     "Limits cotectic line: from -22.9 to -2.3 ˚C", "Limits cotectic line: from -22.9 to max. 490 ˚C",
     kHydrohalite, kSylvite, {"trajectory", "", ""}},
}};

}  // namespace

const Assemblage* AssemblageOf(Solids solids) noexcept {
    for (const Assemblage& a : kAssemblages) {
        if (a.solids == solids) return &a;
    }
    // Solids::NotChosen, or any value missing from the table, returns null.
    return nullptr;
}

}  // namespace engine::h2o_nacl_kcl
