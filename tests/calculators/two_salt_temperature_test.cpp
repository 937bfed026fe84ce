// The twin temperature windows, H2O-NaCl-KCl and H2O-NaCl-CaCl2, enter their
// composition the same way: one table of cases run over both, each window
// with its own controls, second salt and expected values. What only one
// window has (its fields and their equations, its density, its pictures)
// is tested beside that window.

#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"
#include "calculators/two_salt_window_test.h"
#include "support/near.h"
#include "support/places.h"
#include "support/shown.h"
#include "support/window_test.h"

#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using support::Near;
using support::u8;
using support::Unit;

constexpr double W = 18.01528;   // H2O
constexpr double N = 58.462468;  // NaCl
constexpr double kWaterMoles = 55.508435061791985;

template <class Window>
using Radio = fw::RadioButton& (Window::*)() const;

// A field chosen after a calculation: what the window shows after each step.
template <class Window>
struct FieldChange {
    const char* nacl;
    const char* second;
    QStringList calculated;  // Return in the first field
    Radio<Window> other;
    QStringList chosen;      // the other field chosen, and after any edit
    QStringList there;       // Return in the other field
};

// Typed, the window closed and opened again, then calculated.
template <class Window>
struct Reopened {
    const char* nacl;
    const char* second;  // none: not typed
    Radio<Window> fieldBefore;
    Unit unitBefore;
    std::array<double, 2> stored;  // mass % of NaCl and the second salt
    Radio<Window> field;
    QStringList results;
    std::array<const char*, 2> entries;
};

// The composition as other windows leave it, calculated here.
template <class Window>
struct Shared {
    // 20 mass % of the second salt alone, typed in its one-salt window.
    Radio<Window> secondField;
    QStringList secondResults;
    // Beside 20 mass % of the second salt, 10 mass % of NaCl typed here.
    QStringList tenAndTwenty;
    // NaCl typed in the H2O-NaCl window, then the second salt here.
    const char* nacl;
    const char* second;
    Radio<Window> field;
    QStringList results;
};

struct NaClKCl {
    using Window = TempH2ONaClKCl;
    using OneSalt = TempH2OKCl;
    using Twin = TempH2ONaClCaCl2;
    static constexpr double M = 74.57143;  // KCl
    // Elements of the arrays: the second salt, the twin's second salt.
    static constexpr std::size_t kSecond = 2, kTwin = 3;
    static constexpr unsigned kWalkSeed = 12;

    static two_salt_test::Boxes boxes(Window& w) {
        return {&w.massNaCl(), &w.massKCl(), &w.asNaCl(), &w.asKCl(), &w.molNaCl(), &w.molKCl()};
    }
    static std::array<const char*, 6> boxNames() {
        return {"massNaCl", "massKCl", "asNaCl", "asKCl", "molNaCl", "molKCl"};
    }
    static QStringList results(Window& w) { return {w.Result1().Text()}; }
    // The unit's caption, the field's name and the results.
    static QStringList labels(Window& w) { return QStringList{w.StaticText1().Text(), w.Tm2().Text()} + results(w); }
    static QStringList opening() { return {"mass %", "Ice", ""}; }
    // The results of the ice field where there is no composition.
    static QStringList noComposition() { return {"error"}; }

    static std::vector<support::Place> places(Window& w) {
        using support::Place;
        return {Place{&w.massNaCl(), &w.Rectangle10(), {40, 200, 100, 20}},
                Place{&w.massKCl(), &w.Rectangle11(), {40, 230, 100, 20}},
                Place{&w.asNaCl(), &w.Rectangle6(), {175, 200, 100, 20}},
                Place{&w.asKCl(), &w.Rectangle7(), {175, 230, 100, 20}},
                Place{&w.molNaCl(), &w.Rectangle8(), {305, 200, 100, 20}},
                Place{&w.molKCl(), &w.Rectangle9(), {305, 230, 100, 20}},
                Place{&w.Result1(), &w.Rectangle5(), {305, 654, 125, 25}},
                Place{&w.field4(), &w.Field(), {302, 400, 105, 20}},
                Place{&w.Molality(), &w.GroupBox1(), {342, 105, 75, 20}}};
    }

    static std::vector<two_salt_test::Typed> conversions() {
        const double K = M;
        const double n10 = 90 / W + 10 / N + 0 / K;
        const double n15 = 85 / W + 10 / N + 5 / K;
        const double d2 = 1000 + 2 * N + 0 * K;
        const double g5 = 95 * W + 5 * N + 0 * K;
        const double w5 = 100 * 5 * N / g5;
        const double n30 = (100 - w5 - 30) / W + w5 / N + 30 / K;
        const double n80 = -10 / W + 80 / N + 30 / K;
        const double n60 = 10 / W + 60 / N + 30 / K;
        const double n110 = -10 / W + 60 / N + 50 / K;
        return {
            {Unit::Mass, 1, "10", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0},
             {"10", "0", "3.310552", "0", "1.900555", "0"}},
            // The NaCl comes from the arrays, not from its field.
            {Unit::Mass, 2, "5", {85, 10, 5}, {0, 100 * (10 / N) / n15, 100 * (5 / K) / n15},
             {0, 10 * (1000 / 85.0) / N, 5 * (1000 / 85.0) / K},
             {"10", "5", "3.45115", "1.352815", "2.012352", "0.7888213"}},
            {Unit::Mass, 2, "0", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0},
             {"10", "0", "3.310552", "0", "1.900555", "0"}},
            {Unit::Mass, 1, "0", {100, 0, 0}, {0, 0, 0}, {0, 0, 0}, {"0", "0", "0", "0", "0", "0"}},
            // An entry in molality stores the water part of the mass % too.
            {Unit::Molality, 1, "2", {100 - 5846.2468 * 2 / d2, 5846.2468 * 2 / d2, 0},
             {0, 100 * 2 / (2 + 0 + kWaterMoles), 0}, {0, 2, 0}, {"10.46847", "0", "3.477751", "0", "2", "0"}},
            {Unit::Molality, 1, "0", {100, 0, 0}, {0, 0, 0}, {0, 0, 0}, {"0", "0", "0", "0", "0", "0"}},
            {Unit::Mole, 1, "5", {100 - w5 - 0, w5, 0}, {95, 5, 0}, {0, w5 * (1000 / (100 - w5 - 0)) / N, 0},
             {"14.58816", "0", "5", "0", "2.921497", "0"}},
            // Beside the stored NaCl of the as % entry.
            {Unit::Mass, 2, "30", {100 - w5 - 30, w5, 30}, {95, 100 * (w5 / N) / n30, 100 * (30 / K) / n30},
             {0, w5 * (1000 / (100 - w5 - 30)) / N, 30 * (1000 / (100 - w5 - 30)) / K}, {}},
            // More salt than brine: the as % are still stored, the molalities
            // have no water; only the typed mass % are shown.
            {Unit::Mass, 1, "80", {-10, 80, 30}, {95, 100 * (80 / N) / n80, 100 * (30 / K) / n80}, {0, 0, 0},
             {"80", "30", "", "", "", ""}},
            {Unit::Mass, 1, "60", {10, 60, 30}, {95, 100 * (60 / N) / n60, 100 * (30 / K) / n60},
             {0, 60 * (1000 / 10.0) / N, 30 * (1000 / 10.0) / K}, {}},
            {Unit::Mass, 2, "50", {-10, 60, 50}, {95, 100 * (60 / N) / n110, 100 * (50 / K) / n110}, {0, 0, 0},
             {"60", "50", "", "", "", ""}},
        };
    }

    static FieldChange<Window> fieldChange() {
        return {"20.36", "5.56", {"mass %", "Ice", u8("-22.91 ˚C")}, &Window::field4,
                {"mass %", "Sylvite", ""}, {"mass %", "Sylvite", u8("-23.98 ˚C")}};
    }

    static Reopened<Window> reopened() {
        return {"30", nullptr, &Window::field3, Unit::Mole, {30, 0}, &Window::field3, {u8("158.56 ˚C")}, {"30", "0"}};
    }

    static Shared<Window> shared() {
        return {&Window::field4, {u8("-8.91 ˚C")},
                {"10", "20", "3.955058", "6.201368", "2.44357", "3.831418"},
                "23.2", "0", &Window::field1, {u8("-21.26 ˚C")}};
    }

    static std::map<std::string, std::vector<QString>> furtherTexts() {
        // A temperature above 0 K is above -273.15 ˚C; beyond 1e7 ˚C the default conversion.
        return {{"Tm2", {u8("Hydrohalite"), u8("Halite"), u8("Sylvite")}},
                {"Result1",
                 {u8("-273.15 ˚C"), u8("9999999.99 ˚C"), u8("8.888888e+307 ˚C"), u8("error"), u8("NaN ˚C")}}};
    }
    static std::map<std::string, std::vector<QString>> resultSuffixes() { return {{"Result1", {u8(" ˚C")}}}; }
};

struct NaClCaCl2 {
    using Window = TempH2ONaClCaCl2;
    using OneSalt = TempH2OCaCl2;
    using Twin = TempH2ONaClKCl;
    static constexpr double M = 111.0234;  // CaCl2
    static constexpr std::size_t kSecond = 3, kTwin = 2;
    static constexpr unsigned kWalkSeed = 15;

    static two_salt_test::Boxes boxes(Window& w) {
        return {&w.massNaCl(), &w.massCaCl2(), &w.asNaCl(), &w.asCaCl2(), &w.molNaCl(), &w.molCaCl2()};
    }
    static std::array<const char*, 6> boxNames() {
        return {"massNaCl", "massCaCl2", "asNaCl", "asCaCl2", "molNaCl", "molCaCl2"};
    }
    static QStringList results(Window& w) { return {w.Result1().Text(), w.Result11().Text(), w.Result2().Text()}; }
    static QStringList noComposition() { return {"error", "error", "-"}; }
    static QStringList labels(Window& w) { return QStringList{w.StaticText1().Text()} + results(w); }
    static QStringList opening() { return {"mass %", "", "", ""}; }

    static std::vector<support::Place> places(Window& w) {
        using support::Place;
        return {Place{&w.massNaCl(), &w.Rectangle7(), {40, 205, 100, 20}},
                Place{&w.massCaCl2(), &w.Rectangle8(), {40, 235, 100, 20}},
                Place{&w.asNaCl(), &w.Rectangle1(), {175, 205, 100, 20}},
                Place{&w.asCaCl2(), &w.Rectangle2(), {175, 235, 100, 20}},
                Place{&w.molNaCl(), &w.Rectangle3(), {305, 205, 100, 20}},
                Place{&w.molCaCl2(), &w.Rectangle4(), {305, 235, 100, 20}},
                Place{&w.Result1(), &w.Rectangle5(), {213, 495, 250, 20}},
                Place{&w.Result11(), &w.Rectangle9(), {213, 525, 250, 20}},
                Place{&w.Result2(), &w.Rectangle6(), {283, 565, 132, 20}}};
    }

    static std::vector<two_salt_test::Typed> conversions() {
        const double C = M;
        const double n10 = (90 / W + 10 / N) + 0 / C;
        const double n15 = (85 / W + 10 / N) + 5 / C;
        const double g5 = (95 * W + 5 * N) + 0 * C;
        const double w5 = 100 * 5 * N / g5;
        const double d2 = (1000 + 2 * N) + 0 * C;
        const double w2 = 5846.2468 * 2 / d2;
        return {
            {Unit::Mass, 1, "10", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0},
             {"10", "0", "3.310552", "0", "1.900555", "0"}},
            {Unit::Mass, 2, "5", {85, 10, 5}, {0, 100 * (10 / N) / n15, 100 * (5 / C) / n15},
             {0, 10 * (1000 / 85.0) / N, 5 * (1000 / 85.0) / C},
             {"10", "5", "3.466547", "0.9127035", "2.012352", "0.52983"}},
            {Unit::Mass, 2, "0", {90, 10, 0}, {0, 100 * (10 / N) / n10, 0}, {0, 10 * (1000 / 90.0) / N, 0}, {}},
            {Unit::Mole, 1, "5", {(100 - w5) - 0, w5, 0}, {95, 5, 0}, {0, w5 * (1000 / ((100 - w5) - 0)) / N, 0},
             {"14.58816", "0", "5", "0", "2.921497", "0"}},
            // The water parts keep what the as % entry left.
            {Unit::Molality, 1, "2", {(100 - w5) - 0, w2, 0}, {95, 100 * 2 / ((2 + 0) + kWaterMoles), 0},
             {0, 2, 0}, {"10.46847", "0", "3.477751", "0", "2", "0"}},
            // No positive grams per kilogram of water: the mass % keep theirs.
            // Below zero is no brine: only the molalities show.
            {Unit::Molality, 1, "-20", {(100 - w5) - 0, w2, 0}, {95, 100 * -20 / ((-20 + 0) + kWaterMoles), 0},
             {0, -20, 0}, {"", "", "", "", "-20", "0"}},
        };
    }

    static FieldChange<Window> fieldChange() {
        return {"10",
                "5",
                {"mass %", u8("-11.07 ˚C  (Zadide et al., 2011)"), u8("-11.05 ˚C  (Razud et al., 1990)"),
                 "1.130649 g/cc"},
                &Window::field3,
                {"mass %", "", "", ""},
                {"mass %", "error", "", "-"}};
    }

    static Reopened<Window> reopened() {
        return {"10",
                "5",
                &Window::field6,
                Unit::Molality,
                {10, 5},
                &Window::field1,
                {u8("-11.07 ˚C  (Zadide et al., 2011)"), u8("-11.05 ˚C  (Razud et al., 1990)"), "1.130649 g/cc"},
                {"10", "5"}};
    }

    static Shared<Window> shared() {
        const QStringList twenty{u8("-18.83 ˚C  (Zadide et al., 2011)"), u8("-18.91 ˚C  (Razud et al., 1990)"),
                                 "1.196871 g/cc"};
        return {&Window::field1, twenty, {"10", "20", "4.03726", "4.251863", "2.44357", "2.57346"},
                "0",             "20",   &Window::field1, twenty};
    }

    static std::map<std::string, std::vector<QString>> furtherTexts() {
        std::map<std::string, std::vector<QString>> further;
        // A temperature above 0 K is above -273.15 ˚C; beyond 1e7 ˚C the default conversion.
        for (const char* t : {"-273.15 ˚C", "9999999.99 ˚C", "8.888888e+307 ˚C", "NaN ˚C"}) {
            further["Result1"].push_back(u8(t) + u8("  (Zadide et al., 2011)"));
            further["Result11"].push_back(u8(t) + u8("  (Razud et al., 1990)"));
        }
        further["Result2"] = {u8("-8.888888e+307 g/cc"), u8("-0.0008888888 g/cc"), u8("NaN g/cc")};
        return further;
    }
    static std::map<std::string, std::vector<QString>> resultSuffixes() {
        return {{"Result1", {u8(" ˚C  (Zadide et al., 2011)")}},
                {"Result11", {u8(" ˚C  (Razud et al., 1990)")}},
                {"Result2", {u8(" g/cc")}}};
    }
};

const QStringList kNoBoxes{"", "", "", "", "", ""};

template <class T>
class TwoSaltTemperatureTest : public support::WindowTest {
protected:
    using Window = typename T::Window;
    static Window& window() { return fw::getWindow<Window>(); }
    static QStringList boxes(Window& w) { return two_salt_test::texts(T::boxes(w)); }
    static void choose(Window& w, Unit unit) { ui::click(support::unitButton(w, unit)); }
    static QStringList noResults(Window& w) { return QStringList(T::results(w).size(), QString()); }
};

using Twins = ::testing::Types<NaClKCl, NaClCaCl2>;
TYPED_TEST_SUITE(TwoSaltTemperatureTest, Twins);

TYPED_TEST(TwoSaltTemperatureTest, OpensEmptyInMassPercentAndTheFirstField) {
    auto& w = this->window();
    EXPECT_TRUE(w.Mass().Value());
    EXPECT_TRUE(w.field1().Value());
    EXPECT_EQ(TypeParam::labels(w), TypeParam::opening());
    EXPECT_EQ(w.Field().Caption(), "Select Field ");
    EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
    EXPECT_TRUE(w.dataEntry2().Text().isEmpty());
    EXPECT_EQ(this->boxes(w), kNoBoxes);
    EXPECT_EQ(w.DefaultButton(), &w.calculate());
    EXPECT_EQ(w.Maximum2().TextColor(), 0xFF2600u);
    // Opening touches no composition.
    EXPECT_EQ(Globals::MASSnumber, (std::array<double, 4>{}));
}

TYPED_TEST(TwoSaltTemperatureTest, BoxesSitInTheirFrames) {
    auto& w = this->window();
    for (const support::Place& place : TypeParam::places(w)) support::expectPlaces(w, {place});
}

TYPED_TEST(TwoSaltTemperatureTest, EachEditConvertsBothSaltsIntoAllThreeUnits) {
    auto& w = this->window();
    two_salt_test::typeSteps(w, TypeParam::boxes(w), {0, 1, TypeParam::kSecond}, TypeParam::kTwin,
                             TypeParam::conversions());
}

TYPED_TEST(TwoSaltTemperatureTest, CommasAndTheMinusSignAreReadAsTyped) {
    auto& w = this->window();
    ui::type(w.dataEntry1(), u8("10,5"));
    EXPECT_EQ(this->boxes(w), (QStringList{"10.5", "0", "3.489046", "0", "2.006731", "0"}));
    ui::type(w.dataEntry2(), u8("\u22125"));
    EXPECT_EQ(Globals::MASSnumber[TypeParam::kSecond], -5);
    EXPECT_EQ(Globals::MASSnumber[0], 94.5);
}

// NaCl typed from the start, the second salt 0. The windows differ where
// there is no water: the H2O-NaCl-KCl window shows " - " for both
// molalities; the H2O-NaCl-CaCl2 one computes no as % from mass % without
// water.
struct NoConversion {
    Unit unit;
    const char* nacl;
    QStringList kcl, cacl2;
};

template <class T>
const QStringList& expectedOf(const NoConversion& c) {
    if constexpr (std::is_same_v<T, NaClKCl>) return c.kcl;
    else return c.cacl2;
}

TYPED_TEST(TwoSaltTemperatureTest, ABoxWhoseConversionDidNotRunIsEmpty) {
    // A salt below zero is no brine besides: only the typed unit shows.
    const std::vector<NoConversion> cases{
        // No positive grams in 100 mol: no mass %, and no molality.
        {Unit::Mole, "-50", {"", "", "-50", "0", "", ""}, {"", "", "-50", "0", "", ""}},
        // No positive grams per kilogram of water: no mass %, and no water
        // part of this brine to take the molality away.
        {Unit::Molality, "-20", {"", "", "", "", "-20", "0"}, {"", "", "", "", "-20", "0"}},
        {Unit::Molality, "-60", {"", "", "", "", "-60", "0"}, {"", "", "", "", "-60", "0"}},
        // All salt: the mass % still follow from the as %.
        {Unit::Mole, "100", {"100", "0", "100", "0", " - ", " - "}, {"100", "0", "100", "0", "", ""}},
        {Unit::Mass, "100", {"100", "0", "100", "0", " - ", " - "}, {"100", "0", "", "", "", ""}},
    };
    for (const NoConversion& c : cases) {
        Globals::ResetModuleVariables();
        auto& w = this->window();
        this->choose(w, c.unit);
        ui::paste(w.dataEntry1(), u8(c.nacl));
        EXPECT_EQ(this->boxes(w), expectedOf<TypeParam>(c)) << c.nacl;
        ui::closeAllWindows();
    }
    // With water stored, a molality whose mass % cannot follow keeps its own.
    Globals::ResetModuleVariables();
    auto& w = this->window();
    ui::type(w.dataEntry1(), "10");
    this->choose(w, Unit::Molality);
    ui::paste(w.dataEntry1(), "-20");
    EXPECT_EQ(this->boxes(w), (QStringList{"", "", "", "", "-20", "0"}));
    EXPECT_EQ(Globals::MASSnumber[1], 10);
    EXPECT_EQ(Globals::MASSnumber[0], 90);
    EXPECT_EQ(Globals::Mnumber[1], -20);
}

TYPED_TEST(TwoSaltTemperatureTest, EveryEntryMustHoldANumberToCalculate) {
    // Typed from the start, NaCl then the second salt; none: not typed. An
    // entry without a number stores nothing, and no box shows a composition
    // beside it.
    struct Case { const char* nacl; const char* second; };
    const std::vector<Case> cases{
        {nullptr, nullptr},
        {"abc", nullptr},
        {"-", "-"},
        {"-", "5"},
        {" ", "nan"},
        {"abc", "0"},
        // Emptied after the NaCl edit showed 0 in it.
        {"10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.nacl ? c.nacl : "none") << " / " << (c.second ? c.second : "none"));
        auto& w = this->window();
        if (c.nacl != nullptr) ui::type(w.dataEntry1(), c.nacl);
        if (c.second != nullptr) ui::type(w.dataEntry2(), c.second);
        EXPECT_EQ(this->boxes(w), kNoBoxes);
        ui::click(w.calculate());
        EXPECT_EQ(TypeParam::results(w), TypeParam::noComposition());
        // The entries keep what the user typed.
        EXPECT_EQ(w.dataEntry1().Text(), c.nacl ? c.nacl : "");
        EXPECT_EQ(w.dataEntry2().Text(), c.second ? c.second : "");
        ui::closeAllWindows();
        Globals::ResetModuleVariables();
    }
}

TYPED_TEST(TwoSaltTemperatureTest, AnEditFillsAnEmptyEntryOfTheOtherSalt) {
    const auto c = TypeParam::shared();
    auto& w = this->window();
    // 20 % of the second salt in a fresh window: the NaCl entry shows the
    // 0 that the edit took, and the window calculates.
    ui::type(w.dataEntry2(), "20");
    EXPECT_EQ(w.dataEntry1().Text(), "0");
    EXPECT_EQ(w.massNaCl().Text(), "0");
    ui::click((w.*c.secondField)());
    ui::click(w.calculate());
    EXPECT_EQ(TypeParam::results(w), c.secondResults);
    // An entry the user left with text is not replaced.
    ui::type(w.dataEntry1(), "x");
    ui::type(w.dataEntry2(), "10");
    EXPECT_EQ(w.dataEntry1().Text(), "x");
    EXPECT_EQ(this->boxes(w), kNoBoxes);
}

TYPED_TEST(TwoSaltTemperatureTest, AStoredContentThatIsNoNumberIsShownAsNone) {
    auto& w = this->window();
    ui::type(w.dataEntry1(), "10");
    ui::type(w.dataEntry2(), "5");
    // Another window left the second salt without a number: the entry says
    // it shows no value, never "NaN", and there is no result.
    Globals::MASSnumber[TypeParam::kSecond] = std::numeric_limits<double>::quiet_NaN();
    ui::click(w.calculate());
    EXPECT_EQ(w.dataEntry1().Text(), "10");
    EXPECT_EQ(w.dataEntry2().Text(), " - ");
    EXPECT_EQ(TypeParam::results(w), TypeParam::noComposition());
    for (const QString& box : this->boxes(w)) {
        EXPECT_FALSE(box.contains(QLatin1String("NaN")) || box.contains(QLatin1String("INF"))) << box.toStdString();
    }
}

TYPED_TEST(TwoSaltTemperatureTest, MolalityWithoutWaterIsShownAsNone) {
    auto& w = this->window();
    ui::type(w.dataEntry1(), "50");
    ui::type(w.dataEntry2(), "50");
    this->choose(w, Unit::Molality);
    ui::click(w.calculate());
    EXPECT_EQ(w.dataEntry1().Text(), " - ");
    EXPECT_EQ(w.dataEntry2().Text(), " - ");
    EXPECT_EQ(TypeParam::results(w), TypeParam::noComposition());
    EXPECT_EQ(Globals::MASSnumber[1], 50);
    EXPECT_EQ(Globals::MASSnumber[TypeParam::kSecond], 50);
}

TYPED_TEST(TwoSaltTemperatureTest, AChangeOfUnitEmptiesTheWindowButKeepsTheComposition) {
    auto& w = this->window();
    ui::type(w.dataEntry1(), "10");
    struct Step { Unit unit; const char* caption; };
    for (const Step& s : {Step{Unit::Mole, "as %"}, Step{Unit::Molality, "mole / kg H2O"}, Step{Unit::Mass, "mass %"}}) {
        ui::type(w.dataEntry2(), "1");
        ui::click(w.calculate());
        for (const QString& result : TypeParam::results(w)) ASSERT_FALSE(result.isEmpty());
        const std::array arrays{Globals::MASSnumber, Globals::ASnumber, Globals::Mnumber};
        this->choose(w, s.unit);
        QStringList emptied = TypeParam::opening();
        emptied[0] = s.caption;
        EXPECT_EQ(TypeParam::labels(w), emptied);
        EXPECT_EQ(this->boxes(w), kNoBoxes);
        EXPECT_TRUE(w.dataEntry1().Text().isEmpty());
        EXPECT_TRUE(w.dataEntry2().Text().isEmpty());
        EXPECT_EQ((std::array{Globals::MASSnumber, Globals::ASnumber, Globals::Mnumber}), arrays);
        EXPECT_TRUE(w.field1().Value());
    }
    // A click on the unit already on changes nothing.
    ui::type(w.dataEntry1(), "10");
    ui::click(w.Mass());
    EXPECT_EQ(w.massNaCl().Text(), "10");
    // Every edit empties the results, also one whose conversions all fail.
    ui::click(w.calculate());
    ui::click(w.Molality());
    ui::click(w.calculate());
    ASSERT_NE(TypeParam::results(w), this->noResults(w));
    ui::paste(w.dataEntry1(), "-60");
    EXPECT_EQ(TypeParam::results(w), this->noResults(w));
}

TYPED_TEST(TwoSaltTemperatureTest, AnEditInTheNewUnitTakesTheOtherSaltAsConvertedBefore) {
    const double M = TypeParam::M;
    auto& w = this->window();
    ui::type(w.dataEntry1(), "10");
    const double amountNaCl = 100 * (10 / N) / (90 / W + 10 / N + 0 / M);
    this->choose(w, Unit::Mole);
    ui::type(w.dataEntry2(), "2");
    EXPECT_TRUE(Near(Globals::ASnumber[1], amountNaCl));
    EXPECT_TRUE(Near(Globals::ASnumber[0], 100 - amountNaCl - 2));
    const double g = (100 - amountNaCl - 2) * W + amountNaCl * N + 2 * M;
    EXPECT_TRUE(Near(Globals::MASSnumber[1], 100 * amountNaCl * N / g));
    EXPECT_TRUE(Near(Globals::MASSnumber[TypeParam::kSecond], 100 * 2 * M / g));
    EXPECT_EQ(w.asNaCl().Text(), "3.310552");
    EXPECT_EQ(this->boxes(w)[3], "2");
}

TYPED_TEST(TwoSaltTemperatureTest, AFieldEmptiesTheResultsAndCalculatesNothing) {
    const auto c = TypeParam::fieldChange();
    auto& w = this->window();
    ui::type(w.dataEntry1(), c.nacl);
    ui::type(w.dataEntry2(), c.second);
    ui::pressReturn(w, w.dataEntry2());
    EXPECT_EQ(TypeParam::labels(w), c.calculated);
    ui::click((w.*c.other)());
    EXPECT_EQ(TypeParam::labels(w), c.chosen);
    ui::pressReturn(w, w.dataEntry1());
    EXPECT_EQ(TypeParam::labels(w), c.there);
    // A click on the field already on changes nothing.
    ui::click((w.*c.other)());
    EXPECT_EQ(TypeParam::labels(w), c.there);
    // Any edit empties it too, and keeps the field.
    ui::type(w.dataEntry2(), "5.5");
    EXPECT_EQ(TypeParam::labels(w), c.chosen);
}

TYPED_TEST(TwoSaltTemperatureTest, TheCompositionOutlivesTheWindow) {
    const auto c = TypeParam::reopened();
    auto& w = this->window();
    ui::type(w.dataEntry1(), c.nacl);
    if (c.second != nullptr) ui::type(w.dataEntry2(), c.second);
    ui::click((w.*c.fieldBefore)());
    this->choose(w, c.unitBefore);
    ui::closeAllWindows();
    auto& fresh = this->window();
    EXPECT_TRUE(fresh.Mass().Value());
    EXPECT_TRUE(fresh.field1().Value());
    EXPECT_EQ(TypeParam::labels(fresh), TypeParam::opening());
    EXPECT_EQ(this->boxes(fresh), kNoBoxes);
    EXPECT_EQ(Globals::MASSnumber[1], c.stored[0]);
    EXPECT_EQ(Globals::MASSnumber[TypeParam::kSecond], c.stored[1]);
    ui::click((fresh.*c.field)());
    ui::click(fresh.calculate());
    EXPECT_EQ(TypeParam::results(fresh), c.results);
    // The entries show what the results come from, in the window's mass %.
    EXPECT_EQ(fresh.dataEntry1().Text(), c.entries[0]);
    EXPECT_EQ(fresh.dataEntry2().Text(), c.entries[1]);
}

TYPED_TEST(TwoSaltTemperatureTest, TheCompositionIsSharedWithTheOtherWindows) {
    const auto c = TypeParam::shared();
    const double M = TypeParam::M;
    const std::size_t second = TypeParam::kSecond, twin = TypeParam::kTwin;
    // The second salt typed in its one-salt window, calculated here.
    auto& one = fw::getWindow<typename TypeParam::OneSalt>();
    ui::type(one.dataEntry1(), "20");
    auto& w = this->window();
    ui::click((w.*c.secondField)());
    ui::click(w.calculate());
    EXPECT_EQ(TypeParam::results(w), c.secondResults);
    // The entries show the composition calculated from.
    EXPECT_EQ(w.dataEntry1().Text(), "0");
    EXPECT_EQ(w.dataEntry2().Text(), "20");

    // A NaCl edit here takes the second salt from the arrays.
    ui::type(w.dataEntry1(), "10");
    const double n = (70 / W + 10 / N) + 20 / M;
    EXPECT_EQ(Globals::MASSnumber[0], 70);
    EXPECT_TRUE(Near(Globals::ASnumber[1], 100 * (10 / N) / n));
    EXPECT_TRUE(Near(Globals::ASnumber[second], 100 * (20 / M) / n));
    EXPECT_TRUE(Near(Globals::Mnumber[1], 10 * (1000 / 70.0) / N));
    EXPECT_TRUE(Near(Globals::Mnumber[second], 20 * (1000 / 70.0) / M));
    EXPECT_EQ(this->boxes(w), c.tenAndTwenty);
    EXPECT_EQ(w.dataEntry2().Text(), "20");

    // The salt that the twin window stored changes nothing here.
    auto& other = fw::getWindow<typename TypeParam::Twin>();
    ui::type(other.dataEntry2(), "0");
    const auto mass = Globals::MASSnumber;
    Globals::MASSnumber[twin] = Globals::ASnumber[twin] = Globals::Mnumber[twin] = 7;
    ui::type(w.dataEntry1(), "10");
    EXPECT_EQ(this->boxes(w), c.tenAndTwenty);
    EXPECT_EQ(Globals::MASSnumber[twin], 7);
    EXPECT_EQ(Globals::ASnumber[twin], 7);
    EXPECT_EQ(Globals::Mnumber[twin], 7);
    EXPECT_EQ(Globals::MASSnumber[1], mass[1]);

    // NaCl typed in the H2O-NaCl window: before a calculation the entries
    // show it, without an edit here.
    TempH2ONaCl& nacl = fw::getWindow<TempH2ONaCl>();
    ui::type(nacl.dataEntry1(), "0");
    ui::click((w.*c.secondField)());
    ui::click(w.calculate());
    EXPECT_EQ(TypeParam::results(w), c.secondResults);
    EXPECT_EQ(w.dataEntry1().Text(), "0");
    EXPECT_EQ(w.dataEntry2().Text(), "20");
    EXPECT_EQ(w.massNaCl().Text(), "0");

    // And it enters the next edit of the second salt here, replacing what
    // this window's own NaCl field held.
    ui::type(w.dataEntry1(), "10");
    ui::type(nacl.dataEntry1(), c.nacl);
    ui::type(w.dataEntry2(), c.second);
    EXPECT_EQ(w.dataEntry1().Text(), c.nacl);
    EXPECT_EQ(w.massNaCl().Text(), c.nacl);
    ui::click((w.*c.field)());
    ui::click(w.calculate());
    EXPECT_EQ(TypeParam::results(w), c.results);
}

TYPED_TEST(TwoSaltTemperatureTest, EveryTextFitsItsBox) {
    std::map<std::string, std::vector<QString>> further = TypeParam::furtherTexts();
    for (const char* box : TypeParam::boxNames()) further[box] = two_salt_test::longestValues();
    further["StaticText1"] = {u8("mole / kg H2O")};
    two_salt_test::expectTextsFit(this->window(), further);
}

TYPED_TEST(TwoSaltTemperatureTest, AnyTextAndClickLeavesOnlyWhatTheWindowWrites) {
    std::map<std::string, std::vector<QString>> labels = TypeParam::resultSuffixes();
    for (const char* box : TypeParam::boxNames()) labels[box] = {QString()};
    two_salt_test::walk<typename TypeParam::Window>(TypeParam::kWalkSeed, labels);
}

}  // namespace
