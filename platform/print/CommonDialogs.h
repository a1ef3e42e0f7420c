#pragma once

#include "platform/print/PrinterSettings.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace platform::print {

// Which program's behaviour the dialogs follow. The main program warns when a
// printer's settings cannot be read; the second program says nothing.
enum class DialogVariant { MainProgram, SecondProgram };

// What the print dialog leaves in the caller's print-dialog record: the options
// it was shown with. The caller owns it; nothing reads it back.
struct PrintDialogRecord
{
    // No selection, no page numbers, no print to file.
    static constexpr std::uint32_t flagsShown = 0x10000C;
    std::uint32_t flags = 0;
    QWidget *owner = nullptr;
};

// The save dialog, the print dialog and the printer-settings functions that
// the print controls of both programs use (see docs/printing.md). Built on the
// save-file and print dialog seams of platform/ui and on PrintSession: the
// settings chosen in the print dialog apply to this program's print jobs and
// are never written as the printer's system-wide defaults.
//
//   CommonDialogs dialogs;                        // or DialogVariant::SecondProgram
//   PrinterSettings devMode;
//   PrintDialogRecord record;
//   if (!dialogs.showPrintDialog(this, devMode, record))
//       return;                                   // cancelled
//   book.PrintOut(devMode.copies, devMode.deviceName, devMode.collate);
//   dialogs.setPrinterDevMode(PrintSession::instance().currentPrinter(),
//                             PrintSession::instance().g_SavedDevMode);
class CommonDialogs
{
public:
    explicit CommonDialogs(DialogVariant variant = DialogVariant::MainProgram);

    // The save dialog titled "ファイルを保存する" with the caller's filter and proposed
    // file name; workbook patterns and names ending in ".xls" become ".xlsx" (the
    // files are written in that format). The dialog asks before replacing a file.
    // It opens in the folder of the file chosen last in this program (the
    // session's lastSaveFolder), or in the user's documents folder before any.
    // Returns the chosen path, or the empty text when cancelled.
    QString showSaveDialog(QWidget *owner, const QString &filter, const QString &defaultFileName);

    // The print dialog preset with the current printer. On confirmation the chosen
    // printer becomes the program's current printer (the last installed printer whose
    // name matches it regardless of case), that printer's settings as they stood are
    // saved in PrintSession::g_SavedDevMode, the chosen ones become its job settings,
    // devMode holds the chosen printer (full name), copies and collation, and the
    // answer is true. Cancelled: false, and nothing changes. Throws
    // PrintError(NoCurrentPrinter) when no printer is installed.
    bool showPrintDialog(QWidget *owner, PrinterSettings &devMode, PrintDialogRecord &record);

    // Makes the record the settings of this program's jobs on the printer. False
    // when the printer cannot be found or used; nothing else changes then.
    bool setPrinterDevMode(const QString &printerName, const PrinterSettings &devMode);

    // The printer's settings as this program's jobs would use them (its job
    // settings, or the print system's defaults). When the printer cannot be read,
    // the main program shows the box "プリンタ設定変更のご注意"; the answer is false
    // and devMode stays as it was.
    bool getPrinterDevMode(const QString &printerName, PrinterSettings &devMode);

    DialogVariant variant() const { return m_variant; }

private:
    DialogVariant m_variant;
};

// The filter or file name with ".xls" workbook patterns and extensions turned into ".xlsx"
// ("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls" → "MicroSoft Excel ﾌﾞｯｸ(*.xlsx), *.xlsx").
QString toXlsxName(const QString &text);

} // namespace platform::print
