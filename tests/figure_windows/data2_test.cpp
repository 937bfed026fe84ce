/*
 * Checks the H2O - CaCl2 data window, a fixed 710 by 510 window with five two-column tables for
 * the ice, antarcticite, tetrahydrate, sinjarite and monohydrate fields, one label per column.
 * expectLabels holds the window to the table below in creation order, geometry, font size and
 * exact text. expectLinesFit checks that no row is wrapped or cut off.
 */
#include "figure_windows/data2.h"

#include "static_window_checks.h"

namespace {

using Data2Test = StaticWindowTest;

// The H2O - CaCl2 table as published, one label a row: every value exactly as
// it stands, with its signs, decimals and trailing zeros.
const ExpectedLabel<Data2> labels[] = {
    {&Data2::StaticText1, "StaticText1", {30, 90, 100, 135}, 12,
     "Temperature (˚C)\r\r-49.8\r-40\r-30\r-20\r-10"},
    {&Data2::StaticText2, "StaticText2", {20, 20, 180, 20}, 14, "System H2O - CaCl2"},
    {&Data2::StaticText3, "StaticText3", {150, 90, 90, 135}, 12,
     "Mass% CaCl2\r\r30.22\r28.3\r25.7\r21.3\r14.4"},
    {&Data2::StaticText4, "StaticText4", {20, 50, 89, 20}, 12, "Linke (1958)"},
    {&Data2::StaticText5, "StaticText5", {30, 70, 89, 20}, 12, "ice field"},
    {&Data2::StaticText6, "StaticText6", {260, 90, 100, 300}, 12,
     "Temperature (˚C)\r\r-49.8\r-40\r-30\r-20\r-10\r0\r10\r15\r20\r25\r27.5\r29.0\r29.5\r30.1"},
    {&Data2::StaticText7, "StaticText7", {380, 90, 90, 300}, 12,
     "Mass% CaCl2\r\r30.22\r32.1\r33.4\r34.7\r36.0\r37.3\r39.3\r41.2\r42.7\r45.3\r47.2\r48.5\r"
     "49.1\r50.0"},
    {&Data2::StaticText8, "StaticText8", {260, 70, 108, 20}, 12, "antarcticite field"},
    {&Data2::StaticText9, "StaticText9", {490, 90, 110, 185}, 12,
     "Temperature (˚C)\r\r30.1\r32.5\r35.0\r37.5\r38.5\r40.0\r41.0\r45.1"},
    {&Data2::StaticText10, "StaticText10", {610, 90, 90, 185}, 12,
     "Mass% CaCl2\r\r50.0\r50.7\r51.5\r52.4\r52.7\r53.4\r53.8\r56.6"},
    {&Data2::StaticText11, "StaticText11", {490, 70, 108, 20}, 12, "tetrahydrate field"},
    {&Data2::StaticText12, "StaticText12", {20, 235, 108, 20}, 12, "sinjarite field"},
    {&Data2::StaticText13, "StaticText13", {20, 255, 100, 240}, 12,
     "Temperature (˚C)\r\r45.1\r60\r70\r80\r90\r100\r120\r140\r160\r170\r175.5"},
    {&Data2::StaticText14, "StaticText14", {140, 255, 90, 240}, 12,
     "Mass% CaCl2\r\r56.6\r57.8\r58.6\r59.5\r60.6\r61.4\r63.4\r65.6\r69.0\r71.8\r74.8"},
    {&Data2::StaticText15, "StaticText15", {490, 290, 108, 20}, 12, "monohydrate field"},
    {&Data2::StaticText16, "StaticText16", {490, 310, 100, 130}, 12,
     "Temperature (˚C)\r\r175.5\r180\r200\r235\r260"},
    {&Data2::StaticText17, "StaticText17", {610, 310, 90, 130}, 12,
     "Mass% CaCl2\r\r74.8\r75.0\r75.7\r76.8\r77.8"},
};

TEST_F(Data2Test, OpensOnceAsAFixedWindow) {
    Data2& w = fw::getWindow<Data2>();
    expectFixedWindow(w, "Data2", "Experimental Data", QSize(710, 510));
    EXPECT_EQ(&fw::getWindow<Data2>(), &w);
}

// Each table starts at the point where the previous one ends. -49.8 ˚C at 30.22% is shared by the
// ice and antarcticite tables, followed by 30.1 and 50.0, 45.1 and 56.6, and 175.5 and 74.8, so a
// boundary value has to be changed in both labels.
TEST_F(Data2Test, ShowsEveryValueOfTheTable) {
    expectLabels<Data2>(fw::getWindow<Data2>(), labels);
}

TEST_F(Data2Test, EveryRowIsVisible) {
    // The monohydrate columns have seven lines each (the heading, a blank and five values) in 130
    // pixels, so each line may take at most 18.
    expectLinesFit<Data2>(fw::getWindow<Data2>(), labels);
}

}  // namespace
