// The assemblage rules of the H2O-NaCl-CaCl2 salinity window, without a
// window: every choice of eutectic pair and ticked peritectic boxes, and the
// rows that each outcome writes.

#include "engine/h2o_nacl_cacl2/assemblage_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::h2o_nacl_cacl2::Decision;
using engine::h2o_nacl_cacl2::Eutectic;
using engine::h2o_nacl_cacl2::Rows;
using engine::h2o_nacl_cacl2::Ticked;
using Kind = Decision::Kind;

// Counts how many of the four boxes are ticked, 0 to 4, with each bool counting as 0 or 1; the
// table's lines for "two or more" and "three or four" rest on it.
int count(const Ticked& t) {
    return int(t.none) + int(t.hydrohaliteToHalite) + int(t.antarcticiteToTetrahydrate) + int(t.tetrahydrateToSinjarite);
}
// Exactly these boxes, by number 1 to 4.
bool only(const Ticked& t, std::initializer_list<int> boxes) {
    // Index 0 is never set, so box numbers 1 to 4 index want directly. Every box that is not
    // listed must be unticked, so only(t, {2}) is false when "none" is ticked as well.
    bool want[5] = {};
    for (int b : boxes) want[b] = true;
    return t.none == want[1] && t.hydrohaliteToHalite == want[2] && t.antarcticiteToTetrahydrate == want[3] &&
           t.tetrahydrateToSinjarite == want[4];
}

// code(n) stands for assemblage n and error(n) for selection error n. nothing, with number 0, is
// what no pair or no ticked box gives.
constexpr Decision nothing{Kind::Nothing, 0};
Decision code(int n) { return {Kind::Assemblage, n}; }
Decision error(int n) { return {Kind::SelectionError, n}; }

// One line of the window's decision table: a pair (None for "no pair
// chosen", or any pair where the line says so), which ticks it covers, and
// what they give.
struct Line {
    std::string says;
    // A list rather than one pair, so that a single line can stand for every pair, as kAnyPair
    // lets "a pair, no box" do.
    std::vector<Eutectic> pairs;
    // Called on each of the 16 tick sets. For one pair, the sets covered by all the lines must be
    // disjoint and must together reach all 16.
    std::function<bool(const Ticked&)> covers;
    Decision outcome;
};

// The three real pairs without None, so a pair with no box never also matches the first line,
// which alone covers None with any boxes.
const std::vector<Eutectic> kAnyPair{Eutectic::IceHydrohalite, Eutectic::IceAntarcticite,
                                     Eutectic::HydrohaliteAntarcticite};
constexpr Eutectic IHH = Eutectic::IceHydrohalite;
constexpr Eutectic IA = Eutectic::IceAntarcticite;
constexpr Eutectic HHA = Eutectic::HydrohaliteAntarcticite;

// Lines are matched by pair and covers, never by position, so their order is free. A new line must
// not overlap another line for the same pair.
std::vector<Line> decisionTable() {
    return {
        {"no pair, any boxes", {Eutectic::None}, [](const Ticked&) { return true; }, nothing},
        {"a pair, no box", kAnyPair, [](const Ticked& t) { return count(t) == 0; }, nothing},
        {"IHH, none alone", {IHH}, [](const Ticked& t) { return only(t, {1}); }, code(1)},
        {"IHH, halite alone", {IHH}, [](const Ticked& t) { return only(t, {2}); }, code(2)},
        {"IHH, tetrahydrate or sinjarite alone", {IHH},
         [](const Ticked& t) { return only(t, {3}) || only(t, {4}); }, error(2)},
        {"IHH, two or more", {IHH}, [](const Ticked& t) { return count(t) >= 2; }, error(1)},
        {"IA, none alone", {IA}, [](const Ticked& t) { return only(t, {1}); }, code(3)},
        {"IA, halite alone", {IA}, [](const Ticked& t) { return only(t, {2}); }, error(3)},
        {"IA, tetrahydrate alone", {IA}, [](const Ticked& t) { return only(t, {3}); }, code(4)},
        {"IA, sinjarite alone", {IA}, [](const Ticked& t) { return only(t, {4}); }, code(5)},
        {"IA, two or more", {IA}, [](const Ticked& t) { return count(t) >= 2; }, error(1)},
        {"HHA, none alone", {HHA}, [](const Ticked& t) { return only(t, {1}); }, code(6)},
        {"HHA, halite alone", {HHA}, [](const Ticked& t) { return only(t, {2}); }, code(7)},
        {"HHA, tetrahydrate alone", {HHA}, [](const Ticked& t) { return only(t, {3}); }, code(8)},
        {"HHA, sinjarite alone", {HHA}, [](const Ticked& t) { return only(t, {4}); }, error(4)},
        {"HHA, none and one other", {HHA}, [](const Ticked& t) { return t.none && count(t) == 2; }, error(5)},
        {"HHA, halite and tetrahydrate", {HHA}, [](const Ticked& t) { return only(t, {2, 3}); }, code(9)},
        {"HHA, halite and sinjarite", {HHA}, [](const Ticked& t) { return only(t, {2, 4}); }, code(10)},
        {"HHA, tetrahydrate and sinjarite", {HHA}, [](const Ticked& t) { return only(t, {3, 4}); }, error(6)},
        {"HHA, three or four", {HHA}, [](const Ticked& t) { return count(t) >= 3; }, error(7)},
    };
}

TEST(AssemblageRules, EveryChoiceGivesWhatTheDecisionTableSays) {
    const std::vector<Line> table = decisionTable();
    int states = 0;
    // All 4 pair choices, None included, times 16 tick sets: the 64 states counted at the end.
    for (Eutectic pair : {Eutectic::None, IHH, IA, HHA}) {
        for (int set = 0; set < 16; ++set) {
            // Bit 0 ticks "none", bit 1 hydrohalite to halite, bit 2 antarcticite to tetrahydrate,
            // bit 3 tetrahydrate to sinjarite. Set 5 is "none" plus tetrahydrate; under IA it
            // counts 2 and matches only "IA, two or more", which gives error(1).
            const Ticked ticked{(set & 1) != 0, (set & 2) != 0, (set & 4) != 0, (set & 8) != 0};
            std::vector<const Line*> lines;
            for (const Line& line : table) {
                if (std::find(line.pairs.begin(), line.pairs.end(), pair) != line.pairs.end() && line.covers(ticked)) {
                    lines.push_back(&line);
                }
            }
            SCOPED_TRACE("pair " + std::to_string(int(pair)) + ", boxes " + std::to_string(set));
            // Checks the table itself before Decide: no matching line is a gap and two are an
            // overlap. ASSERT ends the test here, so lines[0] is never read from an empty list.
            ASSERT_EQ(lines.size(), 1u) << "the decision table has one line for each choice";
            // Kind and number are compared separately, so a right kind with a wrong number still
            // fails, and the failure names the matching line.
            const Decision got = engine::h2o_nacl_cacl2::Decide(pair, ticked);
            EXPECT_EQ(got.kind, lines[0]->outcome.kind) << lines[0]->says;
            EXPECT_EQ(got.number, lines[0]->outcome.number) << lines[0]->says;
            ++states;
        }
    }
    // Shows that the loops ran to the end, with every one of the 64 states reaching Decide.
    EXPECT_EQ(states, 64);
}

// The ten row texts in the order the window writes them: phase1, phase2,
// phase3, StaticText4, cottext, cottext1, melttext, dataEntry1 to 3.
std::vector<std::string> texts(const Rows& r) {
    return {r.phase1, r.phase2, r.phase3, r.footnote, r.cottext, r.cottext1, r.melttext, r.entry1, r.entry2, r.entry3};
}

// An assemblage number and the ten texts its rows must hold, in the order texts() gives.
struct Written {
    int code;
    std::vector<std::string> texts;
};

TEST(AssemblageRules, EachAssemblageLabelsItsRowsAsTheWindowWritesThem) {
    const char* star = "(* maximum variation)";
    // Texts are compared character for character, so any change to a label, a limit or a symbol
    // fails here.
    const Written written[] = {
        {1, {"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", "", star,
             "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C", "", "", "", "", " ---- "}},
        {2, {"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", "Halite (-22.4 to 800 ˚C)*", star,
             "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C", "Prerequisite: Tm (Ice) < Tm (Halite)", "", "",
             " ---- ", ""}},
        {3, {"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "", star,
             "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "", "", "", "", " ---- "}},
        {4, {"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.7 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*", star,
             "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "Prerequisite: Tm (Ice) < Tm (Tetrahydrate)",
             "", "", " ---- ", ""}},
        {5, {"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.7 to +30.43 ˚C)*", "Sinjarite (+43.7 to +175.5 ˚C)*", star,
             "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "Prerequisite: Tm (Ice) < Tm (Sinjarite)", "",
             "", " ---- ", ""}},
        {6, {"Hydrohalite (-51.75 to -19.0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "", star,
             "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C", "", "", "", "", " ---- "}},
        {7, {"Antarcticite (-51.75 to +30.43 ˚C)*", "Hydrohalite (-51.75 to -19.0 ˚C)*", "Halite (-22.4 to 801 ˚C)*", star,
             "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C",
             "Limits halite+antarcticite cotectic line: -22.4 to 27.8 ˚C", "", "", " ---- ", ""}},
        {8, {"Hydrohalite (-51.75 to -22.4 ˚C)*", "Antarcticite (-22.4 to +30.43 ˚C)*",
             "Tetrahydrate (+27.8 to +44.81 ˚C)*", star,
             "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C",
             "Prerequisite: Tm (Hydrohalite) < Tm (Tetrahydrate)", "", "", " ---- ", ""}},
        {9, {"Antarcticite (-51.75 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*", "Halite (-22.4 to 800 ˚C)*",
             star, "Limits halite+antarcticite cotectic line: -22.4 to +27.8 ˚C",
             "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C", "hydrohalite to halite at -22.4 ˚C", " ---- ",
             "", ""}},
        {10, {"Antarcticite (-51.75 to +30.43 ˚C)*", "Sinjarite (+43.7 to +175.5 ˚C)*", "Halite (-22.4 to 800 ˚C)*",
              star, "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C", "",
              "hydrohalite to halite at -22.4 ˚C", " ---- ", "", ""}},
    };
    for (const Written& w : written) {
        SCOPED_TRACE(w.code);
        // RowsOf on the decision and AssemblageRows on the bare number must write the same rows,
        // and the decision's number must come back as rows.code.
        const Rows rows = engine::h2o_nacl_cacl2::RowsOf(code(w.code), " ---- ");
        EXPECT_EQ(rows.code, w.code);
        EXPECT_EQ(texts(rows), w.texts);
        EXPECT_EQ(texts(engine::h2o_nacl_cacl2::AssemblageRows(w.code, " ---- ")), w.texts);

        // Where the third entry is unused, the caller's placeholder stands
        // there; nothing else changes.
        std::vector<std::string> dashed = w.texts;
        // Only these three codes leave the third phase row empty. The " ---- " that codes 2, 4, 5,
        // 7 and 8 put in the second entry, and codes 9 and 10 in the first, stays fixed whatever
        // placeholder is passed.
        if (w.code == 1 || w.code == 3 || w.code == 6) dashed[9] = '-';
        EXPECT_EQ(texts(engine::h2o_nacl_cacl2::RowsOf(code(w.code), "-")), dashed);
    }
}

TEST(AssemblageRules, ASelectionErrorShowsOnlyItsTextAndMarksEveryEntryUnused) {
    const char* errors[] = {
        "Error: select only one peritectic phase change",
        "Error: Antarcticite is already dissolved at eutectic temperature",
        "Error: Hydrohalite is already dissolved at eutectic temperature",
        "Error: Antarcticite dissolves within the tetrahydrate-field",
        "Error: unselect 'none' ",
        "Error: select other peritectic phase changes",
        "Error: select maximally two peritectic phase change",
    };
    // Error n appears as errors[n - 1]; numbers 1 to 7 cover every error the decision table gives.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // Both placeholders are passed to show that an error ignores the caller's placeholder: all
        // three entries read " ---- " either way, and code is 0.
        for (const char* unusedThird : {"-", " ---- "}) {
            const Rows rows = engine::h2o_nacl_cacl2::RowsOf(error(n), unusedThird);
            EXPECT_EQ(rows.code, 0);
            // The error text takes the fifth row, cottext, where assemblages write their cotectic
            // limits, and every phase row is emptied.
            EXPECT_EQ(texts(rows), (std::vector<std::string>{"", "", "", "", errors[n - 1], "", "", " ---- ",
                                                             " ---- ", " ---- "}));
        }
    }
}

TEST(AssemblageRules, NothingChosenEmptiesEveryRow) {
    // With "-" passed, even the third entry stays empty: in these tests the placeholder reaches
    // the rows only for an assemblage.
    const Rows rows = engine::h2o_nacl_cacl2::RowsOf(nothing, "-");
    EXPECT_EQ(rows.code, 0);
    EXPECT_EQ(texts(rows), std::vector<std::string>(10, ""));
}

}  // namespace
