#pragma once

#include "calculators/composition_entry.h"
#include "toolkit/window.h"

// Dissolution temperature of ice or sylvite in an H2O-KCl brine from its KCl
// content, typed in mass %, amount-of-substance % or molality and shared with
// the other temperature windows through the Globals composition arrays.
class TempH2OKCl : public fw::Window {
public:
    static const fw::Layout& layout();
    TempH2OKCl();

    FW_CONTROL(Label, Tm)
    FW_CONTROL(TextField, dataEntry1)
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(GroupBox, GroupBox1)
    FW_CONTROL(RadioButton, Mass)
    FW_CONTROL(RadioButton, Mole)
    FW_CONTROL(RadioButton, Molality)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Label, Tm1)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, DisPhase1)
    FW_CONTROL(Label, DisPhase2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Rectangle, Rectangle2)
    FW_CONTROL(Label, asKCl)
    FW_CONTROL(Rectangle, Rectangle3)
    FW_CONTROL(Label, molKCl)
    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(Rectangle, Rectangle4)
    FW_CONTROL(Label, massKCl)
    FW_CONTROL(Label, StaticText5)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(Label, Result1b)
    FW_CONTROL(Label, Result1a)
    FW_CONTROL(PushButton, data)

    void dataEntry1_TextChange();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
    void calculate_Action();
    void data_Action();

private:
    void chooseUnit(const fw::RadioButton& unit, const char* name);
    calc::CompositionEntry<1> entry_;
};
