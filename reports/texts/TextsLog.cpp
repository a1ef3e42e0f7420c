/*
 * Gives the logging category declared in the header its single definition.
 */
#include "reports/texts/TextsLog.h"

namespace plenora::reports {

Q_LOGGING_CATEGORY(lcReportsTexts, "plenora.reports.texts")

} // namespace plenora::reports
