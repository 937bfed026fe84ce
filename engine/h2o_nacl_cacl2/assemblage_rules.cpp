#include "engine/h2o_nacl_cacl2/assemblage_rules.h"

namespace engine::h2o_nacl_cacl2 {
namespace {

// One assemblage: the phase of each entry row, the limits and notes, and the
// entry (1 to 3) that takes no temperature.
struct Row {
    const char* phase1;
    const char* phase2;
    const char* phase3;
    const char* cottext;
    const char* cottext1;
    const char* melttext;
    int unusedEntry;
};

// The window's own texts; the ranges differ by small amounts from the bounds
// that the calculation enforces.
constexpr Row kRows[] = {
    // 1 ice + hydrohalite, no peritectic change
    {"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", "",
     "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C", "", "", 3},
    // 2 ice + hydrohalite, hydrohalite to halite
    {"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", "Halite (-22.4 to 800 ˚C)*",
     "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C", "Prerequisite: Tm (Ice) < Tm (Halite)", "", 2},
    // 3 ice + antarcticite, no peritectic change
    {"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "",
     "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "", "", 3},
    // 4 ice + antarcticite, antarcticite to tetrahydrate
    {"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.7 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*",
     "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "Prerequisite: Tm (Ice) < Tm (Tetrahydrate)", "",
     2},
    // 5 ice + antarcticite, tetrahydrate to sinjarite
    {"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.7 to +30.43 ˚C)*", "Sinjarite (+43.7 to +175.5 ˚C)*",
     "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "Prerequisite: Tm (Ice) < Tm (Sinjarite)", "", 2},
    // 6 hydrohalite + antarcticite, no peritectic change
    {"Hydrohalite (-51.75 to -19.0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "",
     "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C", "", "", 3},
    // 7 hydrohalite + antarcticite, hydrohalite to halite
    {"Antarcticite (-51.75 to +30.43 ˚C)*", "Hydrohalite (-51.75 to -19.0 ˚C)*", "Halite (-22.4 to 801 ˚C)*",
     "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C",
     "Limits halite+antarcticite cotectic line: -22.4 to 27.8 ˚C", "", 2},
    // 8 hydrohalite + antarcticite, antarcticite to tetrahydrate
    {"Hydrohalite (-51.75 to -22.4 ˚C)*", "Antarcticite (-22.4 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*",
     "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C",
     "Prerequisite: Tm (Hydrohalite) < Tm (Tetrahydrate)", "", 2},
    // 9 hydrohalite + antarcticite, hydrohalite to halite and antarcticite to tetrahydrate
    {"Antarcticite (-51.75 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*", "Halite (-22.4 to 800 ˚C)*",
     "Limits halite+antarcticite cotectic line: -22.4 to +27.8 ˚C",
     "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C", "hydrohalite to halite at -22.4 ˚C", 1},
    // 10 hydrohalite + antarcticite, hydrohalite to halite and tetrahydrate to sinjarite
    {"Antarcticite (-51.75 to +30.43 ˚C)*", "Sinjarite (+43.7 to +175.5 ˚C)*", "Halite (-22.4 to 800 ˚C)*",
     "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C", "", "hydrohalite to halite at -22.4 ˚C", 1},
};

constexpr const char* kErrors[] = {
    "Error: select only one peritectic phase change",
    "Error: Antarcticite is already dissolved at eutectic temperature",
    "Error: Hydrohalite is already dissolved at eutectic temperature",
    "Error: Antarcticite dissolves within the tetrahydrate-field",
    "Error: unselect 'none' ",
    "Error: select other peritectic phase changes",
    "Error: select maximally two peritectic phase change",
};

constexpr Decision nothing{Decision::Kind::Nothing, 0};
constexpr Decision code(int n) { return {Decision::Kind::Assemblage, n}; }
constexpr Decision error(int n) { return {Decision::Kind::SelectionError, n}; }

// The decision for every set of ticked boxes, one row a set, in the order of
// the set's bits (none 1, hydrohalite to halite 2, antarcticite to
// tetrahydrate 4, tetrahydrate to sinjarite 8), one column a eutectic pair.
struct Choice {
    bool none, halite, tetrahydrate, sinjarite;
    Decision iceHydrohalite, iceAntarcticite, hydrohaliteAntarcticite;
};
// clang-format off
constexpr Choice kChoices[16] = {
    // none  halite tetra  sinj    ice+hydrohalite ice+antarcticite hydrohalite+antarcticite
    {false, false, false, false,   nothing,        nothing,         nothing},
    {true,  false, false, false,   code(1),        code(3),         code(6)},
    {false, true,  false, false,   code(2),        error(3),        code(7)},
    {true,  true,  false, false,   error(1),       error(1),        error(5)},
    {false, false, true,  false,   error(2),       code(4),         code(8)},
    {true,  false, true,  false,   error(1),       error(1),        error(5)},
    {false, true,  true,  false,   error(1),       error(1),        code(9)},
    {true,  true,  true,  false,   error(1),       error(1),        error(7)},
    {false, false, false, true,    error(2),       code(5),         error(4)},
    {true,  false, false, true,    error(1),       error(1),        error(5)},
    {false, true,  false, true,    error(1),       error(1),        code(10)},
    {true,  true,  false, true,    error(1),       error(1),        error(7)},
    {false, false, true,  true,    error(1),       error(1),        error(6)},
    {true,  false, true,  true,    error(1),       error(1),        error(7)},
    {false, true,  true,  true,    error(1),       error(1),        error(7)},
    {true,  true,  true,  true,    error(1),       error(1),        error(7)},
};
// clang-format on

constexpr int bits(bool none, bool halite, bool tetrahydrate, bool sinjarite) {
    return (none ? 1 : 0) | (halite ? 2 : 0) | (tetrahydrate ? 4 : 0) | (sinjarite ? 8 : 0);
}

constexpr bool inBitOrder() {
    for (int i = 0; i < 16; ++i) {
        const Choice& c = kChoices[i];
        if (bits(c.none, c.halite, c.tetrahydrate, c.sinjarite) != i) return false;
    }
    return true;
}
static_assert(inBitOrder(), "each row of the decision table stands at the index of its ticked boxes");

}  // namespace

Decision Decide(Eutectic pair, Ticked ticked) {
    const Choice& choice = kChoices[bits(ticked.none, ticked.hydrohaliteToHalite, ticked.antarcticiteToTetrahydrate,
                                         ticked.tetrahydrateToSinjarite)];
    switch (pair) {
        case Eutectic::IceHydrohalite: return choice.iceHydrohalite;
        case Eutectic::IceAntarcticite: return choice.iceAntarcticite;
        case Eutectic::HydrohaliteAntarcticite: return choice.hydrohaliteAntarcticite;
        case Eutectic::None: break;
    }
    return nothing;
}

Rows RowsOf(Decision decision, const char* unusedThird) {
    switch (decision.kind) {
        case Decision::Kind::Assemblage: return AssemblageRows(decision.number, unusedThird);
        case Decision::Kind::SelectionError: {
            Rows rows;
            if (decision.number >= 1 && decision.number <= 7) rows.cottext = kErrors[decision.number - 1];
            rows.entry1 = rows.entry2 = rows.entry3 = kUnused;
            return rows;
        }
        case Decision::Kind::Nothing: break;
    }
    return Rows{};
}

Rows AssemblageRows(std::int64_t code, const char* unusedThird) {
    if (code < 1 || code > 10) return Rows{};
    const Row& row = kRows[code - 1];
    Rows rows;
    rows.code = code;
    rows.phase1 = row.phase1;
    rows.phase2 = row.phase2;
    rows.phase3 = row.phase3;
    rows.footnote = "(* maximum variation)";
    rows.cottext = row.cottext;
    rows.cottext1 = row.cottext1;
    rows.melttext = row.melttext;
    rows.entry1 = row.unusedEntry == 1 ? kUnused : "";
    rows.entry2 = row.unusedEntry == 2 ? kUnused : "";
    rows.entry3 = row.unusedEntry == 3 ? unusedThird : "";
    return rows;
}

}  // namespace engine::h2o_nacl_cacl2
