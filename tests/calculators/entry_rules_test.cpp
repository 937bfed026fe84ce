// The rules that every calculator window keeps, as tables over the windows
// and their roads: an entry without a number gives no result; a salinity or
// a composition that is no brine is no result; the screen shows the
// composition that a temperature comes from.

#include "app/window_registry.h"
#include "support/near.h"
#include "support/shown.h"
#include "support/walk.h"
#include "support/window_test.h"
#include "toolkit/controls.h"

#include <QAbstractButton>

#include <set>
#include <vector>

namespace {

using support::u8;
using EntryRulesTest = support::WindowTest;

fw::Window& open(const char* className) {
    const registry::Entry* entry = registry::Find(className);
    EXPECT_NE(entry, nullptr) << className;
    return entry->open();
}

fw::Label& label(const fw::Window& w, const char* name) {
    auto* l = dynamic_cast<fw::Label*>(w.find(name));
    EXPECT_NE(l, nullptr) << name;
    return *l;
}
fw::TextField& field(const fw::Window& w, const char* name) {
    auto* f = dynamic_cast<fw::TextField*>(w.find(name));
    EXPECT_NE(f, nullptr) << name;
    return *f;
}
void click(const fw::Window& w, const char* name) {
    auto* b = dynamic_cast<QAbstractButton*>(w.find(name));
    ASSERT_NE(b, nullptr) << name;
    ui::click(*b);
}

// Every label of the window and its text, in layout order.
std::vector<QString> labelTexts(const fw::Window& w) {
    std::vector<QString> texts;
    for (const fw::Control& row : w.WindowLayout().controls) {
        if (auto* l = dynamic_cast<fw::Label*>(w.find(row.name, row.index))) texts.push_back(l->Text());
    }
    return texts;
}

// The labels that show one computed number: results, never captions or
// limits (which hold two numbers or stand in the layout).
QStringList numbersShown(const fw::Window& w) {
    std::set<QString> fixed;
    for (const fw::Control& row : w.WindowLayout().controls) fixed.insert(row.caption);
    QStringList shown;
    for (const fw::Control& row : w.WindowLayout().controls) {
        auto* l = dynamic_cast<fw::Label*>(w.find(row.name, row.index));
        ui::NumberSlot slot;
        if (l && !fixed.contains(l->Text()) && ui::AsNumberSlot(l->Text(), slot)) {
            shown << QLatin1String(row.name) + QStringLiteral(": ") + l->Text();
        }
    }
    return shown;
}

// A road of a one-salt salinity window: the phase and unit chosen, and the
// result labels that the calculation fills with a number for a temperature.
struct Road {
    const char* window;
    std::vector<const char*> choices;  // radio buttons, clicked in order
    std::vector<const char*> results;
};

const std::vector<Road>& oneSaltRoads() {
    static const std::vector<Road> roads{
        {"SalH2ONaCl", {"Ice", "Celsius"},
         {"Result1", "Result1a", "Result2", "Result2a", "Result3", "Result3a", "Result4", "Result4a", "Result5",
          "Result5a", "ResultDens"}},
        {"SalH2ONaCl", {"Hydrohalite", "Kelvin"}, {"Result1", "Result1a", "Result2", "Result2a"}},
        {"SalH2ONaCl", {"Halite", "Celsius"}, {"Result1", "Result1a", "Result2", "Result2a"}},
        {"SalH2OKCl", {"Ice", "Kelvin"}, {"Result1", "Result1a"}},
        {"SalH2OKCl", {"Sylvite", "Celsius"}, {"Result1", "Result1a"}},
        {"SalH2OCaCl2", {"Ice", "Celsius"},
         {"Result1", "Result1a", "Result2", "Result2a", "ResultDens", "Result3", "Result4", "Result5"}},
        {"SalH2OCaCl2", {"Antarcticite", "Celsius"}, {"Result1", "Result1a", "Result3", "Result4", "Result5"}},
        {"SalH2OCaCl2", {"Tetrahydrate", "Kelvin"},
         {"Result1", "Result1a", "Result3", "Result4", "Result5", "Result3a", "Result4a", "Result5a", "Result3b",
          "Result4b", "Result5b"}},
        {"SalH2OCaCl2", {"Sinjarite", "Celsius"}, {"Result1", "Result1a", "Result3", "Result4", "Result5"}},
    };
    return roads;
}

fw::Window& calculate(const Road& road, const QString& typed) {
    fw::Window& w = open(road.window);
    for (const char* choice : road.choices) click(w, choice);
    ui::type(field(w, "dataEntry1"), typed);
    click(w, "calculate");
    return w;
}

// Texts that hold no number, as a user leaves or mistypes an entry.
const std::vector<const char*> kNoNumber{"", "   ", "-", "+", ".", ",", "-.", "\u2212", "abc", "e5", "˚C", "NaN",
                                         "inf"};

TEST_F(EntryRulesTest, AnEntryWithoutANumberGivesNoResultInAnySalinityWindow) {
    for (const Road& road : oneSaltRoads()) {
        for (const char* typed : kNoNumber) {
            SCOPED_TRACE(testing::Message() << road.window << " " << road.choices[0] << " \"" << typed << "\"");
            SetUp();
            Globals::Tbv = 250;
            Globals::Pbv = 5;
            const fw::Window& w = calculate(road, u8(typed));
            for (const char* result : road.results) EXPECT_EQ(label(w, result).Text(), "error") << result;
            EXPECT_EQ(numbersShown(w), QStringList());
            // Nothing was calculated, so nothing is handed on to the other
            // H2O-CaCl2 window.
            EXPECT_EQ(Globals::Tbv, 250);
            EXPECT_EQ(Globals::Pbv, 5);
        }
    }
}

TEST_F(EntryRulesTest, AnEntryThatBeginsWithANumberKeepsIt) {
    struct Same { const char* typed; const char* as; };
    for (const Road& road : oneSaltRoads()) {
        for (const Same& c : {Same{"-12a", "-12"}, Same{"\u22125,5", "-5.5"}, Same{" 3.5e1x", "35"}}) {
            SCOPED_TRACE(testing::Message() << road.window << " " << road.choices[0] << " " << c.typed);
            SetUp();
            const std::vector<QString> expected = labelTexts(calculate(road, u8(c.as)));
            SetUp();
            EXPECT_EQ(labelTexts(calculate(road, u8(c.typed))), expected);
        }
    }
}

// A salinity below zero or above 100 % is no brine: its row shows the
// failure text, with its molality; the rows of equations that still give a
// brine stay. The values named are what the equations give there.
TEST_F(EntryRulesTest, ASalinityThatIsNoBrineIsNoResult) {
    struct Case {
        const char* window;
        std::vector<const char*> choices;
        const char* typed;
        std::vector<const char*> failed;  // mass % labels; the molality is the label's "a" twin
        std::vector<std::pair<const char*, const char*>> stay;
    };
    const std::vector<Case> cases{
        // Beyond the eutectic the 1990 and 2011 ice fits fall below zero
        // (-1195.339 and -505.1797 %) while the 1988 and 1993 ones do not.
        {"SalH2ONaCl", {"Ice", "Celsius"}, "-60", {"Result2", "Result4"},
         {{"Result1", "39.59988"}, {"Result3", "67.992"}}},
        // Above the salt's melting point both halite fits exceed 100 %
        // (122.346 and 113.6731 at 950 degC, 100.1041 at 801 degC by 1988).
        {"SalH2ONaCl", {"Halite", "Celsius"}, "950", {"Result1", "Result2"}, {}},
        {"SalH2ONaCl", {"Halite", "Celsius"}, "801", {"Result1"}, {}},
        // The 1988 ice fit above the ice point: -59.936 %.
        {"SalH2OKCl", {"Ice", "Celsius"}, "75.502", {"Result1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << " " << c.choices[0] << " " << c.typed);
        SetUp();
        const fw::Window& w = calculate({c.window, c.choices, {}}, u8(c.typed));
        for (const char* mass : c.failed) {
            EXPECT_EQ(label(w, mass).Text(), "error") << mass;
            EXPECT_EQ(label(w, (std::string(mass) + "a").c_str()).Text(), "error") << mass;
        }
        for (const auto& [name, text] : c.stay) EXPECT_EQ(label(w, name).Text(), u8(text)) << name;
        for (const QString& shown : numbersShown(w)) {
            EXPECT_FALSE(shown.contains(QStringLiteral(": -"))) << shown.toStdString();
        }
    }
}

// A composition of a temperature window: what each entry is given, in the
// unit chosen (the first of the window's unit buttons unless named).
struct Composition {
    const char* window;
    std::vector<std::pair<const char*, const char*>> entries;
    std::vector<const char*> choices;  // field and unit buttons, clicked first
    std::vector<const char*> results;  // the labels of the temperature
};

fw::Window& calculate(const Composition& c) {
    fw::Window& w = open(c.window);
    for (const char* choice : c.choices) click(w, choice);
    for (const auto& [name, typed] : c.entries) ui::type(field(w, name), u8(typed));
    click(w, "calculate");
    return w;
}

// No temperature for a composition that is no brine: a salt below zero,
// salts above 100 % together, or an amount too large for a number. The
// temperature labels show "error"; pure salt is still a composition.
TEST_F(EntryRulesTest, ACompositionThatIsNoBrineHasNoTemperature) {
    const std::vector<Composition> noBrine{
        {"TempH2ONaCl", {{"dataEntry1", "100.01"}}, {}, {"DisPhase2"}},
        {"TempH2ONaCl", {{"dataEntry1", "-5"}}, {}, {"DisPhase2"}},
        {"TempH2ONaCl", {{"dataEntry1", "1e400"}}, {"Mole"}, {"DisPhase2"}},
        {"TempH2OKCl", {{"dataEntry1", "-0.5"}}, {}, {"DisPhase2"}},
        {"TempH2OKCl", {{"dataEntry1", "1e400"}}, {}, {"DisPhase2"}},
        {"TempH2OCaCl2", {{"dataEntry1", "1e400"}}, {}, {"DisPhase2"}},
        {"TempH2OCaCl2", {{"dataEntry1", "120"}}, {}, {"DisPhase2"}},
        {"TempH2ONaClKCl", {{"dataEntry1", "60"}, {"dataEntry2", "50"}}, {"field3"}, {"Result1"}},
        {"TempH2ONaClKCl", {{"dataEntry1", "1e400"}, {"dataEntry2", "2"}}, {"field1"}, {"Result1"}},
        {"TempH2ONaClKCl", {{"dataEntry1", "1e400"}, {"dataEntry2", "0"}}, {"field3"}, {"Result1"}},
        {"TempH2ONaClKCl", {{"dataEntry1", "10"}, {"dataEntry2", "-1"}}, {"field1"}, {"Result1"}},
        {"TempH2ONaClCaCl2", {{"dataEntry1", "70"}, {"dataEntry2", "40"}}, {"field3"}, {"Result1"}},
        {"TempH2ONaClCaCl2", {{"dataEntry1", "-3"}, {"dataEntry2", "20"}}, {"field1"}, {"Result1", "Result11"}},
        {"TempH2ONaClCaCl2", {{"dataEntry1", "5"}, {"dataEntry2", "1e400"}}, {"field6", "Molality"}, {"Result1"}},
    };
    for (const Composition& c : noBrine) {
        SCOPED_TRACE(testing::Message() << c.window << " " << c.entries[0].second);
        SetUp();
        const fw::Window& w = calculate(c);
        for (const char* result : c.results) EXPECT_EQ(label(w, result).Text(), "error") << result;
        for (const QString& shown : numbersShown(w)) {
            EXPECT_FALSE(shown.contains(QStringLiteral("˚C"))) << shown.toStdString();
        }
    }
    // Pure salt is a composition, but leaves no water to dissolve in: no
    // temperature either.
    const std::vector<Composition> pureSalt{
        {"TempH2ONaCl", {{"dataEntry1", "100"}}, {}, {"Result1a", "Result2a"}},
        {"TempH2OKCl", {{"dataEntry1", "100"}}, {}, {"Result1a"}},
        {"TempH2ONaClKCl", {{"dataEntry1", "100"}, {"dataEntry2", "0"}}, {"field3"}, {"Result1"}},
        {"TempH2ONaClCaCl2", {{"dataEntry1", "0"}, {"dataEntry2", "100"}}, {"field5"}, {"Result1"}},
    };
    for (const Composition& c : pureSalt) {
        SCOPED_TRACE(c.window);
        SetUp();
        const fw::Window& w = calculate(c);
        for (const char* result : c.results) EXPECT_EQ(label(w, result).Text(), "error") << result;
    }
}

// The temperature windows share one composition: a window calculates from
// what another window stored last, and shows that composition, in its own
// unit, beside the result.
TEST_F(EntryRulesTest, AWindowShowsTheCompositionItCalculatesFrom) {
    // 10 % NaCl and 5 % KCl: ice melts at -9.72 degC; with the KCl of
    // another window, 20 %, at -23.29 degC.
    fw::Window& ternary = open("TempH2ONaClKCl");
    click(ternary, "field1");
    ui::type(field(ternary, "dataEntry1"), "10");
    ui::type(field(ternary, "dataEntry2"), "5");
    click(ternary, "calculate");
    EXPECT_EQ(label(ternary, "Result1").Text(), u8("-9.72 ˚C"));

    fw::Window& kcl = open("TempH2OKCl");
    ui::type(field(kcl, "dataEntry1"), "20");
    click(ternary, "calculate");
    EXPECT_EQ(field(ternary, "dataEntry1").Text(), "10");
    EXPECT_EQ(field(ternary, "dataEntry2").Text(), "20");
    EXPECT_EQ(label(ternary, "massKCl").Text(), "20");
    EXPECT_EQ(label(ternary, "Result1").Text(), u8("-23.29 ˚C"));

    // In molality: 20 % KCl in 70 % water is 20 * 1000 / (70 * 74.57143) mol/kg.
    click(ternary, "Molality");
    click(ternary, "calculate");
    EXPECT_EQ(field(ternary, "dataEntry2").Text(), "3.831418");
    EXPECT_TRUE(support::Near(20 * 1000 / (70 * 74.57143), 3.831418, 1e-6));
    EXPECT_EQ(label(ternary, "Result1").Text(), u8("-23.29 ˚C"));

    // The one-salt window shows the NaCl that the ternary one typed.
    fw::Window& nacl = open("TempH2ONaCl");
    ui::type(field(ternary, "dataEntry1"), "2");  // molality: 2 mol/kg beside 3.831418
    click(nacl, "calculate");
    EXPECT_EQ(field(nacl, "dataEntry1").Text(), label(ternary, "massNaCl").Text());
    EXPECT_FALSE(field(nacl, "dataEntry1").Text().isEmpty());
}

// Ice melting in H2O-NaCl-KCl brine by the 1988 fit, in degrees C: the
// depression c1(x) W + c3(x) W^3 in the salts W (mass %) and their NaCl
// fraction x.
double iceNaClKCl(double nacl, double kcl) {
    const double W = nacl + kcl, x = nacl / W;
    const double c1 = 0.4597 + 0.144 * x;
    const double c3 = 0.0002227 + 0.0001999 * x + 4.633e-5 * x * x + 0.0001123 * x * x * x;
    return -(c1 * W + c3 * W * W * W);
}

// A salt typed in another window while this one shows its own: once the
// user empties an entry here (an edit that stores nothing) and types again,
// or presses calculate, the other salt's entry shows the stored content that
// the boxes and the result come from, never the content it showed before.
TEST_F(EntryRulesTest, AnEntryShowsTheSaltTakenFromAnotherWindow) {
    const QString ice = u8(" ˚C");
    // 5 % NaCl and 10 % KCl: -8.62 degC.
    fw::Window& ternary = open("TempH2ONaClKCl");
    ui::type(field(ternary, "dataEntry1"), "5");
    ui::type(field(ternary, "dataEntry2"), "10");
    click(ternary, "calculate");
    EXPECT_TRUE(support::ShowsCelsius(label(ternary, "Result1").Text(), iceNaClKCl(5, 10), ice));
    EXPECT_EQ(label(ternary, "Result1").Text(), u8("-8.62 ˚C"));

    ui::type(field(open("TempH2ONaCl"), "dataEntry1"), "20");
    ui::clear(field(ternary, "dataEntry2"));
    ui::type(field(ternary, "dataEntry2"), "11");
    EXPECT_EQ(field(ternary, "dataEntry1").Text(), "20");
    EXPECT_EQ(label(ternary, "massNaCl").Text(), "20");
    click(ternary, "calculate");
    EXPECT_EQ(field(ternary, "dataEntry1").Text(), "20");
    EXPECT_TRUE(support::ShowsCelsius(label(ternary, "Result1").Text(), iceNaClKCl(20, 11), ice));
    const QString shown = label(ternary, "Result1").Text();

    // The same composition typed afresh in a program just started.
    SetUp();
    fw::Window& fresh = open("TempH2ONaClKCl");
    ui::type(field(fresh, "dataEntry1"), "20");
    ui::type(field(fresh, "dataEntry2"), "11");
    click(fresh, "calculate");
    EXPECT_EQ(label(fresh, "Result1").Text(), shown);

    // Emptied and not typed again: the entry says it holds no number, and
    // calculate shows the NaCl it would take, and no result.
    SetUp();
    fw::Window& again = open("TempH2ONaClKCl");
    ui::type(field(again, "dataEntry1"), "5");
    ui::type(field(again, "dataEntry2"), "10");
    ui::type(field(open("TempH2ONaCl"), "dataEntry1"), "20");
    ui::clear(field(again, "dataEntry2"));
    click(again, "calculate");
    EXPECT_EQ(field(again, "dataEntry1").Text(), "20");
    EXPECT_EQ(field(again, "dataEntry2").Text(), "");
    EXPECT_EQ(label(again, "massKCl").Text(), "");
    EXPECT_EQ(label(again, "Result1").Text(), "error");

    // A salt below zero typed in the one-salt window is no brine here
    // either: the entry shows it beside the boxes, and the result fails.
    SetUp();
    fw::Window& cacl2 = open("TempH2ONaClCaCl2");
    ui::type(field(cacl2, "dataEntry1"), "0");
    ui::type(field(cacl2, "dataEntry2"), "5");
    ui::type(field(open("TempH2ONaCl"), "dataEntry1"), u8("\u2212299"));
    ui::clear(field(cacl2, "dataEntry2"));
    ui::type(field(cacl2, "dataEntry2"), "6");
    EXPECT_EQ(field(cacl2, "dataEntry1").Text(), "-299");
    EXPECT_EQ(label(cacl2, "massNaCl").Text(), "-299");
    click(cacl2, "calculate");
    EXPECT_EQ(field(cacl2, "dataEntry1").Text(), "-299");
    EXPECT_EQ(label(cacl2, "Result1").Text(), "error");
    EXPECT_EQ(label(cacl2, "Result11").Text(), "error");
}

// A salt whose entry the user emptied here and that another window then
// stored is taken up at calculate, with no edit here in between: the entry
// shows it and the result comes from it.
TEST_F(EntryRulesTest, CalculateTakesUpTheSaltAnotherWindowStoredInAnEmptiedEntry) {
    fw::Window& ternary = open("TempH2ONaClKCl");
    ui::type(field(ternary, "dataEntry1"), "5");
    ui::type(field(ternary, "dataEntry2"), "10");
    ui::clear(field(ternary, "dataEntry2"));
    ui::type(field(open("TempH2OKCl"), "dataEntry1"), "20");
    EXPECT_EQ(field(ternary, "dataEntry2").Text(), "");
    click(ternary, "calculate");
    EXPECT_EQ(field(ternary, "dataEntry1").Text(), "5");
    EXPECT_EQ(field(ternary, "dataEntry2").Text(), "20");
    EXPECT_EQ(label(ternary, "massKCl").Text(), "20");
    // 5 % NaCl and 20 % KCl: W = 25, x = 0.2, c1 = 0.4885,
    // c3 = 2.654316e-4, ice at -(12.2125 + 4.147369) = -16.36 degC.
    EXPECT_TRUE(support::ShowsCelsius(label(ternary, "Result1").Text(), iceNaClKCl(5, 20), u8(" ˚C")));
    EXPECT_EQ(label(ternary, "Result1").Text(), u8("-16.36 ˚C"));
}

// Mass % of a salt in a brine of two salts given in mol/kg H2O:
// 100 M m / (1000 + M1 m1 + M2 m2).
double massFromMolalities(double molality, double molarMass, double nacl, double kcl) {
    return 100 * molarMass * molality / (1000 + 58.462468 * nacl + 74.57143 * kcl);
}

// Other windows may leave the store with no water (salts of 110 %) and a
// molality that no brine beside a new one has (KCl -50 mol/kg). A molality
// pasted here beside it still stands: the entries that the user then
// completes give what they give in a program just started, and the boxes
// show that brine.
TEST_F(EntryRulesTest, AMolalityTypedStandsWhateverTheStoreLeftWithoutWater) {
    struct Case {
        const char* field;
        const char* nacl;  // pasted, in one edit
        const char* kcl;   // typed
        QString result;
    };
    // 20 and 2 mol/kg: 50.43363 % NaCl and 6.43303 % KCl, whose ice melts
    // at -128.07 degC. NaCl below zero is no brine.
    const double nacl = massFromMolalities(20, 58.462468, 20, 2), kcl = massFromMolalities(2, 74.57143, 20, 2);
    ASSERT_TRUE(support::Near(nacl, 50.43363, 1e-6));
    ASSERT_TRUE(support::ShowsCelsius(u8("-128.07 ˚C"), iceNaClKCl(nacl, kcl), u8(" ˚C")));
    const std::vector<Case> cases{
        {"field1", "20", "2", u8("-128.07 ˚C")},
        {"field4", "-5", "5.8", "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.nacl << " " << c.kcl);
        SetUp();
        fw::Window& kclWindow = open("TempH2OKCl");
        click(kclWindow, "Molality");
        ui::type(field(kclWindow, "dataEntry1"), "-50");
        fw::Window& cacl2 = open("TempH2ONaClCaCl2");
        ui::type(field(cacl2, "dataEntry1"), "60");
        ui::type(field(cacl2, "dataEntry2"), "50");

        fw::Window& ternary = open("TempH2ONaClKCl");
        click(ternary, "Molality");
        ui::paste(field(ternary, "dataEntry1"), u8(c.nacl));
        // No brine yet, beside the KCl of the other window: in molality
        // alone, and no water part of another composition says " - ".
        EXPECT_EQ(field(ternary, "dataEntry2").Text(), "-50");
        EXPECT_EQ(label(ternary, "molNaCl").Text(), u8(c.nacl));
        EXPECT_EQ(label(ternary, "molKCl").Text(), "-50");
        EXPECT_EQ(label(ternary, "massNaCl").Text(), "");
        ui::type(field(ternary, "dataEntry2"), u8(c.kcl));
        click(ternary, c.field);
        click(ternary, "calculate");
        EXPECT_EQ(field(ternary, "dataEntry1").Text(), u8(c.nacl));
        EXPECT_EQ(field(ternary, "dataEntry2").Text(), u8(c.kcl));
        EXPECT_EQ(label(ternary, "Result1").Text(), c.result);
        EXPECT_EQ(label(ternary, "molNaCl").Text(), u8(c.nacl));
        EXPECT_EQ(label(ternary, "molKCl").Text(), u8(c.kcl));
        if (c.result != "error") {
            EXPECT_TRUE(support::Shows(label(ternary, "massNaCl").Text(), nacl));
            EXPECT_TRUE(support::Shows(label(ternary, "massKCl").Text(), kcl));
        }
        const std::vector<QString> shown = labelTexts(ternary);

        // The same entries in a program just started.
        SetUp();
        fw::Window& fresh = open("TempH2ONaClKCl");
        click(fresh, "Molality");
        ui::paste(field(fresh, "dataEntry1"), u8(c.nacl));
        ui::type(field(fresh, "dataEntry2"), u8(c.kcl));
        click(fresh, c.field);
        click(fresh, "calculate");
        EXPECT_EQ(labelTexts(fresh), shown);
    }
}

// A molality so large that it leaves no water to round-off has no molality
// to show, but the other salt's typed one stays: the next edit goes on with
// what both entries show.
TEST_F(EntryRulesTest, AMolalityBeyondAnyWaterLeavesTheOtherOneStanding) {
    fw::Window& ternary = open("TempH2ONaClKCl");
    click(ternary, "Molality");
    ui::type(field(ternary, "dataEntry1"), "1");
    ui::type(field(ternary, "dataEntry2"), "1");
    ui::paste(field(ternary, "dataEntry1"), "1e39");
    EXPECT_EQ(label(ternary, "molNaCl").Text(), " - ");
    EXPECT_EQ(label(ternary, "molKCl").Text(), " - ");
    ui::type(field(ternary, "dataEntry1"), "5");
    click(ternary, "calculate");
    EXPECT_EQ(field(ternary, "dataEntry2").Text(), "1");
    EXPECT_EQ(label(ternary, "molKCl").Text(), "1");
    // 5 and 1 mol/kg: 21.38531 % NaCl and 5.455579 % KCl.
    const double nacl = massFromMolalities(5, 58.462468, 5, 1), kcl = massFromMolalities(1, 74.57143, 5, 1);
    EXPECT_TRUE(support::Shows(label(ternary, "massKCl").Text(), kcl));
    EXPECT_TRUE(support::ShowsCelsius(label(ternary, "Result1").Text(), iceNaClKCl(nacl, kcl), u8(" ˚C")));
}

// The same entry gives the same screen whatever an earlier calculation of
// either H2O-CaCl2 window left.
TEST_F(EntryRulesTest, TheSameEntryGivesTheSameScreenWhateverCameBefore) {
    const std::vector<std::vector<const char*>> before{{}, {"75.492"}, {"50.67"}, {"10"}};
    std::vector<QString> first;
    for (const auto& earlier : before) {
        SCOPED_TRACE(earlier.empty() ? "fresh" : earlier[0]);
        SetUp();
        fw::Window& w = open("TempH2OCaCl2");
        for (const char* typed : earlier) {
            ui::type(field(w, "dataEntry1"), u8(typed));
            click(w, "calculate");
        }
        ui::type(field(w, "dataEntry1"), "80");
        click(w, "calculate");
        EXPECT_EQ(label(w, "Result4a").Text(), "error");
        if (first.empty()) first = labelTexts(w);
        EXPECT_EQ(labelTexts(w), first);
    }
}

// A calculation each calculator can make: its choices clicked, its entries
// typed.
struct Calculation {
    const char* window;
    std::vector<const char*> choices;
    std::vector<std::pair<const char*, const char*>> entries;
};

const std::vector<Calculation>& everyCalculator() {
    static const std::vector<Calculation> calculations{
        {"SalH2ONaCl", {}, {{"dataEntry1", "-5"}}},
        {"SalH2OKCl", {}, {{"dataEntry1", "-5"}}},
        {"SalH2OCaCl2", {"Tetrahydrate"}, {{"dataEntry1", "40"}}},
        {"SalH2ONaClKCl", {"IHH", "none"}, {{"dataEntry1", "-22.5"}, {"dataEntry2", "-10"}}},
        {"SalH2ONaClCaCl2", {"IHH", "CheckBox1"}, {{"dataEntry1", "-25"}, {"dataEntry2", "-10"}}},
        {"TempH2ONaCl", {}, {{"dataEntry1", "10"}}},
        {"TempH2OKCl", {}, {{"dataEntry1", "10"}}},
        {"TempH2OCaCl2", {}, {{"dataEntry1", "20"}}},
        {"TempH2ONaClKCl", {}, {{"dataEntry1", "10"}, {"dataEntry2", "5"}}},
        {"TempH2ONaClCaCl2", {}, {{"dataEntry1", "10"}, {"dataEntry2", "5"}}},
    };
    return calculations;
}

fw::Window& prepare(const Calculation& c) {
    fw::Window& w = open(c.window);
    for (const char* choice : c.choices) click(w, choice);
    for (const auto& [name, typed] : c.entries) ui::type(field(w, name), u8(typed));
    return w;
}

// Whatever the user changes after a calculation, an entry or a choice of
// phase, field, unit or assemblage, every label the calculation wrote is
// emptied: no result stands beside entries or choices it did not come from.
// Every input control of every calculator, found in its layout.
TEST_F(EntryRulesTest, NoResultOutlivesTheEntriesOrChoicesItCameFrom) {
    for (const Calculation& c : everyCalculator()) {
        SetUp();
        const std::vector<fw::Control>& rows = open(c.window).WindowLayout().controls;
        ui::closeAllWindows();
        for (const fw::Control& input : rows) {
            const bool entry = input.kind == fw::Kind::TextField;
            if (!entry && input.kind != fw::Kind::RadioButton && input.kind != fw::Kind::CheckBox) continue;
            SCOPED_TRACE(testing::Message() << c.window << ", then " << input.name);
            SetUp();
            fw::Window& w = prepare(c);
            const std::vector<QString> before = labelTexts(w);
            click(w, "calculate");
            const std::vector<QString> after = labelTexts(w);
            ASSERT_FALSE(numbersShown(w).isEmpty());
            auto* control = w.find(input.name, input.index);
            if (entry) {
                ui::type(*static_cast<fw::TextField*>(control), "1");
            } else if (auto* button = static_cast<QAbstractButton*>(control); !button->isChecked() || !button->autoExclusive()) {
                ui::click(*button);
            } else {
                continue;  // the radio button already chosen: no change
            }
            const std::vector<QString> now = labelTexts(w);
            std::size_t i = 0;
            for (const fw::Control& row : w.WindowLayout().controls) {
                if (!dynamic_cast<fw::Label*>(w.find(row.name, row.index))) continue;
                if (after[i] != before[i]) {
                    EXPECT_EQ(now[i], QString()) << row.name << " was " << after[i].toStdString();
                }
                ++i;
            }
        }
    }
}

}  // namespace

