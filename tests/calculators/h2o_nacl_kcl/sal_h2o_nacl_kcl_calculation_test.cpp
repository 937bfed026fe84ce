#include "sal_test.h"

#include <array>
#include <string>
#include <vector>

namespace {

using namespace nacl_kcl_test;

const char* const kWarning = "warning: cotectic temperature out of range";

constexpr auto IHH = &SalH2ONaClKCl::IHH;
constexpr auto SI = &SalH2ONaClKCl::SI;
constexpr auto HHS = &SalH2ONaClKCl::HHS;
constexpr auto HHH = &SalH2ONaClKCl::HHH;
constexpr auto none = &SalH2ONaClKCl::none;

// The texts as a table writes them.
QStringList texts(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* text : list) result << u8(text);
    return result;
}

// Chooses, types into the rows that a text is given for (the others keep
// what the choices put there) and calculates.
void calculate(SalH2ONaClKCl& w, Button solids, Button peritectic, const std::array<const char*, 3>& entry) {
    for (Button b : {solids, peritectic}) {
        if (b) ui::click((w.*b)());
    }
    fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
    for (int i = 0; i < 3; ++i) {
        if (entry[std::size_t(i)]) ui::type(*fields[i], u8(entry[std::size_t(i)]));
    }
    ui::click(w.calculate());
}

struct Road {
    const char* what;
    Button solids;                    // nullptr: none chosen
    Button peritectic;                // nullptr: none chosen
    std::array<const char*, 3> entry;  // nullptr: the row keeps what the choices put there
    QStringList shown;                 // the eleven texts as shown() lists them
};

// Numbers worked out once from the published fits, as the window shows them.
const std::vector<Road> kRoads{
    {"ice + hydrohalite, hydrohalite last", IHH, none, {"-22", "-0.5", nullptr},
     texts({"22.02595", "2.381242", "25.14871", "2.194612", "9.574924", "0.6550614", "5.920563", "0.405051", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
    {"ice last, typed with a decimal comma", IHH, none, {"-1", "-21,5", nullptr},
     texts({"22.75578", "0.8673015", "1.60557", "0.06119383", "0.5005508", "0.01495654", "0.2792876", "0.008345163", "w(NaCl) = 0", "w(KCl) = 0", ""})},
    {"no peritectic choice yet reads as none", IHH, nullptr, {"-1", "-21.5", nullptr},
     texts({"22.75578", "0.8673015", "1.60557", "0.06119383", "0.5005508", "0.01495654", "0.2792876", "0.008345163", "w(NaCl) = 0", "w(KCl) = 0", ""})},
    {"ice exactly at 0 degC: pure water", IHH, none, {"0", "-22", nullptr},
     texts({"22.02595", "2.381242", "0", "0", "0", "0", "0", "0", "w(NaCl) = 0", "w(KCl) = 0", ""})},
    // No salt raises the melting point of ice, whatever the other row reads.
    {"both rows equal above the ice point: no ice melts there, no cotectic", IHH, none, {"0.05", "0.05", nullptr},
     error(" - ", " - ", u8(" error: maximum temperature = 0 ˚C"))},
    {"halite after the peritectic change", IHH, HHH, {"-21.5", nullptr, "300"},
     texts({"22.75578", "0.8673015", "37.83154", "0.5330148", "15.87784", "0.1753805", "10.49896", "0.1159675", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
    {"ice + sylvite, sylvite last", SI, none, {"-15", "-11", nullptr},
     texts({"9.859629", "12.06295", "9.779994", "12.77321", "3.607241", "3.693526", "2.160021", "2.211688", "w(NaCl) = 0", "w(KCl) = 1", ""})},
    {"ice + sylvite, ice last", SI, none, {"-5", "-15", nullptr},
     texts({"9.859629", "12.06295", "4.075689", "4.986481", "1.3447", "1.289802", "0.7666185", "0.7353212", "w(NaCl) = 0", "w(KCl) = 0", ""})},
    {"ice + sylvite, no peritectic choice yet", SI, nullptr, {"-15", "-11", nullptr},
     texts({"9.859629", "12.06295", "9.779994", "12.77321", "3.607241", "3.693526", "2.160021", "2.211688", "w(NaCl) = 0", "w(KCl) = 1", ""})},
    // Below the end of its extension (-24.11 degC), where its brine's
    // sylvite would dissolve 3.5 K below the reading.
    {"ice + sylvite below the eutectic", SI, none, {"-25", "-11", nullptr},
     error(" - ", " - ", " error: no solution of the equations at these temperatures")},
    {"hydrohalite + sylvite, hydrohalite last", HHS, none, {"-5", "-10", nullptr},
     texts({"21.4918", "6.638156", "22.2224", "6.518044", "8.593979", "1.976174", "5.334218", "1.226597", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
    {"hydrohalite + sylvite, sylvite last", HHS, none, {"-10", "50", nullptr},
     texts({"21.4918", "6.638156", "19.72363", "14.31923", "8.050752", "4.582199", "5.115025", "2.911288", "w(NaCl) = 0", "w(KCl) = 1", ""})},
    {"hydrohalite + sylvite, no choice yet", HHS, nullptr, {"-10", "50", nullptr},
     texts({"21.4918", "6.638156", "19.72363", "14.31923", "8.050752", "4.582199", "5.115025", "2.911288", "w(NaCl) = 0", "w(KCl) = 1", ""})},
    // Both gone at one reading leave the liquid that held both, though
    // hydrohalite's liquidus passes it just below -5 degC.
    {"hydrohalite + sylvite, equal rows: the cotectic liquid", HHS, none, {"-5", "-5", nullptr},
     texts({"21.96429", "6.977395", "21.96429", "6.977395", "8.512302", "2.11996", "5.287194", "1.316758", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
    {"peritectic change, cotectic 3", HHS, HHH, {nullptr, "-5", "300"},
     texts({"21.96429", "6.977395", "35.57436", "4.597691", "15.24637", "1.544805", "10.17082", "1.030536", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
    {"-2.3 is the peritectic: halite + sylvite", HHS, HHH, {nullptr, "-2.3", "300"},
     texts({"22.3346", "7.047049", "34.90331", "5.914268", "15.07075", "2.002045", "10.08781", "1.340096", "w(NaCl) = 0.9994802", "w(KCl) = 0.000519798", ""})},
    {"-2.29 takes halite + sylvite", HHS, HHH, {nullptr, "-2.29", "300"},
     texts({"22.33409", "7.048204", "34.90284", "5.915203", "15.07063", "2.002372", "10.08775", "1.340318", "w(NaCl) = 0.9994827", "w(KCl) = 0.0005172959", ""})},
    {"halite + sylvite, sylvite solid solution last", HHS, HHH, {nullptr, "300", "100"},
     texts({"16.97809", "21.61657", "12.1996", "46.75863", "6.701438", "20.13672", "5.084431", "15.27788", "w(NaCl) = 0.02568804", "w(KCl) = 0.974312", ""})},
    {"peritectic change below the eutectic", HHS, HHH, {nullptr, "-25", "300"},
     texts({"20.08947", "5.543368", "36.20105", "3.405692", "15.41409", "1.136859", "10.25311", "0.7562134", "w(NaCl) = 0.6186961", "w(KCl) = 0", kWarning})},
    {"sylvite at 120 degC, halite at 350 degC", HHS, HHH, {nullptr, "120", "350"},
     texts({"16.5146", "24.08005", "33.17581", "19.27722", "16.37614", "7.460005", "11.93498", "5.436873", "w(NaCl) = 0.9998006", "w(KCl) = 0.0001994431", ""})},

    {"ice above 0 degC", IHH, none, {"0.05", "-22", nullptr},
     error("22.02595", "2.381242", u8(" error: maximum temperature = 0 ˚C"))},
    // Past the binary end of the ice + sylvite cotectic there is none to show.
    {"ice above 0 degC as the cotectic reading", SI, none, {"0.5", "50", nullptr},
     error(" - ", " - ", u8(" error: maximum temperature = 0 ˚C"))},
    {"hydrohalite above 0.1 degC", HHS, none, {"0.11", "-10", nullptr},
     error("21.4918", "6.638156", u8(" error: maximum temperature = 0.1 ˚C"))},
    {"sylvite above 770 degC", SI, none, {"-11", "771", nullptr},
     error("0.9168592", "18.82531", u8(" error: maximum temperature = 770 ˚C"))},
    {"halite solid solution above its limit", HHS, HHH, {nullptr, "300", "801"},
     error("19.67636", "41.92816", u8(" error: maximum temperature = 800.08 ˚C"))},
    // The limit, 515.318185 degC, named rounded down: typed, it is taken.
    {"halite above the limit of halite from hydrohalite", IHH, HHH, {"-21.5", nullptr, "600"},
     error("22.75578", "0.8673015", u8(" error: maximum temperature = 515.3181 ˚C"))},
    {"halite + sylvite cotectic over 100 %", HHS, HHH, {nullptr, "770", "780"},
     error(" - ", " - ", " error: cotectic salinity outside 0 to 100%")},
    {"no liquid found on the halite liquidus", HHS, HHH, {nullptr, "300", "800"},
     error("19.67636", "41.92816", " error: no solution of the equations at these temperatures")},
    {"no solids chosen", nullptr, none, {"-15", "-11", nullptr},
     error("", "", " error: choose the solids left at the eutectic")},
    {"nothing chosen at all", nullptr, nullptr, {"-15", "-11", "5"},
     error("", "", " error: choose the solids left at the eutectic")},
    {"ice + sylvite with the peritectic change", SI, HHH, {nullptr, nullptr, nullptr},
     error("", "", " error: no peritectic change with ice + sylvite")},
    {"the same, the placeholders typed over", SI, HHH, {"-15", "-11", "300"},
     error("", "", " error: no peritectic change with ice + sylvite")},
};

TEST_F(SalWindowTest, EachRoadShowsItsElevenTexts) {
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.what);
        SalH2ONaClKCl& w = window();
        calculate(w, r.solids, r.peritectic, r.entry);
        EXPECT_EQ(shown(w), r.shown);
        for (fw::Label* label : outputs(w)) expectFits(*label);

        // A second press gives the same texts; the rows are not touched.
        fw::TextField* fields[] = {&w.dataEntry1(), &w.dataEntry2(), &w.dataEntry3()};
        const QStringList typed{fields[0]->Text(), fields[1]->Text(), fields[2]->Text()};
        ui::click(w.calculate());
        EXPECT_EQ(shown(w), r.shown);
        EXPECT_EQ(QStringList({fields[0]->Text(), fields[1]->Text(), fields[2]->Text()}), typed);
        ui::closeAllWindows();
    }
}

// A row that the road reads and that holds no number gives no result at all;
// a row it does not read, or a text that begins with a number, is no error.
TEST_F(SalWindowTest, ARowWithoutANumberGivesNoResultAndSaysWhichRow) {
    const char* const noNumbers[] = {"", "   ", "-", "+", ".", "-.", "abc", "e5", "−", " trajectory"};
    const struct {
        const char* what;
        Button solids;
        Button peritectic;
        std::array<const char*, 3> entry;  // "?": one of the texts without a number
        const char* message;
    } cases[] = {
        {"ice + hydrohalite, hydrohalite row", IHH, none, {"-22", "?", nullptr}, " error: the hydrohalite temperature holds no number"},
        {"ice + hydrohalite, ice row", IHH, none, {"?", "-22", nullptr}, " error: the ice temperature holds no number"},
        {"ice + hydrohalite, both rows: the first named", IHH, none, {"?", "?", nullptr}, " error: the ice temperature holds no number"},
        {"halite from hydrohalite, halite row", IHH, HHH, {"-21.5", nullptr, "?"}, " error: the halite temperature holds no number"},
        {"ice + sylvite, sylvite row", SI, none, {"-15", "?", nullptr}, " error: the sylvite temperature holds no number"},
        {"hydrohalite + sylvite, hydrohalite row", HHS, none, {"?", "-10", nullptr}, " error: the hydrohalite temperature holds no number"},
        {"halite + sylvite, sylvite row", HHS, HHH, {nullptr, "?", "300"}, " error: the sylvite temperature holds no number"},
    };
    for (const auto& c : cases) {
        for (const char* text : noNumbers) {
            SCOPED_TRACE(::testing::Message() << c.what << ": \"" << text << '"');
            SalH2ONaClKCl& w = window();
            std::array<const char*, 3> entry = c.entry;
            for (const char*& e : entry) {
                if (e && std::string(e) == "?") e = text;
            }
            calculate(w, c.solids, c.peritectic, entry);
            EXPECT_EQ(shown(w), error(" - ", " - ", c.message));
            expectFits(w.Maximum());
            ui::closeAllWindows();
        }
    }

    SalH2ONaClKCl& w = window();
    // A forgotten hydrohalite temperature is no 0 degC.
    calculate(w, IHH, none, {"-22", "", nullptr});
    EXPECT_EQ(w.Result1().Text(), " - ");
    // What begins with a number is that number.
    calculate(w, nullptr, nullptr, {"-22abc", "−0,5", nullptr});
    EXPECT_EQ(shown(w), kRoads[0].shown);
}

// Two solids of the cotectic that go at one reading leave the cotectic
// liquid, and readings a little apart a liquid close to it.
TEST_F(SalWindowTest, TwoSolidsAtOneReadingLeaveTheCotecticLiquid) {
    const Road cases[] = {
        {"ice + hydrohalite, both at -21.5", IHH, none, {"-21.5", "-21.5", nullptr},
         texts({"22.75578", "0.8673015", "22.75578", "0.8673015", "8.387956", "0.2506336", "5.096269", "0.1522774", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
        {"ice + hydrohalite, hydrohalite 0.05 K higher", IHH, none, {"-21.5", "-21.45", nullptr},
         texts({"22.75578", "0.8673015", "22.7605", "0.8671968", "8.390016", "0.2506129", "5.097634", "0.1522682", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
        {"ice + hydrohalite, ice 0.05 K higher", IHH, none, {"-21.45", "-21.5", nullptr},
         texts({"22.75578", "0.8673015", "22.7239", "0.8660865", "8.373904", "0.2502137", "5.086926", "0.1519982", "w(NaCl) = 0", "w(KCl) = 0", ""})},
        {"ice + sylvite, both at -11", SI, none, {"-11", "-11", nullptr},
         texts({"0.9168592", "18.82531", "0.9168592", "18.82531", "0.332045", "5.344919", "0.1954061", "3.145447", "w(NaCl) = 0", "w(KCl) = 1", ""})},
        {"hydrohalite + sylvite, both at -10", HHS, none, {"-10", "-10", nullptr},
         texts({"21.4918", "6.638156", "21.4918", "6.638156", "8.268438", "2.002178", "5.115025", "1.238589", "w(NaCl) = 0.6186961", "w(KCl) = 0", ""})},
        {"halite + sylvite, both at 300", HHS, HHH, {nullptr, "300", "300"},
         texts({"19.67636", "41.92816", "19.67636", "41.92816", "11.10738", "18.5557", "8.765715", "14.64378", "w(NaCl) = 0.1084912", "w(KCl) = 0.8915088", ""})},
    };
    for (const Road& c : cases) {
        SCOPED_TRACE(c.what);
        SalH2ONaClKCl& w = window();
        calculate(w, c.solids, c.peritectic, c.entry);
        EXPECT_EQ(shown(w), c.shown);
        ui::closeAllWindows();
    }
}

// Where halite forms from hydrohalite, it cannot dissolve before the
// cotectic solid is gone, nor below the peritectic (-2.3 degC) at which it
// forms beside sylvite, on either road. The cotectic is that of the
// cotectic reading.
TEST_F(SalWindowTest, HaliteAgainstItsRoadsOrderIsAnError) {
    const char* const belowPeritectic = " error: halite temperature below the peritectic (-2.3 ˚C)";
    const Road cases[] = {
        // Ice above hydrohalite's binary end: no cotectic to be below.
        {"ice + hydrohalite, halite below the ice", IHH, HHH, {"-1", nullptr, "-2"},
         error(" - ", " - ", " error: no solution of the equations at these temperatures")},
        {"ice + hydrohalite, halite below the peritectic", IHH, HHH, {"-21.8", nullptr, "-25"},
         error("22.3317", "1.757314", belowPeritectic)},
        {"ice + hydrohalite, halite below the peritectic, above the ice", IHH, HHH, {"-22", nullptr, "-20"},
         error("22.02595", "2.381242", belowPeritectic)},
        {"hydrohalite + sylvite below the turn", HHS, HHH, {nullptr, "-10", "-15"},
         error("21.4918", "6.638156", belowPeritectic)},
        {"hydrohalite + sylvite, equal below the turn", HHS, HHH, {nullptr, "-20", "-20"},
         error("20.55575", "5.919785", belowPeritectic)},
        {"sylvite just below the turn", HHS, HHH, {nullptr, "-2.31", "-22"},
         error("22.22032", "7.153808", belowPeritectic)},
        {"sylvite 5, halite -22", HHS, HHH, {nullptr, "5", "-22"}, error("21.93218", "7.948961", belowPeritectic)},
        {"sylvite 10, halite -12", HHS, HHH, {nullptr, "10", "-12"}, error("21.62775", "8.624772", belowPeritectic)},
    };
    for (const Road& c : cases) {
        SCOPED_TRACE(c.what);
        SalH2ONaClKCl& w = window();
        calculate(w, c.solids, c.peritectic, c.entry);
        EXPECT_EQ(shown(w), c.shown);
        expectFits(w.Maximum());
        ui::closeAllWindows();
    }
}

TEST_F(SalWindowTest, ACotecticThatIsNoBrineShowsNoSalinity) {
    SalH2ONaClKCl& w = window();
    calculate(w, HHS, HHH, {nullptr, "772", "772"});
    EXPECT_EQ(shown(w), error(" - ", " - ", " error: cotectic salinity outside 0 to 100%"));
    expectFits(w.Maximum());
}

// Boundaries in kelvin, exactly as typed ˚C + 273.15 gives them.
struct Boundary {
    const char* what;
    Button solids;
    Button peritectic;
    std::array<const char*, 3> entry;
    const char* message;
};

TEST_F(SalWindowTest, BoundsAreComparedExactlyInKelvin) {
    const std::vector<Boundary> cases{
        // The ice + sylvite line ends at sylvite's binary eutectic, -10.7
        // degC as labelled, below the warning's 262.46 K: past it no
        // cotectic.
        {"Tc at the binary end of ice + sylvite", SI, none, {"-10.7", "50", nullptr}, ""},
        {"Tc just above it", SI, none, {"-10.69", "50", nullptr},
         " error: no solution of the equations at these temperatures"},
        // The solvus fit ends at 762.959 K, below the line's 762.96 K.
        {"Tc at the end of the solvus fit", HHS, HHH, {nullptr, "489.8", "600"}, ""},
        {"Tc on the upper bound of halite + sylvite", HHS, HHH, {nullptr, "489.81", "600"},
         " error: no solution of the equations at these temperatures"},
        // -22.91 + 273.15 is 250.23999999999998, below 250.24: a warning;
        // the lower bound itself takes more digits to type.
        {"-22.91 lies below the lower bound", IHH, none, {"-22.91", "0", nullptr}, kWarning},
        {"Tc on the lower bound", IHH, none, {"-22.90999999999998", "0", nullptr}, ""},
        {"Tf on the ice limit", IHH, none, {"0", "-22", nullptr}, ""},
        {"Tf on the hydrohalite limit", HHS, none, {"0.1", "-10", nullptr}, ""},
        {"Tf just above it", HHS, none, {"0.11", "-10", nullptr}, " error: maximum temperature = 0.1 ˚C"},
        // Read as the cotectic reading, hydrohalite up to its decomposition.
        {"Tc on hydrohalite's ceiling", HHS, none, {"0.15", "10", nullptr}, kWarning},
        {"Tc just above it", HHS, none, {"0.16", "10", nullptr}, " error: maximum temperature = 0.15 ˚C"},
        {"Tf on the sylvite limit", SI, none, {"-11", "770", nullptr}, ""},
        {"Tf just above it", SI, none, {"-11", "770.01", nullptr}, " error: maximum temperature = 770 ˚C"},
    };
    for (const Boundary& c : cases) {
        SCOPED_TRACE(c.what);
        SalH2ONaClKCl& w = window();
        calculate(w, c.solids, c.peritectic, c.entry);
        EXPECT_EQ(w.Maximum().Text(), u8(c.message));
        EXPECT_EQ(w.Result1().Text() == " - ", u8(c.message).startsWith(" error"));
        ui::closeAllWindows();
    }
}

// A typed -2.3 degC is the peritectic, 270.85 K, to round-off; -2.31 lies
// below it.
TEST_F(SalWindowTest, MinusTwoPointThreeIsThePeritectic) {
    SalH2ONaClKCl& w = window();
    calculate(w, HHS, HHH, {nullptr, "-2.31", "300"});
    EXPECT_EQ(w.SolvusRatioNaCl().Text(), "w(NaCl) = 0.6186961");
    calculate(w, nullptr, nullptr, {nullptr, "-2.3", "300"});
    EXPECT_EQ(w.Result1c().Text(), "22.3346");
    EXPECT_EQ(w.SolvusRatioNaCl().Text(), "w(NaCl) = 0.9994802");
    calculate(w, nullptr, nullptr, {nullptr, "-2.29", "300"});
    EXPECT_EQ(w.Result1c().Text(), "22.33409");
    EXPECT_EQ(w.SolvusRatioNaCl().Text(), "w(NaCl) = 0.9994827");
    calculate(w, nullptr, nullptr, {nullptr, "0", "-2.3"});
    EXPECT_EQ(w.Maximum().Text(), "");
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
        EXPECT_EQ(shown(w), kRoads[5].shown) << row;
        ui::closeAllWindows();
    }
}

}  // namespace
