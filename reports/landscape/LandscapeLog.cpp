/*
 * Defines the logging category that the landscape report code logs under.
 */
#include "reports/landscape/LandscapeLog.h"

namespace plenora::reports {

Q_LOGGING_CATEGORY(lcReportsLandscape, "plenora.reports.landscape")

} // namespace plenora::reports
