/*
 * Binds the screen state by reference, without reading it here.
 */
#include "calc/options/CLS_OPTION.h"

namespace plenora {

CLS_OPTION::CLS_OPTION(const HosyouScreenState &screen)
    : m_screen(screen)
{
}

} // namespace plenora
