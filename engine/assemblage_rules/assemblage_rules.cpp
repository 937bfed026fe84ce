#include "engine/assemblage_rules/assemblage_rules.h"

namespace assemblage {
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

// The texts as published; the ranges differ by small amounts from the bounds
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

}  // namespace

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

}  // namespace assemblage
