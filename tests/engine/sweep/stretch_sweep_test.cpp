// Every cell of a temperature window or a one-salt salinity window that
// reads a fit or a Davezarodev curve, held against the stretch of it joined
// to its solid's ceiling (engine/stretch_oracle.h, walked here from the
// fits themselves and the ceilings the labels give): a cell shows a number
// exactly where the stretch reaches the brine or holds the reading, and
// then the stretch's own root or the fit's own salinity. A root past a
// turn, the first or a later one, a salinity richer than antarcticite or
// sinjarite from their Davezarodev curves, and a search's end near absolute
// zero are no results. Brines walk rays of one salt ratio over the whole
// range and finely across every turn, and lines of one CaCl2 content
// across the ratios where the 2011 antarcticite surface turns twice;
// readings walk the whole range and finely across every end.

#include "engine/cell_print.h"
#include "engine/h2o_cacl2/h2o_cacl2.h"
#include "engine/h2o_kcl/h2o_kcl.h"
#include "engine/h2o_nacl/h2o_nacl.h"
#include "engine/labelled_ceilings.h"
#include "engine/stretch_oracle.h"
#include "engine/ternary/fields.h"
#include "equations/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Cell;

constexpr double kIcePoint = 273.15;

// No dissolution temperature lies below 1 K: a root there is where a search
// ran to absolute zero, or a fit far past anything it was fitted to.
constexpr double kFloor = 1.0;

// Near a turn the fit is flat: which side of the turn a reading falls on
// rests on round-off there (about 1e-7 K, where W moves by 1e-16 of
// itself). A brine or a reading within this span (K, or mass % along a
// Davezarodev curve of the temperature) of a turn or of the floor may show
// either outcome; measured, every probe agrees at 1e-7, the closest lying
// 1e-8 % (about 1e-4 K) from a turn.
constexpr double kNearATurn = 1e-6;

// A fit that turns and turns back within this span (K) is read either way
// past the turn: whether a walk sees so slight a wiggle rests on how finely
// it reads the fit. The 2011 antarcticite surface starts to turn twice at
// an NaCl share of 0.44325, in wiggles a few kelvin wide and a
// ten-thousandth of a percent deep; measured, the windows step over the one
// 1.41 K wide at 0.44347 and see the one 2.00 K wide at 0.44370 (finer, they
// step over up to 1.89 K, at 0.44365, and see from 1.91 K, at 0.44366).
// About twice the widest stepped over.
constexpr double kSlightTurn = 4.0;

// At the ceiling a root and the ceiling compare to round-off (1e-9 K), and
// a search's root misses its brine by its own tolerance: within this span
// (K) of the ceiling either outcome stands.
constexpr double kNearTheCeiling = 1e-8;

bool isError(const Cell& c) { return c == Cell::Fixed("error"); }

// A fit's salinity W(T) (mass %) at one salt ratio, or a Davezarodev
// curve's temperature t(W) (degC).
using Curve = std::function<double(double)>;

// What a reading of a fit (or curve) on its stretch must give.
struct Expected {
    bool on = false;      // the stretch reaches the brine, or holds the reading
    bool either = false;  // near a turn, the floor or the ceiling
};

// Whether F takes v within `span` of u, to the searches' tolerance: 1e-8
// of v, or of 1 % in a dilute brine (measured at most 7.3e-10 % in a brine
// of 0.0437 % and 5.3e-12 of v elsewhere). A root at u, where F may also
// jump, as the 1990 ice fit does by 0.000793 % at the ice point.
template <class F>
bool takes(const F& f, double u, double v, double span) {
    const double a = f(u - span), b = f(u), c = f(u + span), tolerance = 1e-8 * std::fmax(1.0, std::abs(v));
    return std::fmin(a, std::fmin(b, c)) - tolerance <= v && v <= std::fmax(a, std::fmax(b, c)) + tolerance;
}

// A fit W(T) of the solid with this phase code, read on its stretch from
// the solid's labelled ceiling.
struct FitStretch {
    std::int64_t phase;
    Curve W;
    stretch::Stretch s;
    bool slight = false;  // the turn that ends the stretch is slight, in the brines

    FitStretch(std::int64_t solid, Curve fit) : phase(solid), W(std::move(fit)) {
        const bool salt = phase != 1;
        s = stretch::StretchFrom(W, stretch::FitWay(phase), ceiling(), kFloor);
        const double atTurn = W(s.bottom);
        slight = atTurn >= 0 && atTurn <= 100 && stretch::TurnsBackWithin(W, s, salt, kSlightTurn);
    }
    double ceiling() const { return *labelled::CeilingOf(phase) + kIcePoint; }

    // The dissolution temperature (K) of a brine of total salinity w.
    Expected temperatureOf(double w) const {
        Expected e{stretch::Reaches(W, s, w), stretch::NearATurn(W, s, w, kNearATurn)};
        if (slight && (phase != 1 ? w < W(s.bottom) : w > W(s.bottom))) e.either = true;
        if (!s.topTurns && !s.empty) {
            const double a = W(s.top - kNearTheCeiling), b = W(s.top + kNearTheCeiling);
            e.either = e.either || (std::fmin(a, b) <= w && w <= std::fmax(a, b));
        }
        return e;
    }

    // Whether a reading T (K) lies on the stretch.
    Expected onTheStretch(double T) const {
        if (s.empty) return {};
        const bool nearTurn = (s.topTurns && std::abs(T - s.top) <= kNearATurn) ||
                              (s.end != stretch::Stretch::End::PastBrines && std::abs(T - s.bottom) <= kNearATurn);
        const bool nearCeiling = !s.topTurns && std::abs(T - s.top) <= kNearTheCeiling;
        return {T >= s.bottom && T <= s.top, nearTurn || nearCeiling};
    }
};

// Where a check went wrong, written out only then.
using Where = std::function<std::string()>;

// The window, its field or row, and the brine.
Where describe(const char* what, double a, double b) {
    return [=] {
        std::ostringstream s;
        s.precision(10);
        s << what << ", " << a << " / " << b;
        return s.str();
    };
}

// What a sweep met: results the stretch gives, errors it gives, and either.
struct Tally {
    int numbers = 0, errors = 0, either = 0;
};

// The floors of a sweep's tally, about half of what it measured: the
// results the stretch gives, and the second count its test asserts.
struct Floors {
    int numbers, second;
};

// A temperature cell for a brine of total salinity w: a number exactly
// where the stretch reaches w, and then the stretch's root: the fit gives w
// back there, and the root lies on the stretch.
void checkTemperature(const Where& at, const Cell& shown, const FitStretch& f, double w, Tally& tally) {
    const Expected e = f.temperatureOf(w);
    if (shown.kind == Cell::Kind::Celsius) {
        const double T = shown.value + kIcePoint;
        EXPECT_TRUE(takes(f.W, T, w, kNearTheCeiling)) << at() << ": " << shown.value << " degC is no root, "
                                                       << f.W(T) << " %";
        // Past a slight turn, on the stretch as a walk in strides reads it.
        const double bottom = f.slight ? kFloor : f.s.bottom - kNearATurn;
        EXPECT_TRUE(T >= bottom && T <= f.s.top + kNearTheCeiling)
            << at() << ": " << shown.value << " degC lies off the stretch " << f.s.bottom - kIcePoint << " to "
            << f.s.top - kIcePoint << " degC";
    } else {
        EXPECT_TRUE(isError(shown)) << at() << ": " << testing::PrintToString(shown);
    }
    if (e.either) {
        ++tally.either;
        return;
    }
    if (e.on) {
        ++tally.numbers;
        EXPECT_EQ(shown.kind, Cell::Kind::Celsius)
            << at() << ": the stretch reaches it at " << stretch::OnTheStretch(f.W, f.s, w) - kIcePoint << " degC, shows "
            << testing::PrintToString(shown);
    } else {
        ++tally.errors;
        EXPECT_TRUE(isError(shown)) << at() << ": the stretch " << f.s.bottom - kIcePoint << " to " << f.s.top - kIcePoint
                                    << " degC does not reach it, shows " << testing::PrintToString(shown);
    }
}

// ---------------------------------------------------------------------------
// The two-salt temperature windows: each field's fit at the brine's salt
// ratio.

struct Field {
    const char* name;
    std::int64_t phase;
    std::function<double(double T, double ratio)> fit;
    std::function<Cell(double wNaCl, double wOther)> shown;
    double step;    // mass % along a ray: wider where the fit costs most to read
    Floors floors;  // the numbers, and the numbers and errors together
};

std::vector<Field> twoSaltFields() {
    std::vector<Field> fields;
    const struct {
        std::int64_t phase;
        const char* name;
        Floors floors;
    } kcl[] = {
        {1, "TempH2ONaClKCl ice", {1650, 2300}},          // measured 3,316; 4,634
        {2, "TempH2ONaClKCl hydrohalite", {230, 650}},    // measured 467; 1,300
        {3, "TempH2ONaClKCl halite", {950, 1350}},        // measured 1,891; 2,690
        {4, "TempH2ONaClKCl sylvite", {750, 1000}},       // measured 1,505; 1,995
    }, cacl2[] = {
        {1, "TempH2ONaClCaCl2 ice", {1050, 2450}},            // measured 2,116; 4,900
        {2, "TempH2ONaClCaCl2 hydrohalite", {650, 2400}},     // measured 1,318; 4,760
        {3, "TempH2ONaClCaCl2 halite", {1450, 2400}},         // measured 2,900; 4,760
        {5, "TempH2ONaClCaCl2 antarcticite", {750, 2150}},    // measured 1,515; 4,287
        {6, "TempH2ONaClCaCl2 tetrahydrate", {80, 1650}},     // measured 159; 3,261
        {7, "TempH2ONaClCaCl2 sinjarite", {740, 1250}},       // measured 1,482; 2,482
    };
    for (const auto& f : kcl) {
        const std::int64_t phase = f.phase;
        fields.push_back({f.name, phase,
                          [phase](double T, double x) {
                              return phase == 1 ? Globals::Mass_Hall87(T, x) : Globals::Mass_Didodiv88(phase, T, x);
                          },
                          [phase](double a, double b) { return engine::ternary::NaClKClDissolution(phase, a, b); },
                          phase == 1 ? 1.37 : 2.73, f.floors});
    }
    for (const auto& f : cacl2) {
        const std::int64_t phase = f.phase;
        fields.push_back({f.name, phase, [phase](double T, double y) { return Globals::Mass_Zadide2011(phase, T, y); },
                          [phase](double a, double b) { return engine::ternary::NaClCaCl2Dissolution(phase, a, b).zadide; },
                          1.37, f.floors});
    }
    fields.push_back({"TempH2ONaClCaCl2 ice, Razud", 1, [](double T, double y) { return Globals::Mass_Razud90(T, y); },
                      [](double a, double b) { return *engine::ternary::NaClCaCl2Dissolution(1, a, b).razud; }, 1.37,
                      {950, 2450}});  // measured 1,906; 4,900
    return fields;
}

// The salt ratios of the rays: every 0.0771 off the round values, finer
// (0.0171) from 0.28 to 0.62, where halite's and sylvite's 1988 fits and
// antarcticite's 2011 surface come to turn below their ceilings, finer
// still where antarcticite's starts to turn twice (0.44325) and where
// tetrahydrate's comes into the brines from above 100 % and turns above the
// ice point (0.0978 to 0.0998), and the binary edges that hold the field's
// salt.
std::vector<double> ratios(std::int64_t phase) {
    std::vector<double> x;
    for (double r = 0.0013; r < 1; r += 0.0771) x.push_back(r);
    for (double r = 0.2803; r < 0.62; r += 0.0171) x.push_back(r);
    if (phase == 5) {
        for (double r = 0.44301; r < 0.4446; r += 0.00023) x.push_back(r);
    }
    if (phase == 6) {
        for (double r = 0.09731; r < 0.1; r += 0.00041) x.push_back(r);
    }
    const bool naclSolid = phase == 2 || phase == 3;
    if (phase == 1 || !naclSolid) x.push_back(0.0);
    if (phase == 1 || naclSolid) x.push_back(1.0);
    return x;
}

// The fit's values (mass %) at the ends of its stretch where it turns, or
// reaches the floor.
std::vector<double> turns(const FitStretch& f) {
    std::vector<double> w;
    if (f.s.empty) return w;
    if (f.s.topTurns) w.push_back(f.W(f.s.top));
    if (f.s.end != stretch::Stretch::End::PastBrines) w.push_back(f.W(f.s.bottom));
    return w;
}

// Offsets (mass %) from a fit's value at a turn: every 0.0073 % within
// 0.2 %, and closer in, 1e-8 to 1e-3 % either side.
std::vector<double> offsets() {
    std::vector<double> d;
    for (double v = -0.2; v <= 0.2; v += 0.0073) d.push_back(v);
    for (double v = 1e-8; v < 2e-3; v *= 10) {
        d.push_back(v);
        d.push_back(-v);
    }
    return d;
}

// Total salinities along a ray: every `step` % off the round values, and
// the offsets from the fit's value at each turn or floor of its stretch.
std::vector<double> salinities(const FitStretch& f, double step) {
    std::vector<double> w;
    for (double v = 0.0437; v < 100; v += step) w.push_back(v);
    for (const double end : turns(f)) {
        for (const double d : offsets()) {
            if (end + d > 0 && end + d < 100) w.push_back(end + d);
        }
    }
    return w;
}

class TwoSaltField : public testing::TestWithParam<int> {};

TEST_P(TwoSaltField, ShowsATemperatureExactlyWhereItsStretchReachesTheBrine) {
    const Field field = twoSaltFields()[std::size_t(GetParam())];
    Tally tally;
    for (const double x : ratios(field.phase)) {
        const FitStretch f(field.phase, [&](double T) { return field.fit(T, x); });
        for (const double w : salinities(f, field.step)) {
            const double a = x * w, b = w - a;
            checkTemperature(describe(field.name, a, b), field.shown(a, b), f, w, tally);
        }
    }
    EXPECT_GE(tally.numbers, field.floors.numbers) << field.name;
    EXPECT_GE(tally.numbers + tally.errors, field.floors.second) << field.name;
}

INSTANTIATE_TEST_SUITE_P(Sweep, TwoSaltField, testing::Range(0, 11));

// Lines of one CaCl2 content, NaCl every 0.0731 % off the round values,
// across the NaCl shares (0.44 and more) at which the 2011 antarcticite
// surface turns a second time below its ceiling: each brine at its own
// ratio.
TEST(Sweep, AntarcticiteAlongLinesOfOneCaCl2Content) {
    Tally tally;
    for (const double cacl2 : {0.5, 0.75, 2.507, 7.1, 10.0, 21.3}) {
        for (double nacl = 0.0137; nacl < 30; nacl += 0.0731) {
            const double w = nacl + cacl2, x = nacl / w;
            const FitStretch f(5, [x](double T) { return Globals::Mass_Zadide2011(5, T, x); });
            checkTemperature(describe("TempH2ONaClCaCl2 antarcticite", nacl, cacl2),
                             engine::ternary::NaClCaCl2Dissolution(5, nacl, cacl2).zadide, f, w, tally);
        }
    }
    EXPECT_GE(tally.numbers, 440);  // measured 886
    EXPECT_GE(tally.errors, 790);   // measured 1,578
}

// ---------------------------------------------------------------------------
// The one-salt temperature windows: each row's fit, or Davezarodev curve of
// the content of the temperature, at the window's salt alone, over the
// contents whose band reads it.

struct OneSaltRow {
    const char* name;
    std::int64_t phase;
    Curve fit;           // W(T), mass % of the window's salt
    double above, upTo;  // the band that reads the row, mass %
    std::function<Cell(double w)> shown;
};

// The fits at one salt ratio, and the Davezarodev curves of the content,
// as functions of the temperature alone.
Curve zadide(std::int64_t phase, double y) {
    return [=](double T) { return Globals::Mass_Zadide2011(phase, T, y); };
}
Curve didodiv(std::int64_t phase, double x) {
    return [=](double T) { return Globals::Mass_Didodiv88(phase, T, x); };
}
Curve curve(std::int64_t c) {
    return [=](double T) { return Globals::Mass_Davezarodev(c, T); };
}

std::vector<OneSaltRow> oneSaltTemperatureRows() {
    const auto nacl = [](std::size_t row) {
        return [row](double w) { return engine::h2o_nacl::Temperatures(w).temperature[row]; };
    };
    const auto cacl2 = [](std::size_t row) {
        return [row](double w) { return engine::h2o_cacl2::Temperatures(w).temperature[row]; };
    };
    const auto davezarodev = [](std::size_t row) {
        return [row](double w) { return engine::h2o_cacl2::Temperatures(w).davezarodevTemperature[row]; };
    };
    const auto kcl = [](double w) { return engine::h2o_kcl::Temperature(w).temperature; };
    return {
        {"TempH2ONaCl ice, 1988", 1, [](double T) { return Globals::Mass_Hall87(T, 1.0); }, 0, 23.2, nacl(0)},
        {"TempH2ONaCl ice, 1990", 1, [](double T) { return Globals::Mass_Razud90(T, 1.0); }, 0, 23.2, nacl(1)},
        {"TempH2ONaCl ice, 1993", 1, [](double T) { return Globals::Mass_Zuvovo93(T); }, 0, 23.2, nacl(2)},
        {"TempH2ONaCl ice, 2011", 1, zadide(1, 1.0), 0, 23.2, nacl(3)},
        {"TempH2ONaCl hydrohalite, 1988", 2, didodiv(2, 1.0), 23.2, 26.3, nacl(0)},
        {"TempH2ONaCl hydrohalite, 2011", 2, zadide(2, 1.0), 23.2, 26.3, nacl(1)},
        {"TempH2ONaCl halite, 1988", 3, didodiv(3, 1.0), 26.3, 100, nacl(0)},
        {"TempH2ONaCl halite, 2011", 3, zadide(3, 1.0), 26.3, 100, nacl(1)},
        {"TempH2OKCl ice", 1, [](double T) { return Globals::Mass_Hall87(T, 0.0); }, 0, 19.6, kcl},
        {"TempH2OKCl sylvite", 4, didodiv(4, 0.0), 19.6, 100, kcl},
        {"TempH2OCaCl2 ice, 1990", 1, [](double T) { return Globals::Mass_Razud90(T, 0.0); }, 0, 30.4, cacl2(0)},
        {"TempH2OCaCl2 ice, 2011", 1, zadide(1, 0.0), 0, 30.4, cacl2(1)},
        {"TempH2OCaCl2 antarcticite", 5, zadide(5, 0.0), 30.4, 50.66, cacl2(0)},
        {"TempH2OCaCl2 tetrahydrate", 6, zadide(6, 0.0), 50.66, 56.6, cacl2(0)},
        {"TempH2OCaCl2 sinjarite", 7, zadide(7, 0.0), 56.6, 75.492, cacl2(0)},
        {"TempH2OCaCl2 ice, Davezarodev", 1, curve(1), 0, 30.4, davezarodev(0)},
        {"TempH2OCaCl2 tetrahydrate (a), Davezarodev", 6, curve(6), 50.66, 56.6, davezarodev(0)},
        {"TempH2OCaCl2 tetrahydrate (b), Davezarodev", 6, curve(61), 50.66, 56.6, davezarodev(1)},
        {"TempH2OCaCl2 tetrahydrate (c), Davezarodev", 6, curve(62), 50.66, 56.6, davezarodev(2)},
    };
}

// 400 contents across the row's band, off the round values, and the
// offsets from the row's value at each turn or floor of its stretch.
std::vector<double> contents(const OneSaltRow& row, const FitStretch& f) {
    std::vector<double> w;
    const double step = (row.upTo - row.above) / 400;
    for (double v = row.above + 0.137 * step; v <= row.upTo; v += step) w.push_back(v);
    for (const double end : turns(f)) {
        for (const double d : offsets()) w.push_back(end + d);
    }
    return w;
}

TEST(Sweep, EveryOneSaltTemperatureRowShowsATemperatureExactlyWhereItsStretchReachesTheBrine) {
    for (const OneSaltRow& row : oneSaltTemperatureRows()) {
        const FitStretch f(row.phase, row.fit);
        Tally tally;
        for (const double w : contents(row, f)) {
            if (!(w > row.above && w <= row.upTo && w < 100)) continue;
            checkTemperature(
                [&] {
                    std::ostringstream where;
                    where.precision(10);
                    where << row.name << ", " << w << " %";
                    return where.str();
                },
                row.shown(w), f, w, tally);
        }
        EXPECT_GE(tally.numbers + tally.errors, 200) << row.name;  // measured 400 to 448 by row
    }
}

// The Davezarodev curves of the temperature, t(W), read on their stretch
// from the solid's own composition down to the curve's turn below it, where
// the temperature falls with the content: a brine richer than the solid,
// up to the curve's maximum past it and beyond, is none of the solid's.
struct TemperatureCurve {
    const char* name;
    std::int64_t curve;
    double solid;        // mass % CaCl2 of the solid
    double above, upTo;  // the temperature window's band, mass %
    std::size_t row;     // the salinity window's row of the curve
    Floors salinities;   // the floors of the salinity sweep's numbers and errors
};

// CaCl2.6H2O and CaCl2.2H2O, from the molar masses (g/mol).
constexpr double kCaCl2 = 111.0234, kH2O = 18.01528;
constexpr double kAntarcticite = 100 * kCaCl2 / (kCaCl2 + 6 * kH2O);
constexpr double kSinjarite = 100 * kCaCl2 / (kCaCl2 + 2 * kH2O);

const TemperatureCurve kTemperatureCurves[] = {
    {"antarcticite, Davezarodev", 5, kAntarcticite, 30.4, 50.66, 0, {640, 830}},  // measured 1,283; 1,674
    {"sinjarite, Davezarodev", 7, kSinjarite, 56.6, 75.492, 0, {1630, 250}},       // measured 3,261; 498
};

stretch::Stretch temperatureCurveStretch(const TemperatureCurve& c) {
    const auto none = [](double) { return false; };
    return stretch::StretchFrom([&](double W) { return Globals::FPD_Davezarodev(c.curve, W); }, {true, none, none},
                                c.solid, 0.0);
}

// The temperature window's bands lie on these stretches (antarcticite's
// runs from 29.796 % to CaCl2.6H2O, sinjarite's from 45.195 % to
// CaCl2.2H2O): every content of a band shows its curve's value.
TEST(Sweep, EveryDavezarodevTemperatureOfAContentLiesOnItsStretch) {
    for (const TemperatureCurve& c : kTemperatureCurves) {
        const stretch::Stretch s = temperatureCurveStretch(c);
        ASSERT_FALSE(s.empty) << c.name;
        ASSERT_LT(s.bottom, c.above) << c.name;
        ASSERT_GT(c.solid, c.upTo) << c.name;
        int shown = 0;
        for (double v = c.above + 0.00137; v <= c.upTo; v += 0.00731) {
            const Cell t = engine::h2o_cacl2::Temperatures(v).davezarodevTemperature[c.row];
            ++shown;
            ASSERT_EQ(t.kind, Cell::Kind::Celsius) << "TempH2OCaCl2 " << c.name << ", " << v << " %: "
                                                   << testing::PrintToString(t);
            EXPECT_NEAR(t.value, Globals::FPD_Davezarodev(c.curve, v), 1e-12) << c.name << ", " << v << " %";
        }
        EXPECT_GE(shown, 1290) << c.name;  // measured 2,772 (antarcticite) and 2,585 (sinjarite)
    }
}

// ---------------------------------------------------------------------------
// The one-salt salinity windows, by reading: a salinity exactly where the
// reading lies on the stretch and the fit gives a brine there, the fit's
// own value.

// A salinity window's phase: the mass cells of its rows for a reading, and
// each row's fit W(T) in the same order, with the floors of its tally (the
// numbers, the errors).
struct SalinityRow {
    const char* name;
    Curve fit;  // none: a cell that reads no fit
    Floors floors{0, 0};
};
struct SalinityRoad {
    const char* name;
    std::int64_t phase;
    std::function<std::vector<Cell>(double T)> shown;
    std::vector<SalinityRow> rows;
};

std::vector<SalinityRoad> salinityRoads() {
    using NaCl = engine::h2o_nacl::Phase;
    using KCl = engine::h2o_kcl::Phase;
    const auto nacl = [](NaCl p) {
        return [=](double T) {
            const auto grid = engine::h2o_nacl::Salinities(p, T);
            return std::vector<Cell>{grid.mass[0], grid.mass[1], grid.mass[2], grid.mass[3], grid.comparisonMass};
        };
    };
    const auto kcl = [](KCl p) { return [=](double T) { return std::vector<Cell>{engine::h2o_kcl::Salinity(p, T).mass}; }; };
    const auto cacl2 = [](std::int64_t p) {
        return [=](double T) {
            const auto grid = engine::h2o_cacl2::Salinities(p, T);
            return std::vector<Cell>{grid.mass[0], grid.mass[1], grid.davezarodev[0].mass, grid.davezarodev[1].mass,
                                     grid.davezarodev[2].mass};
        };
    };
    return {
        {"SalH2ONaCl ice", 1, nacl(NaCl::Ice),
         {{"1988", [](double T) { return Globals::Mass_Hall87(T, 1.0); }, {1030, 230}},    // measured 2,066; 463
          {"1990", [](double T) { return Globals::Mass_Razud90(T, 1.0); }, {315, 950}},    // measured 630; 1,899
          {"1993", [](double T) { return Globals::Mass_Zuvovo93(T); }, {555, 710}},        // measured 1,110; 1,419
          {"2011", zadide(1, 1.0), {213, 1050}},                                           // measured 426; 2,103
          {"1978", [](double T) { return Globals::Mass_Potter78(T); }, {600, 660}}}},      // measured 1,207; 1,322
        {"SalH2ONaCl hydrohalite", 2, nacl(NaCl::Hydrohalite),
         {{"1988", didodiv(2, 1.0), {450, 310}},     // measured 901; 627
          {"2011", zadide(2, 1.0), {270, 490}}}},    // measured 542; 986
        {"SalH2ONaCl halite", 3, nacl(NaCl::Halite),
         {{"1988", didodiv(3, 1.0), {350, 410}},     // measured 699; 829
          {"2011", zadide(3, 1.0), {450, 310}}}},    // measured 901; 627
        {"SalH2OKCl ice", 1, kcl(KCl::Ice),
         {{"1988", [](double T) { return Globals::Mass_Hall87(T, 0.0); }, {445, 137}}}},  // measured 890; 274
        {"SalH2OKCl sylvite", 4, kcl(KCl::Sylvite), {{"1988", didodiv(4, 0.0), {368, 214}}}},  // measured 736; 428
        {"SalH2OCaCl2 ice", 1, cacl2(1),
         {{"1990", [](double T) { return Globals::Mass_Razud90(T, 0.0); }, {440, 500}},   // measured 884; 1,008
          {"2011", zadide(1, 0.0), {258, 688}},                                           // measured 516; 1,376
          {"Davezarodev", curve(1), {350, 600}}}},                                        // measured 699; 1,193
        {"SalH2OCaCl2 antarcticite", 5, cacl2(5), {{"2011", zadide(5, 0.0), {196, 385}}}},  // measured 393; 771
        {"SalH2OCaCl2 tetrahydrate", 6, cacl2(6),
         {{"2011", zadide(6, 0.0), {247, 880}},              // measured 495; 1,761
          {"", nullptr},
          {"Davezarodev (a)", curve(6), {463, 665}},         // measured 926; 1,330
          {"Davezarodev (b)", curve(61), {560, 568}},        // measured 1,120; 1,136
          {"Davezarodev (c)", curve(62), {374, 753}}}},      // measured 749; 1,507
        {"SalH2OCaCl2 sinjarite", 7, cacl2(7), {{"2011", zadide(7, 0.0), {284, 297}}}},  // measured 569; 595
    };
}

// 800 readings off the round values from the floor to 3 K above the
// ceiling, and every 0.0011 K within 0.1 K of each end of each row's
// stretch.
std::vector<double> readings(const std::vector<FitStretch>& rows) {
    std::vector<double> T;
    const double ceiling = rows.front().ceiling(), step = (ceiling + 3 - kFloor) / 800;
    for (double t = kFloor + 0.0731 * step; t < ceiling + 3; t += step) T.push_back(t);
    for (const FitStretch& f : rows) {
        for (const double end : {f.s.bottom, f.s.top}) {
            for (double d = -0.1; d <= 0.1; d += 0.0011) {
                if (end + d > kFloor + kNearATurn) T.push_back(end + d);
            }
        }
    }
    return T;
}

bool brine(double w) { return w >= -1e-9 && w <= 100 + 1e-9; }

TEST(Sweep, EveryOneSaltSalinityRowShowsASalinityExactlyWhereTheReadingLiesOnItsStretch) {
    for (const SalinityRoad& road : salinityRoads()) {
        std::vector<FitStretch> stretches;
        std::vector<std::size_t> index;
        for (std::size_t i = 0; i < road.rows.size(); ++i) {
            if (!road.rows[i].fit) continue;
            stretches.emplace_back(road.phase, road.rows[i].fit);
            index.push_back(i);
            ASSERT_FALSE(stretches.back().s.empty) << road.name << ", " << road.rows[i].name;
        }
        std::vector<Tally> tally(stretches.size());
        for (const double T : readings(stretches)) {
            const std::vector<Cell> cells = road.shown(T);
            for (std::size_t k = 0; k < stretches.size(); ++k) {
                const FitStretch& f = stretches[k];
                const Cell& shown = cells[index[k]];
                const auto at = [&] {
                    std::ostringstream where;
                    where.precision(10);
                    where << road.name << ", " << road.rows[index[k]].name << ", " << T - kIcePoint << " degC";
                    return where.str();
                };
                const Expected e = f.onTheStretch(T);
                const double W = f.W(T);
                if (shown.kind == Cell::Kind::Number) {
                    EXPECT_NEAR(shown.value, std::abs(W) < 1e-9 ? 0.0 : W, 1e-12 * std::fmax(1.0, std::abs(W))) << at();
                } else {
                    EXPECT_TRUE(isError(shown)) << at() << ": " << testing::PrintToString(shown);
                }
                if (e.either) {
                    ++tally[k].either;
                } else if (e.on && brine(W)) {
                    ++tally[k].numbers;
                    EXPECT_EQ(shown.kind, Cell::Kind::Number) << at() << ": on the stretch, " << W << " %";
                } else {
                    ++tally[k].errors;
                    EXPECT_TRUE(isError(shown)) << at() << ": off the stretch " << f.s.bottom - kIcePoint << " to "
                                                << f.s.top - kIcePoint << " degC, or no brine (" << W << " %)";
                }
            }
        }
        for (std::size_t k = 0; k < stretches.size(); ++k) {
            const SalinityRow& row = road.rows[index[k]];
            EXPECT_GE(tally[k].numbers, row.floors.numbers) << road.name << ", " << row.name;
            EXPECT_GE(tally[k].errors, row.floors.second) << road.name << ", " << row.name;
        }
    }
}

// The curves of the temperature: a salinity exactly where the reading lies
// between the curve's values at its turn below the solid's composition and
// at that composition, the brine on the curve there; every 0.0731 K from
// 20 K below the turn to 3 K above the ceiling, every 0.0011 K within 0.1 K
// of either end, and where the windows were tried above antarcticite's,
// every 0.001 K from 30.24 to 31.40 degC.
TEST(Sweep, EveryDavezarodevSalinityOfAReadingLiesOnItsStretch) {
    for (const TemperatureCurve& c : kTemperatureCurves) {
        const auto t = [&](double W) { return Globals::FPD_Davezarodev(c.curve, W); };
        const stretch::Stretch s = temperatureCurveStretch(c);
        ASSERT_FALSE(s.empty) << c.name;
        const double lowest = t(s.bottom), highest = t(c.solid);
        const double ceiling = *labelled::CeilingOf(c.curve);
        std::vector<double> celsius;
        for (double v = lowest - 20.00731; v < ceiling + 3; v += 0.0731) celsius.push_back(v);
        for (const double end : {lowest, highest}) {
            for (double d = -0.1; d <= 0.1; d += 0.0011) celsius.push_back(end + d);
        }
        if (c.curve == 5) {
            for (int k = 0; k <= 1160; ++k) celsius.push_back(30.24 + 0.001 * k);
        }
        Tally tally;
        for (const double v : celsius) {
            const Cell shown = engine::h2o_cacl2::Salinities(c.curve, v + kIcePoint).davezarodev[c.row].mass;
            const auto at = [&] {
                std::ostringstream where;
                where.precision(10);
                where << "SalH2OCaCl2 " << c.name << ", " << v << " degC";
                return where.str();
            };
            if (shown.kind == Cell::Kind::Number) {
                EXPECT_NEAR(t(shown.value), v, 1e-9) << at() << ": " << shown.value << " % is not on the curve";
                EXPECT_TRUE(shown.value >= s.bottom - kNearATurn && shown.value <= c.solid + 1e-9)
                    << at() << ": " << shown.value << " % lies off the stretch";
            } else {
                EXPECT_TRUE(isError(shown)) << at() << ": " << testing::PrintToString(shown);
            }
            if (stretch::NearATurn(t, s, v, kNearATurn) || std::abs(v - highest) <= 1e-8) {
                ++tally.either;
            } else if (v >= lowest && v <= highest) {
                ++tally.numbers;
                EXPECT_EQ(shown.kind, Cell::Kind::Number) << at() << ": " << testing::PrintToString(shown);
            } else {
                ++tally.errors;
                EXPECT_TRUE(isError(shown)) << at() << ": beyond " << lowest << " to " << highest
                                            << " degC, shows " << testing::PrintToString(shown);
            }
        }
        EXPECT_GE(tally.numbers, c.salinities.numbers) << c.name;
        EXPECT_GE(tally.errors, c.salinities.second) << c.name;
    }
}

// ---------------------------------------------------------------------------
// The brines and readings the windows were tried with, through the engine:
// past a second turn of the 2011 antarcticite surface, a search's end at
// absolute zero, a reading above the Davezarodev antarcticite curve's
// maximum next to CaCl2.6H2O (60.3 to 60.4 % CaCl2) and above the sinjarite
// curve's at CaCl2.2H2O; beside them the metastable stretch joined to the
// ceiling, with the library's roots on it, to the two decimals shown.
TEST(Sweep, TheExamplesPastATurnAreErrorsAndTheStretchBesideThemStays) {
    const auto antarcticite = [](double nacl, double cacl2) {
        return engine::ternary::NaClCaCl2Dissolution(5, nacl, cacl2).zadide;
    };
    const auto davezarodev = [](std::int64_t phase, double celsius) {
        return engine::h2o_cacl2::Salinities(phase, celsius + kIcePoint).davezarodev[0];
    };
    struct Example {
        const char* what;
        std::function<Cell()> shown;
        std::optional<double> celsius;  // none: "error"
    };
    const Example examples[] = {
        {"antarcticite, 20 / 10", [&] { return antarcticite(20, 10); }, std::nullopt},
        {"antarcticite, 2.013 / 2.507", [&] { return antarcticite(2.013, 2.507); }, std::nullopt},
        {"antarcticite, 1.46 / 0.73", [&] { return antarcticite(1.46, 0.73); }, std::nullopt},
        {"antarcticite, 12.3 / 7.1", [&] { return antarcticite(12.3, 7.1); }, std::nullopt},
        {"antarcticite, 1.96 / 0.5", [&] { return antarcticite(1.96, 0.5); }, std::nullopt},
        {"antarcticite, 1.965 / 0.5", [&] { return antarcticite(1.965, 0.5); }, std::nullopt},
        {"antarcticite, 1.97 / 0.5", [&] { return antarcticite(1.97, 0.5); }, std::nullopt},
        {"antarcticite, 1.25 / 0.75", [&] { return antarcticite(1.25, 0.75); }, std::nullopt},
        {"TempH2ONaClKCl ice, 4.51 / 94.76", [] { return engine::ternary::NaClKClDissolution(1, 4.51, 94.76); },
         std::nullopt},
        {"hydrohalite, eutectic brine 1.836635 / 29.40482",
         [] { return engine::ternary::NaClCaCl2Dissolution(2, 1.836635, 29.40482).zadide; }, -49.55},
        {"antarcticite, eutectic brine 1.836635 / 29.40482", [&] { return antarcticite(1.836635, 29.40482); }, -51.75},
    };
    for (const Example& e : examples) {
        const Cell shown = e.shown();
        if (e.celsius) {
            ASSERT_EQ(shown.kind, Cell::Kind::Celsius) << e.what << ": " << testing::PrintToString(shown);
            EXPECT_NEAR(shown.value, *e.celsius, 0.005) << e.what;
        } else {
            EXPECT_TRUE(isError(shown)) << e.what << ": " << testing::PrintToString(shown);
        }
    }
    // Antarcticite's and sinjarite's Davezarodev salinities: none above the
    // curve's temperature at the solid's composition (+30.2359 and
    // +175.4163 degC), in any of the row's cells; below it a brine poorer
    // than the solid, on the curve.
    const struct {
        std::int64_t phase;
        double celsius;
        std::optional<double> below;  // the solid's composition, mass % CaCl2; none: "error"
    } readings[] = {
        {5, 30.5, std::nullopt},  {5, 30.55, std::nullopt}, {5, 31.1, std::nullopt},  {5, 31.4, std::nullopt},
        {5, 30.24, std::nullopt}, {5, 30.2, kAntarcticite}, {5, -45.3, kAntarcticite}, {7, 175.45, std::nullopt},
        {7, 175.5, std::nullopt}, {7, 175.38, kSinjarite},  {7, 100.3, kSinjarite},
    };
    for (const auto& r : readings) {
        const engine::h2o_cacl2::DavezarodevRow row = davezarodev(r.phase, r.celsius);
        std::ostringstream at;
        at << "SalH2OCaCl2 Davezarodev, phase " << r.phase << ", " << r.celsius << " degC";
        if (!r.below) {
            EXPECT_TRUE(isError(row.mass) && isError(row.molality) && isError(row.amount)) << at.str();
            continue;
        }
        ASSERT_EQ(row.mass.kind, Cell::Kind::Number) << at.str() << ": " << testing::PrintToString(row.mass);
        EXPECT_LT(row.mass.value, *r.below) << at.str();
        EXPECT_NEAR(Globals::FPD_Davezarodev(r.phase, row.mass.value), r.celsius, 1e-9) << at.str();
    }
}

}  // namespace
