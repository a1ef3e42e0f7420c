/*
 * Defines the logging category lcQuorinCore under the name "quorin.core".
 */
#include "second/core/CoreLog.h"

namespace quorin {

Q_LOGGING_CATEGORY(lcQuorinCore, "quorin.core")

} // namespace quorin
