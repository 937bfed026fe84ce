// The check that the walks hold every calculation to: a window whose result
// label shows another text than its entries give in a fresh window is
// reported, by that label; a window as its calculation left it is not, nor
// one whose entry the program rounded.

#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "support/window_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using support::u8;

class FreshWindowCheckTest : public support::WindowTest {};

// Calculations whose results the windows' own tests hold.
enum class Calculation {
    // H2O-NaCl, 30 mass %: halite, "158.56 ˚C " (Didodiv et al., 1988) and
    // "153.42 ˚C " (Zadide et al., 2011).
    Halite,
    // H2O-NaCl-CaCl2, 10 mass % NaCl and 5 mass % CaCl2, ice field:
    // "-11.07 ˚C  (Zadide et al., 2011)", "-11.05 ˚C  (Razud et al., 1990)",
    // "1.130649 g/cc".
    Ice,
};

// A result label's text written over what the calculation showed.
struct Change {
    Calculation calculation;
    const char* label;
    const char* text;
    bool reported;
};

// A temperature shows two decimals, the density seven significant digits:
// one unit in that last digit is the label's rounding, two are a difference.
TEST_F(FreshWindowCheckTest, AChangedResultIsReportedByItsLabel) {
    using enum Calculation;
    const std::vector<Change> cases{
        {Halite, "Result1a", "158.57 ˚C ", false},
        {Halite, "Result1a", "158.55 ˚C ", false},
        {Halite, "Result1a", "158.58 ˚C ", true},
        {Halite, "Result1a", "158.54 ˚C ", true},
        {Halite, "Result2a", "-153.42 ˚C ", true},
        {Halite, "Result2a", "153.42 K", true},
        {Halite, "Result2a", "error", true},
        {Halite, "DisPhase2", "Hydrohalite", true},
        {Halite, "Result1b", "(Zadide et al., 2011)", true},
        {Ice, "Result2", "1.13065 g/cc", false},
        {Ice, "Result2", "1.130648 g/cc", false},
        {Ice, "Result2", "1.130651 g/cc", true},
        {Ice, "Result2", "1.130647 g/cc", true},
        // 0.009 off, as 0.005 is from 0.014.
        {Ice, "Result2", "1.14 g/cc", true},
        {Ice, "Result2", "11.30649 g/cc", true},
        {Ice, "Result2", "-", true},
        {Ice, "Result11", "-11.05 ˚C  (Zadide et al., 2011)", true},
        {Ice, "Result11", "", true},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " \"" << c.text << "\"");
        SetUp();
        fw::Window* w = nullptr;
        QString (*differs)(const fw::Window&) = nullptr;
        if (c.calculation == Halite) {
            TempH2ONaCl& window = fw::getWindow<TempH2ONaCl>();
            ui::type(window.dataEntry1(), QStringLiteral("30"));
            ui::click(window.calculate());
            ASSERT_EQ((QStringList{window.DisPhase2().Text(), window.Result1a().Text(), window.Result2a().Text()}),
                      (QStringList{QStringLiteral("Halite"), u8("158.56 ˚C "), u8("153.42 ˚C ")}));
            w = &window;
            differs = &support::DiffersFromAFreshWindow<TempH2ONaCl>;
        } else {
            TempH2ONaClCaCl2& window = fw::getWindow<TempH2ONaClCaCl2>();
            ui::type(window.dataEntry1(), QStringLiteral("10"));
            ui::type(window.dataEntry2(), QStringLiteral("5"));
            ui::click(window.field1());
            ui::click(window.calculate());
            ASSERT_EQ((QStringList{window.Result1().Text(), window.Result11().Text(), window.Result2().Text()}),
                      (QStringList{u8("-11.07 ˚C  (Zadide et al., 2011)"), u8("-11.05 ˚C  (Razud et al., 1990)"),
                                   u8("1.130649 g/cc")}));
            w = &window;
            differs = &support::DiffersFromAFreshWindow<TempH2ONaClCaCl2>;
        }
        EXPECT_EQ(differs(*w), QString());

        fw::Label& label = w->control<fw::Label>(c.label);
        const QString fresh = label.Text();
        label.SetText(u8(c.text));
        const QString answer = differs(*w);
        if (c.reported) {
            EXPECT_TRUE(answer.startsWith(w->objectName() + QLatin1Char('.') + QLatin1String(c.label) +
                                          QStringLiteral(" shows \"") + u8(c.text) +
                                          QStringLiteral("\", a fresh window \"") + fresh + QLatin1Char('"')))
                << answer.toStdString();
        } else {
            EXPECT_EQ(answer, QString());
        }
        TearDown();
    }
}

// An entry that the program filled shows seven significant digits of the
// content it holds: 23.2000001 mass % NaCl shows as "23.2". The content lies
// in the hydrohalite field, which begins above 23.2, and the text in the ice
// field, the bound included: a fresh window given the text shows "Ice", yet
// the window computed from a content that its entry shows.
TEST_F(FreshWindowCheckTest, AResultFromAnEntryTheProgramRoundedIsAlike) {
    {
        TempH2ONaCl& typed = fw::getWindow<TempH2ONaCl>();
        ui::type(typed.dataEntry1(), QStringLiteral("23.2"));
        ui::click(typed.calculate());
        ASSERT_EQ(typed.DisPhase2().Text(), QStringLiteral("Ice"));
    }
    SetUp();
    TempH2ONaCl& w = fw::getWindow<TempH2ONaCl>();
    ui::type(w.dataEntry1(), QStringLiteral("23.2000001"));
    // Another unit empties the entry; back in mass %, a calculation shows
    // the stored content in it.
    ui::click(w.Mole());
    ui::click(w.Mass());
    ASSERT_EQ(w.dataEntry1().Text(), QString());
    ui::click(w.calculate());
    ASSERT_EQ(w.dataEntry1().Text(), QStringLiteral("23.2"));
    ASSERT_EQ(w.DisPhase2().Text(), QStringLiteral("Hydrohalite"));
    EXPECT_EQ(support::DiffersFromAFreshWindow<TempH2ONaCl>(w), QString());
}

}  // namespace
