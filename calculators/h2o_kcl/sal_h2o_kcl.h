#pragma once

#include "toolkit/window.h"

// Salinity of an H2O-KCl brine from the temperature at which the last ice or
// sylvite dissolved.
class SalH2OKCl : public fw::Window {
public:
    static const fw::Layout& layout();
    SalH2OKCl() : fw::Window(layout()) {}

    FW_CONTROL(GroupBox, FluidSystem)
    FW_CONTROL(RadioButton, Ice)
    FW_CONTROL(RadioButton, Sylvite)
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
    FW_CONTROL(Label, Result1a)
    FW_CONTROL(Label, Temperature111)
    FW_CONTROL(Label, Temperature112)
    FW_CONTROL(PushButton, calculate)
    FW_CONTROL(Line, Line1)
    FW_CONTROL(PushButton, data)

    void Ice_Action();
    void Sylvite_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void calculate_Action();
    void data_Action();

private:
    // A new phase or unit: its label's text, and a fresh entry and result row.
    void choose(fw::Label& label, const char* text);
};
