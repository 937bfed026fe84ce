#pragma once

// Liquidus surfaces at a fixed salt ratio, as functions of temperature alone.
// A search along temperature then computes what depends on the ratio once.

#include <array>
#include <cstdint>

namespace Globals::detail {

// Didodiv et al. (1988): the powers of the ratio.
class DidodivLiquidus {
 public:
  DidodivLiquidus(std::int64_t phase, double x) noexcept;
  double operator()(double T) const noexcept;  // total salinity, mass %

  static constexpr int kMaxPower = 9;
  using Powers = std::array<double, kMaxPower + 1>;

 private:
  std::int64_t phase_;
  double x_;
  Powers xpow_{};  // pow(x, k) for the exponents k >= 3 that the phase uses
};

// Zadide-VodIrode et al. (2011): the amount ratio and the tetrahydrate's
// exponential term.
class ZadideLiquidus {
 public:
  ZadideLiquidus(std::int64_t phase, double y) noexcept;
  double operator()(double T) const noexcept;  // total salinity, mass %

 private:
  std::int64_t phase_;
  double y_;
  double r_ = 0;               // NaCl amount fraction of the salts
  double exp_tetrahydrate_ = 0;
};

}  // namespace Globals::detail
