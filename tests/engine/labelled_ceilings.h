#pragma once
// The highest temperature at which each solid exists, written from the
// windows' row labels rather than read from the engine, so that the tests
// hold the engine's ceilings against them; and the readings with which the
// sweeps try both sides of a ceiling.

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace labelled {

struct Ceiling {
    std::int64_t phase;  // the library's code
    const char* name;    // as the windows name the solid
    double celsius;      // the highest value any row labels, or its fits' own
};
// A solid that melts whole has no liquid beside it above its melting point:
// where its fits give a higher one at its own composition than any label,
// that value, to the two decimals the windows show it with where they name
// it as a maximum.
inline constexpr Ceiling kCeilings[] = {
    {1, "Ice", 0.0},           // "Ice (-51.75 to 0 ˚C)*"
    {2, "Hydrohalite", 0.15},  // "Hydrohalite (-51.75 to +0.15 ˚C)*"
    {3, "Halite", 801},        // "+0.1 to 801 ˚C", above both fits' pure NaCl, 800.08 and 800.15 ˚C
    {4, "Sylvite", 772.33},    // "maximum temperature = 772.33 ˚C", the 1988 fit's pure KCl, above "770 ˚C"
    {5, "Antarcticite", 31.40017955994691},  // the 2011 fit at CaCl2.6H2O, above "+30.43 ˚C"
    {6, "Tetrahydrate", 45.1}, // " Tetrahydrate (alpha)": "+30.1 to +45.1 ˚C"
    {7, "Sinjarite", 175.5},   // "+45.1 to +175.5 ˚C"
};

// The ceiling (degC) of a solid by its code; none for a code of no solid.
inline std::optional<double> CeilingOf(std::int64_t phase) {
    for (const Ceiling& c : kCeilings) {
        if (c.phase == phase) return c.celsius;
    }
    return std::nullopt;
}

// The ceiling of a solid by the name a window shows for it ("Tetrahydrate
// (a)" is tetrahydrate).
inline std::optional<double> CeilingNamed(const char* shown) {
    for (const Ceiling& c : kCeilings) {
        if (std::strncmp(shown, c.name, std::strlen(c.name)) == 0) return c.celsius;
    }
    return std::nullopt;
}

// Readings (degC) on both sides of a ceiling: from 3 K below it up to it in
// steps that fall on no round value, the ceiling itself, and from 0.003 K
// above it up to 3 K above, so that a ceiling moved by more than that either
// way is met.
inline std::vector<double> ReadingsAround(double ceiling) {
    std::vector<double> celsius;
    for (double d = 3; d > 0; d -= 0.0173) celsius.push_back(ceiling - d);
    celsius.push_back(ceiling);
    for (double d = 0.003; d <= 3; d += 0.0173) celsius.push_back(ceiling + d);
    return celsius;
}

}  // namespace labelled
