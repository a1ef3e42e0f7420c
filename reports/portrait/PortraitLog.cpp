/*
 * Defines, once for all users, the category that PortraitLog.h declares.
 */
#include "reports/portrait/PortraitLog.h"

namespace plenora::reports {

Q_LOGGING_CATEGORY(lcReportsPortrait, "plenora.reports.portrait")

} // namespace plenora::reports
