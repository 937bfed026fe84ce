/*
 * Gives the dissolution temperature of an H2O-CaCl2 brine from one CaCl2 content. The entry and
 * its three unit boxes belong to a CompositionEntry<1>: every text change goes to its Edit, and a
 * unit button empties them through Clear. On calculate, Current returns the stored mass %, and may
 * first refill the entry and boxes in the chosen unit. The engine turns that mass % into a
 * dissolving phase, two equation rows and three comparison rows, each written straight into its
 * label.
 */
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"

#include "calculators/cells.h"
#include "calculators/h2o_cacl2/davezarodev_heading.h"
#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "engine/one_salt_entry.h"
#include "figure_windows/data2.h"
#include "toolkit/convert.h"

// A function-local static, built once on the first call and shared by every instance; the base
// class is built from it before entry_ takes pointers to its controls.
const fw::Layout& TempH2OCaCl2::layout() {
    using W = TempH2OCaCl2;
    // The three unit boxes sit in rectangles 106 wide, each label 8 in and 2 down from its
    // rectangle (massCaCl2 at 40,175 inside Rectangle4 at 32,173).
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
        fw::label("DisPhase2",      145, 270, 200,  20).font(fw::arial(14)).multiline().result(),
        fw::line("Line1",           190, 330, 400, 330),
        fw::line("Line2",           190, 360, 400, 360),
        fw::line("Line3",           190, 300, 400, 300),
        fw::label("Result1b",       300, 305, 126,  20).font(fw::arial(14)).result(),
        fw::label("Result2b",       300, 335, 126,  17).font(fw::arial(14)).result(),
        fw::label("Result1a",       190, 305, 110,  20).font(fw::arial(14)).result(),
        fw::label("Result2a",       190, 335, 110,  17).font(fw::arial(14)).result(),
        fw::pushButton("data",      305, 225, 100,  20).text("compare data").font(fw::arial(12)).on(&W::data_Action),
        fw::label("Tm11",            40, 375, 300,  45).text(kDavezarodevHeading).font(fw::arial(14)).multiline().right(),
        fw::label("Result3a",       125, 432, 100,  20).font(fw::arial(14)).result(),
        fw::label("Result3c",       125, 492, 100,  20).font(fw::arial(14)).result(),
        fw::label("Result3b",       125, 462, 100,  20).font(fw::arial(14)).result(),
        fw::label("Result4a",       235, 432, 110,  20).font(fw::arial(14)).result(),
        fw::label("Result4b",       235, 462, 110,  20).font(fw::arial(14)).result(),
        fw::label("Result4c",       235, 492, 110,  20).font(fw::arial(14)).result(),
    }};
    return l;
}

// The boxes: zero and negative values are shown too.
TempH2OCaCl2::TempH2OCaCl2()
    : fw::Window(layout()),
      entry_(calc::EnterOneSalt<engine::composition::kCaCl2, engine::BoxRule::AnyComputed>,
             {{{engine::composition::Component::CaCl2, &dataEntry1(), &massCaCl2(), &asCaCl2(), &molCaCl2()}}}, {&Mass(), &Mole(), &Molality()}) {}

// Every text change, not only a finished number, runs Edit for salt 0, the window's only salt.
// Text that is no number stores nothing and only empties the boxes, and with no unit button chosen
// Edit does nothing at all.
void TempH2OCaCl2::dataEntry1_TextChange() { entry_.Edit(0); }

// The stored composition stays: it changes only through the entry.
void TempH2OCaCl2::chooseUnit(const fw::RadioButton& button, const char* unit) {
    // Only a button that now reads chosen acts; for one that reads unchosen, the label, entry and
    // store stay as they are.
    if (!button.Value()) return;
    StaticText1().SetText(QString::fromUtf8(unit));
    // Clear marks the salt as showing nothing, so the next Current finds it changed elsewhere and
    // re-enters the stored mass % in the new unit. Example: with 20 mass % stored, choosing
    // molality and pressing calculate refills the entry with that content in mole / kg H2O.
    entry_.Clear();
}

void TempH2OCaCl2::Mass_Action() { chooseUnit(Mass(), "mass %"); }
void TempH2OCaCl2::Mole_Action() { chooseUnit(Mole(), "as %"); }
void TempH2OCaCl2::Molality_Action() { chooseUnit(Molality(), "mole / kg H2O"); }

void TempH2OCaCl2::calculate_Action() {
    // The composition as last stored by any temperature window, which the
    // entry now shows.
    const auto grid = engine::h2o_cacl2::Temperatures(entry_.Current()[0]);
    // The phase is shown at top 270, above the temperature rows.
    calc::Show(DisPhase2(), grid.phase);
    calc::Show(Result1a(), grid.temperature[0]);
    calc::Show(Result1b(), grid.citation[0]);
    calc::Show(Result2a(), grid.temperature[1]);
    calc::Show(Result2b(), grid.citation[1]);
    // Three comparison rows, phase then temperature, at tops 432, 462 and 492; Result3c is written
    // last, though the layout lists it before Result3b.
    calc::Show(Result3a(), grid.davezarodevPhase[0]);
    calc::Show(Result3b(), grid.davezarodevPhase[1]);
    calc::Show(Result3c(), grid.davezarodevPhase[2]);
    calc::Show(Result4a(), grid.davezarodevTemperature[0]);
    calc::Show(Result4b(), grid.davezarodevTemperature[1]);
    calc::Show(Result4c(), grid.davezarodevTemperature[2]);
}

// Opens the same Data2 window as the CaCl2 salinity window.
void TempH2OCaCl2::data_Action() { fw::getWindow<Data2>().Show(); }
