#include "engine/temperature_cells.h"

namespace engine {

Cell KelvinCell(double T, const char* suffix) noexcept {
    if (T > 0 || T != T) return Cell::Celsius(T - 273.15, suffix);
    return Cell::Fixed(kError);
}

Cell DavezarodevCell(double t, double w, const char* suffix) noexcept {
    // Also a content that is not a number: no brine of it melts at 0 degC.
    if (t == 0.0 && !(w <= 0)) return Cell::Fixed(kError);
    return Cell::Celsius(t, suffix);
}

}  // namespace engine
