/*
 * Holds the one definition of the category the writers log to.
 */
#include "second/writers/WritersLog.h"

namespace quorin {

Q_LOGGING_CATEGORY(lcQuorinWriters, "quorin.writers")

} // namespace quorin
