/*
 * Holds the program's single table of window classes. Each entry has the class name taken from the
 * class's layout, a title, a getter that returns or makes the window, the control accessors, and
 * the ways a user reaches the window. The table is built once on first use and never changes.
 * StartWindow scans its ways to pick a calculator, and Find looks an entry up by class name.
 */
#include "app/window_registry.h"

#include "app/references.h"
#include "app/start_window.h"
#include "calculators/h2o_cacl2/sal_h2o_cacl2.h"
#include "calculators/h2o_cacl2/temp_h2o_cacl2.h"
#include "calculators/h2o_kcl/sal_h2o_kcl.h"
#include "calculators/h2o_kcl/temp_h2o_kcl.h"
#include "calculators/h2o_nacl/sal_h2o_nacl.h"
#include "calculators/h2o_nacl/temp_h2o_nacl.h"
#include "calculators/h2o_nacl_cacl2/sal_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_cacl2/temp_h2o_nacl_cacl2.h"
#include "calculators/h2o_nacl_kcl/sal_h2o_nacl_kcl.h"
#include "calculators/h2o_nacl_kcl/temp_h2o_nacl_kcl.h"
#include "figure_windows/cor1.h"
#include "figure_windows/cor2.h"
#include "figure_windows/cor3.h"
#include "figure_windows/cor4.h"
#include "figure_windows/corrections.h"
#include "figure_windows/data1.h"
#include "figure_windows/data2.h"
#include "figure_windows/data3.h"
#include "figure_windows/details1.h"
#include "figure_windows/details3.h"
#include "figure_windows/details4.h"
#include "figure_windows/details5.h"

#include <cstring>

namespace registry {

// Each calculator is reached through "next" with two radios chosen, one from each of the start
// window's groups. For example, FromStart("system3", "Salinity") needs both system3 and Salinity
// chosen.
Way FromStart(const char* system, const char* method) { return Way{"StartWindow", "PushButton2", {system, method}}; }
// This way has no radio condition: the button alone opens the window.
Way By(const char* opener, const char* button) { return Way{opener, button, {}}; }

const std::vector<Entry>& Windows() {
    // Start has no ways, so no button opens it; start-up makes it. Titles repeat, as with the
    // three "Experimental Data" windows, so only class names identify an entry. Opener and button
    // strings are compared by content with strcmp against the opener's layout class name and its
    // control name. A misspelt one simply never matches. One window may list ways from several
    // openers; Data1, for instance, opens from both H2O-NaCl calculators.
    static const std::vector<Entry> windows{
        Window<StartWindow>     ("Start",                                  {}),
        Window<References>      ("Start",                                  {By("StartWindow", "PushButton1")}),
        Window<SalH2ONaCl>      ("Salinity: H2O - NaCl",                   {FromStart("system1", "Salinity")}),
        Window<TempH2ONaCl>     ("Temperature: H2O - NaCl",                {FromStart("system1", "Tm")}),
        Window<SalH2OKCl>       ("Salinity: H2O - KCl",                    {FromStart("system2", "Salinity")}),
        Window<TempH2OKCl>      ("Temperature: H2O - KCl",                 {FromStart("system2", "Tm")}),
        Window<SalH2OCaCl2>     ("Salinity: H2O - CaCl2",                  {FromStart("system3", "Salinity")}),
        Window<TempH2OCaCl2>    ("Temperature: H2O - CaCl2",               {FromStart("system3", "Tm")}),
        Window<SalH2ONaClKCl>   ("Salinity: H2O - NaCl - kCl",             {FromStart("system4", "Salinity")}),
        Window<TempH2ONaClKCl>  ("Temperature: H2O - NaCl - KCl",          {FromStart("system4", "Tm")}),
        Window<SalH2ONaClCaCl2> ("Salinity: H2O - NaCl - CaCl2",           {FromStart("system5", "Salinity")}),
        Window<TempH2ONaClCaCl2>("Temperature: H2O - NaCl - CaCl2",        {FromStart("system5", "Tm")}),
        Window<Data1>           ("Experimental Data",                      {By("SalH2ONaCl", "data"), By("TempH2ONaCl", "data")}),
        Window<Data3>           ("Experimental Data",                      {By("SalH2OKCl", "data"), By("TempH2OKCl", "data")}),
        Window<Data2>           ("Experimental Data",                      {By("SalH2OCaCl2", "data"), By("TempH2OCaCl2", "data")}),
        Window<Details1>        ("Phase Diagram",                          {By("SalH2ONaClKCl", "clarification1")}),
        Window<Cor1>            ("Isotherm Corrections",                   {By("SalH2ONaClKCl", "correction1")}),
        Window<Cor2>            ("Cotectic Lines Corrections",             {By("SalH2ONaClKCl", "correction2")}),
        Window<Cor3>            ("NaCl - KCl Solvus Corrections",          {By("SalH2ONaClKCl", "correction3")}),
        Window<Cor4>            ("Tieline Corrections",                    {By("SalH2ONaClKCl", "correction4")}),
        Window<Details3>        ("H2O - NaCl - CaCl2",                     {By("SalH2ONaClCaCl2", "clarification1")}),
        Window<Details4>        ("H2O - NaCl - CaCl2",                     {By("SalH2ONaClCaCl2", "clarification2")}),
        Window<Corrections>     ("Corrections",                            {By("SalH2ONaClCaCl2", "clarification21")}),
        Window<Details5>        ("H2O - NaCl - CaCl2",                     {By("TempH2ONaClCaCl2", "clarification")}),
    };
    return windows;
}

const Entry* Find(const char* className) {
    for (const Entry& entry : Windows()) {
        // This is a linear search over the 24 entries, returning the first entry whose name
        // matches by content.
        if (std::strcmp(entry.className, className) == 0) return &entry;
    }
    // An unknown class name gives nullptr rather than an error.
    return nullptr;
}

}  // namespace registry
