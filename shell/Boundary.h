#pragma once

#include "platform/boundary/FailedOperation.h"

#include <QLoggingCategory>

namespace plenora {

// The logging category of the operations that answer False (or nothing) on
// any failure in the shell, the plan and the calculation: "plenora.boundary".
// Qt sends its messages where Qt's logging goes (standard error unless a
// message handler or QT_LOGGING_RULES say otherwise).
Q_DECLARE_LOGGING_CATEGORY(lcBoundary)

// Their boundary is the one of every library (platform/boundary/FailedOperation.h),
// in this category, naming the operation:
//     } catch (const std::exception &error) {
//         return failedOperation(lcBoundary, error, "CLS_SYSTEM::ZOVFunc_GetFilePath failed:");
//     }
// logs "CLS_SYSTEM::ZOVFunc_GetFilePath failed: <error's message>" as a warning
// and answers false. The error types of the layers carry a code and their
// context (a path, a table, a field, an input), never a password or key.
using platform::boundary::failedOperation;

} // namespace plenora
