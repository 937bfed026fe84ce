#pragma once
// The composition entry of a temperature window, one salt or two: an edit
// stores the typed content (in the shared composition) and shows it in the
// three units; a calculation first makes the window show the composition it
// calculates from.
//
// The temperature windows share one stored composition, so another window
// can change it after this one showed it. At an edit and before a
// calculation the window compares each salt's stored content with what its
// entry last showed; where the two differ, the entry and the boxes show the
// stored one in the window's own unit, so that the screen and the result
// always agree. An edit that stores nothing changes no other salt's record.

#include "engine/entry_outcome.h"
#include "engine/one_salt_entry.h"
#include "engine/stored_composition.h"
#include "engine/two_salt_entry.h"
#include "toolkit/controls.h"

#include <array>
#include <cstddef>
#include <optional>

namespace calc {

template <std::size_t N>
class CompositionEntry {
public:
    using Outcome = std::array<engine::SaltOutcome, N>;
    // Stores x, typed in the unit, as the content of the window's salt
    // `salt` (0 first), and converts: the engine's entry of the window.
    using Enter = Outcome (*)(engine::Unit unit, std::size_t salt, double x);

    struct Salt {
        engine::composition::Component component;
        fw::TextField* entry;
        fw::Label* mass;
        fw::Label* amount;
        fw::Label* molality;
    };
    struct Units {
        const fw::RadioButton* mass;
        const fw::RadioButton* amount;
        const fw::RadioButton* molality;
    };

    CompositionEntry(Enter enter, std::array<Salt, N> salts, Units units);

    // An edit of a salt's entry. An entry that holds no number is no
    // content: nothing is stored or converted. Nothing is stored while no
    // unit is chosen. Another salt's entry that shows nothing shows the
    // stored content the edit took for it.
    void Edit(std::size_t salt);
    // A change of unit empties the entries and boxes: the window shows
    // nothing of the stored composition, which stays.
    void Clear();
    // Before a calculation: the stored mass % of each salt, which the window
    // now shows: a salt changed elsewhere is shown in every entry but one
    // where the user's own text without a number still stands. Not a number,
    // which no window takes for a brine, where an entry holds no number;
    // where the window's unit cannot show the composition (molality without
    // water: the entry says " - "); and where the window's last edit could
    // not give the typed salt's mass % (an amount too large for a number, a
    // sum without a mass): the stored one is an earlier edit's.
    std::array<double, N> Current();

private:
    // Whether the store holds for the salt another content than its entry
    // and boxes show.
    bool changedElsewhere(std::size_t salt) const;
    bool entriesHoldNumbers() const;
    // Whether the unit can show the stored composition.
    bool showable(engine::Unit unit) const;
    void clearBoxes();
    void remember();
    // The boxes of every salt, and the entries marked.
    void show(const Outcome& outcome, engine::Unit unit, const std::array<bool, N>& entries);

    Enter enter_;
    std::array<Salt, N> salts_;
    Units units_;
    bool massKnown_ = true;
    // Per salt, the stored content its entry and boxes show; none once they
    // show nothing. A window that opens with its entries empty stands for a
    // brine without salt.
    std::array<std::optional<engine::composition::Stored>, N> shown_ = [] {
        std::array<std::optional<engine::composition::Stored>, N> zero;
        zero.fill(engine::composition::Stored{});
        return zero;
    }();
    // Per salt, whether its entry holds the user's own text without a number,
    // which stands until the store changes that salt.
    std::array<bool, N> ownText_{};
};

extern template class CompositionEntry<1>;
extern template class CompositionEntry<2>;

// The engine's entry of a one-salt window, whose boxes keep to the rule.
template <const engine::composition::OneSalt& salt, engine::BoxRule rule>
CompositionEntry<1>::Outcome EnterOneSalt(engine::Unit unit, std::size_t, double x) {
    return {engine::composition::Enter(salt, unit, x, rule)};
}

// The engine's entry of a two-salt window: salt 0 is NaCl, salt 1 the
// window's second salt.
template <const engine::composition::TwoSaltWindow& window>
CompositionEntry<2>::Outcome EnterTwoSalts(engine::Unit unit, std::size_t salt, double x) {
    const std::size_t component = salt == 0 ? engine::composition::IndexOf(engine::composition::Component::NaCl) : window.second;
    return engine::composition::EnterTwoSalts(window, unit, component, x);
}

}  // namespace calc
