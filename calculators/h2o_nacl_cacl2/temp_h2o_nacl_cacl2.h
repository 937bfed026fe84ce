#pragma once

#include "calculators/composition_entry.h"
#include "toolkit/window.h"

#include <cstddef>
#include <cstdint>

// Dissolution temperature of ice, hydrohalite, halite, antarcticite,
// tetrahydrate or sinjarite in an H2O-NaCl-CaCl2 brine, in the field the user
// chooses from the phase diagram, with a second ice temperature and the
// density in the ice field. The NaCl and CaCl2 content is typed in mass %,
// amount-of-substance % or molality and shared with the other temperature
// windows through the Globals composition arrays.
class TempH2ONaClCaCl2 : public fw::Window {
public:
    static const fw::Layout& layout();
    TempH2ONaClCaCl2();

    FW_CONTROL(Label, Comp)
    FW_CONTROL(TextField, dataEntry1)
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Label, Tm1)
    FW_CONTROL(Label, StaticText2)
    FW_CONTROL(TextField, dataEntry2)
    FW_CONTROL(Label, StaticText3)
    FW_CONTROL(Label, salt1)
    FW_CONTROL(Label, salt2)
    FW_CONTROL(Label, StaticText4)
    FW_CONTROL(Rectangle, Rectangle1)
    FW_CONTROL(Label, asNaCl)
    FW_CONTROL(Rectangle, Rectangle2)
    FW_CONTROL(Label, asCaCl2)
    FW_CONTROL(Rectangle, Rectangle3)
    FW_CONTROL(Label, molNaCl)
    FW_CONTROL(Rectangle, Rectangle4)
    FW_CONTROL(Label, molCaCl2)
    FW_CONTROL(Rectangle, Rectangle5)
    FW_CONTROL(Label, Result1)
    FW_CONTROL(PushButton, clarification)
    FW_CONTROL(Rectangle, Rectangle6)
    FW_CONTROL(Label, Result2)
    FW_CONTROL(Label, Density)
    FW_CONTROL(Label, StaticText5)
    FW_CONTROL(Rectangle, Rectangle7)
    FW_CONTROL(Label, massNaCl)
    FW_CONTROL(Rectangle, Rectangle8)
    FW_CONTROL(Label, massCaCl2)
    FW_CONTROL(GroupBox, GroupBox1)
    FW_CONTROL(RadioButton, Mass)
    FW_CONTROL(RadioButton, Mole)
    FW_CONTROL(RadioButton, Molality)
    FW_CONTROL(GroupBox, Field)
    FW_CONTROL(RadioButton, field1)
    FW_CONTROL(RadioButton, field2)
    FW_CONTROL(RadioButton, field3)
    FW_CONTROL(RadioButton, field5)
    FW_CONTROL(RadioButton, field6)
    FW_CONTROL(RadioButton, field7)
    FW_CONTROL(Rectangle, Rectangle9)
    FW_CONTROL(Label, Result11)
    FW_CONTROL(Label, Maximum2)
    FW_CONTROL(Label, Maximum3)

    void dataEntry1_TextChange();
    void calculate_Action();
    void dataEntry2_TextChange();
    void clarification_Action();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();

private:
    void chooseUnit(const fw::RadioButton& unit, const char* caption);
    calc::CompositionEntry<2> entry_;
};
