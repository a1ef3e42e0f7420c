/*
 * Shows Qt's print dialog filled with the caller's settings and hands back what the user chose. A
 * QPrinter made for each call carries the values in and out; nothing is printed here.
 */
#include "platform/printdialog/QtPrintDialog.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

platform::ui::PrintDialog *plenora_new_print_dialog() { return new platform::printdialog::QtPrintDialog; }

namespace platform::printdialog {

std::optional<platform::ui::PrintSettings> QtPrintDialog::exec(QWidget *owner,
                                                               const platform::ui::PrintSettings &initial)
{
    QPrinter printer;
    // An empty name leaves QPrinter on the default printer.
    if (!initial.printerName.isEmpty())
        printer.setPrinterName(initial.printerName);
    // A count below 1 becomes 1: 0 gives 1, 3 stays 3.
    printer.setCopyCount(initial.copies > 0 ? initial.copies : 1);
    printer.setCollateCopies(initial.collate);
    QPrintDialog dialog(&printer, owner);
    // Whole sheets only: no page ranges, no selection, no print to file.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read from the printer, because the dialog stores the accepted choices there.
    return platform::ui::PrintSettings{printer.printerName(), printer.copyCount(), printer.collateCopies()};
}

QString QtPrintDialog::currentPrinterName() { return QPrinterInfo::defaultPrinterName(); }

QStringList QtPrintDialog::printerNames() { return QPrinterInfo::availablePrinterNames(); }

} // namespace platform::printdialog
