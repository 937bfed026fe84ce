#pragma once
// Which way a fit runs at a temperature, read from the fit itself rather
// than from the engine, so that the tests hold the engine's branch rule
// against it: along a solid's own liquidus a brine's salinity falls as the
// temperature rises for ice and rises with it for a salt's solid. A fit
// read past its turn runs the other way.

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

// The stretch of the branch (K) that the windows read: walking down from the
// ceiling every 0.25 K, past the part where the fit runs the other way or
// gives no brine, from where it first runs as the solid's liquidus with a
// brine down to where it stops. A stretch that comes down into the brines
// from above them (a salt's fit above 100 %, ice's below 0 %), or any
// stretch of halite's or sylvite's fits, which run on to the salt's melting
// point, and stops above the ice point is no liquidus: the walk goes on below
// it. None where the fit never runs so.
struct Stretch {
    double bottom, top;
};
inline std::optional<Stretch> TheStretch(std::int64_t phase, const std::function<double(double)>& W, double ceiling) {
    const auto brine = [](double w) { return w >= 0 && w <= 100; };
    const auto fromAbove = [&](double w) { return phase == 1 ? w < 0 : w > 100; };
    bool open = false, above = false;
    double top = 0;
    for (double T = ceiling - kSpan; T > kSpan + 0.25; T -= 0.25) {
        const bool runs = RunsAsItsLiquidus(phase, W, T) == true && brine(W(T));
        if (!open && runs) {
            open = true;
            top = T;
            above = phase == 3 || phase == 4 || fromAbove(W(T + 0.25));
        } else if (open && !runs) {
            if (!(above && T > 273.15)) return Stretch{T + 0.25, top};
            open = false;
        }
    }
    if (open) return Stretch{kSpan + 0.25, top};
    return std::nullopt;
}

}  // namespace branch
