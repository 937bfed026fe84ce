#pragma once

#include "toolkit/window.h"

#include <cstdint>

namespace engine::h2o_nacl_cacl2 {
struct Rows;
}

// Salinity of an H2O-NaCl-CaCl2 brine from the solids left at the eutectic,
// the peritectic phase changes seen on heating and the temperatures at which
// the last two solids dissolved: NaCl and CaCl2 at the cotectic and at final
// dissolution, in mass %, amount-of-substance % and molality.
class SalH2ONaClCaCl2 : public fw::Window {
public:
    static const fw::Layout& layout();
    SalH2ONaClCaCl2();

    FW_CONTROL(GroupBox, FluidSystem)
    FW_CONTROL(RadioButton, IHH)
    FW_CONTROL(RadioButton, IA)
    FW_CONTROL(RadioButton, HHA)
    FW_CONTROL(Label, Tm)
    FW_CONTROL(Label, cottext)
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
    FW_CONTROL(CheckBox, CheckBox1)
    FW_CONTROL(CheckBox, CheckBox2)
    FW_CONTROL(CheckBox, CheckBox3)
    FW_CONTROL(CheckBox, CheckBox4)
    FW_CONTROL(Label, mass3)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Label, phase3)
    FW_CONTROL(TextField, dataEntry3)
    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(PushButton, clarification2)
    FW_CONTROL(Label, molality1)
    FW_CONTROL(Label, Result1b)
    FW_CONTROL(Label, Result2b)
    FW_CONTROL(PushButton, clarification21)
    FW_CONTROL(Label, melttext)
    FW_CONTROL(Label, cottext1)

    void IHH_Action();
    void IA_Action();
    void HHA_Action();
    void calculate_Action();
    void clarification1_Action();
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox4_Action();
    void clarification2_Action();
    void clarification21_Action();

private:
    // Empties the result grid and the message line.
    // Writes the code and the ten row controls.
    void showRows(const engine::h2o_nacl_cacl2::Rows& rows);
    // A new eutectic pair: no box ticked, its assemblage without a peritectic
    // change.
    void choosePair(std::int64_t code);
    // The rows after a click on a peritectic box; unusedThird is what the
    // third entry shows where an assemblage takes two temperatures.
    void peritecticClicked(const char* unusedThird);
};
