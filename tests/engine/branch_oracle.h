#pragma once
// Which way a fit runs at a temperature, read from the fit itself rather
// than from the engine, so that the tests hold the engine's branch rule
// against it: along a solid's own liquidus a brine's salinity falls as the
// temperature rises for ice and rises with it for a salt's solid. A fit
// read past its turn runs the other way.

#include "engine/stretch_oracle.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

namespace branch {

// The span either side of T (K) over which the direction is read.
inline constexpr double kSpan = 0.1;

// Whether W(T), a fit's salinity (mass %) at T (K), runs as the liquidus of
// the solid with this phase code at T; none within a hair of a turn (the two
// salinities closer than 1e-6 %), where either may hold, and at or below
// kSpan K, where the fits answer nothing.
inline std::optional<bool> RunsAsItsLiquidus(std::int64_t phase, const std::function<double(double)>& W, double T) {
    if (!(T > kSpan)) return std::nullopt;
    const double below = W(T - kSpan), above = W(T + kSpan);
    if (!std::isfinite(below) || !std::isfinite(above) || std::abs(above - below) < 1e-6) return std::nullopt;
    return (above > below) == (phase != 1);
}

// The stretch of the branch (K) that the windows read, from the solid's
// ceiling down: as tests/engine/stretch_oracle.h walks it. None where the fit
// never runs as the solid's liquidus with a brine.
struct Stretch {
    double bottom, top;
};
inline std::optional<Stretch> TheStretch(std::int64_t phase, const std::function<double(double)>& W, double ceiling) {
    const stretch::Stretch s = stretch::StretchFrom(W, stretch::FitWay(phase), ceiling, 1.0);
    if (s.empty) return std::nullopt;
    return Stretch{s.bottom, s.top};
}

}  // namespace branch
