#pragma once
// What the pictures compute from the equation library: the solid that
// dissolves last at a composition (its field), and the points where fields
// meet. Compositions are mass % of the two salts; temperatures in kelvin.

#include <cstdint>
#include <optional>
#include <vector>

namespace plot {

// The solids, by the library's phase codes.
enum Solid : int {
    kNoField = 0,
    kIce = 1,
    kHydrohalite = 2,
    kHalite = 3,
    kSylvite = 4,
    kAntarcticite = 5,
    kTetrahydrate = 6,
    kSinjarite = 7,
};

// Dissolution temperature of `solid` in a brine of wNaCl and wOther (KCl or
// CaCl2), as the temperature windows compute it (FPD_Hall87 and
// FPD_Didodiv88, FPD_Zadide2011), or none where the library fails, the
// solid's salt is absent, the temperature lies outside those over which the
// solid exists (in H2O-NaCl-CaCl2 the ranges the salinity window gives each
// solid), the brine is a CaCl2 hydrate's with more than 10 % NaCl in its
// salts, or the root found is not on the rising branch of the solid's
// solubility within that range (a fit's far extrapolation).
std::optional<double> DissolutionNaClKCl(int solid, double wNaCl, double wKCl);
std::optional<double> DissolutionNaClCaCl2(int solid, double wNaCl, double wCaCl2);

// The solid with the highest dissolution temperature there; kNoField outside
// the salinities the fits take (total salts 0 to 100 %, and at most 75 % in
// H2O-NaCl-CaCl2, where the 2011 surfaces end), in H2O-NaCl-KCl where the
// last solid would dissolve above 500 degC, and in H2O-NaCl-CaCl2 where
// sinjarite would dissolve above its range and above every other solid (the
// last solid is then CaCl2.2H2O, which the 2011 surfaces do not hold).
int FieldNaClKCl(double wNaCl, double wKCl);
int FieldNaClCaCl2(double wNaCl, double wCaCl2);
inline constexpr double kMaxSaltsNaClCaCl2 = 75.0;
// The highest dissolution temperature the H2O-NaCl-KCl maps take, K.
inline constexpr double kHottestNaClKCl = 500 + 273.15;

struct Composition {
    double wNaCl;
    double wOther;  // KCl or CaCl2
    double T;       // kelvin
};

// A point where three solids' liquidus surfaces meet, searched from `start`
// (its composition and temperature); none where the search fails.
std::optional<Composition> TriplePointNaClKCl(int a, int b, int c, Composition start);
std::optional<Composition> TriplePointNaClCaCl2(int a, int b, int c, Composition start);

// A point on a binary side (the other salt absent when `nacl`, NaCl absent
// otherwise) where two solids' liquidus curves meet, searched between the
// temperatures Tlo and Thi.
std::optional<Composition> BinaryPointNaClKCl(int a, int b, bool nacl, double Tlo, double Thi);
std::optional<Composition> BinaryPointNaClCaCl2(int a, int b, bool nacl, double Tlo, double Thi);

// The liquid on a cotectic, by the library's exact intersection of two
// liquidus surfaces (surface-pair codes 1 to 5 and 10 to 18 of
// MassRatioCotectic_Exact): its salt ratio x, searched from x0, and its total
// salinity W on the pair's first surface; none where the search fails or
// leaves the compositions.
struct CotecticLiquid {
    double T, x, W;
};
std::optional<CotecticLiquid> Cotectic(std::int64_t pair, double T, double x0);
// The cotectic followed from T0 to T1 in `steps` steps, each search started
// from the last ratio found.
std::vector<std::optional<CotecticLiquid>> FollowCotectic(std::int64_t pair, double T0, double T1,
                                                          int steps, double x0);

// The halite-sylvite cotectic (pair 5) followed from its peritectic with
// hydrohalite up to T1 in `steps` steps.
std::vector<std::optional<CotecticLiquid>> HaliteSylviteCotectic(double T1, int steps);

// The reference points of the H2O-NaCl-KCl temperature window, computed: 1 the
// ternary eutectic (ice, hydrohalite, sylvite), 2 the peritectic
// (hydrohalite, halite, sylvite), 3 the binary eutectics (ice with
// hydrohalite, ice with sylvite), 4 the binary peritectic (hydrohalite,
// halite).
struct NaClKClReferencePoints {
    std::optional<Composition> eutectic, peritectic, eutecticNaCl, eutecticKCl, peritecticNaCl;
};
NaClKClReferencePoints ReferencePointsNaClKCl();

}  // namespace plot
