#pragma once
// What a window shows after an edit or a calculation, decided without Qt.
// Each box or result label gets a Cell; the window turns the Cell into text
// (the number conversions are the toolkit's) and writes it, nothing more.

#include "equations/finite.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace engine {

// The text of one label, before it is formatted.
struct Cell {
    enum class Kind {
        Empty,    // the empty text: nothing was computed for this label
        Text,     // a fixed text: a phase name, a citation, "-", "error"
        Number,   // prefix, the value by the default conversion, suffix
        Celsius,  // prefix, a temperature in degrees Celsius to two decimals, suffix
    };
    Kind kind = Kind::Empty;
    double value = 0.0;       // Number, Celsius
    const char* text = "";    // Text: the whole text; Number, Celsius: the suffix (UTF-8)
    const char* prefix = "";  // Number, Celsius

    static constexpr Cell Empty() { return {}; }
    static constexpr Cell Fixed(const char* text) { return {Kind::Text, 0.0, text, ""}; }
    static constexpr Cell Number(double value, const char* suffix = "", const char* prefix = "") {
        return {Kind::Number, value, suffix, prefix};
    }
    static constexpr Cell Celsius(double t, const char* suffix) { return {Kind::Celsius, t, suffix, ""}; }

    // Same text shown: the same kind, texts and value (any not-a-number
    // equal to any other, as both show "NaN").
    friend bool operator==(const Cell& a, const Cell& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == Kind::Empty) return true;
        const bool sameValue = a.kind == Kind::Text || a.value == b.value || (a.value != a.value && b.value != b.value);
        return sameValue && std::strcmp(a.text, b.text) == 0 && std::strcmp(a.prefix, b.prefix) == 0;
    }
};

// What a failed calculation shows in place of its value.
inline constexpr const char* kError = "error";

// What a box or result shows where a window says there is no value to show.
inline constexpr const char* kNoValue = " - ";

// A salt content (mass %) no larger than this in magnitude is round-off of
// zero: the equations never resolve so little salt.
inline constexpr double kRoundOffZero = 1e-9;
// 0 degC in kelvin.
inline constexpr double kIcePoint = 273.15;
// Two temperatures (K) this close are one: a typed degree Celsius + 273.15
// misses the kelvin it names by round-off.
inline constexpr double kRoundOffKelvin = 1e-9;

// Whether a temperature T (K) lies above a bound, or below it, beyond
// round-off: the one way every limit of a solid or a line is compared.
constexpr bool AboveBeyondRoundOff(double T, double bound) { return T > bound + kRoundOffKelvin; }
constexpr bool BelowBeyondRoundOff(double T, double bound) { return T < bound - kRoundOffKelvin; }

// Whether x lies within round-off of `of`, its bound included, as for a
// temperature: a salt content of 0, or salts that together make 100 %. The
// one bound of every rule of no salt, no water and a brine, so that no
// content is round-off to one rule and a real amount to another.
constexpr bool WithinRoundOff(double x, double of = 0) { return x >= of - kRoundOffZero && x <= of + kRoundOffZero; }

// Whether salt contents (mass % of the solution) describe a brine: each salt
// at zero or above and all together at most 100 % (pure salt, 100 %, is a
// composition: the salt's melt), round-off counted as neither.
inline bool IsBrine(std::initializer_list<double> salts) {
    double sum = 0;
    for (const double w : salts) {
        if (!std::isfinite(w) || !(w >= 0 || WithinRoundOff(w))) return false;
        sum += w;
    }
    return sum <= 100 || WithinRoundOff(sum, 100);
}

// Whether salt contents (mass % of the solution) leave no water: together
// 100 % or more, round-off counted as 100. Such a composition is the salts'
// melt, with no dissolution temperature and no density.
inline bool LeavesNoWater(std::initializer_list<double> salts) {
    double sum = 0;
    for (const double w : salts) sum += w;
    return sum >= 100 || WithinRoundOff(sum, 100);
}

// A salt content with round-off of zero taken as the 0 it is.
inline double WithoutRoundOff(double w) { return WithinRoundOff(w) ? 0.0 : w; }

// A salt content as a result: round-off of zero shows as 0.
inline Cell SaltCell(double w, const char* suffix = "", const char* prefix = "") {
    return Cell::Number(WithoutRoundOff(w), suffix, prefix);
}

using Globals::Finite;

// A result that is none shows the failure text in its own label.
inline Cell ResultCell(std::optional<double> value, const char* suffix = "", const char* prefix = "") {
    return value ? Cell::Number(*value, suffix, prefix) : Cell::Fixed(kError);
}

// The unit a content is typed in.
enum class Unit { MassPercent, AmountPercent, Molality };

// Which values of a composition box a window shows. Either way a box whose
// value the edit did not compute is empty, never the value of an earlier
// edit, and so is a value that is not finite.
enum class BoxRule {
    AnyComputed,       // every computed value, zero or negative
    PositiveComputed,  // only values above zero
};

// What one edit of a composition entry did for one salt: which of its three
// stored values it computed afresh, and what each of its boxes shows. The
// entries of one salt and of two salts both answer with it, one per salt.
struct SaltOutcome {
    bool massComputed = false;
    bool amountComputed = false;
    bool molalityComputed = false;
    Cell mass, amount, molality;
};

// The box of a value under a window's rule.
inline Cell BoxCell(bool computed, double value, BoxRule rule) {
    if (!computed || !std::isfinite(value)) return Cell::Empty();
    if (rule == BoxRule::PositiveComputed && !(value > 0)) return Cell::Empty();
    return Cell::Number(value);
}

// The three boxes of a salt whose stored values are these, by which of them
// the edit computed.
inline void FillBoxes(SaltOutcome& salt, double mass, double amount, double molality, BoxRule rule) {
    salt.mass = BoxCell(salt.massComputed, mass, rule);
    salt.amount = BoxCell(salt.amountComputed, amount, rule);
    salt.molality = BoxCell(salt.molalityComputed, molality, rule);
}

// Whether contents typed in a unit describe a brine: mass % and amount %
// as IsBrine says; molalities each zero or above and finite.
inline bool IsBrineIn(Unit unit, std::initializer_list<double> contents) {
    if (unit != Unit::Molality) return IsBrine(contents);
    for (const double m : contents) {
        if (!std::isfinite(m) || !(m >= 0 || WithinRoundOff(m))) return false;
    }
    return true;
}

// A composition that is no brine has no value in another unit: only the
// boxes of the typed unit show what the edit computed.
constexpr void ShowTypedUnitOnly(SaltOutcome& salt, Unit typed) {
    if (typed != Unit::MassPercent) salt.mass = Cell::Empty();
    if (typed != Unit::AmountPercent) salt.amount = Cell::Empty();
    if (typed != Unit::Molality) salt.molality = Cell::Empty();
}

}  // namespace engine
