#pragma once

#include <QLoggingCategory>

namespace quorin {

// The logging category of the representative-application writers,
// "quorin.writers": where their entries, saved entries and hand-back log why
// an operation answered False (platform/boundary/FailedOperation.h); never an
// entry of the customer.
Q_DECLARE_LOGGING_CATEGORY(lcQuorinWriters)

} // namespace quorin
