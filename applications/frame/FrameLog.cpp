/*
 * Defines the category that the header declares, under its filterable name.
 */
#include "applications/frame/FrameLog.h"

namespace plenora {

Q_LOGGING_CATEGORY(lcApplicationsFrame, "plenora.applications.frame")

} // namespace plenora
