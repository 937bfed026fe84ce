// Every bound that the H2O-NaCl-CaCl2 salinity window's messages name, a
// maximum or a peritectic, typed as shown, is a reading the window takes.

#include "calculators/named_bound.h"
#include "sal_test_support.h"

#include <iterator>

namespace {

using SalNaClCaCl2NamedBounds = sal_nacl_cacl2::WindowTest;
using Radio = fw::RadioButton& (SalH2ONaClCaCl2::*)() const;
using Box = fw::CheckBox& (SalH2ONaClCaCl2::*)() const;

// Chooses the assemblage of a code as a user does: the pair afresh (every
// box unticked), then its boxes.
void chooseCode(SalH2ONaClCaCl2& w, int code) {
    // One row per assemblage code: the radio button for the pair, and up to two boxes to tick,
    // with any unused slot left as a null member pointer.
    struct Choice {
        Radio pair;
        Box boxes[2];
    };
    constexpr Radio IHH = &SalH2ONaClCaCl2::IHH, IA = &SalH2ONaClCaCl2::IA, HHA = &SalH2ONaClCaCl2::HHA;
    // The aliases give the window's four boxes the names the table uses, so a row reads as its
    // assemblage and not as a box number.
    constexpr Box none = &SalH2ONaClCaCl2::CheckBox1, halite = &SalH2ONaClCaCl2::CheckBox2,
                  tetrahydrate = &SalH2ONaClCaCl2::CheckBox3, sinjarite = &SalH2ONaClCaCl2::CheckBox4;
    // Row order is the code order: code n uses row n − 1. Code 9, for instance, gives row 8, {HHA,
    // {halite, tetrahydrate}}, which ticks CheckBox2 and then CheckBox3.
    const Choice choices[] = {
        {IHH, {none}},   {IHH, {halite}}, {IA, {none}},    {IA, {tetrahydrate}},      {IA, {sinjarite}},
        {HHA, {none}},   {HHA, {halite}}, {HHA, {tetrahydrate}}, {HHA, {halite, tetrahydrate}},
        {HHA, {halite, sinjarite}},
    };
    // Precondition: code lies in 1..10, the ten rows above.
    const Choice& c = choices[code - 1];
    // If the wanted pair is already selected, switch to another pair first (IA when IHH is wanted,
    // IHH otherwise). The next click then turns the wanted pair on from off, as choosing it fresh.
    if ((w.*c.pair)().Value()) ui::click(c.pair == IHH ? w.IA() : w.IHH());
    ui::click((w.*c.pair)());
    for (Box box : c.boxes) {
        // Null slots are skipped, so code 1 ({IHH, {none}}) clicks only CheckBox1, and code 2
        // clicks only CheckBox2.
        if (box) ui::click((w.*box)());
    }
    // The window must now hold the code as its assemblage. Being an ASSERT, a mismatch ends the
    // helper at once, so a case never runs on the wrong assemblage.
    ASSERT_EQ(Globals::Systeem, code);
}

// This text is expected in the taken column of the rows whose cotectic entry lies above ice's
// ceiling, for codes 1 to 5. It is kept character for character, including its leading space.
constexpr const char* kNoSolution = " Error: no solution of the equations at these temperatures";
// This text is expected in rows of codes 6 to 10. In "6: cotectic above hydrohalite's ceiling",
// for example, the entries "0.2" and "1" leave field 0 showing "0.15" alongside this warning.
constexpr const char* kWarning = "Warning: cotectic temperature out of range";

// The maxima the solids' own fits give, named rounded down (degC): halite
// in a liquid of hydrohalite's composition 515.159691, antarcticite in one
// of its own (its ceiling) 31.4001796, tetrahydrate in one of antarcticite's
// 34.6950310, sinjarite in one of tetrahydrate's 102.786231. The others are
// the rows' own values and the peritectics, at their digits: a typed -2.3
// is 270.85 K to round-off.
const named_bound::Case<int> kCases[] = {
    //  what                                             code  entries                field shown        taken
    {"1: ice last",                                      1, {"0.01", "-30", ""},       0, "0",        ""},
    {"1: hydrohalite last",                              1, {"-30", "0.11", ""},       1, "0.1",      ""},
    {"1: cotectic above ice's ceiling",                  1, {"0.5", "1", ""},          0, "0",        kNoSolution},
    {"2: cotectic above ice's ceiling",                  2, {"0.5", "", "5"},          0, "0",        kNoSolution},
    {"2: halite from hydrohalite last",                  2, {"-25", "", "600"},        2, "515.1596", ""},
    {"2: halite below its peritectic",                   2, {"-25", "", "-23"},        2, "-22.4",    ""},
    {"3: cotectic above ice's ceiling",                  3, {"0.5", "1", ""},          0, "0",        kNoSolution},
    {"3: ice last",                                      3, {"0.01", "-51", ""},       0, "0",        ""},
    {"3: antarcticite last",                             3, {"-51", "31.41", ""},      1, "31.40017", ""},
    {"4: cotectic above ice's ceiling",                  4, {"0.5", "", "35"},         0, "0",        kNoSolution},
    {"4: tetrahydrate last",                             4, {"-51", "", "35"},         2, "34.69503", ""},
    {"4: tetrahydrate below its peritectic",             4, {"-51", "", "27"},         2, "27.8",     ""},
    {"5: cotectic above ice's ceiling",                  5, {"0.5", "", "50"},         0, "0",        kNoSolution},
    {"5: sinjarite last, below its maximum",             5, {"-51", "", "102.79"},     2, "102.7862", ""},
    {"5: sinjarite below its peritectic",                5, {"-51", "", "43"},         2, "43.7",     ""},
    {"6: cotectic above hydrohalite's ceiling",          6, {"0.2", "1", ""},          0, "0.15",     kWarning},
    {"6: hydrohalite last",                              6, {"-19.99", "-30", ""},     0, "-20",      ""},
    {"6: antarcticite last",                             6, {"-30", "31.41", ""},      1, "31.40017", ""},
    {"7: cotectic above antarcticite's ceiling",         7, {"31.41", "", "100"},      0, "31.40017", kWarning},
    {"7: antarcticite last",                             7, {"31.41", "", "0"},        0, "31.40017", ""},
    {"7: halite last",                                   7, {"-30", "", "800.11"},     2, "800.1",    ""},
    {"7: halite below its peritectic",                   7, {"-40", "", "-23"},        2, "-22.4",    ""},
    {"8: cotectic above hydrohalite's ceiling",          8, {"0.2", "", "34"},         0, "0.15",     kWarning},
    {"8: tetrahydrate last",                             8, {"-30", "", "35"},         2, "34.69503", ""},
    {"8: tetrahydrate below its peritectic",             8, {"-30", "", "27"},         2, "27.8",     ""},
    {"9: cotectic above tetrahydrate's ceiling",         9, {"", "46", "50"},          1, "45.1",     kWarning},
    {"9: tetrahydrate last",                             9, {"", "35", "30"},          1, "34.69503", ""},
    {"9: halite last",                                   9, {"", "30", "800.11"},      2, "800.1",    ""},
    {"9: tetrahydrate below its peritectic",             9, {"", "27", "30"},          1, "27.8",     ""},
    {"9: halite below its peritectic",                   9, {"", "30", "-23"},         2, "-22.4",    kWarning},
    {"10: cotectic above sinjarite's ceiling",          10, {"", "176", "180"},        1, "175.5",    ""},
    {"10: sinjarite last",                              10, {"", "102.79", "50"},      1, "102.7862", ""},
    {"10: halite last",                                 10, {"", "50", "800.11"},      2, "800.1",    ""},
    {"10: sinjarite below its peritectic",              10, {"", "43", "50"},          1, "43.7",     kWarning},
    {"10: halite below its peritectic",                 10, {"", "50", "-23"},         2, "-22.4",    kWarning},
};

TEST_F(SalNaClCaCl2NamedBounds, EveryBoundAMessageNamesIsAReadingTheWindowTakes) {
    SalH2ONaClCaCl2& w = window();
    // Each row of kCases is run on the same window, with chooseCode setting the row's code before
    // its entries.
    const int checked = named_bound::CheckEach<SalH2ONaClCaCl2, int>(w, kCases, chooseCode);
    // Comparing against the table's size (35 rows) makes the test fail if any row was skipped, not
    // only if a row's check failed.
    EXPECT_EQ(checked, int(std::size(kCases)));
}

}  // namespace
