// Every road of the one-salt windows walked over its whole input space:
// each phase of the salinity windows every 0.5 K from -280 to 1100 degC,
// and each temperature window over contents from below 0 to above 100 %,
// on round steps and off them. Whatever the equations do there, a cell
// shows a number only where the calculation behind it succeeded, and then a
// possible one: no solid above its labelled ceiling, nothing dissolving in
// salts without water.

#include "engine/branch_oracle.h"
#include "engine/cell_print.h"
#include "engine/labelled_ceilings.h"
#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "engine/h2o_kcl/h2o_kcl.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "equations/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using engine::Cell;

constexpr double kIcePoint = 273.15;
constexpr double kPureWater = 0.99704702;  // g/cm3 at 25 degC
constexpr double kInf = std::numeric_limits<double>::infinity();

// The dissolution temperatures tried (K): the grid, what lies between its
// points near the ice point and on both sides of every labelled ceiling, and
// what is no temperature.
std::vector<std::optional<double>> temperatures() {
    std::vector<std::optional<double>> T;
    for (int k = 0; k <= 2 * 1380; ++k) T.emplace_back(-280 + 0.5 * k + kIcePoint);
    for (const double near : {-1e-6, -1e-10, 1e-10, 1e-6}) T.emplace_back(kIcePoint + near);
    for (const labelled::Ceiling& c : labelled::kCeilings) {
        for (const double celsius : labelled::ReadingsAround(c.celsius)) T.emplace_back(celsius + kIcePoint);
    }
    for (const double odd : {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 0.0, -1.0}) T.emplace_back(odd);
    T.emplace_back(std::nullopt);
    return T;
}

// A temperature at which the solid with this code can dissolve and the
// salinity equations answer for: above 0 K, finite, and not above the
// ceiling its rows label (to round-off): ice not above the ice point, no
// hydrate above its decomposition.
bool answers(std::optional<double> T, std::int64_t phase) {
    const std::optional<double> ceiling = labelled::CeilingOf(phase);
    return T && std::isfinite(*T) && *T > 0 && !(ceiling && *T > *ceiling + kIcePoint + 1e-9);
}

bool isError(const Cell& c) { return c == Cell::Fixed("error"); }

// Moles per kilogram of water of w mass % salt of molar mass M.
double molality(double w, double M) { return w / M / ((100 - w) / 1000); }
double amountPercent(double w, double M) { return 100 * (w / M) / (w / M + (100 - w) / 18.01528); }

bool close(double a, double b) { return a == b || std::fabs(a - b) <= 1e-9 * std::fmax(std::fabs(a), std::fabs(b)); }

// Where a case went wrong: the window, its road and what was entered.
std::string where(const char* window, const char* road, std::optional<double> T) {
    std::ostringstream s;
    s << window << ", " << road << ", ";
    if (T) {
        s << *T - kIcePoint << " degC";
    } else {
        s << "no number";
    }
    return s.str();
}

// A salinity and what derives from it: its molality, and for a Davezarodev
// row its amount of substance (in the same cells, or none).
void checkSalinity(const std::string& at, const Cell& mass, const Cell& molalityCell, const Cell* amount,
                   double M, std::int64_t phase, std::optional<double> T) {
    SCOPED_TRACE(at);
    const bool ice = phase == 1;
    if (!answers(T, phase)) {
        EXPECT_TRUE(isError(mass)) << "a salinity without a temperature it can melt at: " << testing::PrintToString(mass);
        EXPECT_TRUE(isError(molalityCell)) << testing::PrintToString(molalityCell);
        if (amount) {
            EXPECT_TRUE(isError(*amount)) << testing::PrintToString(*amount);
        }
        return;
    }
    if (isError(mass)) {
        // What derives from a failed salinity fails with it.
        EXPECT_TRUE(isError(molalityCell)) << testing::PrintToString(molalityCell);
        if (amount) {
            EXPECT_TRUE(isError(*amount)) << testing::PrintToString(*amount);
        }
        return;
    }
    ASSERT_EQ(mass.kind, Cell::Kind::Number) << testing::PrintToString(mass);
    const double w = mass.value;
    EXPECT_TRUE(std::isfinite(w) && w >= 0 && w <= 100) << "no brine shown as one: " << w;
    // Only ice melting at the ice point leaves no salt: a 0 elsewhere is a
    // failed search or a clamp.
    if (w == 0) {
        EXPECT_TRUE(ice && std::fabs(*T - kIcePoint) <= 1e-9) << "0 % is a failure value here";
    }
    if (w < 100) {
        ASSERT_EQ(molalityCell.kind, Cell::Kind::Number) << testing::PrintToString(molalityCell);
        EXPECT_TRUE(close(molalityCell.value, molality(w, M))) << molalityCell.value << " for " << w;
    } else {
        EXPECT_TRUE(isError(molalityCell)) << "pure salt has no molality: " << testing::PrintToString(molalityCell);
    }
    if (amount) {
        ASSERT_EQ(amount->kind, Cell::Kind::Number) << testing::PrintToString(*amount);
        EXPECT_TRUE(close(amount->value, amountPercent(w, M))) << amount->value << " for " << w;
    }
}

void checkDensity(const std::string& at, const Cell& density, const Cell& starredMass) {
    SCOPED_TRACE(at);
    if (isError(density)) return;
    ASSERT_EQ(density.kind, Cell::Kind::Number) << testing::PrintToString(density);
    EXPECT_TRUE(std::isfinite(density.value) && density.value >= kPureWater) << "no brine's density: " << testing::PrintToString(density);
    EXPECT_EQ(starredMass.kind, Cell::Kind::Number) << "a density beside a failed salinity";
}

TEST(Sweep, EverySalinityPhaseOfTheOneSaltWindows) {
    constexpr double kNaCl = 58.462468, kKCl = 74.57143, kCaCl2 = 111.0234;
    using NaCl = engine::h2o_nacl::Phase;
    using KCl = engine::h2o_kcl::Phase;
    struct NaClRoad { NaCl phase; std::int64_t code; const char* name; int rows; };
    // The salinities and densities held as numbers, by window.
    int nacl = 0, kcl = 0, cacl2 = 0, densities = 0;
    const auto number = [](const Cell& c) { return c.kind == Cell::Kind::Number ? 1 : 0; };
    for (const std::optional<double> T : temperatures()) {
        for (const NaClRoad road : {NaClRoad{NaCl::Ice, 1, "ice", 4}, NaClRoad{NaCl::Hydrohalite, 2, "hydrohalite", 2},
                                    NaClRoad{NaCl::Halite, 3, "halite", 2}}) {
            const bool ice = road.phase == NaCl::Ice;
            const auto grid = engine::h2o_nacl::Salinities(road.phase, T);
            const std::string at = where("SalH2ONaCl", road.name, T);
            for (int row = 0; row < road.rows; ++row) {
                checkSalinity(at + ", row " + std::to_string(row + 1), grid.mass[row], grid.molality[row], nullptr,
                              kNaCl, road.code, T);
                nacl += number(grid.mass[row]);
            }
            if (ice) {
                checkSalinity(at + ", comparison", grid.comparisonMass, grid.comparisonMolality, nullptr, kNaCl, 1, T);
                checkDensity(at, grid.density, grid.mass[1]);
                densities += number(grid.density);
            }
        }
        for (const KCl phase : {KCl::Ice, KCl::Sylvite}) {
            const auto row = engine::h2o_kcl::Salinity(phase, T);
            checkSalinity(where("SalH2OKCl", phase == KCl::Ice ? "ice" : "sylvite", T), row.mass, row.molality,
                          nullptr, kKCl, phase == KCl::Ice ? 1 : 4, T);
            kcl += number(row.mass);
        }
        struct CaCl2Road { std::int64_t phase; const char* name; int rows; int curves; };
        for (const CaCl2Road road : {CaCl2Road{1, "ice", 2, 1}, CaCl2Road{5, "antarcticite", 1, 1},
                                     CaCl2Road{6, "tetrahydrate", 1, 3}, CaCl2Road{7, "sinjarite", 1, 1}}) {
            Globals::ResetModuleVariables();
            const bool ice = road.phase == 1;
            const auto grid = engine::h2o_cacl2::Salinities(road.phase, T);
            const std::string at = where("SalH2OCaCl2", road.name, T);
            for (int row = 0; row < road.rows; ++row) {
                checkSalinity(at + ", row " + std::to_string(row + 1), grid.mass[row], grid.molality[row], nullptr,
                              kCaCl2, road.phase, T);
                cacl2 += number(grid.mass[row]);
            }
            if (ice) {
                checkDensity(at, grid.density, grid.mass[0]);
                densities += number(grid.density);
            }
            for (int curve = 0; curve < road.curves; ++curve) {
                const auto& row = grid.davezarodev[std::size_t(curve)];
                // The molality cell carries its unit.
                Cell m = row.molality;
                if (m.kind == Cell::Kind::Number) {
                    EXPECT_STREQ(m.text, " mol/kg");
                    m.text = "";
                }
                checkSalinity(at + ", Davezarodev curve " + std::to_string(curve + 1), row.mass, m, &row.amount,
                              kCaCl2, road.phase, T);
                cacl2 += number(row.mass);
            }
            // Only a calculation hands its phase and temperature on.
            EXPECT_EQ(Globals::Pbv, answers(T, road.phase) ? road.phase : 0) << at;
        }
    }
    // Measured: 11228 salinities of H2O-NaCl, 4495 of H2O-KCl, 11060 of
    // H2O-CaCl2 and 852 densities. Half as many means the windows stopped
    // giving numbers that the checks can hold.
    EXPECT_GE(nacl, 5600);
    EXPECT_GE(kcl, 2200);
    EXPECT_GE(cacl2, 5500);
    EXPECT_GE(densities, 420);
}

// A salinity shows exactly where the reading lies on the solid's own branch
// of its row's fit (read 0.1 K either side: the salinity falls as the
// temperature rises for ice, rises for a salt's solid) and the fit gives a
// brine there, up to the solid's ceiling: never from past a fit's turn,
// as the one-salt fits below their eutectics reach (the 1990 ice fit of
// NaCl turns at -28.79 degC, the 2011 ice fits near -53, its hydrohalite at
// -92.5 and halite at -43.5, the 1988 halite at -16.67, the 2011
// tetrahydrate at +29.0 degC), and always on it.
TEST(Sweep, NoOneSaltSalinityFromPastAFitsTurn) {
    using Fit = std::function<double(double)>;
    struct Row {
        const char* what;
        std::int64_t phase;
        Fit fit;
        std::function<Cell(double T)> shown;
    };
    using NaCl = engine::h2o_nacl::Phase;
    using KCl = engine::h2o_kcl::Phase;
    const auto nacl = [](NaCl p, int row) { return [=](double T) { return engine::h2o_nacl::Salinities(p, T).mass[row]; }; };
    const auto cacl2 = [](std::int64_t p, int row) {
        return [=](double T) {
            Globals::ResetModuleVariables();
            return engine::h2o_cacl2::Salinities(p, T).mass[row];
        };
    };
    // A Davezarodev curve's content, none (not a number) where its search
    // finds none.
    const auto davezarodev = [](std::int64_t curve) {
        return [=](double T) { return Globals::Mass_Davezarodev_Found(curve, T).value_or(std::nan("")); };
    };
    const auto davezarodevShown = [](std::int64_t p, std::size_t row) {
        return [=](double T) {
            Globals::ResetModuleVariables();
            return engine::h2o_cacl2::Salinities(p, T).davezarodev[row].mass;
        };
    };
    const Row rows[] = {
        {"SalH2ONaCl ice, Hall", 1, [](double T) { return Globals::Mass_Hall87(T, 1.0); }, nacl(NaCl::Ice, 0)},
        {"SalH2ONaCl ice, Razud", 1, [](double T) { return Globals::Mass_Razud90(T, 1.0); }, nacl(NaCl::Ice, 1)},
        {"SalH2ONaCl ice, Zuvovo", 1, [](double T) { return Globals::Mass_Zuvovo93(T); }, nacl(NaCl::Ice, 2)},
        {"SalH2ONaCl ice, Zadide", 1, [](double T) { return Globals::Mass_Zadide2011(1, T, 1.0); }, nacl(NaCl::Ice, 3)},
        {"SalH2ONaCl hydrohalite, Didodiv", 2, [](double T) { return Globals::Mass_Didodiv88(2, T, 1.0); },
         nacl(NaCl::Hydrohalite, 0)},
        {"SalH2ONaCl hydrohalite, Zadide", 2, [](double T) { return Globals::Mass_Zadide2011(2, T, 1.0); },
         nacl(NaCl::Hydrohalite, 1)},
        {"SalH2ONaCl halite, Didodiv", 3, [](double T) { return Globals::Mass_Didodiv88(3, T, 1.0); }, nacl(NaCl::Halite, 0)},
        {"SalH2ONaCl halite, Zadide", 3, [](double T) { return Globals::Mass_Zadide2011(3, T, 1.0); }, nacl(NaCl::Halite, 1)},
        {"SalH2OKCl ice", 1, [](double T) { return Globals::Mass_Hall87(T, 0.0); },
         [](double T) { return engine::h2o_kcl::Salinity(KCl::Ice, T).mass; }},
        {"SalH2OKCl sylvite", 4, [](double T) { return Globals::Mass_Didodiv88(4, T, 0.0); },
         [](double T) { return engine::h2o_kcl::Salinity(KCl::Sylvite, T).mass; }},
        {"SalH2OCaCl2 ice, Razud", 1, [](double T) { return Globals::Mass_Razud90(T, 0.0); }, cacl2(1, 0)},
        {"SalH2OCaCl2 ice, Zadide", 1, [](double T) { return Globals::Mass_Zadide2011(1, T, 0.0); }, cacl2(1, 1)},
        {"SalH2OCaCl2 antarcticite", 5, [](double T) { return Globals::Mass_Zadide2011(5, T, 0.0); }, cacl2(5, 0)},
        {"SalH2OCaCl2 tetrahydrate", 6, [](double T) { return Globals::Mass_Zadide2011(6, T, 0.0); }, cacl2(6, 0)},
        {"SalH2OCaCl2 sinjarite", 7, [](double T) { return Globals::Mass_Zadide2011(7, T, 0.0); }, cacl2(7, 0)},
        {"SalH2OCaCl2 ice, Davezarodev", 1, davezarodev(1), davezarodevShown(1, 0)},
        {"SalH2OCaCl2 antarcticite, Davezarodev", 5, davezarodev(5), davezarodevShown(5, 0)},
        {"SalH2OCaCl2 tetrahydrate, Davezarodev (a)", 6, davezarodev(6), davezarodevShown(6, 0)},
        {"SalH2OCaCl2 tetrahydrate, Davezarodev (b)", 6, davezarodev(61), davezarodevShown(6, 1)},
        {"SalH2OCaCl2 tetrahydrate, Davezarodev (c)", 6, davezarodev(62), davezarodevShown(6, 2)},
        {"SalH2OCaCl2 sinjarite, Davezarodev", 7, davezarodev(7), davezarodevShown(7, 0)},
    };
    for (const Row& row : rows) {
        const double ceiling = *labelled::CeilingOf(row.phase) + kIcePoint;
        // Antarcticite's and sinjarite's Davezarodev curves give the
        // temperature of the content: their branch runs from the curve's
        // maximum next to the solid's composition (CaCl2.6H2O, CaCl2.2H2O)
        // down to the turn below it, read here every 1e-4 %.
        const bool ofTheTemperature = std::string(row.what).find("Davezarodev") != std::string::npos &&
                                      (row.phase == 5 || row.phase == 7);
        double tTop = 0, wTop = 0, tBottom = 0;
        if (ofTheTemperature) {
            const double composition = row.phase == 5 ? 50.669 : 75.499;
            for (double w = composition - 3; w < composition + 3; w += 1e-4) {
                const double t = Globals::FPD_Davezarodev(row.phase, w);
                if (t > tTop || wTop == 0) tTop = t, wTop = w;
            }
            tBottom = tTop;
            for (double w = wTop; Globals::FPD_Davezarodev(row.phase, w - 1e-4) < Globals::FPD_Davezarodev(row.phase, w);
                 w -= 1e-4) {
                tBottom = Globals::FPD_Davezarodev(row.phase, w - 1e-4);
            }
        }
        const std::optional<branch::Stretch> stretch = branch::TheStretch(row.phase, row.fit, ceiling);
        int compared = 0, numbers = 0;
        for (double T = 60.013; T <= ceiling; T += 0.137) {
            const double t = T - kIcePoint;
            std::optional<bool> onBranch = branch::RunsAsItsLiquidus(row.phase, row.fit, T);
            if (ofTheTemperature) {
                // Within a hair of the maximum or the turn either may hold.
                if (std::abs(t - tTop) < 1e-3 || std::abs(t - tBottom) < 1e-3) continue;
                onBranch = t < tTop && t > tBottom;
            } else {
                if (!onBranch) continue;  // within a hair of a turn
                // Within a stride of the stretch's ends either may hold.
                if (stretch && (std::abs(T - stretch->bottom) < 0.5 || std::abs(T - stretch->top) < 0.5)) continue;
                onBranch = *onBranch && stretch && T >= stretch->bottom && T <= stretch->top;
            }
            const double W = row.fit(T);
            const bool brine = ofTheTemperature || (W >= -1e-9 && W <= 100 + 1e-9);
            const Cell shown = row.shown(T);
            EXPECT_EQ(shown.kind == Cell::Kind::Number, *onBranch && brine)
                << row.what << " at " << t << " degC: " << testing::PrintToString(shown) << ", fit " << W;
            // No brine richer than the curve's maximum.
            if (ofTheTemperature && shown.kind == Cell::Kind::Number) {
                EXPECT_LE(shown.value, wTop + 1e-3) << row.what << " at " << t;
            }
            ++compared;
            numbers += shown.kind == Cell::Kind::Number;
        }
        // Each row compares 590 to 7402 readings, 118 to 6173 of them
        // numbers (the fewest in the 2011 tetrahydrate row): fewer than half
        // the fewest means the comparison stopped running.
        EXPECT_GE(compared, 290) << row.what;
        EXPECT_GE(numbers, 55) << row.what;
    }
}

// The other side: within the limits each phase's label shows, every row of
// the window gives a salinity, every 0.5 K and at both ends.
TEST(Sweep, EveryOneSaltPhaseGivesASalinityWithinItsLimits) {
    using NaCl = engine::h2o_nacl::Phase;
    using KCl = engine::h2o_kcl::Phase;
    struct Phase {
        const char* window;
        const char* name;
        double lo, hi;  // degC, as the label shows them
        std::function<std::vector<Cell>(double T)> rows;
    };
    const auto nacl = [](NaCl phase, int rows) {
        return [=](double T) {
            const auto grid = engine::h2o_nacl::Salinities(phase, T);
            return std::vector<Cell>(grid.mass.begin(), grid.mass.begin() + rows);
        };
    };
    const auto kcl = [](KCl phase) { return [=](double T) { return std::vector<Cell>{engine::h2o_kcl::Salinity(phase, T).mass}; }; };
    const auto cacl2 = [](std::int64_t phase, int rows) {
        return [=](double T) {
            Globals::ResetModuleVariables();
            const auto grid = engine::h2o_cacl2::Salinities(phase, T);
            std::vector<Cell> cells(grid.mass.begin(), grid.mass.begin() + rows);
            cells.push_back(grid.davezarodev[0].mass);
            return cells;
        };
    };
    const Phase phases[] = {
        {"SalH2ONaCl", "ice", -21.2, 0, nacl(NaCl::Ice, 4)},
        {"SalH2ONaCl", "hydrohalite", -21.2, 0.1, nacl(NaCl::Hydrohalite, 2)},
        {"SalH2ONaCl", "halite", 0.1, 801, nacl(NaCl::Halite, 2)},
        {"SalH2OKCl", "ice", -10.7, 0, kcl(KCl::Ice)},
        {"SalH2OKCl", "sylvite", -10.7, 770, kcl(KCl::Sylvite)},
        {"SalH2OCaCl2", "ice", -49.8, 0, cacl2(1, 2)},
        {"SalH2OCaCl2", "antarcticite", -49.8, 30.1, cacl2(5, 1)},
        {"SalH2OCaCl2", "tetrahydrate", 30.1, 45.1, cacl2(6, 1)},
        {"SalH2OCaCl2", "sinjarite", 45.1, 175.5, cacl2(7, 1)},
    };
    for (const Phase& p : phases) {
        std::vector<double> celsius{p.lo, p.hi};
        for (double c = std::ceil(2 * p.lo) / 2; c <= p.hi; c += 0.5) celsius.push_back(c);
        for (const double c : celsius) {
            const std::vector<Cell> rows = p.rows(c + kIcePoint);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                // The 2011 ice fit for NaCl runs below zero salt above
                // -0.2 degC (-0.40 % at 0 degC): its own offset, "error".
                // Both halite fits reach 100 % at about 800.4 degC, short of
                // the label's 801 (100.10 % there): no brine, "error". The
                // Davezarodev sinjarite curve reaches CaCl2.2H2O at
                // +175.4163 degC, short of the label's +175.5: above it a
                // brine richer than the solid, "error".
                const std::string window = p.window, name = p.name;
                const bool offset = (window == "SalH2ONaCl" && name == "ice" && row == 3 && c > -0.2) ||
                                    (window == "SalH2ONaCl" && name == "halite" && c > 800.4) ||
                                    (window == "SalH2OCaCl2" && name == "sinjarite" && row == 1 && c > 175.4163);
                if (offset) continue;
                const std::string at = where(p.window, p.name, c + kIcePoint) + ", row " + std::to_string(row + 1);
                ASSERT_EQ(rows[row].kind, Cell::Kind::Number) << at << ": " << testing::PrintToString(rows[row]);
                EXPECT_TRUE(rows[row].value >= 0 && rows[row].value <= 100) << at;
            }
        }
    }
}

// A content that is a brine: each salt from 0 (round-off, 1e-9 and less,
// counted as 0) and all together at most 100 %, finite.
bool brine(double w) { return std::isfinite(w) && w >= -1e-9 && w <= 100 + 1e-9; }

std::vector<double> contents() {
    std::vector<double> w;
    for (int k = -20; k <= 220; ++k) w.push_back(0.5 * k);
    // Off the round values, so that a ceiling or a bound moved a little is met.
    for (int k = 0; k <= 7450; ++k) w.push_back(-0.73 + 0.0137 * k);
    for (const double nearAll : {100 - 1e-9, 100 - 2e-9, 100 - 1e-6}) w.push_back(nearAll);
    // Where an ice fit's own offset could lift it above 0 degC.
    for (const double dilute : {1e-9, 1e-6, 0.01, 0.1, 0.2, 0.3, 0.45}) w.push_back(dilute);
    for (const double odd : {1e-10, -1e-10, -1e-9, 100 + 1e-10, 100 + 1e-9, 1e300, -1e300, kInf, -kInf,
                             std::numeric_limits<double>::quiet_NaN()}) {
        w.push_back(odd);
    }
    return w;
}

// A temperature result: an error, or a temperature above 0 K; never above
// its solid's labelled ceiling beyond round-off, as no salt raises the
// melting point of ice and a hydrate is gone above the temperature at which
// it decomposes. 0 degC is where ice melts in pure water, or in a brine too
// dilute for the 1990 ice fit (below 0.000793 %); anywhere else it is a
// failure value. Salts without water (100 %, to round-off) have none.
void checkTemperature(const std::string& at, const Cell& t, double salt, std::optional<double> ceiling) {
    SCOPED_TRACE(at);
    if (brine(salt) && salt >= 100 - 1e-9) {
        EXPECT_TRUE(isError(t) || t.kind == Cell::Kind::Empty) << "no water: " << testing::PrintToString(t);
    }
    if (isError(t) || t.kind == Cell::Kind::Empty) return;
    ASSERT_EQ(t.kind, Cell::Kind::Celsius) << testing::PrintToString(t);
    EXPECT_TRUE(std::isfinite(t.value) && t.value > -kIcePoint) << testing::PrintToString(t);
    if (ceiling) {
        EXPECT_LE(t.value, *ceiling + 1e-9) << "above the ceiling of its solid";
    }
    if (t.value == 0) {
        EXPECT_LE(salt, 0.000793) << "0 degC from a failure";
    }
}

std::string where(const char* window, double w) {
    std::ostringstream s;
    s << window << ", " << w << " mass %";
    return s.str();
}

// The solid's code by the name a window shows for it.
std::int64_t codeNamed(const char* shown) {
    for (const labelled::Ceiling& c : labelled::kCeilings) {
        if (std::strncmp(shown, c.name, std::strlen(c.name)) == 0) return c.phase;
    }
    return 0;
}

// A shown temperature lies on its solid's own branch of the fit of its row,
// W(T) here, never past the fit's turn. 1 where a temperature was held so.
int checkOnItsBranch(const std::string& at, const Cell& t, std::int64_t phase, const std::function<double(double)>& W) {
    if (t.kind != Cell::Kind::Celsius) return 0;
    EXPECT_NE(branch::RunsAsItsLiquidus(phase, W, t.value + kIcePoint), std::optional(false))
        << at << ": " << t.value << " degC lies past its fit's turn";
    return 1;
}

TEST(Sweep, EveryContentOfTheOneSaltTemperatureWindows) {
    using Fit = std::function<double(double)>;
    // The temperatures held against their fits' branches, by window, and the
    // Davezarodev temperatures held against their ceilings.
    int nacl = 0, kcl = 0, cacl2 = 0, davezarodev = 0;
    for (const double w : contents()) {
        {
            const auto grid = engine::h2o_nacl::Temperatures(w);
            const std::string at = where("TempH2ONaCl", w);
            // The rows' fits, as their citations name them.
            const std::int64_t phase = codeNamed(grid.phase.text);
            const std::vector<Fit> fits =
                phase == 1 ? std::vector<Fit>{[](double T) { return Globals::Mass_Hall87(T, 1.0); },
                                              [](double T) { return Globals::Mass_Razud90(T, 1.0); },
                                              [](double T) { return Globals::Mass_Zuvovo93(T); },
                                              [](double T) { return Globals::Mass_Zadide2011(1, T, 1.0); }}
                           : std::vector<Fit>{[=](double T) { return Globals::Mass_Didodiv88(phase, T, 1.0); },
                                              [=](double T) { return Globals::Mass_Zadide2011(phase, T, 1.0); }};
            for (std::size_t row = 0; row < fits.size() && brine(w); ++row) {
                nacl += checkOnItsBranch(at, grid.temperature[row], phase, fits[row]);
            }
            EXPECT_EQ(isError(grid.phase), !brine(w)) << at;
            if (brine(w)) {
                EXPECT_NE(grid.temperature[0].kind, Cell::Kind::Empty) << at;
            }
            for (const Cell& t : grid.temperature) {
                if (!brine(w)) {
                    EXPECT_EQ(t.kind, Cell::Kind::Empty) << at;
                }
                checkTemperature(at, t, w, labelled::CeilingNamed(grid.phase.text));
            }
        }
        {
            const auto row = engine::h2o_kcl::Temperature(w);
            const std::string at = where("TempH2OKCl", w);
            EXPECT_EQ(isError(row.phase), !brine(w)) << at;
            EXPECT_EQ(row.temperature.kind == Cell::Kind::Empty, !brine(w)) << at;
            checkTemperature(at, row.temperature, w, labelled::CeilingNamed(row.phase.text));
            const std::int64_t phase = codeNamed(row.phase.text);
            kcl += checkOnItsBranch(at, row.temperature, phase, [=](double T) {
                return phase == 1 ? Globals::Mass_Hall87(T, 0.0) : Globals::Mass_Didodiv88(4, T, 0.0);
            });
        }
        {
            Globals::ResetModuleVariables();
            const auto grid = engine::h2o_cacl2::Temperatures(w);
            const std::string at = where("TempH2OCaCl2", w);
            // No phase of ours melts above the last band.
            EXPECT_EQ(isError(grid.phase), !brine(w) || w > 75.492) << at;
            // A calculation shows a result or "error" in its main cells.
            if (brine(w)) {
                EXPECT_NE(grid.temperature[0].kind, Cell::Kind::Empty) << at;
            }
            for (const Cell& t : grid.temperature) checkTemperature(at, t, w, labelled::CeilingNamed(grid.phase.text));
            const std::int64_t phase = codeNamed(grid.phase.text);
            if (phase == 1) {
                cacl2 += checkOnItsBranch(at, grid.temperature[0], 1,
                                          [](double T) { return Globals::Mass_Razud90(T, 0.0); });
                cacl2 += checkOnItsBranch(at, grid.temperature[1], 1,
                                          [](double T) { return Globals::Mass_Zadide2011(1, T, 0.0); });
            } else if (phase != 0) {
                cacl2 += checkOnItsBranch(at, grid.temperature[0], phase,
                                          [=](double T) { return Globals::Mass_Zadide2011(phase, T, 0.0); });
            }
            for (std::size_t row = 0; row < grid.davezarodevTemperature.size(); ++row) {
                checkTemperature(at + ", Davezarodev", grid.davezarodevTemperature[row], w,
                                 labelled::CeilingNamed(grid.davezarodevPhase[row].text));
                davezarodev += grid.davezarodevTemperature[row].kind == Cell::Kind::Celsius;
            }
            if (!brine(w)) {
                for (const Cell& t : grid.temperature) EXPECT_EQ(t.kind, Cell::Kind::Empty) << at;
            }
        }
    }
    // Measured: 18503 temperatures of H2O-NaCl, 7510 of H2O-KCl, 7779 of
    // H2O-CaCl2 and 6508 of the Davezarodev curves. Half as many means the
    // windows stopped giving temperatures that the checks can hold.
    EXPECT_GE(nacl, 9200);
    EXPECT_GE(kcl, 3700);
    EXPECT_GE(cacl2, 3800);
    EXPECT_GE(davezarodev, 3200);
}

// The other side of the ceilings: the brine that the salinity equation of a
// window's row gives for a hydrate's reading (the salinity window's own,
// which shows none above the ceiling), typed into the temperature window,
// gives back the reading in the matching row wherever the window's band for
// that hydrate holds the brine: up to the labelled ceiling a number, within
// round-off of the reading (1e-9 K; measured at most 2.7e-10 K), above it
// "error". Readings step off round values from 3 K below the ceiling to 3 K
// above. Where a row's brine at the ceiling lies inside its band, the
// ceiling itself is read too.
TEST(Sweep, EveryHydrateRowOfTheOneSaltTemperatureWindowsStopsAtItsCeiling) {
    const auto brine = [](double w) { return std::isfinite(w) && w > 0 && w < 100 ? std::optional(w) : std::nullopt; };
    // The 1988 and the 2011 hydrohalite rows.
    const auto nacl = [=](std::size_t row) {
        return std::pair{std::function([=](double T) {
                             return brine(row == 0 ? Globals::Mass_Didodiv88(2, T, 1.0) : Globals::Mass_Zadide2011(2, T, 1.0));
                         }),
                         std::function([=](double w) { return engine::h2o_nacl::Temperatures(w).temperature[row]; })};
    };
    const auto cacl2 = [=](std::int64_t phase) {
        return std::pair{std::function([=](double T) { return brine(Globals::Mass_Zadide2011(phase, T, 0.0)); }),
                         std::function([=](double w) { return engine::h2o_cacl2::Temperatures(w).temperature[0]; })};
    };
    // The phase's own Davezarodev curve.
    const auto davezarodev = [=](std::int64_t phase) {
        return std::pair{std::function([=](double T) {
                             const std::optional<double> w = Globals::Mass_Davezarodev_Found(phase, T);
                             return w ? brine(*w) : std::nullopt;
                         }),
                         std::function([=](double w) { return engine::h2o_cacl2::Temperatures(w).davezarodevTemperature[0]; })};
    };
    struct Row {
        const char* name;
        std::int64_t phase;
        double above, upTo;  // the temperature window's band for the hydrate, mass %
        std::pair<std::function<std::optional<double>(double T)>, std::function<Cell(double w)>> trip;
        bool readsCeiling;   // the brine at the ceiling lies in the band
    };
    const Row rows[] = {
        {"TempH2ONaCl hydrohalite, 1988", 2, 23.2, 26.3, nacl(0), false},
        {"TempH2ONaCl hydrohalite, 2011", 2, 23.2, 26.3, nacl(1), true},
        {"TempH2OCaCl2 tetrahydrate, 2011", 6, 50.66, 56.6, cacl2(6), true},
        // Curves b and c reach 42.1 and 38.9 degC at the band's end, their
        // brines within 3 K of the ceiling past it: the sweep over contents
        // holds them.
        {"TempH2OCaCl2 tetrahydrate (a)", 6, 50.66, 56.6, davezarodev(6), true},
        {"TempH2OCaCl2 sinjarite, 2011", 7, 56.6, 75.492, cacl2(7), true},
        {"TempH2OCaCl2 sinjarite, Davezarodev", 7, 56.6, 75.492, davezarodev(7), false},
    };
    for (const Row& row : rows) {
        const double ceiling = *labelled::CeilingOf(row.phase);
        int below = 0, above = 0;
        bool atCeiling = false;
        for (const double c : labelled::ReadingsAround(ceiling)) {
            const std::optional<double> w = row.trip.first(c + kIcePoint);
            if (!w || !(*w > row.above && *w <= row.upTo)) continue;
            std::ostringstream at;
            at << row.name << ", " << c << " degC, " << *w << " %";
            SCOPED_TRACE(at.str());
            const Cell t = row.trip.second(*w);
            if (c <= ceiling) {
                ++below;
                atCeiling = atCeiling || c == ceiling;
                ASSERT_EQ(t.kind, Cell::Kind::Celsius) << testing::PrintToString(t);
                EXPECT_NEAR(t.value, c, 1e-9);
            } else {
                ++above;
                EXPECT_TRUE(isError(t)) << testing::PrintToString(t);
            }
        }
        // Readings at or below the ceiling whose brine lies in the row's
        // band: measured 169 to 175 a row. Fewer than half means the round
        // trip stopped running.
        EXPECT_GE(below, 84) << row.name;
        EXPECT_EQ(atCeiling, row.readsCeiling) << row.name;
        if (row.readsCeiling) {
            EXPECT_GT(above, 0) << row.name;
        }
    }
}

}  // namespace
