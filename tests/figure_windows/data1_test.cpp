/*
 * Checks the H2O - NaCl data window, a fixed 700 by 590 window with three two-column tables for
 * the ice, hydrohalite and halite fields, one label per column. expectLabels holds the window to
 * the labels table below in creation order, geometry, font size and exact text. expectLinesFit
 * checks that every row fits its label unwrapped.
 */
#include "figure_windows/data1.h"

#include "static_window_checks.h"

namespace {

using Data1Test = StaticWindowTest;

// The H2O - NaCl table as published, one label a row: every value exactly as
// it stands, with its signs, decimals and trailing zeros.
const ExpectedLabel<Data1> labels[] = {
    {&Data1::StaticText1, "StaticText1", {30, 90, 110, 235}, 12,
     "Temperature (˚C)\r\r-3.48\r-5.17\r-6.32\r-8.52\r-9.41\r-11.04\r-14.33\r-14.77\r-16.21\r"
     "-18.73\r-20.56\r-21.2"},
    {&Data1::StaticText2, "StaticText2", {20, 20, 180, 20}, 14, "System H2O - NaCl"},
    {&Data1::StaticText3, "StaticText3", {140, 90, 110, 235}, 12,
     "Mass% NaCl\r\r5.76\r8.19\r9.73\r12.42\r13.39\r15.15\r18.20\r18.70\r19.85\r21.7\r22.9\r23.3"},
    {&Data1::StaticText4, "StaticText4", {20, 50, 89, 20}, 12, "Linke (1965)"},
    {&Data1::StaticText5, "StaticText5", {30, 70, 89, 20}, 12, "ice field"},
    {&Data1::StaticText6, "StaticText6", {260, 90, 110, 145}, 12,
     "Temperature (˚C)\r\r+0.1\r0\r-5\r-10\r-15\r-21.2"},
    {&Data1::StaticText7, "StaticText7", {370, 90, 110, 145}, 12,
     "Mass% NaCl\r\r26.3\r26.3\r25.65\r25.00\r24.30\r23.3"},
    {&Data1::StaticText8, "StaticText8", {260, 70, 108, 20}, 12, "hydrohalite field"},
    {&Data1::StaticText9, "StaticText9", {492, 90, 110, 490}, 12,
     "Temperature (˚C)\r\r0\r10\r15\r20\r25\r30\r40\r50\r60\r70\r80\r90\r100\r118\r140\r150\r160\r"
     "180\r200\r250\r300\r350\r374\r400\r450\r"},
    {&Data1::StaticText10, "StaticText10", {600, 90, 90, 490}, 12,
     "Mass% NaCl\r\r26.28\r26.31\r26.34\r26.38\r26.43\r26.50\r26.65\r26.83\r27.05\r27.27\r27.54\r"
     "27.80\r28.2\r28.5\r29.6\r29.7\r30.4\r31.0\r31.6\r34.1\r37.3\r41.9\r44.3\r46.4\r50.8"},
    {&Data1::StaticText11, "StaticText11", {490, 70, 108, 20}, 12, "halite field"},
};

TEST_F(Data1Test, OpensOnceAsAFixedWindow) {
    Data1& w = fw::getWindow<Data1>();
    // The title is shared with the other two data windows, so only the class name tells them
    // apart.
    expectFixedWindow(w, "Data1", "Experimental Data", QSize(700, 590));
    EXPECT_EQ(&fw::getWindow<Data1>(), &w);
}

TEST_F(Data1Test, ShowsEveryValueOfTheTable) {
    expectLabels<Data1>(fw::getWindow<Data1>(), labels);
}

TEST_F(Data1Test, EveryRowIsVisible) {
    // StaticText9 ends with a CR, so its text splits into 28 lines: the heading, a blank, 25
    // temperatures and an empty last line. At 490 pixels high, each line may take at most 17.
    expectLinesFit<Data1>(fw::getWindow<Data1>(), labels);
}

}  // namespace
