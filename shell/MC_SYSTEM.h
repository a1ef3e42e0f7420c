#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <optional>

namespace plenora {

// CLS_SYSTEM's two look-ups without an object (the main menu, the settings
// dialog and the coverage screen use these): same arguments, results and
// failures as ZOVFunc_SetDatabase and ZOVFunc_GetFilePath.
bool F_SetDatabase(std::optional<platform::db::Database> &dbDataBase, const QString &strDBType,
                   const QString &strShohinCode);
bool F_GetFilePath(const QString &strCategory, QString &strDir);

} // namespace plenora
