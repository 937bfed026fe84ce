/*
 * Reads one component's stored composition from the three Globals arrays at its index, and
 * compares two such reads.
 */
#include "engine/stored_composition.h"

#include "equations/globals.h"

#include <bit>
#include <cstdint>

namespace engine::composition {

Stored StoredOf(Component c) noexcept {
    const std::size_t i = IndexOf(c);
    return {Globals::MASSnumber[i], Globals::ASnumber[i], Globals::Mnumber[i]};
}

bool SameStored(const Stored& a, const Stored& b) noexcept {
    // Bit patterns make a not-a-number equal to itself and tell +0 from -0, where == would do
    // neither.
    auto same = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
    return same(a.mass, b.mass) && same(a.amount, b.amount) && same(a.molality, b.molality);
}

}  // namespace engine::composition
