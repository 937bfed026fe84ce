/*
 * Builds the window that finds a dissolution temperature in the H2O-NaCl-CaCl2 system and wires
 * its controls to the shared two-salt entry. The constructor hands entry_ two rows and the three
 * unit radios. Each row is one salt's text field plus the three labels that echo that salt in mass
 * %, amount-of-substance % and molality. Every keystroke is forwarded to entry_ by row index, and
 * a unit radio only relabels the first entry and clears entry_. calculate_Action takes the
 * composition entry_ holds and the code of the ticked field radio, asks
 * engine::ternary::NaClCaCl2Dissolution for the results, and writes what it returns into the
 * result labels.
 */
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"

#include "calculators/cells.h"
#include "engine/ternary/fields.h"
#include "engine/two_salt_entry.h"
#include "figure_windows/details5.h"
#include "toolkit/convert.h"

namespace {

// Colour of the two warning labels near the phase-diagram button. They tell the user that the
// field is picked from the diagram and that field limits are not applied.
constexpr fw::Rgb kRed = 0xFF2600;

}  // namespace

// The layout is a function-local static, so it is built only once. The first call constructs it,
// and every later call returns the same object, including the call in the constructor of each new
// window.
const fw::Layout& TempH2ONaClCaCl2::layout() {
    using T = TempH2ONaClCaCl2;
    using fw::arial;
    // The window is 475 by 610. Each control's name string is the same text as its FW_CONTROL
    // accessor in the header, and .in() places a label inside the rectangle or group box named
    // there. The .on() handlers bind member functions of this class, and .chosen() makes mass %
    // and the ice field the starting choices.
    static const fw::Layout l{"TempH2ONaClCaCl2", "Temperature: H2O - NaCl - CaCl2", 475, 610, {
        // kind         name            left  top    w    h   parent            text                    font, others
        fw::label      ("Comp",            20,  20, 120,  25)                  .text("Composition")    .font(arial(16)).multiline(),
        fw::textField  ("dataEntry1",     136,  80, 100,  25)                                          .font(arial(15)).on(&T::dataEntry1_TextChange),
        fw::label      ("StaticText1",    136,  50, 150,  20)                  .text("mass %")         .font(arial(14)),
        fw::pushButton ("calculate",      285, 445, 100,  30)                  .text("calculate")      .font(arial(18)).defaultButton().on(&T::calculate_Action),
        fw::label      ("Tm1",             20, 495, 170,  20)                  .text("Dissolution Temperature").font(arial(14)).multiline(),
        fw::label      ("StaticText2",    140, 145, 305,  20)                  .text("as % = amount-of-substance percentage (\"mole\" percentage)").font(arial(10)).multiline(),
        fw::textField  ("dataEntry2",     136, 110, 100,  25)                                          .font(arial(15)).on(&T::dataEntry2_TextChange),
        fw::label      ("StaticText3",    175, 175,  44,  20)                  .text("as %")           .font(arial(14)),
        fw::label      ("salt1",           80,  80,  50,  25)                  .text("NaCl")           .font(arial(14)),
        fw::label      ("salt2",           80, 110,  50,  25)                  .text("CaCl2")          .font(arial(14)),
        fw::label      ("StaticText4",    305, 175,  72,  20)                  .text("molality")       .font(arial(14)),
        fw::rectangle  ("Rectangle1",     172, 203, 106,  24),
        fw::label      ("asNaCl",         175, 205, 100,  20).in("Rectangle1")                         .font(arial(14)),
        fw::rectangle  ("Rectangle2",     172, 233, 106,  24),
        fw::label      ("asCaCl2",        175, 235, 100,  20).in("Rectangle2")                         .font(arial(14)),
        fw::rectangle  ("Rectangle3",     302, 203, 106,  24),
        fw::label      ("molNaCl",        305, 205, 100,  20).in("Rectangle3")                         .font(arial(14)),
        fw::rectangle  ("Rectangle4",     302, 233, 106,  24),
        fw::label      ("molCaCl2",       305, 235, 100,  20).in("Rectangle4")                         .font(arial(14)),
        // The result lines widened to the right from 250 and 240, the density from
        // 146 and 130, for a temperature past 1e7 ˚C and any density.
        fw::rectangle  ("Rectangle5",     206, 493, 259,  24),
        fw::label      ("Result1",        213, 495, 250,  20).in("Rectangle5")                         .font(arial(14)).result(),
        fw::pushButton ("clarification",  325, 305, 110,  25)                  .text("phase diagram")  .font(arial(12)).defaultButton().on(&T::clarification_Action),
        fw::rectangle  ("Rectangle6",     275, 563, 148,  24),
        fw::label      ("Result2",        283, 565, 132,  20).in("Rectangle6")                         .font(arial(14)).result(),
        fw::label      ("Density",         20, 565, 253,  20)                  .text("Density (ice field, Razud et al., 1990)").font(arial(14)).multiline(),
        fw::label      ("StaticText5",     40, 175,  65,  20)                  .text("mass %")         .font(arial(14)),
        fw::rectangle  ("Rectangle7",      37, 203, 106,  24),
        fw::label      ("massNaCl",        40, 205, 100,  20).in("Rectangle7")                         .font(arial(14)),
        fw::rectangle  ("Rectangle8",      37, 233, 106,  24),
        fw::label      ("massCaCl2",       40, 235, 100,  20).in("Rectangle8")                         .font(arial(14)),
        fw::groupBox   ("GroupBox1",      340,  50,  90,  90),
        fw::radioButton("Mass",           347,  60,  75,  20).in("GroupBox1")  .text("mass %")         .font(arial(12)).chosen().on(&T::Mass_Action),
        fw::radioButton("Mole",           347,  85,  75,  20).in("GroupBox1")  .text("as %")           .font(arial(12)).on(&T::Mole_Action),
        fw::radioButton("Molality",       347, 110,  75,  20).in("GroupBox1")  .text("molality")       .font(arial(12)).on(&T::Molality_Action),
        fw::groupBox   ("Field",           30, 280, 145, 185)                  .text("Select Field ")  .font(arial(16).italic()),
        fw::radioButton("field1",          45, 310, 110,  20).in("Field")      .text(" Ice")           .font(arial(14)).chosen(),
        fw::radioButton("field2",          45, 335, 110,  20).in("Field")      .text(" Hydrohalite")   .font(arial(14)),
        fw::radioButton("field3",          45, 360, 110,  20).in("Field")      .text(" Halite")        .font(arial(14)),
        fw::radioButton("field5",          45, 385, 110,  20).in("Field")      .text(" Antarcticite")  .font(arial(14)),
        fw::radioButton("field6",          45, 410, 110,  20).in("Field")      .text(" Tetrahydrate")  .font(arial(14)),
        fw::radioButton("field7",          50, 435, 110,  20).in("Field")      .text(" Sinjarite")     .font(arial(14)),
        fw::rectangle  ("Rectangle9",     206, 523, 259,  24),
        fw::label      ("Result11",       213, 525, 250,  20).in("Rectangle9")                         .font(arial(14)).result(),
        fw::label      ("Maximum2",       190, 365, 130,  72)                  .text("warning: limits of fields are not included in calculations (metastable extensions are calculated)").font(arial(10)).color(kRed).multiline(),
        fw::label      ("Maximum3",       235, 285, 210,  20)                  .text("consult phase diagram to identify the field").font(arial(10)).color(kRed).multiline(),
    }};
    // Returns a reference to the static, which stays valid for the rest of the program.
    return l;
}

// The other salt comes from the stored composition, as the last edit in any
// window left it.
TempH2ONaClCaCl2::TempH2ONaClCaCl2()
    : fw::Window(layout()),
      entry_(calc::EnterTwoSalts<engine::composition::kNaClCaCl2>,
             {{{engine::composition::Component::NaCl, &dataEntry1(), &massNaCl(), &asNaCl(), &molNaCl()},
               {engine::composition::Component::CaCl2, &dataEntry2(), &massCaCl2(), &asCaCl2(), &molCaCl2()}}},
             {&Mass(), &Mole(), &Molality()}) {}

// Index 0 is NaCl and 1 is CaCl2, the order in which the two rows are given to entry_ in the
// constructor.
void TempH2ONaClCaCl2::dataEntry1_TextChange() { entry_.Edit(0); }
void TempH2ONaClCaCl2::dataEntry2_TextChange() { entry_.Edit(1); }

// Shared by the three unit radios. The caption goes into StaticText1, the unit label above the
// NaCl entry. The molality radio writes "mole / kg H2O" there rather than its own button text.
void TempH2ONaClCaCl2::chooseUnit(const fw::RadioButton& unit, const char* caption) {
    // Does nothing unless this radio is the one now on, so a call for a button that is off leaves
    // the caption and the entries alone.
    if (!unit.Value()) return;
    StaticText1().SetText(QString::fromUtf8(caption));
    // The stored composition survives a change of unit.
    entry_.Clear();
}

void TempH2ONaClCaCl2::Mass_Action() { chooseUnit(Mass(), "mass %"); }
void TempH2ONaClCaCl2::Mole_Action() { chooseUnit(Mole(), "as %"); }
void TempH2ONaClCaCl2::Molality_Action() { chooseUnit(Molality(), "mole / kg H2O"); }

void TempH2ONaClCaCl2::calculate_Action() {
    // The composition as last stored by any temperature window, which the
    // entries now show.
    const auto [wNaCl, wCaCl2] = entry_.Current();
    // The field radios' names carry their phase codes.
    const std::int64_t phase = calc::Chosen<std::int64_t>({{&field1(), 1},
                                                           {&field2(), 2},
                                                           {&field3(), 3},
                                                           {&field5(), 5},
                                                           {&field6(), 6},
                                                           {&field7(), 7}})
                                   .value_or(0);
    // phase is 1, 2, 3, 5, 6 or 7 for the ticked field (for example, 3 with Halite ticked), and 0
    // if none of the six is on. The engine gets it together with the two stored amounts.
    const engine::ternary::NaClCaCl2Results results = engine::ternary::NaClCaCl2Dissolution(phase, wNaCl, wCaCl2);
    // The first result line is written on every calculation.
    calc::Show(Result1(), results.zadide);
    // Outside the ice field a field radio has emptied it already, as any
    // input does.
    if (results.razud) calc::Show(Result11(), *results.razud);
    // The density line is also written every time; only Result11 depends on what the engine
    // returns.
    calc::Show(Result2(), results.density);
}

// Shows the phase diagram that the red Maximum3 label tells the user to consult before picking a
// field.
void TempH2ONaClCaCl2::clarification_Action() { fw::getWindow<Details5>().Show(); }
