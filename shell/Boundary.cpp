#include "shell/Boundary.h"

#include "platform/boundary/FailedOperation.h"

namespace plenora {

Q_LOGGING_CATEGORY(lcBoundary, "plenora.boundary")

bool failedOperation(const char *operation, const std::exception &error)
{
    return platform::boundary::failedOperation(lcBoundary, error, operation, "failed:");
}

} // namespace plenora
