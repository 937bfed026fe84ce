#pragma once

#include "equations/globals.h"

namespace Globals::detail {

// The salinity and depression cubics want one real root: the only one, or
// the largest of several; 0 when the solver found none exactly real.
double PickRoot(CubicRoots roots) noexcept;

}  // namespace Globals::detail
