/*
 * Forwards each call to a temporary CommonDialogs fixed to DialogVariant::MainProgram, so callers
 * never choose a variant. Nothing is kept here between calls; answers come back through return
 * values and reference arguments.
 */
#include "shell/A_CommonDialog.h"

namespace plenora {

using platform::print::CommonDialogs;
using platform::print::DialogVariant;

QString F_ShowSaveDialog(QWidget *owner, const QString &filter, const QString &defaultFileName)
{
    return CommonDialogs(DialogVariant::MainProgram).showSaveDialog(owner, filter, defaultFileName);
}

bool F_ShowPrintDialog(QWidget *owner, platform::print::PrinterSettings &devMode,
                       platform::print::PrintDialogRecord &record)
{
    return CommonDialogs(DialogVariant::MainProgram).showPrintDialog(owner, devMode, record);
}

bool F_SetPrinterDevMode(const QString &printerName, const platform::print::PrinterSettings &devMode)
{
    return CommonDialogs(DialogVariant::MainProgram).setPrinterDevMode(printerName, devMode);
}

// Here `devMode` is filled for the caller, whereas F_SetPrinterDevMode only reads it.
bool F_GetPrinterDevMode(const QString &printerName, platform::print::PrinterSettings &devMode)
{
    return CommonDialogs(DialogVariant::MainProgram).getPrinterDevMode(printerName, devMode);
}

} // namespace plenora
