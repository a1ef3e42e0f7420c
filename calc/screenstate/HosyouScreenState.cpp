/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "calc/screenstate/HosyouScreenState.h"

namespace plenora {

HosyouScreenState::~HosyouScreenState() = default;

} // namespace plenora
