#pragma once

#include <QLoggingCategory>

namespace quorin {

// The logging category of the second program's core, "quorin.core": its
// start-up, hand-over files, INI access, sheet copies, intention flags and
// handling-report files log here where and why an operation answered False
// (platform/boundary/FailedOperation.h); never a password or an entry of the
// customer.
Q_DECLARE_LOGGING_CATEGORY(lcQuorinCore)

} // namespace quorin
