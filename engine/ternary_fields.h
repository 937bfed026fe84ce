#pragma once
// The dissolution temperatures of the two-salt temperature windows, for the
// field that the user chose: the windows apply no field limits, so a
// composition outside the field gives the field's metastable extension.

#include <cstdint>
#include <optional>

namespace fields {

// A dissolution temperature as a window shows it: a temperature, or an
// error where the search failed. The library reports a failed search as
// 0 K, and no brine melts at or below it; a temperature that is not a
// number is shown as such.
struct Temperature {
    enum class Shows { Value, Error };
    Shows shows = Shows::Error;
    double kelvin = 0;

    static Temperature Found(double T) noexcept;
    friend bool operator==(const Temperature&, const Temperature&) = default;
};

// H2O-NaCl-KCl, by phase code: 1 ice, 2 hydrohalite, 3 halite, 4 sylvite;
// an error for any other code.
Temperature NaClKClDissolution(std::int64_t phase, double wNaCl, double wKCl) noexcept;

// What the H2O-NaCl-CaCl2 window shows for one composition and field.
struct NaClCaCl2Results {
    Temperature zadide;                // the field's own, by Zadide et al. (2011)
    std::optional<Temperature> razud;  // ice alone: the ice melting by Razud et al. (1990)
    std::optional<double> density;     // g/cm3, where the brine has one; "-" otherwise
};

// H2O-NaCl-CaCl2, by phase code: 1 ice, 2 hydrohalite, 3 halite,
// 5 antarcticite, 6 tetrahydrate, 7 sinjarite; an error for any other code.
// The density is that of the Razud ice-melting temperature, where both
// equations rest on the same ice liquidus.
NaClCaCl2Results NaClCaCl2Dissolution(std::int64_t phase, double wNaCl, double wCaCl2) noexcept;

}  // namespace fields
