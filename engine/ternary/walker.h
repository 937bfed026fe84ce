#pragma once
// The one walk of the two ternary salinity calculations (H2O-NaCl-KCl and
// H2O-NaCl-CaCl2), over a table for each system. On heating the liquid
// follows the cotectic of two solids until one of them is gone, at the
// cotectic temperature Tc; the last solid dissolves at the final
// temperature Tf. A road (a choice of solids and peritectic changes) reads
// two of the three entries, fixes which of them is Tc, picks the cotectic
// line, checks the order of its readings and runs the last solid's step.
// The final liquid is the cotectic liquid diluted along the ice liquidus
// when ice goes last, else the point where the straight line from the
// cotectic liquid toward a line end fixed by the last solid meets that
// solid's liquidus.
//
// Where the last solid is one of the two cotectic solids, both solids gone
// at one reading leave the cotectic liquid, the one liquid that held both;
// so does a Tf not above the temperature at which that solid dissolves in
// the cotectic liquid: the cotectic and the liquidus are separate fits,
// which need not meet at Tc. Above it the final liquid lies on the solid's
// liquidus, so that it moves continuously with Tf.
//
// Temperatures are kelvin, compared exactly as the doubles they are, but for
// the limits of the system's table (peritectics, the solids' ceilings, the
// last steps' maxima, the ends of the cotectics), which a typed reading
// meets to round-off; a strict maximum, where the surfaces part and the
// warning's ranges compare exactly.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <variant>

namespace engine::ternary {

// The three entries, in the order of the rows.
enum class Slot { T1, T2, T3 };

// The three entries in kelvin; none where an entry holds no number.
using Entries = std::array<std::optional<double>, 3>;

// An entry a road reads, and the solid it takes (the system's own
// enumeration, as a number).
struct Read {
    Slot slot;
    int solid;
};

// In which order a road's two readings fall on heating.
struct Order {
    enum class Kind {
        Sorted,      // the lower reading is Tc
        Fixed,       // the cotectic read is Tc, whatever the other reads
        FixedBelow,  // fixed while the cotectic read lies below `from` (to round-off), sorted from there on
    };
    Kind kind = Kind::Sorted;
    int cotecticRead = 0;  // 0 or 1: the read that is Tc while the order is fixed
    double from = 0;       // K, FixedBelow: a peritectic
};

// What a system's solid can be read at, on whichever road reads it: a solid
// formed at a peritectic does not dissolve below it, to round-off
// (engine::kRoundOffKelvin), so that a typed peritectic, -2.3 + 273.15, is
// at it. Read below it, the other reading's cotectic still stands beside
// the error; where the reading below it is the cotectic reading itself there
// is no cotectic. What no solid outlives, its ceiling, is the one table of
// engine/ceilings.h, by the phase codes of the cotectic pair and the last
// step.
struct SolidLimits {
    int solid;
    double floor = -std::numeric_limits<double>::infinity();  // K: the peritectic it forms at
};

// Where a cotectic line turns to the next pair of solids: from this Tc on
// (K, to round-off).
struct Turn {
    double at;
    std::int64_t pair;
};

// A cotectic line: taken when its slot holds Tc (exactly), every line
// without a slot always; where two hold, the later one. Tc within [lo, hi]
// is in range. Below its turns the line is `pair`; from each turn on, in
// rising order, that turn's pair.
struct CotecticLine {
    std::optional<Slot> slot;
    double lo, hi;  // K
    std::int64_t pair;
    std::array<std::optional<Turn>, 2> turns{};
};

// The NaCl / all salt ratio of a solid on a solvus at T (K), by the phase
// of its limb; none where the fit has no answer. Held by reference, so
// that a line end on a solvus always has one.
struct OnSolvus {
    std::optional<double> (&limb)(std::int64_t phase, double T) noexcept;
};

// Where the straight line from the cotectic liquid runs to: the solid left
// at Tc, of a fixed salt ratio or on the last solid's solvus limb at Tc.
struct LineEnd {
    std::variant<double, OnSolvus> ratio;  // NaCl / all salt
    double salt;                           // total salt mass %
};

// A last solid: taken when its slot holds Tf (exactly); every row that
// holds runs, the last one decides. Ice has no line end: its dissolution
// leaves the salt ratio as it was.
struct FinalRow {
    Slot slot;
    std::optional<std::int64_t> onlyPair;  // none: on every cotectic of the road
    std::int64_t phase;
    // K, to round-off, and never above the solid's ceiling; none: where the
    // solid dissolves in a liquid of the line end's composition
    std::optional<double> maximum;
    std::optional<LineEnd> lineEnd;
    bool strict = false;  // Tf must lie below the maximum, not at it
};

struct Road {
    std::array<Read, 2> read;  // in the order of the rows
    Order order;
    std::span<const CotecticLine> lines;
    std::span<const FinalRow> finals;
    double startRatio = 0;        // where the cotectic search starts, for a system that searches
    std::int64_t phaseForW = 0;   // the solid whose liquidus gives the cotectic salinity, likewise
    // A final salinity above 100 % on this cotectic is an error of its own.
    std::optional<std::int64_t> capAt100OnPair = std::nullopt;
};

// A liquid on a line through the salt corner: NaCl / all salt, and the
// total salt mass %.
struct Liquid {
    double ratio, salt;
};

// The upper end of an ice + salt cotectic: the salt's binary eutectic with
// water, above which no liquid holds both, whatever a fit gives there.
// Where the fits' surfaces part below that end, from `partsAt` up to it the
// cotectic liquid is the end's own, the salt alone on its binary ice
// liquidus.
struct BinaryEnd {
    double upTo;                                   // K, to round-off
    std::optional<double> partsAt = std::nullopt;  // K
};

// The two solids whose liquidus surfaces meet in a cotectic, by their phase
// codes; at no Tc above the ceiling of either (engine::CeilingOf) is there a
// cotectic of theirs.
//
// Below the ternary eutectic the line's extension stands, with the
// warning, only while its brine stays on both solids' liquidus: each solid
// dissolves in it, by the fits the temperature window reads for it, no
// more than 0.5 K outside the range of mismatches (dissolution less
// reading) it shows on the line's labelled stretch, and its total salinity
// keeps its direction. Down to `downTo`, where either first fails: measured every
// 0.01 K from the eutectic and written in the tables, each with why the
// next step fails. Below it there is no cotectic, however the fits run
// further down.
struct PairOfSolids {
    std::int64_t pair, first, second;
    // Ice + salt pairs only: ice first, the salt second.
    std::optional<BinaryEnd> binaryEnd = std::nullopt;
    // K, to round-off; none on a line without an extension.
    std::optional<double> downTo = std::nullopt;
};

// The phase code of ice, in both systems.
inline constexpr std::int64_t kIcePhase = 1;

// Whether every pair with a binary end is one of ice, first, and a salt:
// what the walk takes such a pair to be.
constexpr bool BinaryEndsAreIceAndASalt(std::span<const PairOfSolids> pairs) {
    for (const PairOfSolids& p : pairs) {
        if (p.binaryEnd && (p.first != kIcePhase || p.second == kIcePhase)) return false;
    }
    return true;
}

// A system's equations and its second salt.
struct System {
    // The cotectic liquid at Tc; none where its search found none.
    std::optional<Liquid> (*cotectic)(const Road& road, std::int64_t pair, double Tc);
    double (*liquidus)(std::int64_t phase, double T, double ratio);  // salt mass %
    double (*iceLiquidus)(double T, double ratio);                   // salt mass %
    // K: where a solid dissolves in a brine, as the temperature window's
    // equation says; none where its liquidus never reaches the brine
    std::optional<double> (*meltsAt)(std::int64_t phase, double wNaCl, double wOther);
    // None where the search failed.
    std::optional<double> (*finalRatio)(std::int64_t phase, double T, double x1, double W1, double x2, double W2);
    std::span<const PairOfSolids> pairs;
    std::span<const SolidLimits> limits;  // by the solids of the roads' reads
    std::int64_t otherSalt;  // the library's component number: 2 KCl, 3 CaCl2
};

// What the message line says; the windows word it. Everything from
// MaximumTemperature on is an error, and an error leaves no final liquid.
enum class Message {
    None,
    CotecticOutOfRange,       // a warning: the results stand
    MaximumTemperature,       // a reading above its solid's limit, `maximumTemperature`: a
                              // ceiling of the cotectic pair, or the last step's maximum
    MassOver100,              // the final salinity went above 100 % on a capped cotectic
    NoSolidsChosen,           // H2O-NaCl-KCl: no pair of solids chosen
    NoPeritecticWithSylvite,  // H2O-NaCl-KCl: ice + sylvite has no hydrohalite to change
    NoSolution,               // no cotectic liquid, no solid left at Tc or no final liquid
    MissingEntry,             // a read entry holds no number: `missing`, the first
    OutOfOrder,               // `below` read below the cotectic reading of `above`
    CotecticNoBrine,          // the cotectic salinity is no brine: no cotectic, no final liquid
    FinalNoBrine,             // the final salinity is no brine
    BelowPeritectic,          // `below` formed at `peritectic` and read below it
    NoAssemblage,             // H2O-NaCl-CaCl2: no assemblage code
};

inline bool IsError(Message message) noexcept {
    return message != Message::None && message != Message::CotecticOutOfRange;
}

// What a calculation says beside its numbers, naming solids by the
// system's own enumeration.
template <class Solid>
struct Report {
    Message message = Message::None;
    // Tc lies outside its line's range: the warning of the message line
    // where no error takes its place.
    bool cotecticOutOfRange = false;
    double maximumTemperature = 0;  // K, with MaximumTemperature
    Solid missing{};                // with MissingEntry
    Solid below{}, above{};         // with OutOfOrder; below also with BelowPeritectic
    double peritectic = 0;          // K, with BelowPeritectic

    template <class Other>
    static Report From(const Report<Other>& r) {
        return {r.message, r.cotecticOutOfRange, r.maximumTemperature, Solid(r.missing),
                Solid(r.below),    Solid(r.above),         r.peritectic};
    }
};

struct Salts {
    double nacl = 0;
    double other = 0;
};

struct Final {
    Salts mass;      // mass % of the final liquid
    Salts amount;    // amount-of-substance %
    Salts molality;  // mol/kg H2O
    Salts solid;     // mass fractions of the solid left at Tc
};

struct Walked {
    Report<int> report;
    std::optional<Salts> cotectic;  // mass %, where it is a brine
    std::optional<Final> final;     // none on an error
};

// The walk of one road; a not-a-number entry counts as none.
Walked Walk(const System& system, const Road& road, const Entries& kelvin) noexcept;

}  // namespace engine::ternary
