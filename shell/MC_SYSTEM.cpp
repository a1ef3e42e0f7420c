/*
 * Both functions forward to a CLS_SYSTEM made for the one call; results come back through the
 * reference parameter and the bool.
 */
#include "shell/MC_SYSTEM.h"

#include "shell/CLS_SYSTEM.h"

namespace plenora {

bool F_SetDatabase(std::optional<platform::db::Database> &dbDataBase, const QString &strDBType,
                   const QString &strShohinCode)
{
    return CLS_SYSTEM().ZOVFunc_SetDatabase(dbDataBase, strDBType, strShohinCode);
}

bool F_GetFilePath(const QString &strCategory, QString &strDir)
{
    return CLS_SYSTEM().ZOVFunc_GetFilePath(strCategory, strDir);
}

} // namespace plenora
