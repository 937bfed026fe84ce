#pragma once

#include "toolkit/window.h"

// Salinity of an H2O-CaCl2 brine from the temperature at which the last ice,
// antarcticite, tetrahydrate or sinjarite dissolved: the published equations
// side by side, the brine's density for ice, and the Davezarodev curves in
// mass %, molality and amount-of-substance % (three curves for tetrahydrate).
class SalH2OCaCl2 : public fw::Window {
public:
    static const fw::Layout& layout();
    SalH2OCaCl2() : fw::Window(layout()) {}

    FW_CONTROL(Label, Tm)
    FW_CONTROL(GroupBox, GroupBox1)
    FW_CONTROL(RadioButton, Kelvin)
    FW_CONTROL(RadioButton, Celsius)
    FW_CONTROL(TextField, dataEntry1)
    FW_CONTROL(Label, StaticText1)
    FW_CONTROL(Label, Limits)
    FW_CONTROL(Label, Limits1)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Label, Density1)
    FW_CONTROL(Label, ResultDens)
    FW_CONTROL(Label, Density2)
    FW_CONTROL(GroupBox, FluidSystem)
    FW_CONTROL(RadioButton, Ice)
    FW_CONTROL(RadioButton, Antarcticite)
    FW_CONTROL(RadioButton, Tetrahydrate)
    FW_CONTROL(RadioButton, Sinjarite)
    FW_CONTROL(Label, Result1b)
    FW_CONTROL(Label, Result1)
    FW_CONTROL(Label, Result2b)
    FW_CONTROL(Label, Result2)
    FW_CONTROL(Label, Result1a)
    FW_CONTROL(Label, Result2a)
    FW_CONTROL(Label, Temperature1111)
    FW_CONTROL(Label, Temperature1121)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(Line, Line2)
    FW_CONTROL(Line, Line3)
    FW_CONTROL(PushButton, data)
    FW_CONTROL(Label, molality)
    FW_CONTROL(Label, Temperature11111)
    FW_CONTROL(Label, Result5)
    FW_CONTROL(Label, Result3)
    FW_CONTROL(Label, Result4)
    FW_CONTROL(Label, mass)
    FW_CONTROL(Label, Result5a)
    FW_CONTROL(Label, Result3a)
    FW_CONTROL(Label, Result4a)
    FW_CONTROL(Label, Result5b)
    FW_CONTROL(Label, Result3b)
    FW_CONTROL(Label, Result4b)
    FW_CONTROL(Label, mass1)
    FW_CONTROL(Label, mass2)
    FW_CONTROL(Label, Tm11)

    void Kelvin_Action();
    void Celsius_Action();
    void calculate_Action();
    void Ice_Action();
    void Antarcticite_Action();
    void Tetrahydrate_Action();
    void Sinjarite_Action();
    void data_Action();

private:
    // Sets the unit or range text and empties the entry; the window has
    // emptied the results.
    void choose(fw::Label& label, const char* text);
};
