/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "applications/common/ApplicationBag.h"

namespace plenora {

ApplicationBag::ApplicationBag() = default;

ApplicationBag::~ApplicationBag() = default;

} // namespace plenora
