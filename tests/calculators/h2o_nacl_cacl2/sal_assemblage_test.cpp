// Choosing the assemblage in the H2O-NaCl-CaCl2 salinity window as a user
// does: a eutectic pair, then peritectic boxes ticked and unticked in any
// order, the rows and errors that follow, and the calculation they lead to.

#include "sal_test_support.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

using sal_nacl_cacl2::expectEverythingFits;
using sal_nacl_cacl2::results;
using sal_nacl_cacl2::rows;
using sal_nacl_cacl2::texts;
using sal_nacl_cacl2::u8;
using SalAssemblage = sal_nacl_cacl2::WindowTest;

using Radio = fw::RadioButton& (SalH2ONaClCaCl2::*)() const;
using Box = fw::CheckBox& (SalH2ONaClCaCl2::*)() const;
// The member pointers let a table name a pair button or a box by its phase. From the window's
// texts, CheckBox1 is ' none', CheckBox2 is hydrohalite to halite, CheckBox3 is antarcticite to
// tetrahydrate and CheckBox4 is tetrahydrate to sinjarite.
constexpr Radio IHH = &SalH2ONaClCaCl2::IHH;
constexpr Radio IA = &SalH2ONaClCaCl2::IA;
constexpr Radio HHA = &SalH2ONaClCaCl2::HHA;
constexpr Box none = &SalH2ONaClCaCl2::CheckBox1;
constexpr Box halite = &SalH2ONaClCaCl2::CheckBox2;
constexpr Box tetrahydrate = &SalH2ONaClCaCl2::CheckBox3;
constexpr Box sinjarite = &SalH2ONaClCaCl2::CheckBox4;

// Chooses the pair afresh (every box unticked), then clicks the boxes in the
// order given.
void choose(SalH2ONaClCaCl2& w, Radio pair, std::initializer_list<Box> clicks) {
    // A pair click unticks every box only when it switches its button on. So if the pair is
    // already on, another pair is clicked first: IA when the pair is IHH, otherwise IHH. For
    // example, with HHA on, choose clicks IHH and then HHA, and the boxes end up unticked with
    // code 6's rows.
    if ((w.*pair)().Value()) ui::click(pair == IHH ? w.IA() : w.IHH());
    ui::click((w.*pair)());
    // Each box click toggles that box, so a box listed twice ends up unticked. Every intermediate
    // state passes through the window's own handler, just as it would for a user.
    for (Box box : clicks) ui::click((w.*box)());
}

// Returns the tick states in the order none, halite, tetrahydrate, sinjarite, which matches the
// order of the Box constants.
std::vector<bool> ticks(const SalH2ONaClCaCl2& w) {
    return {w.CheckBox1().Value(), w.CheckBox2().Value(), w.CheckBox3().Value(), w.CheckBox4().Value()};
}

// These are code 9's ten rows as rows() lists them. Rows 7 to 9 are the three entries: entry 1
// holds the " ---- " placeholder because halite and tetrahydrate are read from entries 2 and 3.
const QStringList kCode9 = rows({"Antarcticite (-51.75 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*",
                                 "Halite (-22.4 to 800 ˚C)*", "(* maximum variation)",
                                 "Limits halite+antarcticite cotectic line: -22.4 to +27.8 ˚C",
                                 "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C",
                                 "hydrohalite to halite at -22.4 ˚C", " ---- ", "", ""});
// These are code 6's rows. The two cotectic solids are read from the empty entries 1 and 2, and
// the unused entry 3 shows the short "-" placeholder.
const QStringList kCode6 = rows({"Hydrohalite (-51.75 to -19.0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "",
                                 "(* maximum variation)",
                                 "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C", "", "", "", "",
                                 "-"});

// A selection error puts its text in the fifth row and blanks the phase rows. All three entries
// get the " ---- " placeholder, so nothing can be typed where a calculation would read it.
QStringList selectionError(const char* text) { return rows({"", "", "", "", text, "", "", " ---- ", " ---- ", " ---- "}); }

// HHA with halite and tetrahydrate must reach code 9 and the same rows, whichever box is ticked
// first.
TEST_F(SalAssemblage, TheOrderOfTheClicksMakesNoDifference) {
    SalH2ONaClCaCl2& w = window();
    choose(w, HHA, {halite, tetrahydrate});
    EXPECT_EQ(Globals::Systeem, 9);
    EXPECT_EQ(rows(w), kCode9);

    choose(w, HHA, {tetrahydrate, halite});
    EXPECT_EQ(Globals::Systeem, 9);
    EXPECT_EQ(rows(w), kCode9);

    // Through an error and back: a third box, then unticked again.
    choose(w, HHA, {sinjarite, halite, tetrahydrate, sinjarite});
    EXPECT_EQ(Globals::Systeem, 9);
    EXPECT_EQ(rows(w), kCode9);
}

// From ' none' through an error and back to code 6, only the placeholder of the unused third entry
// differs from a plain choice of ' none'.
TEST_F(SalAssemblage, TheClickedBoxDecidesOnlyThePlaceholderOfAnUnusedThirdEntry) {
    SalH2ONaClCaCl2& w = window();
    choose(w, HHA, {none});
    EXPECT_EQ(Globals::Systeem, 6);
    EXPECT_EQ(rows(w), kCode6);

    // Ticking halite while ' none' is ticked is a selection error: the code falls to 0 and the
    // entries turn to " ---- ".
    ui::click(w.CheckBox2());
    EXPECT_EQ(Globals::Systeem, 0);
    EXPECT_EQ(rows(w), selectionError("Error: unselect 'none' "));

    // " none" is left alone, reached by a click on another box.
    ui::click(w.CheckBox2());
    EXPECT_EQ(Globals::Systeem, 6);
    QStringList dashes = kCode6;
    // Index 9 is entry 3, the only row that differs from a fresh code 6.
    dashes[9] = " ---- ";
    EXPECT_EQ(rows(w), dashes);
    expectEverythingFits(w);
}

TEST_F(SalAssemblage, UntickingTheLastBoxLeavesNoAssemblageWhereAPairButtonLeavesOne) {
    SalH2ONaClCaCl2& w = window();
    // A pair alone, with no box clicked, is already a full assemblage: IA gives code 3.
    ui::click(w.IA());
    EXPECT_EQ(Globals::Systeem, 3);
    EXPECT_EQ(rows(w), rows({"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "", "(* maximum variation)",
                             "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "", "", "", "", "-"}));

    // Ticking tetrahydrate with IA gives code 4. Antarcticite's row now reads -51.7 where code 3
    // reads -51.75, and the second red line states the prerequisite on the two readings.
    ui::click(w.CheckBox3());
    EXPECT_EQ(Globals::Systeem, 4);
    EXPECT_EQ(w.phase2().Text(), u8("Antarcticite (-51.7 to +30.43 ˚C)*"));
    EXPECT_EQ(w.cottext1().Text(), "Prerequisite: Tm (Ice) < Tm (Tetrahydrate)");

    // Unticking the only ticked box does not fall back to the pair's own code 3. It leaves code 0,
    // with all ten rows empty.
    ui::click(w.CheckBox3());
    EXPECT_EQ(Globals::Systeem, 0);
    EXPECT_EQ(rows(w), QStringList(10, QString()));
}

TEST_F(SalAssemblage, AnotherPairUnticksEveryBoxAndShowsItsOwnRows) {
    SalH2ONaClCaCl2& w = window();
    // The later steps rely on starting from code 10, whose second red line is empty, so a failure
    // here stops the test.
    choose(w, HHA, {halite, sinjarite});
    ASSERT_EQ(Globals::Systeem, 10);
    EXPECT_EQ(w.cottext().Text(), u8("Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C"));
    EXPECT_EQ(w.cottext1().Text(), "");

    // Clicking a different pair clears every box and replaces code 10's rows with those of code 1.
    ui::click(w.IHH());
    EXPECT_EQ(Globals::Systeem, 1);
    EXPECT_EQ(ticks(w), std::vector<bool>(4, false));
    EXPECT_EQ(rows(w), rows({"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", "", "(* maximum variation)",
                             "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C", "", "", "", "", "-"}));

    // An error's placeholders and text go too.
    ui::click(w.CheckBox4());
    ASSERT_EQ(w.cottext().Text(), "Error: Antarcticite is already dissolved at eutectic temperature");
    // IA's rows replace the error: entry 1 is emptied for typing and entry 3 gets "-".
    ui::click(w.IA());
    EXPECT_EQ(w.cottext().Text(), u8("Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C"));
    EXPECT_EQ(w.dataEntry1().Text(), "");
    EXPECT_EQ(w.dataEntry3().Text(), "-");
}

// The results belong to the assemblage they were calculated for: any click
// on a pair or a box empties them, and the message line with them.
TEST_F(SalAssemblage, EveryClickOnAPairOrABoxEmptiesTheResults) {
    // Each case calculates on a pair alone and then makes the listed clicks, so the check after
    // the clicks sees only what they emptied.
    const struct {
        const char* what;
        Radio pair;
        std::initializer_list<Box> clicks;  // after the calculation
        // When set, this pair is clicked after the boxes; the case with no boxes uses it alone.
        Radio thenPair;                     // nullptr: none
    } clicks[] = {
        {"to an error and back to the same code", HHA, {tetrahydrate, tetrahydrate}, nullptr},
        {"' none' ticked", HHA, {none}, nullptr},
        {"a peritectic change", HHA, {halite}, nullptr},
        {"another pair", HHA, {}, IHH},
    };
    SalH2ONaClCaCl2& w = window();
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        // Every case's pair is HHA, code 6, which reads entries 1 and 2.
        choose(w, c.pair, {});
        ui::type(w.dataEntry1(), "-30");
        ui::type(w.dataEntry2(), "-60");
        ui::click(w.calculate());
        // A warning beside the results: every label filled.
        ASSERT_FALSE(results(w).contains(QString()));
        for (Box box : c.clicks) ui::click((w.*box)());
        if (c.thenPair) ui::click((w.*c.thenPair)());
        // All nine result labels are cleared, including the message in the ninth.
        EXPECT_EQ(results(w), QStringList(9, QString()));
    }
}

// Each impossible choice sets code 0 and shows its own error through selectionError's layout. A
// later calculation then reports only that no assemblage is chosen.
TEST_F(SalAssemblage, AnImpossibleChoiceShowsItsErrorAndGivesNoResult) {
    struct Impossible {
        Radio pair;
        std::initializer_list<Box> clicks;
        const char* error;
    };
    const Impossible choices[] = {
        {IHH, {tetrahydrate, sinjarite}, "Error: select only one peritectic phase change"},
        {IHH, {sinjarite}, "Error: Antarcticite is already dissolved at eutectic temperature"},
        {IA, {halite}, "Error: Hydrohalite is already dissolved at eutectic temperature"},
        {IA, {none, tetrahydrate}, "Error: select only one peritectic phase change"},
        {HHA, {sinjarite}, "Error: Antarcticite dissolves within the tetrahydrate-field"},
        {HHA, {sinjarite, none}, "Error: unselect 'none' "},
        {HHA, {tetrahydrate, sinjarite}, "Error: select other peritectic phase changes"},
        {HHA, {none, halite, tetrahydrate}, "Error: select maximally two peritectic phase change"},
        {HHA, {none, halite, tetrahydrate, sinjarite}, "Error: select maximally two peritectic phase change"},
    };
    SalH2ONaClCaCl2& w = window();
    for (const Impossible& c : choices) {
        SCOPED_TRACE(c.error);
        // choose clicks IHH or IA first, so each case starts with every box unticked, whatever the
        // case before it left.
        choose(w, c.pair, c.clicks);
        EXPECT_EQ(Globals::Systeem, 0);
        EXPECT_EQ(rows(w), selectionError(c.error));
        expectEverythingFits(w);
        // The boxes stay as the user left them.
        const std::vector<bool> ticked = ticks(w);
        // No list repeats a box, so the number of ticks must equal the number of clicks: the error
        // unticks nothing.
        EXPECT_EQ(std::count(ticked.begin(), ticked.end(), true), std::ptrdiff_t(c.clicks.size()));

        ui::type(w.dataEntry1(), "-30");
        ui::type(w.dataEntry3(), "20");
        // With code 0, the first two results stay empty and the six final results show " - ". The
        // message asks for a choice, whatever numbers are typed.
        ui::click(w.calculate());
        EXPECT_EQ(results(w), (QStringList{"", "", " - ", " - ", " - ", " - ", " - ", " - ",
                                           " Error: select the remaining solids and peritectic phase changes"}));
    }
}

// This holds one valid assemblage: its pair, the boxes clicked after it, the code it must reach,
// what to type and the nine expected results.
struct Valid {
    Radio pair;
    std::initializer_list<Box> clicks;
    std::int64_t code;
    // A non-null text marks an entry the code reads, and that entry must be empty after the
    // choice. For example, code 9 reads entries 2 and 3, and entry 1 keeps its placeholder.
    const char* typed[3];  // nullptr where the rows mark the entry unused
    QStringList results;   // worked out once from the published fits
};

// Every valid choice labels the entries its calculation reads; the user
// types there and calculates. A number typed over a placeholder is not read.
TEST_F(SalAssemblage, EveryValidChoiceLeadsToItsSalinity) {
    const Valid choices[] = {
        {IHH, {none}, 1, {"-30", "-10", nullptr}, texts({"7.96864", "18.26142", "10.18236", "17.51142", "4.008036", "3.629668", "2.408773", "2.181379", ""})},
        {IHH, {halite}, 2, {"-30", nullptr, "20"}, texts({"7.96864", "18.26142", "11.61443", "17.02624", "4.606115", "3.555643", "2.784006", "2.149085", ""})},
        {IA, {none}, 3, {"-51", "-10", nullptr}, texts({"0.8696477", "29.91107", "0.6327292", "35.56616", "0.2794667", "8.272024", "0.1696338", "5.021045", ""})},
        {IA, {tetrahydrate}, 4, {"-51", nullptr, "33"}, texts({"0.8696477", "29.91107", "0.02240143", "50.13428", "0.01190479", "14.02954", "0.007687616", "9.059691", ""})},
        {IA, {sinjarite}, 5, {"-51", nullptr, "100"}, texts({"0.8696477", "29.91107", "0.009133519", "60.31778", "0.005690076", "19.78736", "0.003937903", "13.69414", ""})},
        {HHA, {none}, 6, {"-30", "-10", nullptr}, texts({"1.38307", "32.58026", "1.181238", "35.21995", "0.5224044", "8.202021", "0.3176956", "4.987987", ""})},
        {HHA, {halite}, 7, {"-30", nullptr, "100"}, texts({"1.38307", "32.58026", "6.965147", "30.7361", "3.091231", "7.18311", "1.912378", "4.443803", ""})},
        {HHA, {tetrahydrate}, 8, {"-30", nullptr, "33"}, texts({"1.38307", "32.58026", "0.04586399", "50.06915", "0.0243574", "14.00206", "0.01572624", "9.040362", ""})},
        {HHA, {tetrahydrate, halite}, 9, {nullptr, "33", "10"}, texts({"1.100096", "38.37883", "0.05628188", "50.04022", "0.02988135", "13.98986", "0.01929125", "9.031786", ""})},
        {HHA, {sinjarite, halite}, 10, {nullptr, "100", "35"}, texts({"0.5674679", "49.50604", "0.01723442", "60.30235", "0.01073525", "19.77937", "0.007429221", "13.68811", ""})},
    };
    SalH2ONaClCaCl2& w = window();
    // The entries are indexed 0 to 2 so that they line up with typed[].
    fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
    for (const Valid& c : choices) {
        SCOPED_TRACE(c.code);
        choose(w, c.pair, c.clicks);
        ASSERT_EQ(Globals::Systeem, c.code);
        for (int i = 0; i < 3; ++i) {
            // An entry is empty exactly when the choice expects it to be typed. Each unused entry
            // must already hold a placeholder.
            EXPECT_EQ(fields[i]->Text().isEmpty(), c.typed[i] != nullptr) << "entry " << i + 1;
            if (c.typed[i]) ui::type(*fields[i], c.typed[i]);
        }
        ui::click(w.calculate());
        EXPECT_EQ(results(w), c.results);
        expectEverythingFits(w);

        for (int i = 0; i < 3; ++i) {
            // Typing -5 over each placeholder and calculating again must give the same c.results.
            // This shows that the calculation never reads an unused entry.
            if (!c.typed[i]) ui::type(*fields[i], "-5");
        }
        ui::click(w.calculate());
        EXPECT_EQ(results(w), c.results);
    }
}

// Every choice, from either kind of box, shows texts that fit.
TEST_F(SalAssemblage, EveryChoicesTextsFit) {
    SalH2ONaClCaCl2& w = window();
    // The bit order of set follows this array: bit 0 is none, up to bit 3 for sinjarite.
    const Box boxes[] = {none, halite, tetrahydrate, sinjarite};
    for (Radio pair : {IHH, IA, HHA}) {
        // Sets 1 to 15 cover every non-empty subset of the four boxes. For example, set 5 (binary
        // 0101) clicks none and then tetrahydrate. With the three pairs this makes 45 choices,
        // valid and invalid alike.
        for (int set = 1; set < 16; ++set) {
            std::vector<Box> clicks;
            for (int b = 0; b < 4; ++b) {
                if (set & (1 << b)) clicks.push_back(boxes[b]);
            }
            choose(w, pair, {});
            for (Box box : clicks) ui::click((w.*box)());
            expectEverythingFits(w);
        }
    }
    // With no pair chosen, ticking any boxes leaves every row empty.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SalH2ONaClCaCl2& fresh = window();
    // The boxes stay ticked from one click to the next, so the last check is made with all four
    // ticked and still no pair chosen.
    for (Box box : boxes) {
        ui::click((fresh.*box)());
        EXPECT_EQ(Globals::Systeem, 0);
        EXPECT_EQ(rows(fresh), QStringList(10, QString()));
    }
}

}  // namespace
