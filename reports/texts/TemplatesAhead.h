#pragma once

namespace plenora::reports {

// The templates an illustration opens, parsed on a thread while the user is
// still at the report selection (platform/excel/ParsedAhead.h), so that the
// run copies them instead of parsing each file: the cover, the yearly value
// tables of both row layouts and the intention-grasp sheet, and the sheets of
// the paid-up and payment-change trials when the design's product offers
// them (what a run of the portrait writer opens most often; the landscape
// writer's cover and intention-grasp sheet). A run that opens another
// template parses it as before. The selection calls the first as it opens,
// the second as it closes (it waits for the parse under way).
struct TemplatesAhead
{
    bool landscape = false;
    bool paidUp = false;
    bool paymentChange = false;
};
void parseIllustrationTemplatesAhead(const TemplatesAhead &offered);
void finishIllustrationTemplatesAhead();

} // namespace plenora::reports
