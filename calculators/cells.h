#pragma once
// Writing the cells that the engine decides into labels, and reading which
// of a window's radio buttons (unit, phase, field) is chosen for it.

#include "engine/entry_outcome.h"
#include "toolkit/controls.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace calc {

// The text of a cell. A number is shown by the default conversion; a
// temperature to two decimals ("-#.##" below zero, "#.##" from it on), but
// from a magnitude of 1e7 on by the default conversion, so that an absurd
// entry still fits its label.
QString Text(const engine::Cell& cell);

inline void Show(fw::Label& label, const engine::Cell& cell) { label.SetText(Text(cell)); }

// The three composition boxes of one salt.
inline void ShowBoxes(const engine::SaltOutcome& salt, fw::Label& mass, fw::Label& amount, fw::Label& molality) {
    Show(mass, salt.mass);
    Show(amount, salt.amount);
    Show(molality, salt.molality);
}

// One result of the two salts of a brine, each in its own label.
inline void ShowPair(const std::array<engine::Cell, 2>& salts, fw::Label& first, fw::Label& second) {
    Show(first, salts[0]);
    Show(second, salts[1]);
}

// What the button that is on stands for, of a group of radio buttons and
// what each stands for; nothing while none is on.
template <class Code>
std::optional<Code> Chosen(std::initializer_list<std::pair<const fw::RadioButton*, Code>> buttons) {
    for (const auto& [button, code] : buttons) {
        if (button->Value()) return code;
    }
    return std::nullopt;
}

// The unit of a composition entry, by whichever of its three buttons is on.
inline std::optional<engine::Unit> ChosenUnit(const fw::RadioButton& mass, const fw::RadioButton& amount,
                                              const fw::RadioButton& molality) {
    return Chosen<engine::Unit>({{&mass, engine::Unit::MassPercent},
                                 {&amount, engine::Unit::AmountPercent},
                                 {&molality, engine::Unit::Molality}});
}

}  // namespace calc
