#include "engine/salinity_cells.h"

#include "equations/globals.h"

namespace engine {

std::optional<double> Brine(std::optional<double> w) noexcept {
    return w && IsBrine({*w}) ? w : std::nullopt;
}

SalinityCells OneSaltSalinity(std::int64_t salt, std::optional<double> w, const char* massSuffix,
                              const char* massPrefix, const char* molalitySuffix,
                              const char* molalityPrefix) noexcept {
    if (!w) return {Cell::Fixed(kError), Cell::Fixed(kError)};
    return {SaltCell(*w, massSuffix, massPrefix),
            Cell::Number(Globals::Molality(salt, *w, 100 - *w), molalitySuffix, molalityPrefix)};
}

}  // namespace engine
