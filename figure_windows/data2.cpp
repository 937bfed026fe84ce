/*
 * Lays out Linke's measured H2O - CaCl2 points for five fields as pairs of label columns. In each
 * pair the temperatures stand beside the masses at one top and height, under the field's name. The
 * layout is built once, on the first call, and shared by every Data2 window.
 */
#include "figure_windows/data2.h"

#include "figure_windows/data_table.h"
#include "figure_windows/static_window.h"

namespace {

// Temperature (˚C) and mass % CaCl2 of the saturated solution, one measured
// point a row.
constexpr figures::Point ice[] = {
    {"-49.8", "30.22"},
    {"-40",   "28.3"},
    {"-30",   "25.7"},
    {"-20",   "21.3"},
    {"-10",   "14.4"},
};

// Its first row is the first ice row, -49.8 ˚C at 30.22 %, and its last row, 30.1 ˚C at 50.0 %, is
// the row the tetrahydrate table opens with.
constexpr figures::Point antarcticite[] = {
    {"-49.8", "30.22"},
    {"-40",   "32.1"},
    {"-30",   "33.4"},
    {"-20",   "34.7"},
    {"-10",   "36.0"},
    {"0",     "37.3"},
    {"10",    "39.3"},
    {"15",    "41.2"},
    {"20",    "42.7"},
    {"25",    "45.3"},
    {"27.5",  "47.2"},
    {"29.0",  "48.5"},
    {"29.5",  "49.1"},
    {"30.1",  "50.0"},
};

// Ends at 45.1 ˚C and 56.6 %, the row the sinjarite table starts with.
constexpr figures::Point tetrahydrate[] = {
    {"30.1", "50.0"},
    {"32.5", "50.7"},
    {"35.0", "51.5"},
    {"37.5", "52.4"},
    {"38.5", "52.7"},
    {"40.0", "53.4"},
    {"41.0", "53.8"},
    {"45.1", "56.6"},
};

// Eleven rows in labels 240 high, running from top 255 down to 495 in the 510-high window.
constexpr figures::Point sinjarite[] = {
    {"45.1",  "56.6"},
    {"60",    "57.8"},
    {"70",    "58.6"},
    {"80",    "59.5"},
    {"90",    "60.6"},
    {"100",   "61.4"},
    {"120",   "63.4"},
    {"140",   "65.6"},
    {"160",   "69.0"},
    {"170",   "71.8"},
    {"175.5", "74.8"},
};

// Starts with the last sinjarite row, 175.5 ˚C at 74.8 %.
constexpr figures::Point monohydrate[] = {
    {"175.5", "74.8"},
    {"180",   "75.0"},
    {"200",   "75.7"},
    {"235",   "76.8"},
    {"260",   "77.8"},
};

}  // namespace

const fw::Layout& Data2::layout() {
    // The tables stand in two rows. The sinjarite pair sits at top 255, below the ice pair that
    // ends at 90 + 135 = 225, and the monohydrate pair sits at 310, below the tetrahydrate pair
    // that ends at 90 + 185 = 275; each field name sits 20 points above its pair.
    static const fw::Layout l = figures::window("Data2", "Experimental Data", 710, 510, {
        //            name             left  top width height size  text
        figures::text("StaticText1",   30,  90, 100, 135, 12, figures::temperatureColumn(ice)),
        figures::text("StaticText2",   20,  20, 180,  20, 14, "System H2O - CaCl2"),
        figures::text("StaticText3",  150,  90,  90, 135, 12, figures::massColumn("Mass% CaCl2", ice)),
        figures::text("StaticText4",   20,  50,  89,  20, 12, "Linke (1958)"),
        figures::text("StaticText5",   30,  70,  89,  20, 12, "ice field"),
        figures::text("StaticText6",  260,  90, 100, 300, 12, figures::temperatureColumn(antarcticite)),
        figures::text("StaticText7",  380,  90,  90, 300, 12, figures::massColumn("Mass% CaCl2", antarcticite)),
        figures::text("StaticText8",  260,  70, 108,  20, 12, "antarcticite field"),
        figures::text("StaticText9",  490,  90, 110, 185, 12, figures::temperatureColumn(tetrahydrate)),
        figures::text("StaticText10", 610,  90,  90, 185, 12, figures::massColumn("Mass% CaCl2", tetrahydrate)),
        figures::text("StaticText11", 490,  70, 108,  20, 12, "tetrahydrate field"),
        figures::text("StaticText12",  20, 235, 108,  20, 12, "sinjarite field"),
        figures::text("StaticText13",  20, 255, 100, 240, 12, figures::temperatureColumn(sinjarite)),
        figures::text("StaticText14", 140, 255,  90, 240, 12, figures::massColumn("Mass% CaCl2", sinjarite)),
        figures::text("StaticText15", 490, 290, 108,  20, 12, "monohydrate field"),
        figures::text("StaticText16", 490, 310, 100, 130, 12, figures::temperatureColumn(monohydrate)),
        figures::text("StaticText17", 610, 310,  90, 130, 12, figures::massColumn("Mass% CaCl2", monohydrate)),
    });
    return l;
}
