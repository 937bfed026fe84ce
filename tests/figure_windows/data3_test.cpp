/*
 * Checks the H2O - KCl data window, a fixed 490 by 755 window with tables for the ice, monohydrate
 * and sylvite fields and a footnote label for the starred metastable values. Each column is one
 * label. expectLabels holds the window to the table below in creation order, geometry, font size
 * and exact text, and expectLinesFit checks that no row wraps or is cut off.
 */
#include "figure_windows/data3.h"

#include "static_window_checks.h"

namespace {

using Data3Test = StaticWindowTest;

// The H2O - KCl table as published, one label a row: every value exactly as
// it stands, with its signs, decimals and trailing zeros.
const ExpectedLabel<Data3> labels[] = {
    {&Data3::StaticText1, "StaticText1", {30, 90, 110, 238}, 12,
     "Temperature (˚C)\r\r-1.00\r-2.00\r-3.00\r-4.00\r-5.00\r-6.00\r-7.00\r-8.00\r-9.00\r-10.00*\r"
     "-10.8*"},
    {&Data3::StaticText2, "StaticText2", {20, 20, 180, 20}, 14, "System H2O - KCl"},
    {&Data3::StaticText3, "StaticText3", {150, 90, 110, 238}, 12,
     "Mass% KCl\r\r2.31\r4.48\r6.49\r8.50\r10.36\r12.28\r13.98\r15.64\r17.19\r18.62\r19.87"},
    {&Data3::StaticText4, "StaticText4", {20, 50, 89, 20}, 12, "Linke (1965)"},
    {&Data3::StaticText5, "StaticText5", {30, 70, 89, 20}, 12, "ice field"},
    {&Data3::StaticText6, "StaticText6", {30, 378, 110, 238}, 12,
     "Temperature (˚C)\r\r-10.6\r-9.5\r-9.0\r-8.2\r-8.0\r-7.6\r-7.2\r-7.0\r-6.9\r-6.6"},
    {&Data3::StaticText7, "StaticText7", {150, 378, 110, 238}, 12,
     "Mass% KCl\r\r19.70\r19.99\r20.05\r20.10\r20.20\r20.29\r20.44\r20.50\r20.60\r20.68"},
    {&Data3::StaticText8, "StaticText8", {30, 358, 108, 20}, 12, "monohydrate field"},
    {&Data3::StaticText9, "StaticText9", {275, 90, 110, 658}, 12,
     "Temperature (˚C)\r\r-6.6\r-6.0\r-5.4\r-2.8\r-1.0\r0\r5\r10\r15\r20\r25\r30\r40\r50\r60\r70\r"
     "80\r90\r100\r120\r130\r140\r150\r160\r170\r180\r200\r225\r250\r275\r300\r350\r400\r454"},
    {&Data3::StaticText10, "StaticText10", {397, 90, 82, 658}, 12,
     "Mass% KCl\r\r20.68\r20.80\r20.98\r21.30\r21.70\r21.92\r22.9\r23.8\r24.7\r25.5\r26.4\r27.1\r"
     "28.6\r30.0\r31.4\r32.7\r33.9\r35.0\r36.0\r37.5\r38.4\r39.3\r40.2\r41.1\r42.0\r43.0\r44.6\r"
     "46.8\r49.0\r51.4\r53.8\r58.4\r63.4\r69.0"},
    {&Data3::StaticText11, "StaticText11", {275, 70, 108, 20}, 12, "sylvite field"},
    {&Data3::StaticText12, "StaticText12", {88, 325, 89, 20}, 12, "* metastable"},
};

TEST_F(Data3Test, OpensOnceAsAFixedWindow) {
    Data3& w = fw::getWindow<Data3>();
    expectFixedWindow(w, "Data3", "Experimental Data", QSize(490, 755));
    EXPECT_EQ(&fw::getWindow<Data3>(), &w);
}

TEST_F(Data3Test, ShowsEveryValueOfTheTable) {
    // StaticText12 explains the two starred ice values. The monohydrate table ends at -6.6 ˚C and
    // 20.68%, which is the point where the sylvite table begins, so both labels must change
    // together.
    expectLabels<Data3>(fw::getWindow<Data3>(), labels);
}

TEST_F(Data3Test, EveryRowIsVisible) {
    // The sylvite columns are the longest: the heading, a blank and 34 values make 36 lines in 658
    // pixels, which allows at most 18 pixels per line.
    expectLinesFit<Data3>(fw::getWindow<Data3>(), labels);
}

}  // namespace
