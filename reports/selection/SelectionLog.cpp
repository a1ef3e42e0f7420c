/*
 * Defines the logging category that the report selection dialog logs under.
 */
#include "reports/selection/SelectionLog.h"

namespace plenora::reports {

Q_LOGGING_CATEGORY(lcReportsSelection, "plenora.reports.selection")

} // namespace plenora::reports
