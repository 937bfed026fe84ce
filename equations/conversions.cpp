/*
 * Turns mass-percent compositions into molality and amount-of-substance fraction, using the molar
 * masses from globals.h; each returns 0.0 instead of failing.
 */
#include "equations/globals.h"

namespace Globals {

double Molality(std::int64_t salt, double wSalt, double wWater) noexcept {
  if (!(wWater > 0)) return 0.0;
  // Scales the salt's grams to 1000 g of water: wWater 50 gives a factor of 20.
  const double perKgWater = 1000 / wWater;
  switch (salt) {
    case 1: return perKgWater * wSalt / kMolarMassNaCl;
    case 2: return perKgWater * wSalt / kMolarMassKCl;
    case 3: return perKgWater * wSalt / kMolarMassCaCl2;
    default: return 0.0;
  }
}

double Amount(std::int64_t component, double wNaCl, double wKCl, double wCaCl2) noexcept {
  // Salt contents above 100 in sum are not refused: water then counts negative.
  const std::array<double, 4> moles{
      (100 - wNaCl - wKCl - wCaCl2) / kMolarMassH2O,
      wNaCl / kMolarMassNaCl,
      wKCl / kMolarMassKCl,
      wCaCl2 / kMolarMassCaCl2,
  };
  const double total = moles[0] + moles[1] + moles[2] + moles[3];
  // The negated test also rejects a NaN total, and a zero total would otherwise divide by zero.
  if (!(total > 0) || component < 0 || component > 3) return 0.0;
  return moles[static_cast<std::size_t>(component)] / total;
}

}  // namespace Globals
