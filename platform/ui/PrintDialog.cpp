#include "platform/ui/PrintDialog.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::ui {

std::optional<PrintSettings> DesktopPrintDialog::exec(QWidget *owner, const PrintSettings &initial)
{
    QPrinter printer;
    if (!initial.printerName.isEmpty())
        printer.setPrinterName(initial.printerName);
    printer.setCopyCount(initial.copies > 0 ? initial.copies : 1);
    printer.setCollateCopies(initial.collate);
    QPrintDialog dialog(&printer, owner);
    // Whole sheets only: no page ranges, no selection, no print to file.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PrintSettings{printer.printerName(), printer.copyCount(), printer.collateCopies()};
}

QString DesktopPrintDialog::currentPrinterName() { return QPrinterInfo::defaultPrinterName(); }

QStringList DesktopPrintDialog::printerNames() { return QPrinterInfo::availablePrinterNames(); }

} // namespace platform::ui
