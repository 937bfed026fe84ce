/*
 * Turns a melting temperature, in Celsius or kelvin, and the chosen dissolving phase into NaCl
 * salinities of an H2O-NaCl brine. calculate_Action reads the entry and the phase buttons, gets a
 * grid from engine::h2o_nacl::Salinities, and spreads it over four result rows, a comparison row
 * and a density line. kRows names each row's labels, so the grid's index i and the screen row stay
 * paired. Changing phase or unit rewrites the limits or unit text and empties the entry; the clear
 * button also calls ClearResults.
 */
#include "calculators/h2o_nacl/sal_h2o_nacl.h"

#include "calculators/cells.h"
#include "calculators/temperatures.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "figure_windows/data1.h"

#include <array>

namespace {

// The three labels of each row of the result grid.
struct Row {
    // Name of the mass % label of a row; control<fw::Label> looks the label up by this name.
    const char* mass;
    const char* molality;
    const char* citation;
};
// Row i of the grid goes to kRows[i]. There are four entries, one per result row of the layout,
// from top to bottom.
constexpr std::array<Row, 4> kRows{{
    {"Result1", "Result1a", "Result1b"},
    {"Result2", "Result2a", "Result2b"},
    {"Result3", "Result3a", "Result3b"},
    {"Result4", "Result4a", "Result4b"},
}};

}  // namespace

const fw::Layout& SalH2ONaCl::layout() {
    using S = SalH2ONaCl;
    // Celsius is the unit chosen at start and Ice is the phase, matching the ˚Celsius text and the
    // ice limits that the layout starts with.
    static const fw::Layout l{"SalH2ONaCl", "Salinity: H2O - NaCl", 405, 525, {
        // kind and name           left  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::groupBox("FluidSystem",     20,  25, 200, 110).text("Select Dissolving Phase").font(fw::arial(16).italic()),
        fw::radioButton("Ice",          40,  50, 120,  20).in("FluidSystem").text(" Ice").font(fw::arial(14)).chosen().on(&S::Ice_Action),
        fw::radioButton("Hydrohalite",  40,  75, 120,  20).in("FluidSystem").text(" Hydrohalite").font(fw::arial(14)).on(&S::Hydrohalite_Action),
        fw::radioButton("Halite",       40, 100, 120,  20).in("FluidSystem").text(" Halite").font(fw::arial(14)).on(&S::Halite_Action),
        fw::pushButton("calculate",     50, 210, 100,  30).text("calculate").font(fw::arial(18)).defaultButton().on(&S::calculate_Action),
        fw::label("Tm",                 20, 155, 190,  20).text("Dissolution Temperature :").font(fw::arial(16)),
        fw::groupBox("GroupBox1",      310, 190,  70,  54),
        fw::radioButton("Kelvin",      317, 220,  56,  20).in("GroupBox1").text(" in K").font(fw::arial(12)).on(&S::Kelvin_Action),
        fw::radioButton("Celsius",     317, 200,  56,  20).in("GroupBox1").text(" in ˚C").font(fw::arial(12)).chosen().on(&S::Celsius_Action),
        fw::textField("dataEntry1",    215, 155, 100,  25),
        fw::label("StaticText1",       327, 155,  60,  25).text("˚Celsius").font(fw::arial(14)),
        fw::label("Limits",             35, 181,  40,  20).text("Limits:").font(fw::arial(12)).color(0xFF2600),
        fw::label("Limits1",            87, 181, 100,  20).text("0 to -21.2 ˚C").font(fw::arial(12)).color(0xFF2600),
        fw::label("Result1b",          230, 285, 150,  20).font(fw::arial(14)).result(),
        fw::label("Result1",            40, 285,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result2b",          230, 315, 150,  20).font(fw::arial(14)).result(),
        fw::label("Result2",            40, 315,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result3b",          230, 345, 150,  20).font(fw::arial(14)).result(),
        fw::label("Result3",            40, 343,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result1a",          135, 285,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result2a",          135, 315,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result3a",          135, 345,  91,  20).font(fw::arial(14)).result(),
        fw::label("Temperature111",     40, 255,  60,  20).text("mass%").font(fw::arial(14)),
        fw::label("Temperature112",    135, 255, 160,  20).text("molality (mole/kg)").font(fw::arial(14)).multiline(),
        fw::label("Density1",           40, 410, 240,  20).font(fw::arial(12)).multiline().result(),
        fw::label("ResultDens",        285, 410,  79,  20).font(fw::arial(12)).result(),
        fw::label("Density2",          366, 410,  35,  20).font(fw::arial(12)).multiline().result(),
        fw::line("Line1",               30, 310, 380, 310),
        fw::line("Line2",               30, 340, 380, 340),
        fw::line("Line3",               30, 370, 380, 370),
        fw::line("Line4",               30, 280, 380, 280),
        fw::pushButton("clearALL",     330,  20,  50,  20).text("clear").font(fw::arial(12)).on(&S::clearALL_Action),
        fw::label("Result4b",          230, 375, 150,  20).font(fw::arial(14)).result(),
        fw::label("Result4",            40, 375,  91,  20).font(fw::arial(14)).result(),
        fw::label("Result4a",          135, 375,  91,  20).font(fw::arial(14)).result(),
        fw::line("Line5",               30, 400, 380, 400),
        fw::pushButton("data",          20, 484, 120,  25).text("compare data").font(fw::arial(14)).on(&S::data_Action),
        fw::label("comparison",         20, 450, 206,  20).text("comparison (Ruviza et al., 1978):").font(fw::arial(14)),
        fw::label("Result5",           231, 450, 150,  20).font(fw::arial(14)).result(),
        fw::label("Result5a",          210, 475, 193,  20).font(fw::arial(14)).result(),
    }};
    return l;
}

void SalH2ONaCl::calculate_Action() {
    using engine::h2o_nacl::Phase;
    // T stays an optional and is not checked here; Salinities receives it as read.
    const std::optional<double> T = calc::EnteredKelvin(Celsius(), Kelvin(), dataEntry1());
    const std::optional<Phase> phase = calc::Chosen<Phase>(
        {{&Ice(), Phase::Ice}, {&Hydrohalite(), Phase::Hydrohalite}, {&Halite(), Phase::Halite}});
    // With no phase button on, nothing is computed and every result label keeps what it showed
    // before.
    if (!phase) return;
    const auto grid = engine::h2o_nacl::Salinities(*phase, T);
    // The loop runs over the four rows of kRows, and the grid's mass, molality and citation
    // sequences are indexed by the same i.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        calc::Show(control<fw::Label>(kRows[i].mass), grid.mass[i]);
        calc::Show(control<fw::Label>(kRows[i].molality), grid.molality[i]);
        calc::Show(control<fw::Label>(kRows[i].citation), grid.citation[i]);
    }
    // The comparison row and the density line lie outside kRows, so each of them is filled by its
    // own call.
    calc::Show(Result5(), grid.comparisonMass);
    calc::Show(Result5a(), grid.comparisonMolality);
    calc::Show(Density1(), grid.densityText);
    calc::Show(ResultDens(), grid.density);
    calc::Show(Density2(), grid.densityUnit);
}

// A new phase or unit: its text beside the entry, and nothing typed or
// computed for the old one stays.
void SalH2ONaCl::choose(fw::Label& label, const char* text) {
    // The label is whichever one is passed in: Limits1 for a phase, StaticText1 for a unit.
    label.SetText(QString::fromUtf8(text));
    // Only the entry is emptied here. The result labels keep their text until the next calculation
    // or a clear.
    dataEntry1().SetText(QString());
}

// The limits shown for each phase are fixed text; calculate_Action never reads them.
void SalH2ONaCl::Ice_Action() { choose(Limits1(), "0 to -21.2 ˚C"); }
void SalH2ONaCl::Hydrohalite_Action() { choose(Limits1(), "+0.1 to -21.2 ˚C"); }
void SalH2ONaCl::Halite_Action() { choose(Limits1(), "+0.1 to 801 ˚C"); }
void SalH2ONaCl::Kelvin_Action() { choose(StaticText1(), "Kelvin"); }
void SalH2ONaCl::Celsius_Action() { choose(StaticText1(), "˚Celsius"); }

// Unlike choose, this also calls ClearResults. The phase and unit buttons stay as they are.
void SalH2ONaCl::clearALL_Action() {
    dataEntry1().SetText(QString());
    ClearResults();
}

// The compare data button shows the Data1 window that fw::getWindow hands back.
void SalH2ONaCl::data_Action() { fw::getWindow<Data1>().Show(); }
