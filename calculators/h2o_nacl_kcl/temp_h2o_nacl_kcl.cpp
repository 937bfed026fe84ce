/*
 * Lays out a window that turns an H2O-NaCl-KCl composition into the dissolution temperature of the
 * solid chosen in the field box. The two entries feed entry_, whose rows pair each salt's text
 * field with its mass %, as % and molality boxes. entry_ converts each edit and fills the boxes.
 * The unit radios rename the entry caption and clear the entries. The field radios rename the
 * result's caption. calculate_Action reads entry_'s current NaCl and KCl pair, turns the chosen
 * field into a phase code and writes the engine's answer into Result1.
 */
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"

#include "resources/pictures.h"
#include "calculators/cells.h"
#include "engine/ternary/fields.h"
#include "engine/two_salt_entry.h"
#include "toolkit/convert.h"

namespace {

// The reference points; the KCl-side binary eutectic is set under the first.
constexpr const char* kReferences =
    "Reference points:\r"
    " 1. Eutectic point = 20.36 mass% NaCl, 5.56 mass% KCl (-22.9 ˚C)\r"
    " 2. Peritectic point = 22.33 mass% NaCl, 7.05 mass% KCl (-2.3 ˚C)\r"
    " 3. Binary eutectics = 23.16 mass% NaCl, 0 mass% KCl (-21.2 ˚C)\r"
    "                              = 0 mass% NaCl, 19.62 mass% KCl (-10.7 ˚C)\r"
    " 4. Binary peritectic = 26.24 mass% NaCl, 0 mass% KCl (+0.1 ˚C)";

// Text colour of the Maximum2 warning label.
constexpr fw::Rgb kRed = 0xFF2600;

}  // namespace

// A function-local static, so the layout is built once, on the first call, and every window the
// constructor makes shares that one object.
const fw::Layout& TempH2ONaClKCl::layout() {
    using T = TempH2ONaClKCl;
    using fw::arial;
    // Field1 (Ice) and Mass (mass %) start chosen, which is why Tm2 first reads "Ice" and
    // StaticText1 first reads "mass %". Those texts must change with any change to which button
    // starts chosen. The two StaticText2 labels are members 0 and 1 of one control set.
    static const fw::Layout l{"TempH2ONaClKCl", "Temperature: H2O - NaCl - KCl", 450, 720, {
        // kind         name          left  top    w    h   parent            text                              font, others
        fw::label      ("Comp",          20,  20, 120,  25)                  .text("Composition")              .font(arial(16)).multiline(),
        fw::pushButton ("calculate",    175, 616, 100,  30)                  .text("calculate")                .font(arial(18)).defaultButton().on(&T::calculate_Action),
        fw::label      ("Tm1",           20, 655, 175,  20)                  .text("Dissolution Temperature")  .font(arial(14)).multiline(),
        fw::groupBox   ("Field",        287, 275, 140, 160)                  .text("Select Field ")            .font(arial(16).italic()),
        fw::radioButton("field1",       302, 310, 105,  20).in("Field")      .text(" Ice")                     .font(arial(14)).chosen().on(&T::field1_Action),
        fw::radioButton("field2",       302, 340, 105,  20).in("Field")      .text(" Hydrohalite")             .font(arial(14)).on(&T::field2_Action),
        fw::radioButton("field3",       302, 370, 105,  20).in("Field")      .text(" Halite")                  .font(arial(14)).on(&T::field3_Action),
        fw::radioButton("field4",       302, 400, 105,  20).in("Field")      .text(" Sylvite")                 .font(arial(14)).on(&T::field4_Action),
        fw::label      ("references",    20, 507, 340,  92)                  .text(kReferences)                .font(arial(10)).multiline(),
        fw::label      ("Tm2",          200, 655,  90,  20)                  .text("Ice")                      .font(arial(14)).multiline(),
        // Widened to the right from 116 and 100, for a temperature past 1e7 ˚C.
        fw::rectangle  ("Rectangle5",   297, 653, 140,  27),
        fw::label      ("Result1",      305, 654, 125,  25).in("Rectangle5")                                   .font(arial(15)).result(),
        fw::textField  ("dataEntry1",   135,  75, 100,  25)                                                    .font(arial(15)).on(&T::dataEntry1_TextChange),
        fw::label      ("StaticText3",  305, 170,  70,  20)                  .text("molality")                 .font(arial(14)),
        fw::rectangle  ("Rectangle6",   172, 198, 106,  24),
        fw::label      ("asNaCl",       175, 200, 100,  20).in("Rectangle6")                                   .font(arial(14)),
        fw::rectangle  ("Rectangle7",   172, 228, 106,  24),
        fw::label      ("asKCl",        175, 230, 100,  20).in("Rectangle7")                                   .font(arial(14)),
        fw::rectangle  ("Rectangle8",   302, 198, 106,  24),
        fw::label      ("molNaCl",      305, 200, 100,  20).in("Rectangle8")                                   .font(arial(14)),
        fw::rectangle  ("Rectangle9",   302, 228, 106,  24),
        fw::label      ("molKCl",       305, 230, 100,  20).in("Rectangle9")                                   .font(arial(14)),
        fw::label      ("StaticText1",  135,  45, 150,  20)                  .text("mass %")                   .font(arial(14)),
        fw::label      ("StaticText2",   40, 170,  65,  20).set(0)           .text("mass %")                   .font(arial(14)),
        fw::rectangle  ("Rectangle10",   37, 198, 106,  24),
        fw::label      ("massNaCl",      40, 200, 100,  20).in("Rectangle10")                                  .font(arial(14)),
        fw::rectangle  ("Rectangle11",   37, 228, 106,  24),
        fw::label      ("massKCl",       40, 230, 100,  20).in("Rectangle11")                                  .font(arial(14)),
        fw::groupBox   ("GroupBox1",    335,  45,  90,  90),
        fw::radioButton("Mass",         342,  55,  75,  20).in("GroupBox1")  .text(" mass %")                  .font(arial(14)).chosen().on(&T::Mass_Action),
        fw::radioButton("Mole",         342,  80,  75,  20).in("GroupBox1")  .text(" as %")                    .font(arial(14)).on(&T::Mole_Action),
        fw::radioButton("Molality",     342, 105,  75,  20).in("GroupBox1")  .text(" molality")                .font(arial(14)).on(&T::Molality_Action),
        fw::label      ("StaticText8",  140, 140, 290,  12)                  .text("as % = amount-of-substance percentage (\"mole\" percentage)").font(arial(10)).multiline(),
        fw::textField  ("dataEntry2",   135, 105, 100,  25)                                                    .font(arial(15)).on(&T::dataEntry2_TextChange),
        fw::label      ("StaticText2",  175, 170,  40,  20).set(1)           .text("as %")                     .font(arial(14)),
        fw::label      ("salt1",         80,  75,  50,  20)                  .text("NaCl")                     .font(arial(14)),
        fw::label      ("salt2",         80, 105,  50,  20)                  .text("KCl")                      .font(arial(14)),
        fw::canvas     ("Canvas1",       20, 275, 252, 226)                  .backdrop(&fields2),
        fw::label      ("Maximum1",     110, 685, 320,  20)                  .text("improvements of this model: see program \"Ninq ZUX\"").font(arial(12)).multiline(),
        fw::label      ("Maximum2",     300, 440, 130,  72)                  .text("warning: limits of fields are not included in calculations (metastable extensions are calculated)").font(arial(10)).color(kRed).multiline(),
    }};
    return l;
}

// The other salt comes from the stored composition, as the last edit in any
// window left it.
TempH2ONaClKCl::TempH2ONaClKCl()
    : fw::Window(layout()),
      entry_(calc::EnterTwoSalts<engine::composition::kNaClKCl>,
             {{{engine::composition::Component::NaCl, &dataEntry1(), &massNaCl(), &asNaCl(), &molNaCl()},
               {engine::composition::Component::KCl, &dataEntry2(), &massKCl(), &asKCl(), &molKCl()}}},
             {&Mass(), &Mole(), &Molality()}) {}

// Row 0 is NaCl and row 1 is KCl, in the order the constructor hands the rows to entry_.
void TempH2ONaClKCl::dataEntry1_TextChange() { entry_.Edit(0); }
void TempH2ONaClKCl::dataEntry2_TextChange() { entry_.Edit(1); }

// Only the button now on acts. A call for a button that is off returns before touching the caption
// or the entries.
void TempH2ONaClKCl::chooseUnit(const fw::RadioButton& unit, const char* caption) {
    if (!unit.Value()) return;
    StaticText1().SetText(QString::fromUtf8(caption));
    // The stored composition survives a change of unit.
    entry_.Clear();
}

// "as %" is the amount-of-substance percentage that StaticText8 spells out.
void TempH2ONaClKCl::Mass_Action() { chooseUnit(Mass(), "mass %"); }
void TempH2ONaClKCl::Mole_Action() { chooseUnit(Mole(), "as %"); }
void TempH2ONaClKCl::Molality_Action() { chooseUnit(Molality(), "mole / kg H2O"); }

// As in chooseUnit, a call for a button that is off leaves the caption alone. Tm2 names the solid
// beside "Dissolution Temperature".
void TempH2ONaClKCl::chooseField(const fw::RadioButton& field, const char* name) {
    if (!field.Value()) return;
    Tm2().SetText(QString::fromUtf8(name));
}

// field1 to field4 become phase codes 1 to 4 in calculate_Action: ice, hydrohalite, halite and
// sylvite. These are the same codes kCeilings gives those solids.
void TempH2ONaClKCl::field1_Action() { chooseField(field1(), "Ice"); }
void TempH2ONaClKCl::field2_Action() { chooseField(field2(), "Hydrohalite"); }
void TempH2ONaClKCl::field3_Action() { chooseField(field3(), "Halite"); }
void TempH2ONaClKCl::field4_Action() { chooseField(field4(), "Sylvite"); }

// No input check is made here. The composition and phase go to the engine as they are, and with no
// field button on the phase is 0 through value_or.
void TempH2ONaClKCl::calculate_Action() {
    // The composition as last stored by any temperature window, which the
    // entries now show.
    const auto [wNaCl, wKCl] = entry_.Current();
    // The field radios' names carry their phase codes.
    const std::int64_t phase =
        calc::Chosen<std::int64_t>({{&field1(), 1}, {&field2(), 2}, {&field3(), 3}, {&field4(), 4}}).value_or(0);
    // Whatever NaClKClDissolution returns, value or failure, is left to calc::Show to write into
    // Result1.
    calc::Show(Result1(), engine::ternary::NaClKClDissolution(phase, wNaCl, wKCl));
}
