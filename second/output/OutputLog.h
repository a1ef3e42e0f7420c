#pragma once

#include <QLoggingCategory>

namespace quorin {

// The logging category of the second program's output, "quorin.output": the
// representative workbook and the confirmation sheets log here why an
// operation answered False (platform/boundary/FailedOperation.h); never an
// entry of the customer.
Q_DECLARE_LOGGING_CATEGORY(lcQuorinOutput)

} // namespace quorin
