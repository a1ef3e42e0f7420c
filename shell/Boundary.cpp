/*
 * Holds the one definition of the category the header declares.
 */
#include "shell/Boundary.h"

namespace plenora {

Q_LOGGING_CATEGORY(lcBoundary, "plenora.boundary")

} // namespace plenora
