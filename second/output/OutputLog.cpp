/*
 * Defines, once for the program, the logging category the output sources share.
 */
#include "second/output/OutputLog.h"

namespace quorin {

Q_LOGGING_CATEGORY(lcQuorinOutput, "quorin.output")

} // namespace quorin
