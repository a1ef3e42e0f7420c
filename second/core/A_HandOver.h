#pragma once

// The hand-over of a group design: APPMULTIPLE.ini as the multi-person
// illustration workbook writes it (file category AppMultipleINIFile), read
// once at start-up into session().g_GetFromIni and g_Tokuyaku, then the
// main program's print-dialog option into g_PrintDlg.
namespace quorin {

// Fills g_GetFromIni from [DAIHYOUMOUSIKOMI] (18 keys, a missing one "") and
// the riders [TO1] … [TO<TCOUNT>] (parseCount). False (logged) when the path
// does not resolve, the file is missing or unreadable, or TCOUNT is outside
// 0 … 10; what was read stays in g_GetFromIni.
bool F_GetAppMultipleIni();

// g_PrintDlg from key PRINTDLG of [Plenora2012Setup] of the main program's
// set-up file: True for "1" only. False when the file is missing or
// unreadable (the option then False).
bool F_GetPrintDlgSetting();

} // namespace quorin
