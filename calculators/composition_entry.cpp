#include "calculators/composition_entry.h"

#include "calculators/cells.h"
#include "calculators/texts.h"
#include "toolkit/convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

namespace {

bool computed(const engine::SaltOutcome& salt, engine::Unit unit) {
    switch (unit) {
        case engine::Unit::MassPercent: return salt.massComputed;
        case engine::Unit::AmountPercent: return salt.amountComputed;
        case engine::Unit::Molality: break;
    }
    return salt.molalityComputed;
}

double inUnit(engine::composition::Component component, engine::Unit unit) {
    const engine::composition::Stored stored = engine::composition::StoredOf(component);
    switch (unit) {
        case engine::Unit::MassPercent: return stored.mass;
        case engine::Unit::AmountPercent: return stored.amount;
        case engine::Unit::Molality: break;
    }
    return stored.molality;
}

}  // namespace

template <std::size_t N>
CompositionEntry<N>::CompositionEntry(Enter enter, std::array<Salt, N> salts, Units units)
    : enter_(enter), salts_(salts), units_(units) {}

template <std::size_t N>
void CompositionEntry<N>::Edit(std::size_t salt) {
    const auto unit = ChosenUnit(*units_.mass, *units_.amount, *units_.molality);
    if (!unit) return;
    const std::optional<double> typed = fw::Number(salts_[salt].entry->Text());
    if (!typed) {
        // No number is no content: nothing stored, nothing converted. The
        // user's text stands against the salt as stored now: a later
        // calculation refills it only where another window changes that
        // salt. The other salts keep what they showed, so that a change made
        // elsewhere still shows at the next edit or calculation.
        clearBoxes();
        shown_[salt] = engine::composition::StoredOf(salts_[salt].component);
        ownText_[salt] = true;
        return;
    }
    // Another salt's entry shows what the edit took for it where that came
    // from another window, or where it showed nothing; the typed entry keeps
    // the user's own text.
    std::array<bool, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        entries[i] = i != salt && (changedElsewhere(i) || salts_[i].entry->Text().trimmed().isEmpty());
    }
    const Outcome outcome = enter_(*unit, salt, *typed);
    show(outcome, *unit, entries);
    massKnown_ = outcome[salt].massComputed;
    ownText_[salt] = false;
    remember();
    // Boxes beside an entry without a number would show a salt it does not.
    if (!entriesHoldNumbers()) clearBoxes();
}

template <std::size_t N>
void CompositionEntry<N>::Clear() {
    for (const Salt& s : salts_) SetTexts(QString(), *s.entry, *s.mass, *s.amount, *s.molality);
    shown_.fill(std::nullopt);
    ownText_.fill(false);
    massKnown_ = true;
}

template <std::size_t N>
std::array<double, N> CompositionEntry<N>::Current() {
    const engine::Unit unit =
        ChosenUnit(*units_.mass, *units_.amount, *units_.molality).value_or(engine::Unit::MassPercent);
    bool elsewhere = false;
    std::array<bool, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        const bool changed = changedElsewhere(i);
        elsewhere = elsewhere || changed;
        // Entering afresh can change another salt's value in the unit.
        entries[i] = changed || !ownText_[i];
    }
    if (elsewhere) {
        // Entered afresh from the mass %, which is what the calculation
        // reads, so that every unit shown agrees with it.
        show(enter_(engine::Unit::MassPercent, 0, engine::composition::StoredOf(salts_[0].component).mass), unit,
             entries);
        massKnown_ = true;
        remember();
        // Boxes beside the user's text without a number would show a salt
        // it does not.
        if (std::find(ownText_.begin(), ownText_.end(), true) != ownText_.end()) clearBoxes();
    }
    std::array<double, N> mass{};
    for (std::size_t i = 0; i < N; ++i) mass[i] = engine::composition::StoredOf(salts_[i].component).mass;
    // The result comes from what the entries show, or from nothing.
    if (!massKnown_ || !entriesHoldNumbers() || !showable(unit)) {
        mass.fill(std::numeric_limits<double>::quiet_NaN());
    }
    return mass;
}

template <std::size_t N>
bool CompositionEntry<N>::entriesHoldNumbers() const {
    for (const Salt& s : salts_) {
        if (!fw::Number(s.entry->Text())) return false;
    }
    return true;
}

template <std::size_t N>
bool CompositionEntry<N>::showable(engine::Unit unit) const {
    if (unit != engine::Unit::Molality) return true;
    double water = 100;
    for (const Salt& s : salts_) water -= engine::composition::StoredOf(s.component).mass;
    return water > 0;
}

template <std::size_t N>
void CompositionEntry<N>::clearBoxes() {
    for (const Salt& s : salts_) SetTexts(QString(), *s.mass, *s.amount, *s.molality);
}

template <std::size_t N>
bool CompositionEntry<N>::changedElsewhere(std::size_t salt) const {
    const std::optional<engine::composition::Stored>& shown = shown_[salt];
    return !shown || !engine::composition::SameStored(*shown, engine::composition::StoredOf(salts_[salt].component));
}

template <std::size_t N>
void CompositionEntry<N>::remember() {
    for (std::size_t i = 0; i < N; ++i) shown_[i] = engine::composition::StoredOf(salts_[i].component);
}

template <std::size_t N>
void CompositionEntry<N>::show(const Outcome& outcome, engine::Unit unit, const std::array<bool, N>& entries) {
    const bool inUnitShowable = showable(unit);
    for (std::size_t i = 0; i < N; ++i) {
        const Salt& s = salts_[i];
        ShowBoxes(outcome[i], *s.mass, *s.amount, *s.molality);
        if (!entries[i]) continue;
        // The entry shows any value, whatever the boxes' rule, but says so
        // where its unit cannot hold the composition.
        const double value = inUnit(s.component, unit);
        const bool shows = computed(outcome[i], unit) && std::isfinite(value) && inUnitShowable;
        s.entry->SetText(shows ? fw::Str(value) : QString::fromUtf8(engine::kNoValue));
        ownText_[i] = false;
    }
}

template class CompositionEntry<1>;
template class CompositionEntry<2>;

}  // namespace calc
