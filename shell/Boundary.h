#pragma once

#include <QLoggingCategory>

#include <exception>

namespace plenora {

// The logging category of the operations that answer False (or nothing) on
// any failure, as the system's routines do: "plenora.boundary". Qt sends its
// messages where Qt's logging goes (standard error unless a message handler
// or QT_LOGGING_RULES say otherwise).
Q_DECLARE_LOGGING_CATEGORY(lcBoundary)

// The boundary of such an operation in the shell, the plan and the
// calculation: logs "<operation> failed: <error's message>" as a warning of
// lcBoundary and answers false (platform/boundary/FailedOperation.h, where the
// libraries with a category of their own log). The error types of the layers
// carry a code and their context (a path, a table, a field, an input), never a
// password or key.
//     } catch (const std::exception &error) {
//         return failedOperation("CLS_SYSTEM::ZOVFunc_GetFilePath", error);
//     }
bool failedOperation(const char *operation, const std::exception &error);

} // namespace plenora
