// Every bound that the H2O-NaCl-KCl salinity window's messages name, a
// maximum or the peritectic, typed as shown, is a reading the window takes.

#include "calculators/named_bound.h"
#include "sal_test.h"

#include <iterator>

namespace {

using nacl_kcl_test::Button;
using SalNaClKClNamedBounds = nacl_kcl_test::SalWindowTest;

// A pair of choices, solids then peritectic, that choose clicks in that order.
struct Road {
    Button solids;
    Button peritectic;
};
// The five pairs the cases use; SI is only ever paired with none.
constexpr Road kIceHydrohalite{&SalH2ONaClKCl::IHH, &SalH2ONaClKCl::none};
constexpr Road kIceHydrohaliteToHalite{&SalH2ONaClKCl::IHH, &SalH2ONaClKCl::HHH};
constexpr Road kIceSylvite{&SalH2ONaClKCl::SI, &SalH2ONaClKCl::none};
constexpr Road kHydrohaliteSylvite{&SalH2ONaClKCl::HHS, &SalH2ONaClKCl::none};
constexpr Road kHydrohaliteSylviteToHalite{&SalH2ONaClKCl::HHS, &SalH2ONaClKCl::HHH};

// Clicking solids before the peritectic matches how the cases expect their captions and entries to
// be set.
void choose(SalH2ONaClKCl& w, const Road& road) {
    ui::click((w.*road.solids)());
    ui::click((w.*road.peritectic)());
}

// Exact message texts the taken column expects, leading space included; an empty taken text means
// no message.
constexpr const char* kNoSolution = " error: no solution of the equations at these temperatures";
constexpr const char* kWarning = "warning: cotectic temperature out of range";
constexpr const char* kNoBrine = " error: cotectic salinity outside 0 to 100%";

// Halite's maximum in a liquid of hydrohalite's composition, 515.318185
// degC by its own fit, is named rounded down; the others are the rows' own
// values, the ceilings and the peritectic, at their digits: a typed -2.3 is
// 270.85 K to round-off.
const named_bound::Case<Road> kCases[] = {
    //  what                                          road                          entries                       field shown       taken
    {"ice + hydrohalite: ice last",                   kIceHydrohalite,              {"0.05", "-22", nullptr},     0, "0",        ""},
    {"ice + hydrohalite: hydrohalite last",           kIceHydrohalite,              {"-22", "0.11", nullptr},     1, "0.1",      ""},
    {"ice + hydrohalite above ice's ceiling",         kIceHydrohalite,              {"0.5", "1", nullptr},        0, "0",        kNoSolution},
    {"ice + hydrohalite to halite above ice's ceiling", kIceHydrohaliteToHalite,    {"0.5", nullptr, "5"},        0, "0",        kNoSolution},
    {"halite from hydrohalite last",                  kIceHydrohaliteToHalite,      {"-21.5", nullptr, "600"},    2, "515.3181", ""},
    {"halite from hydrohalite below the peritectic",  kIceHydrohaliteToHalite,      {"-21.5", nullptr, "-3"},     2, "-2.3",     ""},
    {"ice + sylvite above ice's ceiling",             kIceSylvite,                  {"0.5", "50", nullptr},       0, "0",        kNoSolution},
    {"ice + sylvite: ice last",                       kIceSylvite,                  {"0.05", "-11", nullptr},     0, "0",        ""},
    {"ice + sylvite: sylvite last",                   kIceSylvite,                  {"-11", "771", nullptr},      1, "770",      ""},
    {"hydrohalite + sylvite above hydrohalite's ceiling", kHydrohaliteSylvite,      {"0.16", "10", nullptr},      0, "0.15",     kWarning},
    {"hydrohalite + sylvite: hydrohalite last",       kHydrohaliteSylvite,          {"0.11", "-10", nullptr},     0, "0.1",      ""},
    {"hydrohalite + sylvite: sylvite last",           kHydrohaliteSylvite,          {"-10", "771", nullptr},      1, "770",      ""},
    {"halite + sylvite above sylvite's ceiling",      kHydrohaliteSylviteToHalite,  {nullptr, "773", "780"},      1, "772.33",   kNoBrine},
    {"halite last below the peritectic's cotectic",   kHydrohaliteSylviteToHalite,  {nullptr, "-10", "600"},      2, "515.3181", ""},
    {"halite last beside sylvite",                    kHydrohaliteSylviteToHalite,  {nullptr, "0", "801"},        2, "800.08",   kNoSolution},
    {"sylvite last beside halite",                    kHydrohaliteSylviteToHalite,  {nullptr, "773", "0"},        1, "772.33",   kNoSolution},
    {"halite below the peritectic",                   kHydrohaliteSylviteToHalite,  {nullptr, "-10", "-3"},       2, "-2.3",     ""},
};

// Each case chooses its pair, types its entries (a null entry is left alone) and compares the
// named field's bound with the shown text and the taken message. CheckEach returns how many cases
// it checked, and the test requires that count to equal the table's length, so a case it skipped
// would fail here.
TEST_F(SalNaClKClNamedBounds, EveryBoundAMessageNamesIsAReadingTheWindowTakes) {
    SalH2ONaClKCl& w = window();
    const int checked = named_bound::CheckEach<SalH2ONaClKCl, Road>(w, kCases, choose);
    EXPECT_EQ(checked, int(std::size(kCases)));
}

}  // namespace
