/*
 * Turns a dissolution temperature and the chosen phase of the H2O-KCl system, ice or sylvite, into
 * one row of mass %, molality and citation. The phase and unit buttons only set the range or unit
 * text and empty the entry. Calculate reads the temperature and the phase, calls the engine once
 * and shows its single row.
 */
#include "calculators/h2o_kcl/sal_h2o_kcl.h"

#include "calculators/cells.h"
#include "calculators/temperatures.h"
#include "engine/h2o_kcl/h2o_kcl.h"
#include "figure_windows/data3.h"

// A function-local static, built on the first call and shared by every window; Ice and Celsius
// start chosen.
const fw::Layout& SalH2OKCl::layout() {
    using S = SalH2OKCl;
    static const fw::Layout l{"SalH2OKCl", "Salinity: H2O - KCl", 390, 300, {
        // kind and name           left  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::groupBox("FluidSystem",  20,  20, 200,  80).text("Select Dissolving Phase").font(fw::arial(16).italic()),
        fw::radioButton("Ice",       40,  45, 100,  20).in("FluidSystem").text(" Ice").font(fw::arial(14)).chosen().on(&S::Ice_Action),
        fw::radioButton("Sylvite",   40,  70, 100,  20).in("FluidSystem").text(" Sylvite").font(fw::arial(14)).on(&S::Sylvite_Action),
        fw::label("Tm",              20, 113, 180,  25).text("Dissolution Temperature").font(fw::arial(16)),
        fw::groupBox("GroupBox1",   292, 153,  70,  60),
        fw::radioButton("Kelvin",   299, 186,  56,  20).in("GroupBox1").text(" in K").font(fw::arial(14)).on(&S::Kelvin_Action),
        fw::radioButton("Celsius",  299, 165,  56,  20).in("GroupBox1").text(" in ˚C").font(fw::arial(14)).chosen().on(&S::Celsius_Action),
        fw::textField("dataEntry1", 205, 114, 100,  25).font(fw::arial(14)),
        fw::label("StaticText1",    315, 114,  68,  25).text("˚Celsius").font(fw::arial(14)),
        fw::label("Limits",          42, 140,  45,  20).text("Limits:").font(fw::arial(12)).color(0xFF0000),
        fw::label("Limits1",         92, 140, 100,  20).text("0 to -10.7 ˚C").font(fw::arial(12)).color(0xFF0000),
        fw::label("Result1b",       235, 260, 140,  20).font(fw::arial(14)).result(),
        fw::label("Result1",         40, 260,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result1a",       140, 260,  91,  20).font(fw::arial(14)).result(),
        fw::label("Temperature111",  40, 230,  60,  20).text("mass%").font(fw::arial(14)),
        fw::label("Temperature112", 140, 230, 140,  20).text("molality (mole/kg)").font(fw::arial(14)).multiline(),
        fw::pushButton("calculate",  50, 175, 100,  30).text("calculate").font(fw::arial(18)).defaultButton().on(&S::calculate_Action),
        fw::line("Line1",            20, 252, 370, 252),
        fw::pushButton("data",      272,  20, 100,  25).text("compare data").font(fw::arial(12)).on(&S::data_Action),
    }};
    return l;
}

// The label gets the new text and the entry is emptied, so a temperature typed for the old unit or
// range is not carried over.
void SalH2OKCl::choose(fw::Label& label, const char* text) {
    label.SetText(QString::fromUtf8(text));
    dataEntry1().SetText(QString());
}

// Limits1 shows the range of the chosen phase; calculate_Action never reads it.
void SalH2OKCl::Ice_Action() { choose(Limits1(), "0 to -10.7 ˚C"); }
void SalH2OKCl::Sylvite_Action() { choose(Limits1(), "-10.7 to 770 ˚C"); }
// The limits stay in degrees Celsius whatever the unit.
void SalH2OKCl::Kelvin_Action() { choose(StaticText1(), "Kelvin"); }
void SalH2OKCl::Celsius_Action() { choose(StaticText1(), "˚Celsius"); }

void SalH2OKCl::calculate_Action() {
    using engine::h2o_kcl::Phase;
    // Read before the phase is checked and handed to the engine as it is, whether it holds a value
    // or not.
    const std::optional<double> T = calc::EnteredKelvin(Celsius(), Kelvin(), dataEntry1());
    const std::optional<Phase> phase = calc::Chosen<Phase>({{&Ice(), Phase::Ice}, {&Sylvite(), Phase::Sylvite}});
    // With no phase chosen, the result labels keep their earlier contents.
    if (!phase) return;
    // One row only, unlike the two equation rows of the CaCl2 window; its three values fill the
    // labels at x 40, 140 and 235 in the row at top 260.
    const auto row = engine::h2o_kcl::Salinity(*phase, T);
    calc::Show(Result1(), row.mass);
    calc::Show(Result1a(), row.molality);
    calc::Show(Result1b(), row.citation);
}

// Opens Data3, not the Data2 window the CaCl2 windows share.
void SalH2OKCl::data_Action() { fw::getWindow<Data3>().Show(); }
