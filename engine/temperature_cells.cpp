#include "engine/temperature_cells.h"

namespace engine {

Cell KelvinCell(double T, const char* suffix) noexcept {
    if (T > 0 || T != T) return Cell::Celsius(T - 273.15, suffix);
    return Cell::Fixed(kError);
}

Cell DavezarodevCell(std::optional<double> t, const char* suffix) noexcept {
    if (!t) return Cell::Fixed(kError);
    return Cell::Celsius(*t, suffix);
}

}  // namespace engine
