#include "sal_test.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace nacl_kcl_test;

const char* const kWarning = "warning: cotectic temperature out of range";

struct Road {
    const char* what;
    Button solids;         // nullptr: none chosen
    Button peritectic;     // nullptr: none chosen
    const char* entry[3];  // nullptr: the row keeps what the choices put there
    std::int64_t cotectic;  // 0: no cotectic step
    int tc, tf;            // the rows (1 to 3) that hold Tc and Tf
    Step step;             // the last solid, when no error
    const char* message;   // the message line, exactly
    bool isError;
};

constexpr auto IHH = &SalH2ONaClKCl::IHH;
constexpr auto SI = &SalH2ONaClKCl::SI;
constexpr auto HHS = &SalH2ONaClKCl::HHS;
constexpr auto HHH = &SalH2ONaClKCl::HHH;
constexpr auto none = &SalH2ONaClKCl::none;

const std::vector<Road> kRoads{
    {"ice + hydrohalite, hydrohalite last", IHH, none, {"-22", "-0.5", nullptr}, 1, 1, 2, Step::Hydrohalite, "", false},
    {"ice last, typed with a decimal comma", IHH, none, {"-1", "-21,5", nullptr}, 1, 2, 1, Step::Ice, "", false},
    {"no peritectic choice yet reads as none", IHH, nullptr, {"-1", "-21.5", nullptr}, 1, 2, 1, Step::Ice, "", false},
    {"ice exactly at 0 degC", IHH, none, {"0", "-22", nullptr}, 1, 2, 1, Step::Ice, "", false},
    {"both rows equal: hydrohalite decides", IHH, none, {"0.05", "0.05", nullptr}, 1, 1, 1, Step::Hydrohalite, kWarning, false},
    {"halite after the peritectic change", IHH, HHH, {"-21.5", nullptr, "300"}, 1, 1, 3, Step::HaliteAfterPeritectic, "", false},
    {"ice + sylvite, sylvite last", SI, none, {"-15", "-11", nullptr}, 2, 1, 2, Step::Sylvite, "", false},
    {"ice + sylvite, ice last", SI, none, {"-5", "-15", nullptr}, 2, 2, 1, Step::Ice, "", false},
    {"ice + sylvite, no peritectic choice yet", SI, nullptr, {"-15", "-11", nullptr}, 2, 1, 2, Step::Sylvite, "", false},
    {"ice + sylvite below the eutectic", SI, none, {"-25", "-11", nullptr}, 2, 1, 2, Step::Sylvite, kWarning, false},
    {"hydrohalite + sylvite, hydrohalite last", HHS, none, {"-5", "-10", nullptr}, 3, 2, 1, Step::Hydrohalite, "", false},
    {"hydrohalite + sylvite, sylvite last", HHS, none, {"-10", "50", nullptr}, 3, 1, 2, Step::Sylvite, "", false},
    {"hydrohalite + sylvite, no choice yet", HHS, nullptr, {"-10", "50", nullptr}, 3, 1, 2, Step::Sylvite, "", false},
    {"hydrohalite + sylvite, equal rows: hydrohalite decides", HHS, none, {"-5", "-5", nullptr}, 3, 1, 1, Step::Hydrohalite, "", false},
    {"peritectic change, cotectic 3", HHS, HHH, {nullptr, "-5", "300"}, 3, 2, 3, Step::HaliteAfterPeritectic, "", false},
    {"-2.3 stays on cotectic 3", HHS, HHH, {nullptr, "-2.3", "300"}, 3, 2, 3, Step::HaliteAfterPeritectic, "", false},
    {"-2.29 takes halite + sylvite", HHS, HHH, {nullptr, "-2.29", "300"}, 5, 2, 3, Step::HaliteSolidSolution, "", false},
    {"halite + sylvite, sylvite solid solution last", HHS, HHH, {nullptr, "300", "100"}, 5, 3, 2, Step::SylviteSolidSolution, "", false},
    {"peritectic change below the eutectic", HHS, HHH, {nullptr, "-25", "300"}, 3, 2, 3, Step::HaliteAfterPeritectic, kWarning, false},

    {"ice above 0 degC", IHH, none, {"0.05", "-22", nullptr}, 1, 2, 1, Step::Ice, " error: maximum temperature = 0 ˚C", true},
    {"hydrohalite above 0.1 degC", HHS, none, {"0.11", "-10", nullptr}, 3, 2, 1, Step::Hydrohalite, " error: maximum temperature = 0.1 ˚C", true},
    {"sylvite above 770 degC", SI, none, {"-11", "771", nullptr}, 2, 1, 2, Step::Sylvite, " error: maximum temperature = 770 ˚C", true},
    {"halite solid solution above its limit", HHS, HHH, {nullptr, "300", "801"}, 5, 2, 3, Step::HaliteSolidSolution, " error: maximum temperature = 800.08 ˚C", true},
    {"halite + sylvite over 100 %", HHS, HHH, {nullptr, "770", "780"}, 5, 2, 3, Step::HaliteSolidSolution, " error: mass calculation exceeds 100%", true},
    {"no liquid found on the halite liquidus", HHS, HHH, {nullptr, "300", "800"}, 5, 2, 3, Step::HaliteSolidSolution, " error: no solution on the liquidus at this temperature", true},
    {"no solids chosen", nullptr, none, {"-15", "-11", nullptr}, 0, 1, 2, Step::Ice, " error: choose the solids left at the eutectic", true},
    {"nothing chosen at all", nullptr, nullptr, {"-15", "-11", "5"}, 0, 1, 2, Step::Ice, " error: choose the solids left at the eutectic", true},
    {"ice + sylvite with the peritectic change", SI, HHH, {nullptr, nullptr, nullptr}, 0, 1, 2, Step::Ice, " error: no peritectic change with ice + sylvite", true},
    {"the same, the placeholders typed over", SI, HHH, {"-15", "-11", "300"}, 0, 1, 2, Step::Ice, " error: no peritectic change with ice + sylvite", true},
};

TEST_F(SalWindowTest, EachRoadShowsItsElevenTexts) {
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.what);
        SalH2ONaClKCl& w = window();
        for (Button b : {r.solids, r.peritectic}) {
            if (b) ui::click((w.*b)());
        }
        fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
        for (int i = 0; i < 3; ++i) {
            if (r.entry[i]) ui::type(*fields[i], u8(r.entry[i]));
        }
        ui::click(w.calculate());
        const double Tc = kelvin(fields[r.tc - 1]->Text());
        const double Tf = kelvin(fields[r.tf - 1]->Text());
        const QStringList expected =
            r.isError ? error(r.cotectic, Tc, u8(r.message)) : results(r.cotectic, Tc, Tf, r.step, r.message);
        EXPECT_EQ(shown(w), expected);
        for (fw::Label* label : outputs(w)) expectFits(*label);

        // A second press gives the same texts; the rows are not touched.
        const QStringList typed{fields[0]->Text(), fields[1]->Text(), fields[2]->Text()};
        ui::click(w.calculate());
        EXPECT_EQ(shown(w), expected);
        EXPECT_EQ(QStringList({fields[0]->Text(), fields[1]->Text(), fields[2]->Text()}), typed);
        ui::closeAllWindows();
    }
}

TEST_F(SalWindowTest, HaliteAfterThePeritecticChangeNamesItsLimitWhenExceeded) {
    SalH2ONaClKCl& w = window();
    ui::click(w.IHH());
    ui::click(w.HHH());
    ui::type(w.dataEntry1(), "-21.5");
    ui::type(w.dataEntry3(), "600");
    ui::click(w.calculate());
    // The limit: where halite dissolves in a liquid of hydrohalite's composition.
    const double limit = Globals::FPD_Didodiv88(3, nacl_kcl_reference::H, 0.0);
    EXPECT_EQ(shown(w), error(1, kelvin("-21.5"), " error: maximum temperature = " + fw::Str(limit - 273.15) + u8(" ˚C")));
    expectFits(w.Maximum());
}

// Boundaries in kelvin, exactly as typed ˚C + 273.15 gives them.
struct Boundary {
    const char* what;
    Button solids;
    Button peritectic;
    const char* entry[3];
    const char* message;
};

TEST_F(SalWindowTest, BoundsAreComparedExactlyInKelvin) {
    const std::vector<Boundary> cases{
        // -10.69 + 273.15 is 262.46 itself, the upper bound: no warning.
        {"Tc on the upper bound of ice + sylvite", SI, none, {"-10.69", "50", nullptr}, ""},
        {"Tc just above it", SI, none, {"-10.68", "50", nullptr}, kWarning},
        {"Tc on the upper bound of halite + sylvite", HHS, HHH, {nullptr, "489.81", "720"}, ""},
        {"Tc just above it", HHS, HHH, {nullptr, "489.82", "720"}, kWarning},
        // -22.91 + 273.15 is 250.23999999999998, below 250.24: a warning;
        // the lower bound itself takes more digits to type.
        {"-22.91 lies below the lower bound", IHH, none, {"-22.91", "0", nullptr}, kWarning},
        {"Tc on the lower bound", IHH, none, {"-22.90999999999998", "0", nullptr}, ""},
        {"Tf on the ice limit", IHH, none, {"0", "-22", nullptr}, ""},
        {"Tf on the hydrohalite limit", HHS, none, {"0.1", "-10", nullptr}, ""},
        {"Tf just above it", HHS, none, {"0.11", "-10", nullptr}, " error: maximum temperature = 0.1 ˚C"},
        {"Tf on the sylvite limit", SI, none, {"-11", "770", nullptr}, ""},
        {"Tf just above it", SI, none, {"-11", "770.01", nullptr}, " error: maximum temperature = 770 ˚C"},
    };
    for (const Boundary& c : cases) {
        SCOPED_TRACE(c.what);
        SalH2ONaClKCl& w = window();
        ui::click((w.*c.solids)());
        ui::click((w.*c.peritectic)());
        fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
        for (int i = 0; i < 3; ++i) {
            if (c.entry[i]) ui::type(*fields[i], u8(c.entry[i]));
        }
        ui::click(w.calculate());
        EXPECT_EQ(w.Maximum().Text(), u8(c.message));
        EXPECT_EQ(w.Result1().Text() == " - ", u8(c.message).startsWith(" error"));
        ui::closeAllWindows();
    }
}

TEST_F(SalWindowTest, MinusTwoPointThreeAndMinusTwoPointTwoNineTakeDifferentCotectics) {
    SalH2ONaClKCl& w = window();
    ui::click(w.HHS());
    ui::click(w.HHH());
    ui::type(w.dataEntry3(), "300");
    ui::type(w.dataEntry2(), "-2.3");
    ui::click(w.calculate());
    const QString cotectic3 = w.Result1c().Text();
    EXPECT_EQ(w.SolvusRatioNaCl().Text(), "w(NaCl) = " + fw::Str(nacl_kcl_reference::H / 100));
    ui::type(w.dataEntry2(), "-2.29");
    ui::click(w.calculate());
    EXPECT_NE(w.Result1c().Text(), cotectic3);
    EXPECT_EQ(w.SolvusRatioNaCl().Text(),
              "w(NaCl) = " + fw::Str(100 * Globals::MassRatioSolvus_Zuvovo89(3, kelvin("-2.29")) / 100));
}

TEST_F(SalWindowTest, ReturnInAnyRowCalculates) {
    for (int row = 0; row < 3; ++row) {
        SalH2ONaClKCl& w = window();
        ui::click(w.IHH());
        ui::click(w.HHH());
        ui::type(w.dataEntry1(), "-21,5");
        ui::type(w.dataEntry3(), "300");
        fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
        ui::pressReturn(w, *fields[row]);
        EXPECT_EQ(shown(w), results(1, kelvin("-21.5"), kelvin("300"), Step::HaliteAfterPeritectic, "")) << row;
        ui::closeAllWindows();
    }
}

}  // namespace
