#pragma once
// The stretch of a fit that a solid's liquidus is read on, walked here from
// the fit itself rather than read from the engine, so that the tests hold
// the engine's rule against it. Walking down from where the solid's
// liquidus begins (a fit W(T) from the solid's ceiling; a Davezarodev
// curve of the temperature, t(W), from the solid's own composition), the
// stretch is the first part that runs the solid's way without a break: the
// part above the curve's own top, where it runs the other way, is skipped,
// and the first turn below ends it. Every liquidus reaches below the ice
// point, where its solid meets ice: a stretch that comes into the brines
// from beyond them (a salt's fit from above 100 %, ice's from below 0 %)
// and leaves them again above the ice point runs through the brines without
// being a liquidus, as does any stretch of halite's and sylvite's fits that
// ends above it (they run on to their melting points far outside their
// field), and the walk goes on below it.

#include <cmath>
#include <cstdint>
#include <functional>

namespace stretch {

// The u between the walk's readings (K, or mass % along a curve of the
// temperature). A turn and its turn back within one step can hide between two
// readings: the tests read such slight turns either way.
inline constexpr double kStep = 0.25;

struct Stretch {
    double top = 0, bottom = 0;  // u
    bool topTurns = false;       // the top is the curve's own top, not where the walk began
    enum class End {
        Turn,        // the curve turns (or stops giving a finite value) at the bottom
        Floor,       // the walk reached its floor still on the stretch
        PastBrines,  // the curve left every brine on the stretch: below it lies none
    } end = End::Turn;
    bool empty = true;  // the curve nowhere runs the solid's way with a brine
};

// How a curve F(u) runs along the liquidus and where its brines lie.
struct Way {
    bool falls;                               // F falls as u falls along the liquidus
    std::function<bool(double F)> below;      // F lies past every brine on the low side of the stretch
    std::function<bool(double F)> beyond;     // F lies past every brine on the high side
    double through = HUGE_VAL;                // a stretch from beyond that leaves the brines above this u is none
    bool everyStretch = false;                // so is any stretch that leaves them above it
};

// The way of a fit W(T) of the solid with this phase code: a salt's
// salinity falls as the temperature falls, ice's rises; beyond the brines
// lie a salt's fit above 100 % and ice's below 0 %.
inline Way FitWay(std::int64_t phase) {
    const bool salt = phase != 1;
    const auto under = [](double w) { return w < -1e-9; };
    const auto over = [](double w) { return w > 100 + 1e-9; };
    const bool meltsWhole = phase == 3 || phase == 4;  // halite, sylvite
    return {salt, salt ? std::function<bool(double)>(under) : over, salt ? over : under, 273.15, meltsWhole};
}

// The extremum of f on [a, b] (a maximum or a minimum), by golden section
// to round-off of u.
template <class F>
double ExtremumOn(const F& f, double a, double b, bool maximum) {
    const double g = 0.5 * (std::sqrt(5.0) - 1);
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < 200 && b - a > 1e-13 * std::fmax(1.0, std::abs(b)); ++i) {
        if ((fc > fd) == maximum) {
            b = d, d = c, fd = fc;
            c = b - g * (b - a), fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + g * (b - a), fd = f(d);
        }
    }
    return 0.5 * (a + b);
}

// The stretch of F that runs down from `start`, walked every `step` down to
// `floor`.
template <class F>
Stretch StretchFrom(const F& f, const Way& way, double start, double floor, double step = kStep) {
    // Whether F runs as the liquidus from `above` (at u) to `below` (at u - step).
    const auto right = [&](double above, double below) {
        return std::isfinite(above) && std::isfinite(below) && (way.falls ? below < above : below > above);
    };
    double hi = start, fHi = f(hi);
    double lo = hi - step, fLo = f(lo);
    bool walked = false;  // past the start: the next stretch begins at a turn
    while (true) {
        Stretch s;
        // Above the curve's own top: the part that runs the other way, or
        // (walking on) holds no brine.
        while (lo > floor && (!right(fHi, fLo) || way.below(fLo))) {
            walked = true;
            hi = lo, fHi = fLo;
            lo -= step, fLo = f(lo);
        }
        if (!(lo > floor)) return {};
        s.empty = false;
        s.topTurns = walked;
        // The top: F's extremum between the readings on both sides of the turn.
        s.top = walked ? std::fmin(start, ExtremumOn(f, lo, std::fmin(hi + step, start), way.falls)) : start;
        while (true) {
            if (way.below(fLo)) {
                s.bottom = lo, s.end = Stretch::End::PastBrines;
                break;
            }
            const double next = lo - step;
            if (!(next > floor)) {
                // The last piece, down to the floor itself.
                if (right(fLo, f(floor))) {
                    s.bottom = floor, s.end = Stretch::End::Floor;
                } else {
                    s.bottom = ExtremumOn(f, floor, lo, !way.falls), s.end = Stretch::End::Turn;
                }
                break;
            }
            const double fNext = f(next);
            if (!right(fLo, fNext)) {
                s.bottom = std::isfinite(fNext) ? std::fmax(ExtremumOn(f, next, std::fmin(lo + step, s.top), !way.falls), next)
                                                : lo;
                s.end = Stretch::End::Turn;
                break;
            }
            lo = next, fLo = fNext;
        }
        // A stretch that runs through the brines from beyond them is none:
        // walk on below it.
        const bool through = (way.everyStretch || way.beyond(f(s.top))) && s.end != Stretch::End::Floor &&
                             s.bottom > way.through;
        if (!through) return s;
        walked = true;
        hi = s.bottom, fHi = f(hi);
        lo = hi - step, fLo = f(lo);
    }
}

// Whether the stretch of F reaches v: F is monotonic on it.
template <class F>
bool Reaches(const F& f, const Stretch& s, double v) {
    if (s.empty) return false;
    const double a = f(s.bottom), b = f(s.top);
    return std::fmin(a, b) <= v && v <= std::fmax(a, b);
}

// The u on the stretch at which F reaches v, by bisection; the stretch's
// bottom where it does not reach v.
template <class F>
double OnTheStretch(const F& f, const Stretch& s, double v) {
    double lo = s.bottom, hi = s.top;
    const bool rising = f(hi) > f(lo);
    for (int i = 0; i < 200 && hi - lo > 1e-14 * std::fmax(1.0, std::abs(hi)); ++i) {
        const double mid = 0.5 * (lo + hi);
        ((f(mid) < v) == rising ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// Whether v lies among the values F takes within `span` of an end of the
// stretch that is a turn or the floor: there a reading of the curve at
// another resolution can fall either side.
template <class F>
bool NearATurn(const F& f, const Stretch& s, double v, double span) {
    if (s.empty) return false;
    const auto near = [&](double u) {
        const double a = f(u - span), b = f(u), c = f(u + span);
        return std::fmin(a, std::fmin(b, c)) <= v && v <= std::fmax(a, std::fmax(b, c));
    };
    return (s.topTurns && near(s.top)) || (s.end != Stretch::End::PastBrines && near(s.bottom));
}

// Whether the curve, past the turn that ends the stretch, runs beyond the
// turn's value again within `span`: a wiggle so slight that a walk in
// strides that wide can step over it and read the stretch on below.
template <class F>
bool TurnsBackWithin(const F& f, const Stretch& s, bool falls, double span) {
    if (s.empty || s.end != Stretch::End::Turn) return false;
    const double atTurn = f(s.bottom);
    for (double u = s.bottom - kStep; u >= s.bottom - span; u -= kStep) {
        if (falls ? f(u) < atTurn : f(u) > atTurn) return true;
    }
    return false;
}

}  // namespace stretch
