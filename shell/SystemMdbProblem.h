#pragma once

#include <QString>

namespace plenora {

// Why System.mdb of the session's installation (session().folders.g_SystemDir)
// cannot be opened, as the line a box shows it, naming the file: missing, not
// readable or not writable by this account (and, when the file or its folder
// belongs to another account, that it is that account's installation), locked by
// another program, damaged or of another key. Empty when it opens. A start that
// cannot open System.mdb says so once, with this line, and nothing of what the
// database would have named (the setting file, LASTAGBR.ini) is reported missing.
//
//   if (const QString why = systemMdbProblem(); !why.isEmpty())
//       msgBox(u"データ接続に失敗しました。\n" + why, ...);
QString systemMdbProblem();

} // namespace plenora
