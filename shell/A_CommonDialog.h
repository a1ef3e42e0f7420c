#pragma once

#include "platform/print/CommonDialogs.h"
#include "platform/print/PrinterSettings.h"

#include <QString>

class QWidget;

// The dialogs and printer settings of the main program's print controls, on
// the print layer's main-program variant. The settings record of the current
// printer as it stood at the last confirmed print dialog is
// platform::print::PrintSession::instance().g_SavedDevMode.
namespace plenora {

// The save-file dialog "ファイルを保存する" with `filter` and the proposed file
// name; the chosen path, or "" when cancelled.
QString F_ShowSaveDialog(QWidget *owner, const QString &filter, const QString &defaultFileName);

// The print dialog over `owner`, preset with the current printer. True when
// confirmed: the chosen printer is then the current one and `devMode` holds it
// with the copies and collation chosen. False when cancelled, nothing changed.
// Throws platform::print::PrintError when no printer is installed.
bool F_ShowPrintDialog(QWidget *owner, platform::print::PrinterSettings &devMode,
                       platform::print::PrintDialogRecord &record);

// Makes `devMode` the settings of this program's jobs on `printerName`; false
// when the printer cannot be used. Silent.
bool F_SetPrinterDevMode(const QString &printerName, const platform::print::PrinterSettings &devMode);

// The settings this program's jobs on `printerName` would use into `devMode`.
// False, after the warning "プリンタ設定変更のご注意", when the printer cannot be read.
bool F_GetPrinterDevMode(const QString &printerName, platform::print::PrinterSettings &devMode);

} // namespace plenora
