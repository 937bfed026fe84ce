#include "engine/liquidus.h"

#include "engine/ceilings.h"
#include "engine/entry_outcome.h"
#include "equations/globals.h"
#include "equations/liquidus_at_ratio.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Half the span over which the direction at a root or a reading is read (K,
// or mass % for the curves of the content): far below any fit's curvature
// near a turn that matters, far above round-off.
constexpr double kStep = 1e-3;
// The stride of a walk down a branch (K), coarse enough that a walk from
// 801 degC costs a fraction of a millisecond. A turn and a turn back within
// a stride of each other can fall between two strides, and the walk then
// reads the stretch on past both. Of our fits only the 2011 antarcticite
// surface turns so, near -36 degC at NaCl shares of 0.44325 to 0.44365
// (measured: up to 1.89 K between the turns, 1.5e-4 % deep; from 0.44366 on
// the walk sees the turn): what it changes is whether a brine within that
// depth of the turn's has a root, far below what the fit can tell apart.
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

// A walk down a curve from `top` to `lowest` in strides, where `at(x)` rises
// with x along the solid's branch. The strides above the curve's own top,
// where it runs the other way, answers nothing or gives no brine, are passed
// over; the first stride that rises into the range opens the branch (at the
// curve's own top, found between it and the stride before, where the curve
// turned there), and the first that does not rise after it, or leaves the
// range, ends the branch (at the turn, found between it and the stride
// before). Every liquidus reaches below the ice point, where the solid
// meets ice: a stretch that comes down into the range from above it, or
// any stretch where `everyStretchReaches` (halite, whose fits run on to its
// melting point hundreds of kelvin above their field), and that ends above
// `reachesBelow` is no liquidus, and the walk goes on below it.
// The walk goes only as far as the questions asked of it need, and keeps
// the pieces of the branch it has walked for the next question.
template <class At>
class BranchWalk {
public:
    BranchWalk(At at, double top, double lowest, double stride, Range range, double reachesBelow,
               bool everyStretchReaches)
        : at_(std::move(at)), lowest_(lowest), stride_(stride), range_(range), reachesBelow_(reachesBelow),
          everyStretchReaches_(everyStretchReaches), above_(top), hi_(top), atHi_(at_(top)) {}

    const At& at() const { return at_; }

    // The first piece of the branch, from the top down, that `reached`;
    // none where the branch ends, or the walk reaches `lowest`, first.
    template <class Reached>
    std::optional<Stride> first(const Reached& reached) {
        for (std::size_t i = 0;; ++i) {
            while (i == pieces_.size() && !ended_) step();
            if (i == pieces_.size()) return std::nullopt;
            if (reached(pieces_[i])) return pieces_[i];
        }
    }

    // The whole branch, from the top down.
    const std::vector<Stride>& pieces() {
        while (!ended_) step();
        return pieces_;
    }

private:
    // One stride down.
    void step() {
        if (!(hi_ > lowest_)) return end();
        const double lo = hi_ - stride_ > lowest_ ? hi_ - stride_ : lowest_;
        const double atLo = at_(lo);
        const bool rises = std::isfinite(atLo) && std::isfinite(atHi_) && atLo < atHi_;
        if (!open_ && rises && range_.holds(atLo)) {
            open_ = true;
            mustReach_ = everyStretchReaches_ || atHi_ > range_.high;
            if (fell_ && std::isfinite(at_(above_))) {
                hi_ = turnBetween(at_, lo, above_, true);
                atHi_ = at_(hi_);
            }
        } else if (open_ && (!rises || atLo < range_.low)) {
            // The end of the stretch: a turn, or the curve leaving the range.
            std::optional<Stride> last;
            if (!rises && std::isfinite(atLo)) {
                const double turn = turnBetween(at_, lo, above_, false);
                const double end = turn < hi_ ? hi_ : above_;
                last = Stride{turn, end, at_(turn), at_(end)};
            } else if (rises) {
                last = Stride{lo, hi_, atLo, atHi_};
            }
            if (!mustReach_ || (last ? last->lo : hi_) <= reachesBelow_) {
                if (last && last->atLo < last->atHi) unsure_.push_back(*last);
                return end();
            }
            open_ = mustReach_ = false;
            unsure_.clear();
        }
        if (open_) {
            unsure_.push_back(Stride{lo, hi_, atLo, atHi_});
            // A stretch that has reached below is the liquidus, wherever it ends.
            if (!mustReach_ || lo <= reachesBelow_) {
                mustReach_ = false;
                keepUnsure();
            }
        }
        fell_ = std::isfinite(atLo) && std::isfinite(atHi_) && !rises && range_.holds(atLo);
        above_ = hi_;
        hi_ = lo;
        atHi_ = atLo;
    }

    void end() {
        keepUnsure();
        ended_ = true;
    }
    void keepUnsure() {
        pieces_.insert(pieces_.end(), unsure_.begin(), unsure_.end());
        unsure_.clear();
    }

    At at_;
    double lowest_, stride_;
    Range range_;
    double reachesBelow_;
    bool everyStretchReaches_;
    bool open_ = false, mustReach_ = false, fell_ = false, ended_ = false;
    double above_, hi_, atHi_;
    std::vector<Stride> pieces_;  // of the branch, from the top down
    std::vector<Stride> unsure_;  // of a stretch that has yet to reach below
};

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
    // Halite's 1988 fit at NaCl shares of 0.316 to 0.351 gives a brine at
    // 801 degC and turns 1 to 71 K below it: no stretch of halite's that
    // ends above the ice point is its liquidus. (Every stretch of sylvite's
    // fit that starts in the brines reaches below the ice point.)
    bool everyStretchReaches = phase == 3;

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

using FitBranch = BranchWalk<SignedSalinity>;

// The same ratio to the last bit: a fit may tell -0 from 0.
bool sameRatio(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The branch of the fit at a ratio of the solid with this phase code, which
// has a ceiling, walked down from it. The windows ask about the same branch
// again and again (a line end's solid on every calculation, the one ratio
// of a one-salt window at every reading), so the few asked about last are
// kept, each walked once, as far as the questions so far needed.
FitBranch& branchOf(Fit fit, std::int64_t phase, double ratio) {
    constexpr std::size_t kKept = 8;
    thread_local std::vector<FitBranch> kept;  // the latest asked first
    auto it = std::find_if(kept.begin(), kept.end(), [&](const FitBranch& b) {
        return b.at().fit == fit && b.at().phase == phase && sameRatio(b.at().ratio, ratio);
    });
    if (it == kept.end()) {
        if (kept.size() == kKept) kept.pop_back();
        const SignedSalinity at{fit, phase, ratio};
        kept.emplace_back(at, *CeilingOf(phase), kLowest, kStride, at.brine, kIcePoint, at.everyStretchReaches);
        it = kept.end() - 1;
    }
    std::rotate(kept.begin(), it, it + 1);
    return kept.front();
}

// The piece of the solid's branch of the fit where its salinity reaches W;
// none where the branch turns, or tops out below W, first.
std::optional<Stride> pieceReaching(FitBranch& branch, double W) {
    const double target = branch.at().sign * W;
    const std::optional<Stride> s = branch.first([&](const Stride& p) { return p.atLo <= target; });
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

// The whole branch a walk finds.
template <class At>
Stretch walked(BranchWalk<At> walk) {
    const std::vector<Stride>& pieces = walk.pieces();
    if (pieces.empty()) return {};
    return {pieces.back().lo, pieces.front().hi};
}

// A curve of the content: its branch runs down from the solid's ceiling,
// past any part above the curve's own top, to its turn.
Stretch contentCurveStretch(std::int64_t curve) {
    const SignedContent at{curve};
    return walked(BranchWalk(at, *CeilingOf(at.solid), kLowest, kStride, signedBrines(at.solid), kIcePoint, false));
}

// A curve of the temperature, t(W), of a salt's solid: its branch runs down
// from the solid's own composition (a brine richer than the solid is not on
// its liquidus), past any part above the curve's own maximum, to the turn
// below. Above the branch's top, and past its turn, the curve holds no
// brine of the solid.
Stretch temperatureCurveStretch(std::int64_t curve, double composition) {
    const auto at = [curve](double W) { return Globals::FPD_Davezarodev(curve, W); };
    return walked(BranchWalk(at, composition, 0.0, kContentStride, kAnyValue, HUGE_VAL, false));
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
    FitBranch& branch = branchOf(fit, phase, ratio);
    if (!branch.at().risesAt(T)) return false;
    const std::optional<Stride> piece = branch.first([&](const Stride& p) { return p.lo <= T; });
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
    if (!CeilingOf(phase)) return std::nullopt;
    FitBranch& branch = branchOf(fit, phase, wNaCl / W);
    const SignedSalinity& at = branch.at();
    const std::optional<Stride> piece = pieceReaching(branch, W);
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
