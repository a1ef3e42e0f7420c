#pragma once

#include "plan/design/SetPlanRecord.h"

#include "platform/text/Money.h"

#include <QString>
#include <QtGlobal>

namespace plenora {

// The rules of the set plans that read only their records: the premium total
// over the plans, whether a main product may carry set plans, and the amounts
// the selectors are decided by. The coverage screen's operations of the same
// names call these.

// The total of the plans' premium totals: plans 1, 2, 3 in order, stopping at
// the first empty total, skipping "技術料", each read as a whole number after
// every "万" is removed (thousands separators allowed). The sum as decimal
// text; "" when a total is no number or the sum leaves the 32-bit range.
QString setPlanTotal(const SetPlanRecords &plans);

// Whether the main product `shohinCode` may carry set plans: WS2, CS3, WV2 and
// WT2 always; IA1 unless its main amount `mainAmount` is under 5 while no set
// plan beyond the first is shown (`setPlanNo` under 2); any other code never.
bool setPlanAllowed(const QString &shohinCode, platform::text::Money mainAmount, qint16 setPlanNo);

// A sum or premium text of a record read as a whole number: every "万"
// removed, thousands separators allowed, half to even. 0 for an empty text,
// "技術料" or any text that is no number.
qint64 setPlanWholeNumber(const QString &text);

} // namespace plenora
