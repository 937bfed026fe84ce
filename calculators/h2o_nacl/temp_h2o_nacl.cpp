#include "calculators/h2o_nacl/temp_h2o_nacl.h"

#include "engine/composition.h"
#include "calculators/temperatures.h"
#include "calculators/texts.h"
#include "equations/globals.h"
#include "figure_windows/data1.h"
#include "toolkit/convert.h"

#include <array>
#include <cstdint>

namespace {

// One row of the result grid: a published dissolution temperature (K) of
// brine with w mass % NaCl, and its citation.
struct Equation {
    double (*temperature)(double w);
    const char* citation;
};

// The solid whose field holds the composition, up to its upper NaCl content.
struct Field {
    double upTo;  // mass % NaCl, the bound included
    const char* phase;
    std::array<Equation, 4> rows;  // rows without an equation stay empty
};

template <std::int64_t phase>
constexpr std::array<Equation, 4> kSalt{{
    {[](double w) { return Globals::FPD_Didodiv88(phase, w, 0.0); }, "(Didodiv et al., 1988)"},
    {[](double w) { return Globals::FPD_Zadide2011(phase, w, 0.0); }, "(Zadide et al., 2011)"},
    {nullptr, ""},
    {nullptr, ""},
}};

constexpr std::array<Field, 2> kFields{{
    {23.2, "Ice", {{
         {[](double w) { return Globals::FPD_Hall87(w, 0.0); }, "(Reva et al., 1988)"},
         {[](double w) { return Globals::FPD_Razud90(w, 0.0); }, "(Razud et al., 1990)"},
         {[](double w) { return Globals::FPD_Zuvovo93(w); }, "(Zuvovo, 1993)"},
         {[](double w) { return Globals::FPD_Zadide2011(1, w, 0.0); }, "(Zadide et al., 2011)"},
     }}},
    {26.3, "Hydrohalite", kSalt<2>},
}};
// Above 26.3 mass %, and for a content that is not a number.
constexpr Field kHalite{0.0, "Halite", kSalt<3>};

constexpr std::array<std::array<const char*, 2>, 4> kRows{{
    {"Result1a", "Result1b"},
    {"Result2a", "Result2b"},
    {"Result3a", "Result3b"},
    {"Result4a", "Result4b"},
}};

// The equations report a failed search as 0 K, which this window names
// rather than show as -273.15.
QString temperatureText(double T) {
    if (T == 0.0) return QStringLiteral("error");
    return calc::KelvinText(T, " ˚C ");
}

QString positiveText(bool computed, double value) { return computed && value > 0 ? fw::Str(value) : QString(); }

}  // namespace

const fw::Layout& TempH2ONaCl::layout() {
    using T = TempH2ONaCl;
    static const fw::Layout l{"TempH2ONaCl", "Temperature: H2O - NaCl", 475, 440, {
        // kind and nameleft  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::label("Tm",              20,  20, 180,  25).text("Composition NaCl").font(fw::arial(16)).multiline(),
        fw::textField("dataEntry1",  40,  55, 100,  25).font(fw::arial(15)).on(&T::dataEntry1_TextChange),
        fw::label("StaticText1",    155,  55, 130,  20).text("mass %").font(fw::arial(14)),
        fw::groupBox("GroupBox1",   310,  20,  90,  85),
        fw::radioButton("Mass",     317,  35,  75,  20).in("GroupBox1").text(" mass %").font(fw::arial(14)).chosen().on(&T::Mass_Action),
        fw::radioButton("Mole",     317,  55,  75,  20).in("GroupBox1").text(" as %").font(fw::arial(14)).on(&T::Mole_Action),
        fw::radioButton("Molality", 317,  76,  75,  20).in("GroupBox1").text(" molality").font(fw::arial(14)).on(&T::Molality_Action),
        fw::pushButton("calculate",  20, 215, 100,  30).text("calculate").font(fw::arial(18)).defaultButton().on(&T::calculate_Action),
        fw::label("Tm1",             20, 300, 180,  20).text("Dissolution Temperature:").font(fw::arial(14)).multiline(),
        fw::label("StaticText2",    115, 110, 305,  20).text("as % = amount-of-substance percentage (\"mole\" percentage)").font(fw::arial(10)).multiline(),
        fw::label("DisPhase1",       20, 265, 130,  20).text("Dissolving phase:").font(fw::arial(14)).multiline(),
        fw::label("DisPhase2",      150, 265, 160,  20).font(fw::arial(14)).multiline(),
        fw::label("StaticText3",    305, 140,  70,  20).text("molality").font(fw::arial(14)),
        fw::rectangle("Rectangle1", 172, 168, 106,  24),
        fw::label("asNaCl",         180, 170,  91,  20).in("Rectangle1").font(fw::arial(14)),
        fw::rectangle("Rectangle2", 302, 168, 106,  24),
        fw::label("molNaCl",        310, 170,  91,  20).in("Rectangle2").font(fw::arial(14)),
        fw::label("StaticText4",     40, 140,  65,  20).text("mass %").font(fw::arial(14)),
        fw::rectangle("Rectangle3",  37, 168, 106,  24),
        fw::label("massNaCl",        45, 170,  91,  20).in("Rectangle3").font(fw::arial(14)),
        fw::label("StaticText5",    175, 140,  40,  20).text("as %").font(fw::arial(14)),
        fw::line("Line1",           210, 325, 440, 325),
        fw::line("Line2",           210, 355, 440, 355),
        fw::line("Line3",           210, 295, 440, 295),
        fw::line("Line4",           210, 385, 440, 385),
        fw::line("Line5",           210, 415, 440, 415),
        fw::label("Result1b",       320, 300, 135,  20).font(fw::arial(14)),
        fw::label("Result2b",       320, 330, 135,  20).font(fw::arial(14)),
        fw::label("Result3b",       320, 360, 135,  20).font(fw::arial(14)),
        fw::label("Result1a",       210, 300, 110,  20).font(fw::arial(14)),
        fw::label("Result2a",       210, 330, 110,  20).font(fw::arial(14)),
        fw::label("Result3a",       210, 360, 110,  20).font(fw::arial(14)),
        fw::label("Result4b",       320, 390, 135,  20).font(fw::arial(14)),
        fw::label("Result4a",       210, 390, 110,  20).font(fw::arial(14)),
        fw::pushButton("data",       20, 385, 120,  25).text("compare data").font(fw::arial(14)).on(&T::data_Action),
    }};
    return l;
}

void TempH2ONaCl::dataEntry1_TextChange() {
    using namespace Globals;
    auto& mass = MASSnumber;
    auto& amount = ASnumber;
    auto& molality = Mnumber;
    const double x = fw::Val(dataEntry1().Text());

    // Which converted values this edit has computed: a box never shows what an
    // earlier composition left in the arrays.
    bool hasMass = false, hasAmount = false, hasMolality = false;
    if (Mass().Value()) {
        mass[1] = x;
        mass[0] = composition::WaterPart({mass[1]});
        hasMass = true;
        const double n = composition::MolesPer100g(mass[0], {{mass[1], kMolarMassNaCl}});
        if (n > 0 && mass[0] > 0) {
            amount[1] = composition::AmountPercentFromMass({mass[1], kMolarMassNaCl}, n);
            molality[1] = composition::MolalityFromMass({mass[1], kMolarMassNaCl}, mass[0]);
            hasAmount = hasMolality = true;
        }
    }
    if (Mole().Value()) {
        amount[1] = x;
        amount[0] = composition::WaterPart({amount[1]});
        hasAmount = true;
        const double g = composition::GramsPer100mol(amount[0], {{amount[1], kMolarMassNaCl}});
        // Brine without water still has a mass %; only its molality is undefined.
        if (g > 0) {
            mass[1] = composition::MassPercentFromAmount({amount[1], kMolarMassNaCl}, g);
            mass[0] = composition::WaterPart({mass[1]});
            hasMass = true;
            if (amount[0] > 0 && mass[0] > 0) {
                molality[1] = composition::MolalityFromMass({mass[1], kMolarMassNaCl}, mass[0]);
                hasMolality = true;
            }
        }
    }
    if (Molality().Value()) {
        molality[1] = x;
        hasMolality = true;
        const double s = composition::GramsPerKgWater({{molality[1], kMolarMassNaCl}});
        if (s > 0) {
            mass[1] = composition::MassPercentFromMolality({molality[1], kMolarMassNaCl}, s);
            hasMass = true;
        }
        const double t = composition::MolesPerKgWater({molality[1]});
        if (t > 0) {
            amount[1] = composition::AmountPercentFromMolality(molality[1], t);
            hasAmount = true;
        }
    }
    massNaCl().SetText(positiveText(hasMass, mass[1]));
    asNaCl().SetText(positiveText(hasAmount, amount[1]));
    molNaCl().SetText(positiveText(hasMolality, molality[1]));
}

void TempH2ONaCl::chooseUnit(const char* unit) {
    StaticText1().SetText(QString::fromUtf8(unit));
    calc::SetTexts(QString(), massNaCl(), asNaCl(), molNaCl(), dataEntry1(), DisPhase2(), Result1a(), Result2a(),
                   Result3a(), Result4a(), Result1b(), Result2b(), Result3b(), Result4b());
}

void TempH2ONaCl::Mass_Action() { chooseUnit("mass %"); }
void TempH2ONaCl::Mole_Action() { chooseUnit("as %"); }
void TempH2ONaCl::Molality_Action() { chooseUnit("mole / kg H2O"); }

void TempH2ONaCl::calculate_Action() {
    const double w = Globals::MASSnumber[1];
    const Field* field = &kHalite;
    for (const Field& f : kFields) {
        if (f.upTo >= w) {
            field = &f;
            break;
        }
    }
    DisPhase2().SetText(QString::fromLatin1(field->phase));
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Equation& equation = field->rows[i];
        const bool used = equation.temperature != nullptr;
        control<fw::Label>(kRows[i][0]).SetText(used ? temperatureText(equation.temperature(w)) : QString());
        control<fw::Label>(kRows[i][1]).SetText(used ? QString::fromUtf8(equation.citation) : QString());
    }
}

void TempH2ONaCl::data_Action() { fw::getWindow<Data1>().Show(); }
