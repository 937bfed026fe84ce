// Where two liquidus surfaces meet (cotectics), and where a liquidus meets
// the line from a cotectic brine towards a solid's composition.

#include <array>
#include <optional>

#include "equations/globals.h"
#include "equations/searches.h"

namespace Globals {
namespace {

double IceHall87(std::int64_t, double T, double x) noexcept { return Mass_Hall87(T, x); }

struct CodedPair {
  std::int64_t code;
  detail::SurfacePair pair;
};

// Salinity of the first surface minus that of the second.
constexpr std::array<CodedPair, 14> kSurfacePairs{{
    // H2O-NaCl-KCl cotectics
    {1, {Mass_Didodiv88, 2, IceHall87, 1}},       // ice + hydrohalite
    {2, {Mass_Didodiv88, 4, IceHall87, 1}},       // ice + sylvite
    {3, {Mass_Didodiv88, 2, Mass_Didodiv88, 4}},  // hydrohalite + sylvite
    {4, {Mass_Didodiv88, 2, Mass_Didodiv88, 3}},  // hydrohalite + halite
    {5, {Mass_Didodiv88, 3, Mass_Didodiv88, 4}},  // halite + sylvite
    // H2O-NaCl-CaCl2 surface pairs
    {10, {Mass_Zadide2011, 1, Mass_Zadide2011, 2}},  // ice + hydrohalite
    {11, {Mass_Zadide2011, 1, Mass_Zadide2011, 5}},  // ice + antarcticite
    {12, {Mass_Zadide2011, 2, Mass_Zadide2011, 3}},  // hydrohalite + halite
    {13, {Mass_Zadide2011, 2, Mass_Zadide2011, 5}},  // hydrohalite + antarcticite
    {14, {Mass_Zadide2011, 3, Mass_Zadide2011, 5}},  // halite + antarcticite
    {15, {Mass_Zadide2011, 5, Mass_Zadide2011, 6}},  // antarcticite + tetrahydrate
    {16, {Mass_Zadide2011, 3, Mass_Zadide2011, 6}},  // halite + tetrahydrate
    {17, {Mass_Zadide2011, 6, Mass_Zadide2011, 7}},  // tetrahydrate + sinjarite
    {18, {Mass_Zadide2011, 3, Mass_Zadide2011, 7}},  // halite + sinjarite
}};

}  // namespace

namespace detail {

const SurfacePair* FindSurfacePair(std::int64_t code) noexcept {
  for (const CodedPair& entry : kSurfacePairs) {
    if (entry.code == code) return &entry.pair;
  }
  return nullptr;
}

}  // namespace detail

double MassDifferences_Exact(std::int64_t pair, double T, double x) noexcept {
  return detail::Difference(detail::FindSurfacePair(pair), T, x);
}

double MassRatioCotectic_Exact(std::int64_t pair, double T, double x0) noexcept {
  return detail::MassRatioCotectic_Exact(pair, T, x0, detail::Unprobed{});
}

double FinalRatio_Zuvovo89(std::int64_t phase, double T, double x1, double W1, double x2,
                           double W2) noexcept {
  return detail::FinalRatio_Zuvovo89(phase, T, x1, W1, x2, W2, detail::Unprobed{});
}

double FinalRatio_Zadide(std::int64_t phase, double T, double x1, double W1, double x2,
                         double W2) noexcept {
  return detail::FinalRatio_Zadide(phase, T, x1, W1, x2, W2, detail::Unprobed{});
}

std::optional<double> MassRatioCotectic_Exact_Found(std::int64_t pair, double T, double x0) noexcept {
  return detail::FoundRoot(detail::MassRatioCotecticSearch_Exact(pair, T, x0, detail::Unprobed{}));
}

std::optional<double> FinalRatio_Zuvovo89_Found(std::int64_t phase, double T, double x1, double W1,
                                                double x2, double W2) noexcept {
  return detail::FoundRoot(detail::FinalRatioSearch_Zuvovo89(phase, T, x1, W1, x2, W2, detail::Unprobed{}));
}

std::optional<double> FinalRatio_Zadide_Found(std::int64_t phase, double T, double x1, double W1,
                                              double x2, double W2) noexcept {
  return detail::FoundRoot(detail::FinalRatioSearch_Zadide(phase, T, x1, W1, x2, W2, detail::Unprobed{}));
}

}  // namespace Globals
