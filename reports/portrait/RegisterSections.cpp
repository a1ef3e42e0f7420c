/*
 * Enters the option-sheet writers in the driver's slots one by one and leaves the paid-up slots to
 * a function of their own.
 */
#include "reports/portrait/HaraizumiSheets.h"
#include "reports/portrait/OptionSheets.h"

namespace plenora::reports {

void registerPortraitSections()
{
    registerPortraitSection(PortraitSlot::GokeiSuiihyo, ZOVFunc_TransSekkeishoGokeiSuiihyo);
    registerPortraitSection(PortraitSlot::Keirishori, ZOVFunc_TransSekkeishoKeirishori);
    registerPortraitSection(PortraitSlot::Haraikatahenko, ZOVFunc_TransHaraikatahenko);
    registerPortraitSection(PortraitSlot::LttpShushinhenko, ZOVFunc_TransLttpShushinhenko);
    registerPortraitSection(PortraitSlot::ShokiRiskShisansho, ZOVFunc_TransShokiRiskShisansho);
    // The paid-up writer takes a sheet kind besides the arguments.
    registerPaidUpSections();
}

} // namespace plenora::reports
