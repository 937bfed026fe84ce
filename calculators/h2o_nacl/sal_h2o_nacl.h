/*
 * Declares the NaCl salinity window: its fixed layout, the control accessors such as Ice() and
 * Result5() that the .cpp uses, and one handler per button.
 */
#pragma once

#include "toolkit/window.h"

// Salinity of an H2O-NaCl brine from the temperature at which the last ice,
// hydrohalite or halite dissolved, by every published equation for that
// phase side by side.
class SalH2ONaCl : public fw::Window {
public:
    // The single layout that the constructor hands to fw::Window. It is defined in the .cpp as a
    // static that is built on first use.
    static const fw::Layout& layout();
    // Every control comes from layout(), so the constructor has nothing else to set.
    SalH2ONaCl() : fw::Window(layout()) {}

    // Each name here matches a name in layout(). The .cpp reaches the result labels both through
    // these accessors and by name through kRows.
    FW_CONTROL(GroupBox, FluidSystem)
    FW_CONTROL(RadioButton, Ice)
    FW_CONTROL(RadioButton, Hydrohalite)
    FW_CONTROL(RadioButton, Halite)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Label, Tm)
    FW_CONTROL(GroupBox, GroupBox1)
    FW_CONTROL(RadioButton, Kelvin)
    FW_CONTROL(RadioButton, Celsius)
    FW_CONTROL(TextField, dataEntry1)
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, Limits)
    FW_CONTROL(Label, Limits1)
    FW_CONTROL(Label, Result1b)
    FW_CONTROL(Label, Result1)
    FW_CONTROL(Label, Result2b)
    FW_CONTROL(Label, Result2)
    FW_CONTROL(Label, Result3b)
    FW_CONTROL(Label, Result3)
    FW_CONTROL(Label, Result1a)
    FW_CONTROL(Label, Result2a)
    FW_CONTROL(Label, Result3a)
    FW_CONTROL(Label, Temperature111)
    FW_CONTROL(Label, Temperature112)
    FW_CONTROL(Label, Density1)
    FW_CONTROL(Label, ResultDens)
    FW_CONTROL(Label, Density2)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(Line, Line2)
    FW_CONTROL(Line, Line3)
    FW_CONTROL(Line, Line4)
    FW_CONTROL(PushButton, clearALL)
    FW_CONTROL(Label, Result4b)
    FW_CONTROL(Label, Result4)
    FW_CONTROL(Label, Result4a)
    FW_CONTROL(Line, Line5)
    FW_CONTROL(PushButton, data)
    FW_CONTROL(Label, comparison)
    FW_CONTROL(Label, Result5)
    FW_CONTROL(Label, Result5a)

    void Ice_Action();
    void Hydrohalite_Action();
    void Halite_Action();
    void calculate_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void clearALL_Action();
    void data_Action();

private:
    // Writes the text to the given label and empties the entry. It is shared by the three phase
    // handlers and the two unit handlers.
    void choose(fw::Label& label, const char* text);
};
