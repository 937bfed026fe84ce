// Choosing the assemblage in the H2O-NaCl-CaCl2 salinity window as a user
// does: a eutectic pair, then peritectic boxes ticked and unticked in any
// order, the rows and errors that follow, and the calculation they lead to.

#include "engine/nacl_cacl2_paths.h"
#include "sal_test_support.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

using namespace nacl_cacl2_paths;
using sal_nacl_cacl2::expectEverythingFits;
using sal_nacl_cacl2::results;
using sal_nacl_cacl2::rows;
using sal_nacl_cacl2::shown;
using sal_nacl_cacl2::u8;
using SalAssemblage = sal_nacl_cacl2::WindowTest;

using Radio = fw::RadioButton& (SalH2ONaClCaCl2::*)() const;
using Box = fw::CheckBox& (SalH2ONaClCaCl2::*)() const;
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
    if ((w.*pair)().Value()) ui::click(pair == IHH ? w.IA() : w.IHH());
    ui::click((w.*pair)());
    for (Box box : clicks) ui::click((w.*box)());
}

std::vector<bool> ticks(const SalH2ONaClCaCl2& w) {
    return {w.CheckBox1().Value(), w.CheckBox2().Value(), w.CheckBox3().Value(), w.CheckBox4().Value()};
}

const QStringList kCode9 = rows({"Antarcticite (-51.75 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*",
                                 "Halite (-22.4 to 800 ˚C)*", "(* maximum variation)",
                                 "Limits halite+antarcticite cotectic line: -22.4 to +27.8 ˚C",
                                 "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C",
                                 "hydrohalite to halite at -22.4 ˚C", " ---- ", "", ""});
const QStringList kCode6 = rows({"Hydrohalite (-51.75 to -19.0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "",
                                 "(* maximum variation)",
                                 "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C", "", "", "", "",
                                 "-"});

QStringList selectionError(const char* text) { return rows({"", "", "", "", text, "", "", " ---- ", " ---- ", " ---- "}); }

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

TEST_F(SalAssemblage, TheClickedBoxDecidesOnlyThePlaceholderOfAnUnusedThirdEntry) {
    SalH2ONaClCaCl2& w = window();
    choose(w, HHA, {none});
    EXPECT_EQ(Globals::Systeem, 6);
    EXPECT_EQ(rows(w), kCode6);

    ui::click(w.CheckBox2());
    EXPECT_EQ(Globals::Systeem, 0);
    EXPECT_EQ(rows(w), selectionError("Error: unselect 'none' "));

    // " none" is left alone, reached by a click on another box.
    ui::click(w.CheckBox2());
    EXPECT_EQ(Globals::Systeem, 6);
    QStringList dashes = kCode6;
    dashes[9] = " ---- ";
    EXPECT_EQ(rows(w), dashes);
    expectEverythingFits(w);
}

TEST_F(SalAssemblage, UntickingTheLastBoxLeavesNoAssemblageWhereAPairButtonLeavesOne) {
    SalH2ONaClCaCl2& w = window();
    ui::click(w.IA());
    EXPECT_EQ(Globals::Systeem, 3);
    EXPECT_EQ(rows(w), rows({"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", "", "(* maximum variation)",
                             "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "", "", "", "", "-"}));

    ui::click(w.CheckBox3());
    EXPECT_EQ(Globals::Systeem, 4);
    EXPECT_EQ(w.phase2().Text(), u8("Antarcticite (-51.7 to +30.43 ˚C)*"));
    EXPECT_EQ(w.cottext1().Text(), "Prerequisite: Tm (Ice) < Tm (Tetrahydrate)");

    ui::click(w.CheckBox3());
    EXPECT_EQ(Globals::Systeem, 0);
    EXPECT_EQ(rows(w), QStringList(10, QString()));
}

TEST_F(SalAssemblage, AnotherPairUnticksEveryBoxAndShowsItsOwnRows) {
    SalH2ONaClCaCl2& w = window();
    choose(w, HHA, {halite, sinjarite});
    ASSERT_EQ(Globals::Systeem, 10);
    EXPECT_EQ(w.cottext().Text(), u8("Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C"));
    EXPECT_EQ(w.cottext1().Text(), "");

    ui::click(w.IHH());
    EXPECT_EQ(Globals::Systeem, 1);
    EXPECT_EQ(ticks(w), std::vector<bool>(4, false));
    EXPECT_EQ(rows(w), rows({"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", "", "(* maximum variation)",
                             "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C", "", "", "", "", "-"}));

    // An error's placeholders and text go too.
    ui::click(w.CheckBox4());
    ASSERT_EQ(w.cottext().Text(), "Error: Antarcticite is already dissolved at eutectic temperature");
    ui::click(w.IA());
    EXPECT_EQ(w.cottext().Text(), u8("Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C"));
    EXPECT_EQ(w.dataEntry1().Text(), "");
    EXPECT_EQ(w.dataEntry3().Text(), "-");
}

TEST_F(SalAssemblage, EveryClickEmptiesTheTypedTemperaturesButKeepsTheResults) {
    SalH2ONaClCaCl2& w = window();
    choose(w, HHA, {none});
    ui::type(w.dataEntry1(), "-30");
    ui::type(w.dataEntry2(), "-10");
    ui::click(w.calculate());
    const QStringList shownResults = results(w);
    ASSERT_FALSE(shownResults[2].isEmpty());

    // To an error and back to the same code.
    ui::click(w.CheckBox3());
    ui::click(w.CheckBox3());
    EXPECT_EQ(Globals::Systeem, 6);
    EXPECT_EQ(w.dataEntry1().Text(), "");
    EXPECT_EQ(w.dataEntry2().Text(), "");
    EXPECT_EQ(results(w), shownResults);
}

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
        choose(w, c.pair, c.clicks);
        EXPECT_EQ(Globals::Systeem, 0);
        EXPECT_EQ(rows(w), selectionError(c.error));
        expectEverythingFits(w);
        // The boxes stay as the user left them.
        const std::vector<bool> ticked = ticks(w);
        EXPECT_EQ(std::count(ticked.begin(), ticked.end(), true), std::ptrdiff_t(c.clicks.size()));

        ui::type(w.dataEntry1(), "-30");
        ui::type(w.dataEntry3(), "20");
        ui::click(w.calculate());
        EXPECT_EQ(results(w), (QStringList{"", "", " - ", " - ", " - ", " - ", " - ", " - ",
                                           " Error: select the remaining solids and peritectic phase changes"}));
    }
}

struct Valid {
    Radio pair;
    std::initializer_list<Box> clicks;
    std::int64_t code;
    const char* typed[3];  // nullptr where the rows mark the entry unused
    Path path;
};

// Every valid choice labels the entries its calculation reads; the user
// types there and calculates. A number typed over a placeholder is not read.
TEST_F(SalAssemblage, EveryValidChoiceLeadsToItsSalinity) {
    const Valid choices[] = {
        {IHH, {none}, 1, {"-30", "-10", nullptr}, {-30, -10, IceHh, 0.5, Ice, Hydrohalite, kHydrohalite}},
        {IHH, {halite}, 2, {"-30", nullptr, "20"}, {-30, 20, IceHh, 0.5, Ice, Halite, kHydrohalite}},
        {IA, {none}, 3, {"-51", "-10", nullptr}, {-51, -10, IceAnt, 0.01, Ice, Antarcticite, kAntarcticite}},
        {IA, {tetrahydrate}, 4, {"-51", nullptr, "33"}, {-51, 33, IceAnt, 0.01, Ice, Tetrahydrate, kAntarcticite}},
        {IA, {sinjarite}, 5, {"-51", nullptr, "100"}, {-51, 100, IceAnt, 0.01, Ice, Sinjarite, kTetrahydrate}},
        {HHA, {none}, 6, {"-30", "-10", nullptr}, {-30, -10, HhAnt, 0.02, Hydrohalite, Antarcticite, kAntarcticite}},
        {HHA, {halite}, 7, {"-30", nullptr, "100"}, {-30, 100, HhAnt, 0.02, Antarcticite, Halite, kHalite}},
        {HHA, {tetrahydrate}, 8, {"-30", nullptr, "33"}, {-30, 33, HhAnt, 0.02, Hydrohalite, Tetrahydrate, kAntarcticite}},
        {HHA, {tetrahydrate, halite}, 9, {nullptr, "33", "10"}, {10, 33, HalAnt, 0.02, Halite, Tetrahydrate, kAntarcticite}},
        {HHA, {sinjarite, halite}, 10, {nullptr, "100", "35"}, {35, 100, HalTet, 0.02, Halite, Sinjarite, kTetrahydrate}},
    };
    SalH2ONaClCaCl2& w = window();
    fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
    for (const Valid& c : choices) {
        SCOPED_TRACE(c.code);
        choose(w, c.pair, c.clicks);
        ASSERT_EQ(Globals::Systeem, c.code);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fields[i]->Text().isEmpty(), c.typed[i] != nullptr) << "entry " << i + 1;
            if (c.typed[i]) ui::type(*fields[i], c.typed[i]);
        }
        ui::click(w.calculate());
        const Brine b = follow(c.path);
        const QStringList expected{shown(b.cotecticNaCl), shown(b.cotecticCaCl2), shown(b.nacl),
                                   shown(b.cacl2),        shown(b.amountNaCl),    shown(b.amountCaCl2),
                                   shown(b.molalityNaCl), shown(b.molalityCaCl2), ""};
        EXPECT_EQ(results(w), expected);
        expectEverythingFits(w);

        for (int i = 0; i < 3; ++i) {
            if (!c.typed[i]) ui::type(*fields[i], "-5");
        }
        ui::click(w.calculate());
        EXPECT_EQ(results(w), expected);
    }
}

// Every choice, from either kind of box, shows texts that fit.
TEST_F(SalAssemblage, EveryChoicesTextsFit) {
    SalH2ONaClCaCl2& w = window();
    const Box boxes[] = {none, halite, tetrahydrate, sinjarite};
    for (Radio pair : {IHH, IA, HHA}) {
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
    for (Box box : boxes) {
        ui::click((fresh.*box)());
        EXPECT_EQ(Globals::Systeem, 0);
        EXPECT_EQ(rows(fresh), QStringList(10, QString()));
    }
}

}  // namespace
