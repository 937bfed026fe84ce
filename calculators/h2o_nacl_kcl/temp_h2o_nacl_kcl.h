#pragma once

#include "calculators/composition_entry.h"
#include "toolkit/window.h"

#include <cstddef>

// Dissolution temperature of ice, hydrohalite, halite or sylvite in an
// H2O-NaCl-KCl brine, in the field the user chooses, from its NaCl and KCl
// content typed in mass %, amount-of-substance % or molality and shared with
// the other temperature windows through the Globals composition arrays.
class TempH2ONaClKCl : public fw::Window {
public:
    static const fw::Layout& layout();
    TempH2ONaClKCl();

    FW_CONTROL(Label, Comp)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Label, Tm1)
    FW_CONTROL(GroupBox, Field)
    FW_CONTROL(RadioButton, field1)
    FW_CONTROL(RadioButton, field2)
    FW_CONTROL(RadioButton, field3)
    FW_CONTROL(RadioButton, field4)
    FW_CONTROL(Label, references)
    FW_CONTROL(Label, Tm2)
    FW_CONTROL(Rectangle, Rectangle5)
    FW_CONTROL(Label, Result1)
    FW_CONTROL(TextField, dataEntry1)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Rectangle, Rectangle6)
    FW_CONTROL(Label, asNaCl)
    FW_CONTROL(Rectangle, Rectangle7)
    FW_CONTROL(Label, asKCl)
    FW_CONTROL(Rectangle, Rectangle8)
    FW_CONTROL(Label, molNaCl)
    FW_CONTROL(Rectangle, Rectangle9)
    FW_CONTROL(Label, molKCl)
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL_SET(Label, StaticText2)
    FW_CONTROL(Rectangle, Rectangle10)
    FW_CONTROL(Label, massNaCl)
    FW_CONTROL(Rectangle, Rectangle11)
    FW_CONTROL(Label, massKCl)
    FW_CONTROL(GroupBox, GroupBox1)
    FW_CONTROL(RadioButton, Mass)
    FW_CONTROL(RadioButton, Mole)
    FW_CONTROL(RadioButton, Molality)
    FW_CONTROL(Label, StaticText8)
    FW_CONTROL(TextField, dataEntry2)
    FW_CONTROL(Label, salt1)
    FW_CONTROL(Label, salt2)
    FW_CONTROL(Canvas, Canvas1)
    FW_CONTROL(Label, Maximum1)
    FW_CONTROL(Label, Maximum2)

    void calculate_Action();
    void field1_Action();
    void field2_Action();
    void field3_Action();
    void field4_Action();
    void dataEntry1_TextChange();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
    void dataEntry2_TextChange();

private:
    void chooseUnit(const fw::RadioButton& unit, const char* caption);
    void chooseField(const fw::RadioButton& field, const char* name);
    calc::CompositionEntry<2> entry_;
};
