#include "engine/temperature_cells.h"

#include <cmath>

namespace engine {

namespace {

Cell celsiusCell(std::optional<double> T, const char* suffix) {
    return T ? Cell::Celsius(*T - kIcePoint, suffix) : Cell::Fixed(kError);
}

}  // namespace

std::optional<double> Melting(double T) noexcept {
    if (!std::isfinite(T) || !(T > 0)) return std::nullopt;
    return T;
}

std::optional<double> IceMelting(double T) noexcept {
    if (T > kIcePoint + kRoundOffKelvin) return std::nullopt;
    return Melting(T);
}

Cell KelvinCell(double T, const char* suffix) noexcept { return celsiusCell(Melting(T), suffix); }

Cell IceCell(double T, const char* suffix) noexcept { return celsiusCell(IceMelting(T), suffix); }

Cell DavezarodevCell(std::optional<double> t, bool ice, const char* suffix) noexcept {
    if (!t || !std::isfinite(*t) || (ice && *t > kRoundOffKelvin)) return Cell::Fixed(kError);
    return Cell::Celsius(*t, suffix);
}

}  // namespace engine
