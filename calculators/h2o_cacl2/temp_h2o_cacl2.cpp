#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"

#include "calculators/h2o_cacl2/davezarodev_heading.h"
#include "engine/one_salt_entry.h"
#include "calculators/temperatures.h"
#include "calculators/texts.h"
#include "equations/globals.h"
#include "figure_windows/data2.h"
#include "toolkit/convert.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The solid whose field holds a CaCl2 content, up to its upper bound (the
// bound included).
struct Band {
    double upTo;  // mass % CaCl2
    std::int64_t phase;
    const char* name;
};
constexpr std::array<Band, 4> kBands{{
    {30.4, 1, "Ice"},
    {50.66, 5, "Antarcticite"},
    {56.6, 6, "Tetrahydrate"},
    {75.492, 7, "Sinjarite"},
}};

const char* const kRazud = "(Razud et al., 1990)";
const char* const kZadide = "(Zadide et al., 2011)";

}  // namespace

const fw::Layout& TempH2OCaCl2::layout() {
    using W = TempH2OCaCl2;
    static const fw::Layout l{"TempH2OCaCl2", "Temperature: H2O - CaCl2", 430, 535, {
        // kind and nameleft  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::label("Tm",              20,  20, 180,  25).text("Composition CaCl2").font(fw::arial(16)).multiline(),
        fw::label("StaticText5",    120, 115, 305,  12).text("as % = amount-of-substance percentage (\"mole\" percentage)").font(fw::arial(10)).multiline(),
        fw::textField("dataEntry1",  40,  55, 100,  25).font(fw::arial(15)).on(&W::dataEntry1_TextChange),
        fw::label("StaticText1",    155,  55, 130,  20).text("mass %").font(fw::arial(14)),
        fw::groupBox("GroupBox1",   311,  20,  90,  90),
        fw::radioButton("Mass",     318,  30,  75,  20).in("GroupBox1").text(" mass %").font(fw::arial(14)).chosen().on(&W::Mass_Action),
        fw::radioButton("Mole",     318,  55,  75,  20).in("GroupBox1").text(" as %").font(fw::arial(14)).on(&W::Mole_Action),
        fw::radioButton("Molality", 318,  80,  75,  20).in("GroupBox1").text(" molality").font(fw::arial(14)).on(&W::Molality_Action),
        fw::label("StaticText2",     35, 145,  65,  20).text("mass %").font(fw::arial(14)),
        fw::label("StaticText3",    170, 145,  40,  20).text("as %").font(fw::arial(14)),
        fw::label("StaticText4",    300, 145,  70,  20).text("molality").font(fw::arial(14)),
        fw::rectangle("Rectangle4",  32, 173, 106,  24),
        fw::label("massCaCl2",       40, 175,  91,  20).in("Rectangle4").font(fw::arial(14)),
        fw::rectangle("Rectangle2", 167, 173, 106,  24),
        fw::label("asCaCl2",        175, 175,  91,  20).in("Rectangle2").font(fw::arial(14)),
        fw::rectangle("Rectangle3", 297, 173, 106,  24),
        fw::label("molCaCl2",       305, 175,  91,  20).in("Rectangle3").font(fw::arial(14)),
        fw::pushButton("calculate",  20, 215, 100,  30).text("calculate").font(fw::arial(18)).defaultButton().on(&W::calculate_Action),
        fw::label("Tm1",             20, 305, 210,  20).text("Dissolution Temperature:").font(fw::arial(14)).multiline(),
        fw::label("DisPhase1",       20, 270, 120,  20).text("Dissolving phase:").font(fw::arial(14)).multiline(),
        fw::label("DisPhase2",      145, 270, 200,  20).font(fw::arial(14)).multiline(),
        fw::line("Line1",           190, 330, 400, 330),
        fw::line("Line2",           190, 360, 400, 360),
        fw::line("Line3",           190, 300, 400, 300),
        fw::label("Result1b",       300, 305, 126,  20).font(fw::arial(14)),
        fw::label("Result2b",       300, 335, 126,  17).font(fw::arial(14)),
        fw::label("Result1a",       190, 305, 110,  20).font(fw::arial(14)),
        fw::label("Result2a",       190, 335, 110,  17).font(fw::arial(14)),
        fw::pushButton("data",      305, 225, 100,  20).text("compare data").font(fw::arial(12)).on(&W::data_Action),
        fw::label("Tm11",            40, 375, 300,  45).text(kDavezarodevHeading).font(fw::arial(14)).multiline().right(),
        fw::label("Result3a",       125, 432, 100,  20).font(fw::arial(14)),
        fw::label("Result3c",       125, 492, 100,  20).font(fw::arial(14)),
        fw::label("Result3b",       125, 462, 100,  20).font(fw::arial(14)),
        fw::label("Result4a",       235, 432, 110,  20).font(fw::arial(14)),
        fw::label("Result4b",       235, 462, 110,  20).font(fw::arial(14)),
        fw::label("Result4c",       235, 492, 110,  20).font(fw::arial(14)),
    }};
    return l;
}

void TempH2OCaCl2::dataEntry1_TextChange() {
    const composition::OneSalt cacl2{3, Globals::kMolarMassCaCl2};
    const double x = fw::Val(dataEntry1().Text());
    // A failed guard leaves the earlier values, and the boxes show them.
    if (Mass().Value()) composition::EnterMassPercent(cacl2, x);
    if (Mole().Value()) composition::EnterAmountPercent(cacl2, x);
    if (Molality().Value()) composition::EnterMolality(cacl2, x);
    massCaCl2().SetText(fw::Str(Globals::MASSnumber[3]));
    asCaCl2().SetText(fw::Str(Globals::ASnumber[3]));
    molCaCl2().SetText(fw::Str(Globals::Mnumber[3]));
}

void TempH2OCaCl2::clearPhaseAndEquations() {
    calc::SetTexts(QString(), DisPhase2(), Result1a(), Result1b(), Result2a(), Result2b());
}

// The stored composition stays: it changes only through the entry.
void TempH2OCaCl2::chooseUnit(const fw::RadioButton& button, const char* unit) {
    if (!button.Value()) return;
    StaticText1().SetText(QString::fromUtf8(unit));
    calc::SetTexts(QString(), massCaCl2(), asCaCl2(), molCaCl2(), dataEntry1());
    clearPhaseAndEquations();
}

void TempH2OCaCl2::Mass_Action() { chooseUnit(Mass(), "mass %"); }
void TempH2OCaCl2::Mole_Action() { chooseUnit(Mole(), "as %"); }
void TempH2OCaCl2::Molality_Action() { chooseUnit(Molality(), "mole / kg H2O"); }

void TempH2OCaCl2::calculate_Action() {
    const double w = Globals::MASSnumber[3];
    const auto band = std::find_if(kBands.begin(), kBands.end(), [w](const Band& b) { return b.upTo >= w; });
    if (band == kBands.end()) {
        // Above the last field (or no number): no phase and no published
        // temperature, rather than those of an earlier composition.
        clearPhaseAndEquations();
    } else {
        Globals::Pbv = band->phase;
        DisPhase2().SetText(QString::fromLatin1(band->name));
        if (band->phase == 1) {
            Result1a().SetText(calc::KelvinText(Globals::FPD_Razud90(0.0, w), " ˚C"));
            Result1b().SetText(QString::fromLatin1(kRazud));
            Result2a().SetText(calc::KelvinText(Globals::FPD_Zadide2011(1, 0.0, w), " ˚C "));
            Result2b().SetText(QString::fromLatin1(kZadide));
        } else {
            Result1a().SetText(calc::KelvinText(Globals::FPD_Zadide2011(band->phase, 0.0, w), " ˚C "));
            Result1b().SetText(QString::fromLatin1(kZadide));
            Result2a().SetText(QString());
            Result2b().SetText(QString());
        }
    }

    // Without a field of its own the composition is compared with the curve
    // of the phase that either H2O-CaCl2 window chose last.
    const std::int64_t phase = Globals::Pbv;
    if (phase == 1) Result3a().SetText(QStringLiteral("Ice"));
    if (phase == 5) Result3a().SetText(QStringLiteral("Antarcticite"));
    if (phase == 7) Result3a().SetText(QStringLiteral("Sinjarite"));
    if (phase == 6) {
        Result3a().SetText(QStringLiteral("Tetrahydrate (a)"));
        Result3b().SetText(QStringLiteral("Tetrahydrate (b)"));
        Result3c().SetText(QStringLiteral("Tetrahydrate (c)"));
    }
    Result4a().SetText(calc::CelsiusText(Globals::FPD_Davezarodev(phase, w), " ˚C"));
    if (phase == 6) {
        Result4b().SetText(calc::CelsiusText(Globals::FPD_Davezarodev(61, w), " ˚C"));
        Result4c().SetText(calc::CelsiusText(Globals::FPD_Davezarodev(62, w), " ˚C"));
    } else {
        calc::SetTexts(QString(), Result3b(), Result3c(), Result4b(), Result4c());
    }
}

void TempH2OCaCl2::data_Action() { fw::getWindow<Data2>().Show(); }
