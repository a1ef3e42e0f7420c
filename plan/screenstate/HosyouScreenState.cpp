/*
 * Gives the base class of the screens its destructor, defined once here.
 */
#include "plan/HosyouScreenState.h"

namespace plenora {

HosyouScreenState::~HosyouScreenState() = default;

} // namespace plenora
