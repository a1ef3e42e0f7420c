/*
 * Keeps the coverage screen's state in one object, made on first use.
 */
#include "plan/screen/HosyouGlobals.h"

namespace plenora {

// The reference stays valid for the whole run, so callers may hold it while they work.
HosyouGlobals &hosyouGlobals()
{
    // A function-local static, so it is ready even when first asked for early in the start-up.
    static HosyouGlobals globals;
    return globals;
}

// Assigns into the same object, so references taken earlier stay valid and see the fresh values.
void resetHosyouGlobals() { hosyouGlobals() = HosyouGlobals(); }

} // namespace plenora
