#include "engine/liquidus.h"

#include "engine/ceilings.h"
#include "engine/entry_outcome.h"
#include "equations/globals.h"
#include "equations/liquidus_at_ratio.h"

#include <cmath>

namespace engine {

namespace {

// Half the span over which the direction at a root or a reading is read (K,
// or mass % for the curves of the content): far below any fit's curvature
// near a turn that matters, far above round-off.
constexpr double kStep = 1e-3;
// The stride of a walk down a branch (K): fine enough that no turn of a fit
// that matters falls between two strides, coarse enough that a walk from
// 801 degC costs a fraction of a millisecond.
constexpr double kStride = 2.0;
// The curves of the temperature walk in mass %.
constexpr double kContentStride = 0.01;
// No fit answers this close to absolute zero: a search that ends there has
// found nothing.
constexpr double kLowest = 1.0;
// Sinjarite, CaCl2.2H2O (mass % CaCl2).
constexpr double kSinjariteCaCl2 =
    100 * Globals::kMolarMassCaCl2 / (Globals::kMolarMassCaCl2 + 2 * Globals::kMolarMassH2O);

// A piece of a branch, from `hi` down to `lo`, with the curve's values there.
struct Stride {
    double lo, hi, atLo, atHi;
};

// Where the curve is lowest (highest, for `highest`) between a and b, where
// it turns once: narrowing by thirds.
template <class At>
double turnBetween(const At& at, double a, double b, bool highest) {
    for (int i = 0; i < 200 && b - a > 1e-12 * std::abs(b); ++i) {
        const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        if ((at(m1) < at(m2)) == highest) {
            a = m1;
        } else {
            b = m2;
        }
    }
    return 0.5 * (a + b);
}

// The values a curve's branch can take: a salinity that is a brine.
struct Range {
    double low, high;
    bool holds(double v) const { return v >= low && v <= high; }
};
constexpr Range kAnyValue{-HUGE_VAL, HUGE_VAL};

// Walks a curve down from `top` to `lowest` in strides, where `at(x)` rises
// with x along the solid's branch. The strides above the curve's own top,
// where it runs the other way, answers nothing or gives no brine, are passed
// over; the first stride that rises into the range opens the branch (at the
// curve's own top, found between it and the stride before, where the curve
// turned there), and the first that does not rise after it, or leaves the
// range, ends the branch (at the turn, found between it and the stride
// before). Every liquidus reaches below the ice point, where the solid
// meets ice: a stretch that comes down into the range from above it, or
// any stretch where `everyStretchReaches` (an anhydrous salt, whose fits run
// on to its melting point hundreds of kelvin above their field), and that ends
// above `reachesBelow` is no liquidus, and the walk goes on below it.
// Answers the first piece of the branch whose lower end `reached` it; none
// where the branch ends, or the walk reaches `lowest`, first.
template <class At, class Reached>
std::optional<Stride> alongTheBranch(const At& at, double top, double lowest, double stride, Range range,
                                     double reachesBelow, bool everyStretchReaches, const Reached& reached) {
    bool open = false, mustReach = false, fell = false;
    std::optional<Stride> found;  // on a stretch that must reach below, until it has
    double above = top, hi = top, atHi = at(hi);
    while (hi > lowest) {
        const double lo = hi - stride > lowest ? hi - stride : lowest;
        const double atLo = at(lo);
        const bool rises = std::isfinite(atLo) && std::isfinite(atHi) && atLo < atHi;
        if (!open && rises && range.holds(atLo)) {
            open = true;
            mustReach = everyStretchReaches || atHi > range.high;
            if (fell && std::isfinite(at(above))) {
                hi = turnBetween(at, lo, above, true);
                atHi = at(hi);
            }
        } else if (open && (!rises || atLo < range.low)) {
            // The end of the stretch: a turn, or the curve leaving the range.
            std::optional<Stride> last;
            if (!rises && std::isfinite(atLo)) {
                const double turn = turnBetween(at, lo, above, false);
                const double end = turn < hi ? hi : above;
                last = Stride{turn, end, at(turn), at(end)};
            } else if (rises) {
                last = Stride{lo, hi, atLo, atHi};
            }
            if (mustReach && (last ? last->lo : hi) > reachesBelow) {
                open = mustReach = false;
                found.reset();
            } else {
                if (found) return found;
                return last && last->atLo < last->atHi && reached(*last) ? last : std::nullopt;
            }
        }
        if (open && !found && reached(Stride{lo, hi, atLo, atHi})) found = Stride{lo, hi, atLo, atHi};
        if (found && (!mustReach || lo <= reachesBelow)) return found;
        fell = std::isfinite(atLo) && std::isfinite(atHi) && !rises && range.holds(atLo);
        above = hi;
        hi = lo;
        atHi = atLo;
    }
    return found;
}

// Where a curve rising on [lo, hi] reaches the value `target`: halving.
template <class At>
double reaching(const At& at, Stride s, double target) {
    for (int i = 0; i < 80 && s.hi - s.lo > 1e-12 * s.hi; ++i) {
        const double mid = 0.5 * (s.lo + s.hi);
        if (at(mid) <= target) {
            s.lo = mid;
        } else {
            s.hi = mid;
        }
    }
    return 0.5 * (s.lo + s.hi);
}

// The sign that makes a solid's salinity rise with the temperature along
// its branch (ice's falls as the temperature rises), and the brines so
// signed.
double signOf(std::int64_t solid) { return SalinityRisesAlongLiquidus(solid) ? 1.0 : -1.0; }
Range signedBrines(std::int64_t solid) { return signOf(solid) > 0 ? Range{0, 100} : Range{-100, 0}; }

// A fit's salinity at a ratio, signed once so that it rises with the
// temperature along every solid's branch.
struct SignedSalinity {
    Fit fit;
    std::int64_t phase;
    double ratio;
    double sign = signOf(phase);
    Range brine = signedBrines(phase);
    bool anhydrous = phase == 3 || phase == 4;  // halite, sylvite

    // The two-salt surfaces at this ratio, worked out once for the walk.
    std::optional<Globals::detail::DidodivLiquidus> didodiv =
        fit == Fit::Didodiv88 ? std::optional(Globals::detail::DidodivLiquidus(phase, ratio)) : std::nullopt;
    std::optional<Globals::detail::ZadideLiquidus> zadide =
        fit == Fit::Zadide2011 ? std::optional(Globals::detail::ZadideLiquidus(phase, ratio)) : std::nullopt;

    double operator()(double T) const {
        if (didodiv) return sign * (*didodiv)(T);
        if (zadide) return sign * (*zadide)(T);
        return sign * FitSalinity(fit, phase, T, ratio);
    }
    bool risesAt(double T) const { return (*this)(T + kStep) > (*this)(T - kStep); }
};

// The piece of the solid's branch of the fit, walked down from the solid's
// ceiling, where its salinity reaches W; none where the branch turns, or
// tops out below W, first.
std::optional<Stride> pieceReaching(const SignedSalinity& at, double W) {
    const std::optional<double> ceiling = CeilingOf(at.phase);
    if (!ceiling) return std::nullopt;
    const double target = at.sign * W;
    const std::optional<Stride> s =
        alongTheBranch(at, *ceiling, kLowest, kStride, at.brine, kIcePoint, at.anhydrous, [&](const Stride& p) { return p.atLo <= target; });
    if (!s || s->atHi < target) return std::nullopt;
    return s;
}

// The branch of a Davezarodev curve, in the curve's own variable: the
// temperature (K) for the curves of the content, the content (mass %) for
// the curves of the temperature.
struct Stretch {
    double bottom = 0, top = 0;
    bool holds(double x) const { return x >= bottom && x <= top; }
};

// A Davezarodev curve of the content, W(T), of ice or of tetrahydrate
// (curves 6, 61, 62), signed as its solid's salinity.
struct SignedContent {
    std::int64_t curve;
    std::int64_t solid = curve == 1 ? 1 : 6;
    double sign = signOf(solid);

    double operator()(double T) const { return sign * Globals::Mass_Davezarodev(curve, T); }
};

// A curve of the content: its branch runs down from the solid's ceiling,
// past any part above the curve's own top, to its turn.
Stretch contentCurveStretch(std::int64_t curve) {
    const SignedContent at{curve};
    Stretch s;
    alongTheBranch(at, *CeilingOf(at.solid), kLowest, kStride, signedBrines(at.solid), kIcePoint, false,
                   [&](const Stride& p) {
        if (s.top == 0) s.top = p.hi;
        s.bottom = p.lo;
        return false;
    });
    return s;
}

// A curve of the temperature, t(W), of a salt's solid: its branch runs down
// from the solid's own composition (a brine richer than the solid is not on
// its liquidus), or from the curve's maximum below it where the curve runs
// the other way there, to the turn below. Above the branch's top, and past
// its turn, the curve holds no brine of the solid.
Stretch temperatureCurveStretch(std::int64_t curve, double composition) {
    const auto at = [&](double W) { return Globals::FPD_Davezarodev(curve, W); };
    double top = composition;
    while (top > 0 && at(top - kContentStride) > at(top)) top -= kContentStride;
    if (top < composition) top = turnBetween(at, top - kContentStride, std::fmin(top + kContentStride, composition), true);
    Stretch s{top, top};
    alongTheBranch(at, top, 0.0, kContentStride, kAnyValue, HUGE_VAL, false, [&](const Stride& p) {
        s.bottom = p.lo;
        return false;
    });
    return s;
}

bool ofTheContent(std::int64_t curve) { return curve == 1 || curve == 6 || curve == 61 || curve == 62; }

// The branches of the Davezarodev curves: fixed curves, walked once.
Stretch davezarodevStretch(std::int64_t curve) {
    static const Stretch ice = contentCurveStretch(1);
    static const Stretch alpha = contentCurveStretch(6);
    static const Stretch beta = contentCurveStretch(61);
    static const Stretch gamma = contentCurveStretch(62);
    static const Stretch antarcticite = temperatureCurveStretch(5, Globals::kAntarcticiteCaCl2);
    static const Stretch sinjarite = temperatureCurveStretch(7, kSinjariteCaCl2);
    switch (curve) {
        case 1: return ice;
        case 6: return alpha;
        case 61: return beta;
        case 62: return gamma;
        case 5: return antarcticite;
        case 7: return sinjarite;
        default: return {};
    }
}

}  // namespace

double FitSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept {
    switch (fit) {
        case Fit::Hall87: return Globals::Mass_Hall87(T, ratio);
        case Fit::Razud90: return Globals::Mass_Razud90(T, ratio);
        case Fit::Zuvovo93: return Globals::Mass_Zuvovo93(T);
        case Fit::Potter78: return Globals::Mass_Potter78(T);
        case Fit::Didodiv88: return Globals::Mass_Didodiv88(phase, T, ratio);
        case Fit::Zadide2011: return Globals::Mass_Zadide2011(phase, T, ratio);
    }
    return 0.0;
}

bool OnItsBranch(Fit fit, std::int64_t phase, double T, double ratio) noexcept {
    const std::optional<double> ceiling = CeilingOf(phase);
    if (!ceiling || !(T >= kLowest) || AboveBeyondRoundOff(T, *ceiling)) return false;
    // The ceiling itself, to round-off, tops the branch, whichever way the
    // fit runs past it.
    if (T >= *ceiling) return true;
    const SignedSalinity at{fit, phase, ratio};
    if (!at.risesAt(T)) return false;
    const std::optional<Stride> piece = alongTheBranch(at, *ceiling, kLowest, kStride, at.brine, kIcePoint,
                                                       at.anhydrous, [&](const Stride& p) { return p.lo <= T; });
    return piece && piece->hi >= T;
}

std::optional<double> FitTemperature(Fit fit, std::int64_t phase, double wNaCl, double wOther) noexcept {
    double T = 0.0;
    switch (fit) {
        case Fit::Hall87: T = Globals::FPD_Hall87(wNaCl, wOther); break;
        case Fit::Razud90: T = Globals::FPD_Razud90(wNaCl, wOther); break;
        case Fit::Zuvovo93: T = Globals::FPD_Zuvovo93(wNaCl + wOther); break;
        case Fit::Potter78: return std::nullopt;  // a salinity fit only
        case Fit::Didodiv88: T = Globals::FPD_Didodiv88(phase, wNaCl, wOther); break;
        case Fit::Zadide2011: T = Globals::FPD_Zadide2011(phase, wNaCl, wOther); break;
    }
    const double W = wNaCl + wOther;
    // Pure water: the fits' own value, the ice point.
    if (!(W > 0)) return std::isfinite(T) && T > 0 ? std::optional(T) : std::nullopt;
    const SignedSalinity at{fit, phase, wNaCl / W};
    const std::optional<Stride> piece = pieceReaching(at, W);
    if (!piece) return std::nullopt;
    // The library's root where it is the branch's; where its search ended
    // elsewhere (past a turn, at its bound), the branch's own.
    if (std::isfinite(T) && T >= piece->lo - kStep && T <= piece->hi + kStep && at.risesAt(T)) return T;
    return reaching(at, *piece, at.sign * W);
}

std::optional<double> BranchSalinity(Fit fit, std::int64_t phase, double T, double ratio) noexcept {
    if (!OnItsBranch(fit, phase, T, ratio)) return std::nullopt;
    return FitSalinity(fit, phase, T, ratio);
}

std::optional<double> DavezarodevSalinity(std::int64_t curve, double T) noexcept {
    const Stretch s = davezarodevStretch(curve);
    if (ofTheContent(curve)) {
        if (!s.holds(T) && !(T >= s.top && !AboveBeyondRoundOff(T, s.top))) return std::nullopt;
        return Globals::Mass_Davezarodev_Found(curve, T);
    }
    const double t = T - kIcePoint;
    const auto at = [&](double W) { return Globals::FPD_Davezarodev(curve, W); };
    if (!(t >= at(s.bottom) && t <= at(s.top))) return std::nullopt;
    const std::optional<double> W = Globals::Mass_Davezarodev_Found(curve, T);
    if (W && s.holds(*W)) return W;
    return reaching(at, Stride{s.bottom, s.top, at(s.bottom), at(s.top)}, t);
}

std::optional<double> DavezarodevTemperature(std::int64_t curve, double W) noexcept {
    const Stretch s = davezarodevStretch(curve);
    if (!ofTheContent(curve)) {
        if (!s.holds(W)) return std::nullopt;
        return Globals::FPD_Davezarodev_Found(curve, W);
    }
    const SignedContent at{curve};
    const double target = at.sign * W;
    if (!(target >= at(s.bottom) && target <= at(s.top))) return std::nullopt;
    const std::optional<double> t = Globals::FPD_Davezarodev_Found(curve, W);
    if (t && s.holds(*t + kIcePoint)) return t;
    return reaching(at, Stride{s.bottom, s.top, at(s.bottom), at(s.top)}, target) - kIcePoint;
}

}  // namespace engine
