#pragma once

#include "shell/SystemResolver.h"

namespace plenora {

// Resolves databases and files by category through System.mdb (the look-ups
// of SystemResolver) and, once at the main program's start, rewrites the
// stored path rows to the installation. The rewrite shows a message, so
// CLS_SYSTEM is the shell's; the look-ups alone link no widgets.
class CLS_SYSTEM : public SystemResolver
{
public:
    // Rewrites the path rows of T_FILEDIR and T_SYSTEM to the installation of
    // the session's folders (the main program calls it once at start-up). On
    // failure shows "データ接続に失敗しました。" titled "DB接続エラー" through the
    // message-box seam and answers false; rows written before the failure stay.
    // Only the rows whose path changes are written, all in one transaction: a
    // start in the same folder as the one before writes nothing.
    bool ZOVFunc_SetFilePath() const;
};

} // namespace plenora
