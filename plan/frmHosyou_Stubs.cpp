// Members of the coverage screen that other parts of the screen provide. Each
// keeps its smallest sound behaviour here until its own file takes it over
// (and removes it from this one).
#include "plan/frmHosyou.h"

#include "plan/HosyouGlobals.h"

namespace plenora {

// TODO: the gate of the inverse calculation from a premium.
void frmHosyou::Gyakuzan_Click()
{
}

// TODO: the gate of the optimal kata and term setting.
void frmHosyou::SaitekiSettei_Click()
{
}

} // namespace plenora
