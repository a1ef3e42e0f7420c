#pragma once

#include "second/core/CLS_TORIHO.h"

#include "applications/common/ApplicationBag.h"

namespace quorin {

// The base of the second program's representative-application bags: the
// common application data cMkh() (the shared record, of which Quorin uses 52
// properties) and the corporate handling report cTor(). A new bag holds a
// new, empty record and report.
class RepresentativeBag : public plenora::BasicApplicationBag<CLS_TORIHO>
{
};

} // namespace quorin
