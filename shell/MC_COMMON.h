#pragma once

#include <QString>
#include <QVariant>

namespace plenora {

// The empty-value replacement without an object, for the main menu: exactly
// CLS_COMMON::ZOVFunc_ChgNull (null, "" or " " become the mode's placeholder).
QString F_ChgNull(const QVariant &varTarget, const QString &strChangeType);

} // namespace plenora
