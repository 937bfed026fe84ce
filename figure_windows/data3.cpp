/*
 * Lays out Linke's measured H2O - KCl points for the ice, monohydrate and sylvite fields as pairs
 * of label columns, with temperatures beside masses at one top and height so that their lines
 * stand level. The asterisks are part of the text and show in the column, and the "* metastable"
 * label explains them. The layout is built once and shared by every Data3 window.
 */
#include "figure_windows/data3.h"

#include "figure_windows/data_table.h"
#include "figure_windows/static_window.h"

namespace {

// Temperature (˚C) and mass % KCl of the saturated solution, one measured
// point a row; an asterisk marks a metastable value.
constexpr figures::Point ice[] = {
    {"-1.00",   "2.31"},
    {"-2.00",   "4.48"},
    {"-3.00",   "6.49"},
    {"-4.00",   "8.50"},
    {"-5.00",   "10.36"},
    {"-6.00",   "12.28"},
    {"-7.00",   "13.98"},
    {"-8.00",   "15.64"},
    {"-9.00",   "17.19"},
    {"-10.00*", "18.62"},
    {"-10.8*",  "19.87"},
};

// Starts at -10.6 ˚C, warmer than the last, metastable ice row at -10.8 ˚C, and ends at -6.6 ˚C
// and 20.68 %, the row the sylvite table opens with.
constexpr figures::Point monohydrate[] = {
    {"-10.6", "19.70"},
    {"-9.5",  "19.99"},
    {"-9.0",  "20.05"},
    {"-8.2",  "20.10"},
    {"-8.0",  "20.20"},
    {"-7.6",  "20.29"},
    {"-7.2",  "20.44"},
    {"-7.0",  "20.50"},
    {"-6.9",  "20.60"},
    {"-6.6",  "20.68"},
};

// Thirty-four rows make this the longest column, so its labels are 658 high and the window is 755
// high: 90 + 658 = 748.
constexpr figures::Point sylvite[] = {
    {"-6.6", "20.68"},
    {"-6.0", "20.80"},
    {"-5.4", "20.98"},
    {"-2.8", "21.30"},
    {"-1.0", "21.70"},
    {"0",    "21.92"},
    {"5",    "22.9"},
    {"10",   "23.8"},
    {"15",   "24.7"},
    {"20",   "25.5"},
    {"25",   "26.4"},
    {"30",   "27.1"},
    {"40",   "28.6"},
    {"50",   "30.0"},
    {"60",   "31.4"},
    {"70",   "32.7"},
    {"80",   "33.9"},
    {"90",   "35.0"},
    {"100",  "36.0"},
    {"120",  "37.5"},
    {"130",  "38.4"},
    {"140",  "39.3"},
    {"150",  "40.2"},
    {"160",  "41.1"},
    {"170",  "42.0"},
    {"180",  "43.0"},
    {"200",  "44.6"},
    {"225",  "46.8"},
    {"250",  "49.0"},
    {"275",  "51.4"},
    {"300",  "53.8"},
    {"350",  "58.4"},
    {"400",  "63.4"},
    {"454",  "69.0"},
};

}  // namespace

const fw::Layout& Data3::layout() {
    // The monohydrate pair sits below the ice pair, at top 378 with its name at 358, after the ice
    // columns end at 90 + 238 = 328; the sylvite pair takes the whole right side.
    static const fw::Layout l = figures::window("Data3", "Experimental Data", 490, 755, {
        //            name             left  top width height size  text
        figures::text("StaticText1",   30,  90, 110, 238, 12, figures::temperatureColumn(ice)),
        figures::text("StaticText2",   20,  20, 180,  20, 14, "System H2O - KCl"),
        figures::text("StaticText3",  150,  90, 110, 238, 12, figures::massColumn("Mass% KCl", ice)),
        figures::text("StaticText4",   20,  50,  89,  20, 12, "Linke (1965)"),
        figures::text("StaticText5",   30,  70,  89,  20, 12, "ice field"),
        figures::text("StaticText6",   30, 378, 110, 238, 12, figures::temperatureColumn(monohydrate)),
        figures::text("StaticText7",  150, 378, 110, 238, 12, figures::massColumn("Mass% KCl", monohydrate)),
        figures::text("StaticText8",   30, 358, 108,  20, 12, "monohydrate field"),
        figures::text("StaticText9",  275,  90, 110, 658, 12, figures::temperatureColumn(sylvite)),
        figures::text("StaticText10", 397,  90,  82, 658, 12, figures::massColumn("Mass% KCl", sylvite)),
        figures::text("StaticText11", 275,  70, 108,  20, 12, "sylvite field"),
        figures::text("StaticText12",  88, 325,  89,  20, 12, "* metastable"),
    });
    return l;
}
