/*
 * Gives the kit's shared log category its single definition.
 */
#include "writers/kit/WritersLog.h"

namespace plenora::kit {

// A second definition elsewhere would break linking.
Q_LOGGING_CATEGORY(lcWriters, "plenora.writers")

} // namespace plenora::kit
