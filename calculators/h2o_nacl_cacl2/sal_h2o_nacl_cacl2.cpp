/*
 * Finds the NaCl and CaCl2 content of an H2O-NaCl-CaCl2 brine from up to three dissolution
 * temperatures. The eutectic pair buttons and the peritectic check boxes choose an assemblage.
 * showRows writes that assemblage's row texts and entry texts and stores its code in
 * Globals::Systeem, which calculate_Action later reads, so a choice must come before a
 * calculation. calculate_Action converts the three Celsius entries to kelvin, hands them with the
 * code to engine::h2o_nacl_cacl2::Salinity, shows the outcome's message in Maximum, and fills the
 * four result columns for the NaCl and CaCl2 rows.
 */
#include "calculators/h2o_nacl_cacl2/sal_h2o_nacl_cacl2.h"

#include "calculators/cells.h"
#include "calculators/ternary_messages.h"
#include "engine/h2o_nacl_cacl2/assemblage_rules.h"
#include "engine/h2o_nacl_cacl2/salinity.h"
#include "equations/globals.h"
#include "figure_windows/corrections.h"
#include "figure_windows/details3.h"
#include "figure_windows/details4.h"
#include "calculators/temperatures.h"

namespace {

// kRed colours the cottext, cottext1, melttext and Maximum labels. kNoteRed colours only the note
// that more than one transition can be selected.
constexpr fw::Rgb kRed = 0xFF0000;
constexpr fw::Rgb kNoteRed = 0xFF2600;

// Turns the engine's C strings into QString, read as UTF-8.
QString u8(const char* text) { return QString::fromUtf8(text); }

// Gives the lower-case name of a solid. It is handed to calc::SharedMessage to word the messages
// that this window shares with the other one.
const char* solidName(engine::h2o_nacl_cacl2::Solid solid) {
    using engine::h2o_nacl_cacl2::Solid;
    switch (solid) {
        case Solid::Ice: return "ice";
        case Solid::Hydrohalite: return "hydrohalite";
        case Solid::Halite: return "halite";
        case Solid::Antarcticite: return "antarcticite";
        case Solid::Tetrahydrate: return "tetrahydrate";
        // Sinjarite leaves the switch for the return below it. That return also answers any value
        // the switch does not list, so a name is always returned.
        case Solid::Sinjarite: break;
    }
    return "sinjarite";
}

QString messageText(const engine::h2o_nacl_cacl2::SalinityOutcome& outcome) {
    using engine::h2o_nacl_cacl2::Message;
    // Messages worded alike in both windows are taken first, with " Error" and solidName passed
    // along. The switch below decides only when SharedMessage gives nothing.
    if (const std::optional<QString> shared = calc::SharedMessage(outcome, " Error", solidName)) return *shared;
    switch (outcome.message) {
        case Message::None:
        // Not on this window's roads.
        case Message::MassOver100:
        case Message::NoSolidsChosen:
        case Message::NoPeritecticWithSylvite:
            break;
        // Only these two messages have wording of this window's own. Every other case falls
        // through to the empty text at the end, which leaves Maximum blank.
        case Message::CotecticOutOfRange: return QStringLiteral("Warning: cotectic temperature out of range");
        case Message::NoAssemblage:
            return QStringLiteral(" Error: select the remaining solids and peritectic phase changes");
        // Worded alike in both windows, above.
        case Message::NoSolution:
        case Message::MaximumTemperature:
        case Message::MissingEntry:
        case Message::CotecticNoBrine:
        case Message::FinalNoBrine:
        case Message::OutOfOrder:
        case Message::BelowPeritectic:
            break;
    }
    return QString();
}

}  // namespace

const fw::Layout& SalH2ONaClCaCl2::layout() {
    using W = SalH2ONaClCaCl2;
    using fw::arial;
    // clang-format off
    static const fw::Layout l{"SalH2ONaClCaCl2", "Salinity: H2O - NaCl - CaCl2", 470, 745, {
        //              name               left  top width height  font                   text, look, parent, handler
        // The result cells are 91 wide, not 75, so that seven significant digits
        // with sign and exponent fit ("-1.234567e-05"); the columns move apart.
        fw::groupBox   ("FluidSystem",      20,  20, 240, 120) .font(arial(16).italic()) .text("Remaining Solids at T(eutectic)"),
        fw::radioButton("IHH",              40,  50, 190,  20) .font(arial(14))          .text(" Ice + Hydrohalite").in("FluidSystem").on(&W::IHH_Action),
        fw::radioButton("IA",               40,  80, 190,  20) .font(arial(14))          .text(" Ice + Antarcticite").in("FluidSystem").on(&W::IA_Action),
        fw::radioButton("HHA",              40, 110, 190,  20) .font(arial(14))          .text(" Hydrohalite + Antarcticite").in("FluidSystem").on(&W::HHA_Action),
        fw::label      ("Tm",               20, 330, 210,  25) .font(arial(16))          .text("Dissolution Temperatures"),
        fw::label      ("cottext",          50, 365, 390,  15) .font(arial(11))          .color(kRed),
        fw::textField  ("dataEntry1",      275, 420, 100,  25) .font(arial(15))          ,
        fw::label      ("StaticText1",     385, 420,  30,  20) .font(arial(14))          .text("˚C"),
        fw::label      ("phase1",           60, 420, 205,  20) .font(arial(12)),
        fw::textField  ("dataEntry2",      275, 450, 100,  25) .font(arial(15))          ,
        fw::label      ("StaticText2",     385, 450,  30,  20) .font(arial(14))          .text("˚C"),
        fw::label      ("phase2",           60, 450, 205,  20) .font(arial(12)),
        fw::pushButton ("calculate",       175, 570, 100,  30) .font(arial(18))          .text("calculate").defaultButton().on(&W::calculate_Action),
        fw::label      ("mass1",            80, 615,  75,  35) .font(arial(12))          .text("cotectic\rmass%").multiline(),
        fw::label      ("mass2",           178, 615,  75,  35) .font(arial(12))          .text("final\rmass%").multiline(),
        fw::label      ("molality",        272, 615,  75,  35) .font(arial(12))          .text("as %").multiline(),
        fw::line       ("Line1",           174, 610, 174, 720),
        fw::label      ("NaCl",             20, 665,  50,  20) .font(arial(16))          .text("NaCl"),
        fw::label      ("KCl",              20, 695,  50,  20) .font(arial(16))          .text("CaCl2"),
        fw::label      ("Result1c",         80, 665,  91,  20) .font(arial(14)).result(),
        fw::label      ("Result2c",         80, 695,  91,  20) .font(arial(14)).result(),
        fw::label      ("Result1",         178, 665,  91,  20) .font(arial(14)).result(),
        fw::label      ("Result2",         178, 695,  91,  20) .font(arial(14)).result(),
        fw::label      ("Result1a",        272, 665,  91,  20) .font(arial(14)).result(),
        fw::label      ("Result2a",        272, 695,  91,  20) .font(arial(14)).result(),
        fw::pushButton ("clarification1",  310, 100, 120,  25) .font(arial(12))          .text("phase diagram").defaultButton().on(&W::clarification1_Action),
        fw::line       ("Line2",            25, 655, 460, 655),
        fw::line       ("Line3",            25, 720, 460, 720),
        fw::line       ("Line4",            25, 688, 460, 688),
        fw::line       ("Line5",            75, 610,  75, 720),
        fw::label      ("Maximum",          20, 540, 430,  15) .font(arial(12))          .color(kRed).multiline().result(),
        fw::groupBox   ("FluidSystem1",     20, 160, 240, 155) .font(arial(16).italic()) .text("Peritectic Phase changes"),
        fw::checkBox   ("CheckBox1",        40, 190,  60,  20) .font(arial(14))          .text(" none").in("FluidSystem1").on(&W::CheckBox1_Action),
        fw::checkBox   ("CheckBox2",        40, 220, 200,  20) .font(arial(14))          .text(" Hydrohalite to Halite").in("FluidSystem1").on(&W::CheckBox2_Action),
        fw::checkBox   ("CheckBox3",        40, 250, 200,  20) .font(arial(14))          .text(" Antarcticite to Tetrahydrate").in("FluidSystem1").on(&W::CheckBox3_Action),
        fw::checkBox   ("CheckBox4",        41, 280, 200,  20) .font(arial(14))          .text(" Tetrahydrate to Sinjarite").in("FluidSystem1").on(&W::CheckBox4_Action),
        fw::label      ("mass3",           130, 180, 120,  35) .font(arial(10).italic()) .text("more than one transition can be selected").color(kNoteRed).right().multiline().in("FluidSystem1"),
        fw::label      ("StaticText3",     385, 480,  30,  20) .font(arial(14))          .text("˚C"),
        fw::label      ("phase3",           60, 480, 205,  20) .font(arial(12)),
        fw::textField  ("dataEntry3",      275, 480, 100,  25) .font(arial(15))          ,
        fw::label      ("StaticText4",      60, 510, 110,  15) .font(arial(10))          .multiline(),
        fw::pushButton ("clarification2",  310, 240, 120,  25) .font(arial(12))          .text("metastability").defaultButton().on(&W::clarification2_Action),
        fw::label      ("molality1",       366, 615,  75,  35) .font(arial(12))          .text("molality\r(mole/kg)").multiline(),
        fw::label      ("Result1b",        366, 665,  91,  20) .font(arial(14)).result(),
        fw::label      ("Result2b",        366, 695,  91,  20) .font(arial(14)).result(),
        fw::pushButton ("clarification21", 310, 170, 120,  25) .font(arial(12))          .text("corrections").defaultButton().on(&W::clarification21_Action),
        fw::label      ("melttext",        240, 510, 179,  15) .font(arial(10))          .color(kRed),
        fw::label      ("cottext1",         50, 390, 300,  15) .font(arial(11))          .color(kRed),
    }};
    // clang-format on
    return l;
}

// The code outlives the window; a new window, which shows no choice, starts
// from no assemblage rather than the code of a closed one.
SalH2ONaClCaCl2::SalH2ONaClCaCl2() : fw::Window(layout()) { Globals::Systeem = 0; }

// Writes every text of an assemblage at once, so no text from the previous choice remains.
void SalH2ONaClCaCl2::showRows(const engine::h2o_nacl_cacl2::Rows& rows) {
    // Stored first because calculate_Action reads this global, not the buttons, so the rows shown
    // last decide which assemblage is computed.
    Globals::Systeem = rows.code;
    phase1().SetText(u8(rows.phase1));
    phase2().SetText(u8(rows.phase2));
    phase3().SetText(u8(rows.phase3));
    StaticText4().SetText(u8(rows.footnote));
    cottext().SetText(u8(rows.cottext));
    cottext1().SetText(u8(rows.cottext1));
    melttext().SetText(u8(rows.melttext));
    // The three entries are overwritten with the texts from rows, so any temperature typed before
    // the choice is lost.
    dataEntry1().SetText(u8(rows.entry1));
    dataEntry2().SetText(u8(rows.entry2));
    dataEntry3().SetText(u8(rows.entry3));
}

void SalH2ONaClCaCl2::choosePair(std::int64_t code) {
    // A new pair starts with no peritectic change ticked. Its rows come straight from the code,
    // with kDash as the placeholder for an unused third entry.
    for (fw::CheckBox* box : {&CheckBox1(), &CheckBox2(), &CheckBox3(), &CheckBox4()}) box->SetValue(false);
    showRows(engine::h2o_nacl_cacl2::AssemblageRows(code, engine::h2o_nacl_cacl2::kDash));
}

// Each pair button passes its own fixed code to AssemblageRows through choosePair.
void SalH2ONaClCaCl2::IHH_Action() { choosePair(1); }
void SalH2ONaClCaCl2::IA_Action() { choosePair(3); }
void SalH2ONaClCaCl2::HHA_Action() { choosePair(6); }

// Every click reads the whole choice afresh; which box was clicked only
// decides the placeholder of an unused third entry. The window has emptied
// the results, which belonged to the assemblage before the click.
void SalH2ONaClCaCl2::peritecticClicked(const char* unusedThird) {
    using engine::h2o_nacl_cacl2::Eutectic;
    // The first pair button found on wins, checked in the order IHH, IA, HHA. With none on, the
    // pair is Eutectic::None, and Decide still runs.
    const Eutectic pair = IHH().Value() ? Eutectic::IceHydrohalite
                          : IA().Value() ? Eutectic::IceAntarcticite
                          : HHA().Value() ? Eutectic::HydrohaliteAntarcticite
                                          : Eutectic::None;
    const engine::h2o_nacl_cacl2::Ticked ticked{CheckBox1().Value(), CheckBox2().Value(), CheckBox3().Value(),
                                    CheckBox4().Value()};
    // Decide combines the pair and the ticks, RowsOf turns its result into texts using the
    // placeholder, and showRows stores the new code over the old one.
    showRows(engine::h2o_nacl_cacl2::RowsOf(engine::h2o_nacl_cacl2::Decide(pair, ticked), unusedThird));
}

// The none box gives kDash as the placeholder; the three transition boxes give kUnused.
void SalH2ONaClCaCl2::CheckBox1_Action() { peritecticClicked(engine::h2o_nacl_cacl2::kDash); }
void SalH2ONaClCaCl2::CheckBox2_Action() { peritecticClicked(engine::h2o_nacl_cacl2::kUnused); }
void SalH2ONaClCaCl2::CheckBox3_Action() { peritecticClicked(engine::h2o_nacl_cacl2::kUnused); }
void SalH2ONaClCaCl2::CheckBox4_Action() { peritecticClicked(engine::h2o_nacl_cacl2::kUnused); }

void SalH2ONaClCaCl2::calculate_Action() {
    // An entry without a number is no temperature; the calculation says so
    // where the assemblage reads the entry.
    const engine::h2o_nacl_cacl2::SalinityOutcome outcome = engine::h2o_nacl_cacl2::Salinity(
        Globals::Systeem, {calc::CelsiusInKelvin(dataEntry1()), calc::CelsiusInKelvin(dataEntry2()),
                           calc::CelsiusInKelvin(dataEntry3())});

    // Maximum is rewritten on every calculation, so an empty message clears the text left by the
    // previous one.
    Maximum().SetText(messageText(outcome));
    // The cells come from the outcome alone, and they are shown whatever message was set above.
    const engine::h2o_nacl_cacl2::ResultCells cells = engine::h2o_nacl_cacl2::Cells(outcome);
    // In each call, the first label sits in the NaCl row and the second in the CaCl2 row. The four
    // calls fill the columns left to right: cotectic mass %, final mass %, as %, molality.
    calc::ShowPair(cells.cotectic, Result1c(), Result2c());
    calc::ShowPair(cells.mass, Result1(), Result2());
    calc::ShowPair(cells.amount, Result1a(), Result2a());
    calc::ShowPair(cells.molality, Result1b(), Result2b());
}

// Each of the three explanation buttons shows one fixed window: the phase diagram, metastability
// or corrections.
void SalH2ONaClCaCl2::clarification1_Action() { fw::getWindow<Details3>().Show(); }
void SalH2ONaClCaCl2::clarification2_Action() { fw::getWindow<Details4>().Show(); }
void SalH2ONaClCaCl2::clarification21_Action() { fw::getWindow<Corrections>().Show(); }
