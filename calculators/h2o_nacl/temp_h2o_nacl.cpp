/*
 * Takes one NaCl content of an H2O-NaCl brine, typed in mass %, as % or molality, and shows the
 * dissolving phase and up to four dissolution temperatures, each with its citation. entry_ holds
 * the typed field, the unit buttons and the three boxes that show the content in every unit. Each
 * keystroke goes to entry_.Edit, and each unit change calls entry_.Clear. calculate_Action passes
 * entry_.Current()[0] to engine::h2o_nacl::Temperatures and writes the grid into the temperature
 * and citation labels row by row.
 */
#include "calculators/h2o_nacl/temp_h2o_nacl.h"

#include "calculators/cells.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "engine/one_salt_entry.h"
#include "figure_windows/data1.h"
#include "toolkit/convert.h"

const fw::Layout& TempH2ONaCl::layout() {
    using T = TempH2ONaCl;
    // Static, so it is built once and reused by every TempH2ONaCl. Mass is chosen at start, in
    // step with the "mass %" text of StaticText1.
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
        fw::label("DisPhase2",      150, 265, 160,  20).font(fw::arial(14)).multiline().result(),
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
        fw::label("Result1b",       320, 300, 135,  20).font(fw::arial(14)).result(),
        fw::label("Result2b",       320, 330, 135,  20).font(fw::arial(14)).result(),
        fw::label("Result3b",       320, 360, 135,  20).font(fw::arial(14)).result(),
        fw::label("Result1a",       210, 300, 110,  20).font(fw::arial(14)).result(),
        fw::label("Result2a",       210, 330, 110,  20).font(fw::arial(14)).result(),
        fw::label("Result3a",       210, 360, 110,  20).font(fw::arial(14)).result(),
        fw::label("Result4b",       320, 390, 135,  20).font(fw::arial(14)).result(),
        fw::label("Result4a",       210, 390, 110,  20).font(fw::arial(14)).result(),
        fw::pushButton("data",       20, 385, 120,  25).text("compare data").font(fw::arial(14)).on(&T::data_Action),
    }};
    return l;
}

// The boxes: only values above zero are shown.
TempH2ONaCl::TempH2ONaCl()
    : fw::Window(layout()),
      entry_(calc::EnterOneSalt<engine::composition::kNaCl, engine::BoxRule::PositiveComputed>,
             {{{engine::composition::Component::NaCl, &dataEntry1(), &massNaCl(), &asNaCl(), &molNaCl()}}}, {&Mass(), &Mole(), &Molality()}) {}

// Index 0 is the only component that entry_ was given.
void TempH2ONaCl::dataEntry1_TextChange() { entry_.Edit(0); }

// Unlike the KCl window, this does not check the button's state: every one of the three handlers
// relabels the unit and calls Clear on entry_.
void TempH2ONaCl::chooseUnit(const char* unit) {
    StaticText1().SetText(QString::fromUtf8(unit));
    entry_.Clear();
}

void TempH2ONaCl::Mass_Action() { chooseUnit("mass %"); }
void TempH2ONaCl::Mole_Action() { chooseUnit("as %"); }
// Molality is labelled with its unit, mole per kg of water, rather than the button's word.
void TempH2ONaCl::Molality_Action() { chooseUnit("mole / kg H2O"); }

void TempH2ONaCl::calculate_Action() {
    // The composition as last stored by any temperature window, which the
    // entry now shows.
    const auto grid = engine::h2o_nacl::Temperatures(entry_.Current()[0]);
    // The phase is shown once, above the temperature rows.
    calc::Show(DisPhase2(), grid.phase);
    // The label arrays are in row order, so grid.temperature[i] and grid.citation[i] land in the
    // same row.
    fw::Label* const temperatures[] = {&Result1a(), &Result2a(), &Result3a(), &Result4a()};
    fw::Label* const citations[] = {&Result1b(), &Result2b(), &Result3b(), &Result4b()};
    // The loop bound is the grid's size, not the arrays' size. The arrays hold four labels each,
    // so the grid may carry at most four temperatures.
    for (std::size_t i = 0; i < grid.temperature.size(); ++i) {
        calc::Show(*temperatures[i], grid.temperature[i]);
        calc::Show(*citations[i], grid.citation[i]);
    }
}

// The compare data button shows the same Data1 window that the NaCl salinity window opens.
void TempH2ONaCl::data_Action() { fw::getWindow<Data1>().Show(); }
