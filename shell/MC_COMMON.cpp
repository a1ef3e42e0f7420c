/*
 * Forwards to a temporary CLS_COMMON, so no object outlives the call.
 */
#include "shell/MC_COMMON.h"

#include "shell/CLS_COMMON.h"

namespace plenora {

QString F_ChgNull(const QVariant &varTarget, const QString &strChangeType)
{
    return CLS_COMMON().ZOVFunc_ChgNull(varTarget, strChangeType);
}

} // namespace plenora
