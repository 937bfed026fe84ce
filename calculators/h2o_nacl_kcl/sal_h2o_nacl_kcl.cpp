/*
 * Drives the window that works out the NaCl and KCl content of an H2O-NaCl-KCl brine. Its inputs
 * are the pair of solids left at the eutectic, whether hydrohalite turned to halite on heating,
 * and up to three dissolution temperatures typed in ˚C. The pair radios map through kSolidsButtons
 * to an engine Solids value, and picking a pair or a peritectic choice rewrites the row captions
 * and entry texts from the engine's Assemblage for that pair, so what is shown depends on both
 * radio groups. calculate_Action converts the entries to kelvin, gets an Outcome from
 * engine::h2o_nacl_kcl::Salinity, and turns it into five pairs of result texts and one message.
 */
#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"

#include "calculators/cells.h"
#include "calculators/ternary_messages.h"
#include "calculators/texts.h"
#include "engine/h2o_nacl_kcl/assemblages.h"
#include "engine/h2o_nacl_kcl/salinity.h"
#include "figure_windows/cor1.h"
#include "figure_windows/cor2.h"
#include "figure_windows/cor3.h"
#include "figure_windows/cor4.h"
#include "figure_windows/details1.h"
#include "calculators/temperatures.h"

#include <array>
#include <optional>

namespace {

using W = SalH2ONaClKCl;

// Engine captions come as C strings and are read as UTF-8 here before they reach any control.
QString u8(const char* text) { return QString::fromUtf8(text); }

// Which button stands for which pair of solids.
struct SolidsButton {
    // Pointer to the const accessor that FW_CONTROL makes for the radio; chosenSolids calls it on
    // the window.
    fw::RadioButton& (W::*button)() const;
    engine::h2o_nacl_kcl::Solids solids;
};
// chosenSolids searches in this order and takes the first radio it finds on.
constexpr std::array<SolidsButton, 3> kSolidsButtons{{
    {&W::IHH, engine::h2o_nacl_kcl::Solids::IceHydrohalite},
    {&W::SI, engine::h2o_nacl_kcl::Solids::IceSylvite},
    {&W::HHS, engine::h2o_nacl_kcl::Solids::HydrohaliteSylvite},
}};

// Names a solid for the shared messages. Halite, and any value outside the four cases, leave the
// switch and get "halite" from the last line.
const char* solidName(engine::h2o_nacl_kcl::Solid solid) {
    switch (solid) {
        case engine::h2o_nacl_kcl::Solid::Ice: return "ice";
        case engine::h2o_nacl_kcl::Solid::Hydrohalite: return "hydrohalite";
        case engine::h2o_nacl_kcl::Solid::Sylvite: return "sylvite";
        case engine::h2o_nacl_kcl::Solid::Halite: break;
    }
    return "halite";
}

// Builds the text for the red Maximum line. calc::SharedMessage gets the first say, with " error"
// as its prefix and solidName to word the solids. Only when it returns nothing does the switch
// below pick one of this window's own texts.
QString messageText(const engine::h2o_nacl_kcl::Outcome& outcome) {
    using engine::h2o_nacl_kcl::Message;
    if (const std::optional<QString> shared = calc::SharedMessage(outcome, " error", solidName)) return *shared;
    switch (outcome.message) {
        case Message::None:
        case Message::NoAssemblage:  // not one of this window's choices
            break;
        // The one warning here has no leading space, while the error texts start with one.
        case Message::CotecticOutOfRange: return QStringLiteral("warning: cotectic temperature out of range");
        case Message::MassOver100: return QStringLiteral(" error: mass calculation exceeds 100%");
        case Message::NoSolidsChosen: return QStringLiteral(" error: choose the solids left at the eutectic");
        case Message::NoPeritecticWithSylvite: return QStringLiteral(" error: no peritectic change with ice + sylvite");
        // Worded alike in both windows, above.
        case Message::NoSolution:
        case Message::MaximumTemperature:
        case Message::MissingEntry:
        case Message::OutOfOrder:
        case Message::BelowPeritectic:
        case Message::CotecticNoBrine:
        case Message::FinalNoBrine:
            break;
    }
    // Message::None, NoAssemblage and any case that reaches here without text give an empty
    // string, which clears the Maximum line.
    return QString();
}

}  // namespace

// The result cells are 91 points wide, not 75, so that seven significant
// digits with sign and exponent fit ("-1.234567e-05"); the columns move apart
// to make room. The solid's parts are 145 wide, not 120, for
// "w(NaCl) = 0.0005172959" in the system font.
const fw::Layout& SalH2ONaClKCl::layout() {
    // The fonts are made on every call, but only the first call uses them, when it initialises the
    // static l.
    const fw::Font arial10 = fw::arial(10), arial11 = fw::arial(11), arial12 = fw::arial(12);
    const fw::Font arial14 = fw::arial(14), arial15 = fw::arial(15), arial16 = fw::arial(16);
    const fw::Font system11 = fw::font("system", 11);
    // The window is 470 by 710. The pair radios sit in FluidSystem, the hydrohalite-to-halite and
    // none radios in FluidSystem1, and the correction buttons in GroupBox1. Neither group has a
    // .chosen() radio, so at start no pair is chosen and HHH reads false. phase0 and Maximum are
    // drawn in red, and the .result() labels are the cells calculate_Action writes.
    static const fw::Layout l{"SalH2ONaClKCl", "Salinity: H2O - NaCl - kCl", 470, 710, {
        //              name               left top  width height                      text                                                    font
        fw::groupBox   ("FluidSystem",      20,  20, 240, 125)                       .text("Remaining Solids at T(eutectic)")                 .font(arial16.italic()),
        fw::radioButton("IHH",              40,  50, 187,  20).in("FluidSystem")     .text(" Ice + Hydrohalite")                              .font(arial14).on(&W::IHH_Action),
        fw::radioButton("SI",               40,  80, 200,  20).in("FluidSystem")     .text(" Ice + Sylvite")                                  .font(arial14).on(&W::SI_Action),
        fw::radioButton("HHS",              40, 110, 200,  20).in("FluidSystem")     .text(" Hydrohalite + Sylvite")                          .font(arial14).on(&W::HHS_Action),
        fw::label      ("Tm",               20, 280, 210,  25)                       .text("Dissolution Temperatures")                        .font(arial16),
        fw::label      ("phase0",           50, 315, 300,  20)                                                                                .font(arial12).color(0xFF2600),
        fw::textField  ("dataEntry1",      270, 345, 100,  25)                                                                                .font(arial15),
        fw::label      ("StaticText1",     380, 345,  30,  20)                       .text("˚C")                                              .font(arial14),
        fw::label      ("phase1",           80, 345, 180,  20)                                                                                .font(arial12),
        fw::textField  ("dataEntry2",      270, 375, 100,  25)                                                                                .font(arial15),
        fw::label      ("StaticText2",     380, 375,  30,  20)                       .text("˚C")                                              .font(arial14),
        fw::label      ("phase2",           80, 375, 180,  20)                                                                                .font(arial12),
        fw::pushButton ("calculate",       175, 485, 100,  30)                       .text("calculate")                                       .font(fw::arial(18)).defaultButton().on(&W::calculate_Action),
        fw::label      ("mass1",            80, 540,  75,  35)                       .text("cotectic\rmass%")                                 .font(arial12).multiline(),
        fw::label      ("mass2",           178, 540,  75,  35)                       .text("final\rmass%")                                    .font(arial12).multiline(),
        fw::label      ("molality",        272, 540,  75,  35)                       .text("as %")                                            .font(arial12).multiline(),
        fw::line       ("Line1",           174, 535, 174, 645),
        fw::label      ("NaCl",             20, 590,  50,  20)                       .text("NaCl")                                            .font(arial16),
        fw::label      ("KCl",              20, 620,  50,  20)                       .text("KCl")                                             .font(arial16),
        fw::label      ("Result1c",         80, 590,  91,  20)                                                                                .font(arial14).result(),
        fw::label      ("Result2c",         80, 620,  91,  20)                                                                                .font(arial14).result(),
        fw::label      ("Result1",         178, 590,  91,  20)                                                                                .font(arial14).result(),
        fw::label      ("Result2",         178, 620,  91,  20)                                                                                .font(arial14).result(),
        fw::label      ("Result1a",        272, 590,  91,  20)                                                                                .font(arial14).result(),
        fw::label      ("Result2a",        272, 620,  91,  20)                                                                                .font(arial14).result(),
        fw::pushButton ("clarification1",  330,  20, 120,  25)                       .text("phase diagram")                                   .font(arial12).defaultButton().on(&W::clarification1_Action),
        fw::line       ("Line2",            25, 580, 460, 580),
        fw::line       ("Line3",            25, 645, 460, 645),
        fw::line       ("Line4",            25, 613, 460, 613),
        fw::line       ("Line5",            75, 535,  75, 645),
        fw::label      ("Maximum",          20, 460, 400,  20)                                                                                .font(arial12).multiline().color(0xFF0000).result(),
        fw::groupBox   ("FluidSystem1",     20, 160, 210,  95)                       .text("Peritectic Phase changes")                        .font(arial16.italic()),
        fw::radioButton("HHH",              40, 220, 180,  20).in("FluidSystem1")    .text(" Hydrohalite to Halite")                          .font(arial14).on(&W::HHH_Action),
        fw::radioButton("none",             40, 190, 180,  20).in("FluidSystem1")    .text(" none")                                           .font(arial14).on(&W::none_Action),
        fw::label      ("StaticText3",     380, 405,  30,  20)                       .text("˚C")                                              .font(arial14),
        fw::label      ("phase3",           80, 405, 180,  20)                                                                                .font(arial12),
        fw::textField  ("dataEntry3",      270, 404, 100,  25)                                                                                .font(arial15),
        fw::label      ("StaticText4",     150, 430, 110,  15)                                                                                .font(arial10).multiline(),
        fw::label      ("molality1",       366, 540,  75,  35)                       .text("molality\r(mole/kg)")                             .font(arial12).multiline(),
        fw::label      ("Result1b",        366, 590,  91,  20)                                                                                .font(arial14).result(),
        fw::label      ("Result2b",        366, 620,  91,  20)                                                                                .font(arial14).result(),
        fw::label      ("Solvus",           20, 655, 291,  15)                       .text("Composition remaining solid at cotectic temperature:").font(arial11).multiline(),
        fw::label      ("SolvusRatioNaCl", 310, 655, 145,  15)                                                                                .font(system11).result(),
        fw::label      ("SolvusRatioKCl",  310, 675, 145,  15)                                                                                .font(system11).result(),
        fw::groupBox   ("GroupBox1",       300,  65, 145, 200)                       .text("Corrections")                                     .font(fw::font("Arial", 16).italic()).opaque(),
        fw::pushButton ("correction1",     330, 135,  80,  20).in("GroupBox1")       .text("isotherm")                                        .font(arial12).defaultButton().on(&W::correction1_Action),
        fw::pushButton ("correction2",     330, 165,  80,  20).in("GroupBox1")       .text("cotectic")                                        .font(arial12).defaultButton().on(&W::correction2_Action),
        fw::pushButton ("correction3",     330, 195,  80,  20).in("GroupBox1")       .text("solvus")                                          .font(arial12).defaultButton().on(&W::correction3_Action),
        fw::pushButton ("correction4",     330, 225,  80,  20).in("GroupBox1")       .text("tieline")                                         .font(arial12).defaultButton().on(&W::correction4_Action),
        fw::label      ("mass3",           315,  90, 120,  35).in("GroupBox1")       .text("Varnow TE (2012)\rMineral Petrol 105")            .font(arial12).multiline(),
    }};
    return l;
}

// Returns NotChosen when no pair radio is on, as at start.
engine::h2o_nacl_kcl::Solids SalH2ONaClKCl::chosenSolids() const {
    for (const SolidsButton& b : kSolidsButtons) {
        if ((this->*b.button)().Value()) return b.solids;
    }
    return engine::h2o_nacl_kcl::Solids::NotChosen;
}

// Writes the assemblage's limits caption and puts its three peritectic entry texts into the three
// temperature fields, replacing whatever the user typed there.
void SalH2ONaClKCl::showPeritecticChange(const engine::h2o_nacl_kcl::Assemblage& captions) {
    phase0().SetText(u8(captions.limitsWithPeritecticChange));
    dataEntry1().SetText(u8(captions.entriesWithPeritecticChange[0]));
    dataEntry2().SetText(u8(captions.entriesWithPeritecticChange[1]));
    dataEntry3().SetText(u8(captions.entriesWithPeritecticChange[2]));
}

// A new pair empties the typed temperatures: they belonged to other solids.
void SalH2ONaClKCl::chooseSolids(engine::h2o_nacl_kcl::Solids solids) {
    // Dereferenced without a check because the three callers pass a real pair. AssemblageOf may
    // return null, as the checks in HHH_Action and none_Action allow for NotChosen.
    const engine::h2o_nacl_kcl::Assemblage& captions = *engine::h2o_nacl_kcl::AssemblageOf(solids);
    // Empties the captions and the first two entries; the captions are set again straight after.
    calc::SetTexts(QString(), phase0(), phase1(), phase2(), dataEntry1(), dataEntry2());
    phase0().SetText(u8(captions.limits));
    phase1().SetText(u8(captions.phase1));
    phase2().SetText(u8(captions.phase2));
    // The third row starts as the no-third-row text in both its caption and its entry, and the
    // footnote under the entries is refreshed.
    calc::SetTexts(u8(engine::h2o_nacl_kcl::kNoThirdRow), phase3(), dataEntry3());
    StaticText4().SetText(u8(engine::h2o_nacl_kcl::kFootnote));
    // With the halite change already ticked, the third row and all three entries switch to the
    // peritectic texts. This must follow the defaults above, which it overwrites.
    if (HHH().Value()) {
        phase3().SetText(u8(engine::h2o_nacl_kcl::kHaliteRow));
        showPeritecticChange(captions);
    }
}

// Each pair radio passes its own Solids value, the same one kSolidsButtons holds for it.
void SalH2ONaClKCl::IHH_Action() { chooseSolids(engine::h2o_nacl_kcl::Solids::IceHydrohalite); }
void SalH2ONaClKCl::SI_Action() { chooseSolids(engine::h2o_nacl_kcl::Solids::IceSylvite); }
void SalH2ONaClKCl::HHS_Action() { chooseSolids(engine::h2o_nacl_kcl::Solids::HydrohaliteSylvite); }

// Turns on the third temperature row. Without a chosen pair, only the third caption changes and
// its entry is emptied. With a pair, showPeritecticChange then fills all three entries and the
// limits line.
void SalH2ONaClKCl::HHH_Action() {
    phase3().SetText(u8(engine::h2o_nacl_kcl::kHaliteRow));
    dataEntry3().SetText(QString());
    if (const engine::h2o_nacl_kcl::Assemblage* captions = engine::h2o_nacl_kcl::AssemblageOf(chosenSolids())) {
        showPeritecticChange(*captions);
    }
}

// Goes back to two rows: the third caption and entry show the no-third-row text and the first two
// entries are emptied. The limits line reverts only when a pair is chosen; phase1 and phase2 keep
// their captions.
void SalH2ONaClKCl::none_Action() {
    phase3().SetText(u8(engine::h2o_nacl_kcl::kNoThirdRow));
    calc::SetTexts(QString(), dataEntry1(), dataEntry2());
    dataEntry3().SetText(u8(engine::h2o_nacl_kcl::kNoThirdRow));
    if (const engine::h2o_nacl_kcl::Assemblage* captions = engine::h2o_nacl_kcl::AssemblageOf(chosenSolids())) {
        phase0().SetText(u8(captions->limits));
    }
}

// The arguments are, in order: the pair, the halite change, then the three temperatures in kelvin
// from dataEntry1 to dataEntry3.
void SalH2ONaClKCl::calculate_Action() {
    // A row without a number is no temperature; the calculation says so
    // where its road reads the row.
    // Before the user says whether hydrohalite changed, it did not.
    const engine::h2o_nacl_kcl::Outcome outcome =
        engine::h2o_nacl_kcl::Salinity(chosenSolids(), HHH().Value(), calc::CelsiusInKelvin(dataEntry1()),
                                       calc::CelsiusInKelvin(dataEntry2()), calc::CelsiusInKelvin(dataEntry3()));

    // Cells turns the outcome into text pairs, NaCl first and KCl second, for the cotectic, final
    // mass %, amount-of-substance %, molality and remaining-solid columns.
    const engine::h2o_nacl_kcl::ResultCells cells = engine::h2o_nacl_kcl::Cells(outcome);
    calc::ShowPair(cells.cotectic, Result1c(), Result2c());
    calc::ShowPair(cells.mass, Result1(), Result2());
    calc::ShowPair(cells.amount, Result1a(), Result2a());
    calc::ShowPair(cells.molality, Result1b(), Result2b());
    // The remaining-solid pair goes to the two ratio labels beside the Solvus caption.
    calc::ShowPair(cells.solid, SolvusRatioNaCl(), SolvusRatioKCl());
    // Written on each run, so a message from an earlier calculation is replaced or cleared.
    Maximum().SetText(messageText(outcome));
}

// Opens the phase diagram window.
void SalH2ONaClKCl::clarification1_Action() { fw::getWindow<Details1>().Show(); }
// The four correction buttons, labelled isotherm, cotectic, solvus and tieline, each open their
// own figure window, Cor1 to Cor4 in that order.
void SalH2ONaClKCl::correction1_Action() { fw::getWindow<Cor1>().Show(); }
void SalH2ONaClKCl::correction2_Action() { fw::getWindow<Cor2>().Show(); }
void SalH2ONaClKCl::correction3_Action() { fw::getWindow<Cor3>().Show(); }
void SalH2ONaClKCl::correction4_Action() { fw::getWindow<Cor4>().Show(); }
