/*
 * Zeroes every shared window variable, restoring the startup state.
 */
#include "equations/globals.h"

namespace Globals {

void ResetModuleVariables() noexcept {
  MASSnumber = {};
  ASnumber = {};
  Mnumber = {};
  Pbv = 0;
  Systeem = 0;
  Tbv = 0.0;
}

}  // namespace Globals
