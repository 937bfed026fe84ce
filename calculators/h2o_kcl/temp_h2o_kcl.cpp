/*
 * Shows, for one KCl content of an H2O-KCl brine, the temperature at which it finishes dissolving,
 * with the dissolving phase and a citation. entry_ owns the entry field, the three unit buttons
 * and the three boxes that show the content in mass %, as % and molality. Each keystroke goes to
 * entry_, and each unit change clears it. calculate_Action reads entry_.Current() for the single
 * component, hands it to engine::h2o_kcl::Temperature and writes the returned phase, temperature
 * and citation to the result labels.
 */
#include "calculators/h2o_kcl/temp_h2o_kcl.h"

#include "calculators/cells.h"
#include "engine/h2o_kcl/h2o_kcl.h"
#include "engine/one_salt_entry.h"
#include "figure_windows/data3.h"
#include "toolkit/convert.h"

const fw::Layout& TempH2OKCl::layout() {
    using T = TempH2OKCl;
    // Static, so it is built once on the first call and shared by every window of this class. Mass
    // is the unit chosen at start, which matches the "mass %" text of StaticText1.
    static const fw::Layout l{"TempH2OKCl", "Temperature: H2O - KCl", 440, 355, {
        // kind and nameleft  top wide high  then what differs (a line: x1 y1 x2 y2)
        fw::label("Tm",              20,  20, 156,  25).text("Composition KCl").font(fw::arial(16)).multiline(),
        fw::textField("dataEntry1",  40,  55, 100,  25).font(fw::arial(15)).on(&T::dataEntry1_TextChange),
        fw::label("StaticText1",    155,  55, 130,  20).text("mass %").font(fw::arial(14)),
        fw::groupBox("GroupBox1",   310,  30,  90,  90),
        fw::radioButton("Mass",     317,  40,  75,  20).in("GroupBox1").text(" mass %").font(fw::arial(14)).chosen().on(&T::Mass_Action),
        fw::radioButton("Mole",     317,  65,  75,  20).in("GroupBox1").text(" as %").font(fw::arial(14)).on(&T::Mole_Action),
        fw::radioButton("Molality", 317,  90,  75,  20).in("GroupBox1").text(" molality").font(fw::arial(14)).on(&T::Molality_Action),
        fw::pushButton("calculate",  20, 225, 100,  30).text("calculate").font(fw::arial(18)).defaultButton().on(&T::calculate_Action),
        fw::label("Tm1",             20, 315, 170,  20).text("Dissolution Temperature:").font(fw::arial(14)).multiline(),
        fw::label("StaticText2",    113, 125, 305,  18).text("as % = amount-of-substance percentage (\"mole\" percentage)").font(fw::arial(10)).multiline(),
        fw::label("DisPhase1",       20, 280, 120,  20).text("Dissolving phase:").font(fw::arial(14)).multiline(),
        fw::label("DisPhase2",      150, 280, 150,  20).font(fw::arial(14)).multiline().result(),
        fw::label("StaticText3",    305, 155,  70,  20).text("molality").font(fw::arial(14)),
        fw::rectangle("Rectangle2", 172, 183, 106,  24),
        fw::label("asKCl",          180, 185,  91,  20).in("Rectangle2").font(fw::arial(14)),
        fw::rectangle("Rectangle3", 302, 183, 106,  24),
        fw::label("molKCl",         310, 185,  91,  20).in("Rectangle3").font(fw::arial(14)),
        fw::label("StaticText4",     40, 155,  65,  20).text("mass %").font(fw::arial(14)),
        fw::rectangle("Rectangle4",  37, 183, 106,  24),
        fw::label("massKCl",         45, 185,  91,  20).in("Rectangle4").font(fw::arial(14)),
        fw::label("StaticText5",    175, 155,  40,  20).text("as %").font(fw::arial(14)),
        fw::line("Line1",           190, 310, 410, 310),
        fw::label("Result1b",       300, 315, 130,  20).font(fw::arial(14)).result(),
        fw::label("Result1a",       190, 315, 110,  20).font(fw::arial(14)).result(),
        fw::pushButton("data",      312, 230, 100,  25).text("compare data").font(fw::arial(12)).on(&T::data_Action),
    }};
    return l;
}

// The boxes: zero and negative values are shown too.
TempH2OKCl::TempH2OKCl()
    : fw::Window(layout()),
      entry_(calc::EnterOneSalt<engine::composition::kKCl, engine::BoxRule::AnyComputed>,
             {{{engine::composition::Component::KCl, &dataEntry1(), &massKCl(), &asKCl(), &molKCl()}}}, {&Mass(), &Mole(), &Molality()}) {}

// Every keystroke re-reads the text of component 0, the only row entry_ was given.
void TempH2OKCl::dataEntry1_TextChange() { entry_.Edit(0); }

void TempH2OKCl::chooseUnit(const fw::RadioButton& unit, const char* name) {
    // Only the button that is now on acts. A call for a button that is off leaves both the unit
    // text and entry_ as they are.
    if (!unit.Value()) return;
    StaticText1().SetText(QString::fromUtf8(name));
    entry_.Clear();
}

void TempH2OKCl::Mass_Action() { chooseUnit(Mass(), "mass %"); }
void TempH2OKCl::Mole_Action() { chooseUnit(Mole(), "as %"); }
// The molality text names the unit in full, mole per kg of water, rather than repeating the
// button's word.
void TempH2OKCl::Molality_Action() { chooseUnit(Molality(), "mole / kg H2O"); }

void TempH2OKCl::calculate_Action() {
    // The composition as last stored by any temperature window, which the
    // entry now shows.
    const auto row = engine::h2o_kcl::Temperature(entry_.Current()[0]);
    // Phase, temperature and citation all come from one returned row, so the three labels always
    // describe the same result.
    calc::Show(DisPhase2(), row.phase);
    calc::Show(Result1a(), row.temperature);
    calc::Show(Result1b(), row.citation);
}

// The compare data button shows the Data3 window that fw::getWindow hands back; this window keeps
// no link to it.
void TempH2OKCl::data_Action() { fw::getWindow<Data3>().Show(); }
