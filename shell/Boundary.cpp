#include "shell/Boundary.h"

namespace plenora {

Q_LOGGING_CATEGORY(lcBoundary, "plenora.boundary")

bool failedOperation(const char *operation, const std::exception &error)
{
    qCWarning(lcBoundary, "%s failed: %s", operation, error.what());
    return false;
}

} // namespace plenora
