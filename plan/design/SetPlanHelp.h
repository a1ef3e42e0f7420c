#pragma once

#include <QString>

namespace plenora {

// The set-plan help document "→セットプランの設計方法": opened with the program
// the desktop associates with it (the shell-open seam of platform/ui).

// Opens the document of category "SetPlanHelpFile". Without such a path it
// does nothing; when the desktop cannot open it, the result's text is shown
// (critical icon, title "ファイルオープンエラー").
void openSetPlanHelp();

// The message of a failed open (a result from 0 to 32): "ヘルプファイルがありません。"
// for 2 … "PDFViewがありません。" for 32, "不明なエラーです。" for any other.
QString setPlanHelpErrorText(int result);

} // namespace plenora
