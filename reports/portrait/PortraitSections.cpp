/*
 * Builds a new table of the option-sheet writers on each call, so a caller can replace entries in
 * its own copy.
 */
#include "reports/portrait/PortraitSections.h"

#include "reports/portrait/HaraizumiSheets.h"
#include "reports/portrait/OptionSheets.h"

namespace plenora::reports {

PortraitSections portraitSections()
{
    // The three paid-up slots are one writer in three configurations.
    const auto paidUp = [](PaidUpSheet kind) {
        // The kind is captured by value because the parameter is gone when the writer runs.
        return [kind](const PortraitSectionArgs &args) { return writePaidUpSheets(args, kind); };
    };
    // Designated initializers must keep the order of the struct's fields.
    return PortraitSections{
        .gokeiSuiihyo = ZOVFunc_TransSekkeishoGokeiSuiihyo,
        .keirishori = ZOVFunc_TransSekkeishoKeirishori,
        .haraizumi = paidUp(PaidUpSheet::Term),
        .haraizumiWl = paidUp(PaidUpSheet::WholeLife),
        .haraikatahenko = ZOVFunc_TransHaraikatahenko,
        .lttpShushinhenko = ZOVFunc_TransLttpShushinhenko,
        .shokiRiskShisansho = ZOVFunc_TransShokiRiskShisansho,
        .haraizumiM = paidUp(PaidUpSheet::ChangeCopy),
    };
}

} // namespace plenora::reports
