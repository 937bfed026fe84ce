#pragma once

#include "calculators/composition_entry.h"
#include "toolkit/window.h"

// Dissolution temperature of an H2O-CaCl2 brine from its CaCl2 content, typed
// in mass %, amount-of-substance % or molality and shared with the other
// temperature windows through the Globals composition arrays. The dissolving
// phase follows from the mass % alone; the Davezarodev rows compare its
// curve (all three tetrahydrate curves) with the published equations.
class TempH2OCaCl2 : public fw::Window {
public:
    static const fw::Layout& layout();
    TempH2OCaCl2();

    FW_CONTROL(Label, Tm)
    FW_CONTROL(Label, StaticText5)
    FW_CONTROL(TextField, dataEntry1)
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(GroupBox, GroupBox1)
    FW_CONTROL(RadioButton, Mass)
    FW_CONTROL(RadioButton, Mole)
    FW_CONTROL(RadioButton, Molality)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(Rectangle, Rectangle4)
    FW_CONTROL(Label, massCaCl2)
    FW_CONTROL(Rectangle, Rectangle2)
    FW_CONTROL(Label, asCaCl2)
    FW_CONTROL(Rectangle, Rectangle3)
    FW_CONTROL(Label, molCaCl2)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Label, Tm1)
    FW_CONTROL(Label, DisPhase1)
    FW_CONTROL(Label, DisPhase2)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(Line, Line2)
    FW_CONTROL(Line, Line3)
    FW_CONTROL(Label, Result1b)
    FW_CONTROL(Label, Result2b)
    FW_CONTROL(Label, Result1a)
    FW_CONTROL(Label, Result2a)
    FW_CONTROL(PushButton, data)
    FW_CONTROL(Label, Tm11)
    FW_CONTROL(Label, Result3a)
    FW_CONTROL(Label, Result3c)
    FW_CONTROL(Label, Result3b)
    FW_CONTROL(Label, Result4a)
    FW_CONTROL(Label, Result4b)
    FW_CONTROL(Label, Result4c)

    void dataEntry1_TextChange();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
    void calculate_Action();
    void data_Action();

private:
    void chooseUnit(const fw::RadioButton& button, const char* unit);
    // The dissolving phase and the two rows of published equations.
    calc::CompositionEntry<1> entry_;
};
