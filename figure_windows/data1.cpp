/*
 * Lays out Linke's measured H2O - NaCl points for three fields as label columns. Each table
 * becomes a temperature label and a mass label side by side, with the same top and height so that
 * their lines stand level, and a field name 20 points above them. The layout is built on the first
 * call and shared by every Data1 window.
 */
#include "figure_windows/data1.h"

#include "figure_windows/data_table.h"
#include "figure_windows/static_window.h"

namespace {

// Temperature (˚C) and mass % NaCl of the saturated solution, one measured
// point a row.
constexpr figures::Point ice[] = {
    {"-3.48",  "5.76"},
    {"-5.17",  "8.19"},
    {"-6.32",  "9.73"},
    {"-8.52",  "12.42"},
    {"-9.41",  "13.39"},
    {"-11.04", "15.15"},
    {"-14.33", "18.20"},
    {"-14.77", "18.70"},
    {"-16.21", "19.85"},
    {"-18.73", "21.7"},
    {"-20.56", "22.9"},
    {"-21.2",  "23.3"},
};

// Rows show in array order; the last row repeats the last ice row (-21.2, 23.3), so that point
// appears in both tables.
constexpr figures::Point hydrohalite[] = {
    {"+0.1",  "26.3"},
    {"0",     "26.3"},
    {"-5",    "25.65"},
    {"-10",   "25.00"},
    {"-15",   "24.30"},
    {"-21.2", "23.3"},
};

// Twenty-five rows make this the longest table here, which is why its two labels are 490 high
// where the twelve ice rows get 235.
constexpr figures::Point halite[] = {
    {"0",   "26.28"},
    {"10",  "26.31"},
    {"15",  "26.34"},
    {"20",  "26.38"},
    {"25",  "26.43"},
    {"30",  "26.50"},
    {"40",  "26.65"},
    {"50",  "26.83"},
    {"60",  "27.05"},
    {"70",  "27.27"},
    {"80",  "27.54"},
    {"90",  "27.80"},
    {"100", "28.2"},
    {"118", "28.5"},
    {"140", "29.6"},
    {"150", "29.7"},
    {"160", "30.4"},
    {"180", "31.0"},
    {"200", "31.6"},
    {"250", "34.1"},
    {"300", "37.3"},
    {"350", "41.9"},
    {"374", "44.3"},
    {"400", "46.4"},
    {"450", "50.8"},
};

}  // namespace

const fw::Layout& Data1::layout() {
    // The window is 590 high so that the halite columns, at 90 + 490 = 580, end inside it.
    static const fw::Layout l = figures::window("Data1", "Experimental Data", 700, 590, {
        //            name             left  top width height size  text
        figures::text("StaticText1",   30,  90, 110, 235, 12, figures::temperatureColumn(ice)),
        figures::text("StaticText2",   20,  20, 180,  20, 14, "System H2O - NaCl"),
        figures::text("StaticText3",  140,  90, 110, 235, 12, figures::massColumn("Mass% NaCl", ice)),
        figures::text("StaticText4",   20,  50,  89,  20, 12, "Linke (1965)"),
        figures::text("StaticText5",   30,  70,  89,  20, 12, "ice field"),
        figures::text("StaticText6",  260,  90, 110, 145, 12, figures::temperatureColumn(hydrohalite)),
        figures::text("StaticText7",  370,  90, 110, 145, 12, figures::massColumn("Mass% NaCl", hydrohalite)),
        figures::text("StaticText8",  260,  70, 108,  20, 12, "hydrohalite field"),
        // The one column whose text ends with a line break.
        figures::text("StaticText9",  492,  90, 110, 490, 12, figures::temperatureColumn(halite) + QLatin1Char('\r')),
        figures::text("StaticText10", 600,  90,  90, 490, 12, figures::massColumn("Mass% NaCl", halite)),
        figures::text("StaticText11", 490,  70, 108,  20, 12, "halite field"),
    });
    return l;
}
