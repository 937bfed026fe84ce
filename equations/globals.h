#pragma once

// The equation library: published empirical fits of fluid-inclusion
// microthermometry, the routines that invert them, and the state the
// calculator windows share.
//
// Temperatures are in kelvin (FPD_Davezarodev alone answers in degrees
// Celsius), compositions in mass % of the solution, salt ratios the NaCl mass
// fraction of the salts. Codes are 64-bit integers: phase (1 ice,
// 2 hydrohalite, 3 halite, 4 sylvite, 5 antarcticite, 6 tetrahydrate,
// 7 sinjarite, 61 and 62 the further tetrahydrate curves), cotectic (1 to 5),
// surface pair (10 to 18) and component (0 H2O, 1 NaCl, 2 KCl, 3 CaCl2).
//
// Failure is a value, never an exception: 0.0 outside a tested range, when a
// search fails and for a code a function does not handle (Mass_Davezarodev
// gives not-a-number for such a code); 273.15 K from the temperature
// functions for a salinity of zero or less. Where 0.0 could also be an
// answer, a *_Found form tells failure apart: none where the function fails,
// else its value to the last bit; a search's form also none where its
// equation does not hold at the answer, as at the one-salt end that the
// plain cotectic ratio answers past the binary eutectic. No function reads
// or writes the module variables but ResetModuleVariables.

#include <array>
#include <cstdint>
#include <optional>

namespace Globals {

// --- State the windows share (no equation touches it) --------------------

inline std::array<double, 4> MASSnumber{};  // mass %, by component index
inline std::array<double, 4> ASnumber{};    // amount-of-substance %
inline std::array<double, 4> Mnumber{};     // molality, mol/kg H2O
inline double Tbv = 0.0;                    // K, last H2O-CaCl2 salinity input
inline std::int64_t Pbv = 0;                // H2O-CaCl2 dissolving-phase code
inline std::int64_t Systeem = 0;            // H2O-NaCl-CaCl2 assemblage, 0..10

// Back to the state of a program that has just started: all of them zero.
void ResetModuleVariables() noexcept;

// --- Molar masses and what follows from them, g/mol and mass % -----------

inline constexpr double kMolarMassH2O = 18.01528;
inline constexpr double kMolarMassNaCl = 58.462468;
inline constexpr double kMolarMassKCl = 74.57143;
inline constexpr double kMolarMassCaCl2 = 111.0234;

inline constexpr double kHydrohaliteNaCl = 61.86961010499102;    // NaCl.2H2O
inline constexpr double kAntarcticiteCaCl2 = 50.668990924768856; // CaCl2.6H2O
inline constexpr double kTetrahydrateCaCl2 = 60.64051728677007;  // CaCl2.4H2O
inline constexpr double kWaterMolesPerKg = 55.508435061791985;   // 1000 / M(H2O)

// --- Conversions ----------------------------------------------------------

// Moles of salt (1 NaCl, 2 KCl, 3 CaCl2) per kg of water; 0 without water.
double Molality(std::int64_t salt, double wSalt, double wWater) noexcept;
// Amount-of-substance fraction (0..1) of one component; water is 100 - salts.
double Amount(std::int64_t component, double wNaCl, double wKCl, double wCaCl2) noexcept;

// --- Cubic x^3 + a x^2 + b x + c = 0 ----------------------------------------

// Row 0 the real parts, row 1 the imaginary parts, root j in column j.
using CubicRoots = std::array<std::array<double, 3>, 2>;
CubicRoots CubicEquation(double a, double b, double c) noexcept;

// --- Ice liquidus, H2O-NaCl and H2O-NaCl-KCl -------------------------------

double Mass_Potter78(double T) noexcept;
double Mass_Zuvovo93(double T) noexcept;
double FPD_Zuvovo93(double W) noexcept;
double FPD_Hall87(double wNaCl, double wKCl) noexcept;
double Mass_Hall87(double T, double x) noexcept;

// --- H2O-NaCl-KCl salt liquidus (hydrohalite 2, halite 3, sylvite 4) --------

double Mass_Didodiv88(std::int64_t phase, double T, double x) noexcept;
double FPD_Didodiv88(std::int64_t phase, double wNaCl, double wKCl) noexcept;

// --- Where liquidus surfaces meet -------------------------------------------

double MassDifferences_Exact(std::int64_t pair, double T, double x) noexcept;
double MassRatioCotectic_Exact(std::int64_t pair, double T, double x0) noexcept;
double FinalRatio_Zuvovo89(std::int64_t phase, double T, double x1, double W1,
                           double x2, double W2) noexcept;
double FinalRatio_Zadide(std::int64_t phase, double T, double x1, double W1,
                         double x2, double W2) noexcept;
// None where the search failed (the plain functions' 0.0, which can also be
// a ratio).
std::optional<double> MassRatioCotectic_Exact_Found(std::int64_t pair, double T, double x0) noexcept;
std::optional<double> FinalRatio_Zuvovo89_Found(std::int64_t phase, double T, double x1, double W1,
                                                double x2, double W2) noexcept;
std::optional<double> FinalRatio_Zadide_Found(std::int64_t phase, double T, double x1, double W1,
                                              double x2, double W2) noexcept;

// --- H2O-NaCl-KCl cotectics and solvus ---------------------------------------

double MassCotectic_Zuvovo89(std::int64_t cotectic, double T) noexcept;
double MassRatioCotectic_Zuvovo89(std::int64_t cotectic, double W) noexcept;
double MassRatioSolvus_Zuvovo89(std::int64_t limb, double T) noexcept;
// None outside the fits' domain (the plain functions' 0.0, which can also be
// a ratio), and for the cotectic ratio beyond 0 to 1 by more than 1e-6,
// past the cotectic's binary end; else the plain functions' value, clamped
// as they clamp.
std::optional<double> MassRatioCotectic_Zuvovo89_Found(std::int64_t cotectic, double W) noexcept;
std::optional<double> MassRatioSolvus_Zuvovo89_Found(std::int64_t limb, double T) noexcept;

// --- H2O-NaCl-CaCl2 ice liquidus and density at 25 degC (g/cm3) --------------

double Mass_Razud90(double T, double y) noexcept;
double MassDensity_Razud90(double T, double rho, double y) noexcept;
double FPD_Razud90(double wNaCl, double wCaCl2) noexcept;
double Density_Razud90(double T, double y) noexcept;
// None where the density search did not converge.
std::optional<double> Density_Razud90_Found(double T, double y) noexcept;

// --- H2O-NaCl-CaCl2 liquidus surfaces (phases 1, 2, 3, 5, 6, 7) --------------

double Mass_Zadide2011(std::int64_t phase, double T, double y) noexcept;
double FPD_Zadide2011(std::int64_t phase, double wNaCl, double wCaCl2) noexcept;

// --- H2O-CaCl2 liquidus (phases 1, 5, 6, 61, 62, 7); FPD in degrees Celsius --

double Mass_Davezarodev(std::int64_t phase, double T) noexcept;
double FPD_Davezarodev(std::int64_t phase, double W) noexcept;
// None where the curve's search failed, the tetrahydrate parabola does not
// reach W, the value is not finite or the code names no curve.
std::optional<double> Mass_Davezarodev_Found(std::int64_t phase, double T) noexcept;
std::optional<double> FPD_Davezarodev_Found(std::int64_t phase, double W) noexcept;

}  // namespace Globals
