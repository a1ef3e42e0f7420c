/*
 * Keeps the registered landscape driver in one function-local static; an empty function there
 * reads as no driver, hence nullptr.
 */
#include "reports/texts/LandscapeIllustration.h"

namespace plenora::reports {

namespace {

LandscapeDriver &registered()
{
    static LandscapeDriver driver;
    return driver;
}

} // namespace

void registerLandscapeIllustration(LandscapeDriver driver) { registered() = std::move(driver); }

const LandscapeDriver *landscapeIllustration() { return registered() ? &registered() : nullptr; }

} // namespace plenora::reports
