#pragma once

#include "toolkit/window.h"

namespace engine::h2o_nacl_kcl {
enum class Solids;
struct Assemblage;
}  // namespace engine::h2o_nacl_kcl

// Salinity of an H2O-NaCl-KCl inclusion from the temperatures at which its
// solids dissolve: the user names the two solids left at the eutectic and
// whether hydrohalite turned to halite, types the cotectic and final
// temperatures, and reads the NaCl and KCl content of the cotectic and the
// final liquid, with the composition of the solid left at the cotectic.
class SalH2ONaClKCl : public fw::Window {
public:
    static const fw::Layout& layout();
    SalH2ONaClKCl() : fw::Window(layout()) {}

    FW_CONTROL(GroupBox, FluidSystem)
    FW_CONTROL(RadioButton, IHH)
    FW_CONTROL(RadioButton, SI)
    FW_CONTROL(RadioButton, HHS)
    FW_CONTROL(Label, Tm)
    FW_CONTROL(Label, phase0)
    FW_CONTROL(TextField, dataEntry1)
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, phase1)
    FW_CONTROL(TextField, dataEntry2)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, phase2)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Label, mass1)
    FW_CONTROL(Label, mass2)
    FW_CONTROL(Label, molality)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(Label, NaCl)
    FW_CONTROL(Label, KCl)
    FW_CONTROL(Label, Result1c)
    FW_CONTROL(Label, Result2c)
    FW_CONTROL(Label, Result1)
    FW_CONTROL(Label, Result2)
    FW_CONTROL(Label, Result1a)
    FW_CONTROL(Label, Result2a)
    FW_CONTROL(PushButton, clarification1)
    FW_CONTROL(Line, Line2)
    FW_CONTROL(Line, Line3)
    FW_CONTROL(Line, Line4)
    FW_CONTROL(Line, Line5)
    FW_CONTROL(Label, Maximum)
    FW_CONTROL(GroupBox, FluidSystem1)
    FW_CONTROL(RadioButton, HHH)
    FW_CONTROL(RadioButton, none)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Label, phase3)
    FW_CONTROL(TextField, dataEntry3)
    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(Label, molality1)
    FW_CONTROL(Label, Result1b)
    FW_CONTROL(Label, Result2b)
    FW_CONTROL(Label, Solvus)
    FW_CONTROL(Label, SolvusRatioNaCl)
    FW_CONTROL(Label, SolvusRatioKCl)
    FW_CONTROL(GroupBox, GroupBox1)
    FW_CONTROL(PushButton, correction1)
    FW_CONTROL(PushButton, correction2)
    FW_CONTROL(PushButton, correction3)
    FW_CONTROL(PushButton, correction4)
    FW_CONTROL(Label, mass3)

    void IHH_Action();
    void SI_Action();
    void HHS_Action();
    void calculate_Action();
    void clarification1_Action();
    void HHH_Action();
    void none_Action();
    void correction1_Action();
    void correction2_Action();
    void correction3_Action();
    void correction4_Action();

private:
    // Empties the eleven labels a calculation writes.
    void chooseSolids(engine::h2o_nacl_kcl::Solids solids);
    // The pair whose button is on; NotChosen before the user has chosen.
    engine::h2o_nacl_kcl::Solids chosenSolids() const;
    // The rows' placeholders and the limits once hydrohalite turns to halite.
    void showPeritecticChange(const engine::h2o_nacl_kcl::Assemblage& captions);
};
