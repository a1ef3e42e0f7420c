#pragma once

#include <QString>

// Reopening the multi-person illustration workbook when a representative
// application closes.
namespace quorin {

// Opens the workbook `path` (the hand-over's XLSFILENAME) with the
// spreadsheet program of the installation (file category "Excel"), through
// the process seam, the path its one argument. Only an existing regular file
// ending ".xls", ".xlsx" or ".xlsm" (any case) is opened: the path comes from
// a file outside the program, so nothing else is started. False for any
// other path, with `detail` the closing message's cause
// "複数人　設計書Excelファイル[<path>]が見つかりません。". False too when the
// spreadsheet program cannot start or ends at once with an error, with
// `detail` "EXCELを起動できませんでした。". True once the program runs (or when
// no program path is known, which is logged).
bool F_OpenIllustrationWorkbook(const QString &path, QString &detail);

} // namespace quorin
