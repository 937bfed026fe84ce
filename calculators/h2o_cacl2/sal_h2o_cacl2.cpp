/*
 * Turns a dissolution temperature and a chosen dissolving phase of the H2O-CaCl2 system into
 * salinities. The phase and unit buttons only swap the range or unit text and empty the entry.
 * Calculate reads the temperature, picks the phase code, asks the engine for one result grid and
 * spreads it over the labels. The grid holds two equation rows of mass %, molality and citation, a
 * density line, and three comparison rows, which one helper writes column by column. Nothing is
 * kept between calls, so each calculation starts from what the controls hold.
 */
#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"

#include "calculators/cells.h"
#include "calculators/h2o_cacl2/davezarodev_heading.h"
#include "calculators/temperatures.h"
#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "figure_windows/data2.h"

#include <cstdint>

namespace {

// References to the three labels of one comparison row, in column order mass %, molality, amount
// %. Because it holds references, each instance is built inside calculate_Action and used only for
// its one showCurve call.
struct DavezarodevLabels {
    fw::Label& mass;
    fw::Label& molality;
    fw::Label& amount;
};

// Writes one engine row into its three labels, each value to the field of the same name. The
// caller must give the labels in field order, since nothing checks which control lands where.
void showCurve(const DavezarodevLabels& labels, const engine::h2o_cacl2::DavezarodevRow& row) {
    calc::Show(labels.mass, row.mass);
    calc::Show(labels.molality, row.molality);
    calc::Show(labels.amount, row.amount);
}

}  // namespace

// Built once, on the first call, as a function-local static and shared by every window the
// constructor makes; each entry names its control with the same name the header's control list
// uses.
const fw::Layout& SalH2OCaCl2::layout() {
    using W = SalH2OCaCl2;
    // Rows line up by their tops. The two equation rows sit at 328 and 358, each 20 high, and the
    // lines at 323, 353 and 383 run 5 above and below them from x 20 to 370. The comparison rows
    // at 510, 555 and 595 use the columns at 30, 120 and 240 under the headings at 480. Ice and
    // Celsius start chosen, so a first calculation needs no button pressed.
    static const fw::Layout l{"SalH2OCaCl2", "Salinity: H2O - CaCl2", 395, 635, {
        // kind and nameleft  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::label("Tm",                  20, 190, 175,  20).text("Dissolution Temperature").font(fw::arial(16)),
        fw::groupBox("GroupBox1",       305, 220,  70,  60),
        fw::radioButton("Kelvin",       312, 253,  56,  20).in("GroupBox1").text(" in K").font(fw::arial(14)).on(&W::Kelvin_Action),
        fw::radioButton("Celsius",      312, 232,  56,  20).in("GroupBox1").text(" in ˚C").font(fw::arial(14)).chosen().on(&W::Celsius_Action),
        fw::textField("dataEntry1",     200, 190, 100,  25).font(fw::arial(14)),
        fw::label("StaticText1",        310, 190,  70,  25).text("˚Celsius").font(fw::arial(14)),
        fw::label("Limits",              37, 215,  45,  20).text("Limits:").font(fw::arial(12)).color(0xFF0000),
        fw::label("Limits1",             82, 215, 105,  20).text("0 to -49.8 ˚C").font(fw::arial(12)).color(0xFF0000),
        fw::pushButton("calculate",      50, 245, 100,  30).text("calculate").font(fw::arial(18)).defaultButton().on(&W::calculate_Action),
        fw::label("Density1",            35, 400, 240,  20).font(fw::arial(12)).multiline().result(),
        fw::label("ResultDens",         280, 400,  79,  20).font(fw::arial(12)).result(),
        fw::label("Density2",           361, 400,  30,  20).font(fw::arial(12)).multiline().result(),
        fw::groupBox("FluidSystem",      20,  20, 200, 150).text("Select Dissolving Phase").font(fw::arial(16).italic()),
        fw::radioButton("Ice",           40,  50, 100,  20).in("FluidSystem").text(" Ice").font(fw::arial(14)).chosen().on(&W::Ice_Action),
        fw::radioButton("Antarcticite",  40,  75, 120,  20).in("FluidSystem").text(" Antarcticite").font(fw::arial(14)).on(&W::Antarcticite_Action),
        fw::radioButton("Tetrahydrate",  40, 105, 160,  20).in("FluidSystem").text(" Tetrahydrate (alpha)").font(fw::arial(14)).on(&W::Tetrahydrate_Action),
        fw::radioButton("Sinjarite",     40, 135, 120,  20).in("FluidSystem").text(" Sinjarite").font(fw::arial(14)).on(&W::Sinjarite_Action),
        fw::label("Result1b",           230, 328, 140,  20).font(fw::arial(14)).result(),
        fw::label("Result1",             30, 328,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result2b",           230, 358, 140,  20).font(fw::arial(14)).result(),
        fw::label("Result2",             30, 358,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result1a",           130, 328,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result2a",           130, 358,  91,  20).font(fw::arial(14)).result(),
        fw::label("Temperature1111",     30, 298,  60,  20).text("mass%").font(fw::arial(14)),
        fw::label("Temperature1121",    130, 298, 130,  20).text("molality (mole/kg)").font(fw::arial(14)).multiline(),
        fw::line("Line1",                20, 353, 370, 353),
        fw::line("Line2",                20, 323, 370, 323),
        fw::line("Line3",                20, 383, 370, 383),
        fw::pushButton("data",          255,  95, 100,  25).text("compare data").font(fw::arial(12)).on(&W::data_Action),
        fw::label("molality",           120, 480,  95,  20).text("molality").font(fw::arial(12)).multiline(),
        fw::label("Temperature11111",   240, 480,  95,  20).text("as% (= \"mole%\")").font(fw::arial(12)),
        fw::label("Result5",            120, 510, 117,  20).font(fw::arial(12)).result(),
        fw::label("Result3",             30, 510,  80,  20).font(fw::arial(12)).result(),
        fw::label("Result4",            240, 510, 110,  20).font(fw::arial(12)).result(),
        fw::label("mass",                30, 480,  80,  20).text("mass%").font(fw::arial(12)),
        fw::label("Result5a",           120, 555, 117,  20).font(fw::arial(12)).result(),
        fw::label("Result3a",            30, 555,  80,  20).font(fw::arial(12)).result(),
        fw::label("Result4a",           240, 555, 110,  20).font(fw::arial(12)).result(),
        fw::label("Result5b",           120, 595, 117,  20).font(fw::arial(12)).result(),
        fw::label("Result3b",            35, 595,  80,  20).font(fw::arial(12)).result(),
        fw::label("Result4b",           240, 595, 110,  20).font(fw::arial(12)).result(),
        fw::label("mass1",               30, 535, 100,  20).text("beta-tetrahydrate:").font(fw::arial(10).italic()),
        fw::label("mass2",               30, 575, 100,  20).text("gamma-tetrahydrate:").font(fw::arial(10).italic()),
        fw::label("Tm11",                20, 435, 300,  45).text(kDavezarodevHeading).font(fw::arial(14)).multiline().right(),
    }};
    return l;
}

// A new phase or unit: its text beside the entry, and nothing typed for the
// old one stays.
void SalH2OCaCl2::choose(fw::Label& label, const char* text) {
    // The label is whichever one is passed in: StaticText1 for a unit, Limits1 for a phase range.
    label.SetText(QString::fromUtf8(text));
    // Emptying the entry means a number typed under the old unit or phase is not read under the
    // new one.
    dataEntry1().SetText(QString());
}

void SalH2OCaCl2::Kelvin_Action() { choose(StaticText1(), "Kelvin"); }
void SalH2OCaCl2::Celsius_Action() { choose(StaticText1(), "˚Celsius"); }
// Each phase button writes its range into Limits1 for display only; calculate_Action reads no
// limit text.
void SalH2OCaCl2::Ice_Action() { choose(Limits1(), "0 to -49.8 ˚C"); }
void SalH2OCaCl2::Antarcticite_Action() { choose(Limits1(), "-49.8 to +30.1 ˚C"); }
void SalH2OCaCl2::Tetrahydrate_Action() { choose(Limits1(), "+30.1 to +45.1 ˚C"); }
void SalH2OCaCl2::Sinjarite_Action() { choose(Limits1(), "+45.1 to +175.5 ˚C"); }

void SalH2OCaCl2::calculate_Action() {
    // Read before the phase check and passed on as it is, even when it holds no value; only a
    // missing phase stops the calculation.
    const std::optional<double> T = calc::EnteredKelvin(Celsius(), Kelvin(), dataEntry1());
    // The equations' phase codes.
    const std::optional<std::int64_t> phase = calc::Chosen<std::int64_t>(
        {{&Ice(), 1}, {&Antarcticite(), 5}, {&Tetrahydrate(), 6}, {&Sinjarite(), 7}});
    // With no phase button chosen, nothing is calculated and the labels keep what they showed.
    if (!phase) return;
    // One engine call gives every value shown below; index 0 and 1 are the two equation rows,
    // stacked at tops 328 and 358.
    const auto grid = engine::h2o_cacl2::Salinities(*phase, T);
    calc::Show(Result1(), grid.mass[0]);
    calc::Show(Result1a(), grid.molality[0]);
    calc::Show(Result1b(), grid.citation[0]);
    // The density takes three labels side by side at x 35, 280 and 361: a text, the number and its
    // unit.
    calc::Show(Density1(), grid.densityText);
    calc::Show(ResultDens(), grid.density);
    calc::Show(Density2(), grid.densityUnit);
    calc::Show(Result2(), grid.mass[1]);
    calc::Show(Result2a(), grid.molality[1]);
    calc::Show(Result2b(), grid.citation[1]);
    // Aggregate order follows the struct, so Result3, Result5 and Result4 land on mass %, molality
    // and amount %, the columns at x 30, 120 and 240, not the numeric order of their names. Rows 0
    // to 2 go to the plain, a and b label sets; the last two sit under the beta- and
    // gamma-tetrahydrate headings at 535 and 575.
    showCurve(DavezarodevLabels{Result3(), Result5(), Result4()}, grid.davezarodev[0]);
    showCurve(DavezarodevLabels{Result3a(), Result5a(), Result4a()}, grid.davezarodev[1]);
    showCurve(DavezarodevLabels{Result3b(), Result5b(), Result4b()}, grid.davezarodev[2]);
}

// Shows the Data2 window, the same one the CaCl2 temperature window opens; nothing is passed to
// it.
void SalH2OCaCl2::data_Action() { fw::getWindow<Data2>().Show(); }
