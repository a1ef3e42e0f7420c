#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform::print {

// Why a print or a copy of a workbook to a file did not reach its end, in the
// terms a user can act on. Each failure has one Japanese description that
// says what happened and what to do; the error codes, file names and the
// libraries that raised them go to the log only.
//
//   catch (const std::exception &e) {
//       qCWarning(lc) << e.what();                          // codes for the log
//       if (const auto why = excel::outputFailureOf(e))    // the text for the box
//           show(u"帳票の出力に失敗しました。\n"_s + describe(*why));
//   }
enum class OutputFailure {
    NoPrinter,           // no printer is installed, or none is the default one
    PrinterUnavailable,  // the chosen printer does not exist (any more) or may not be used
    PrintServiceDown,    // the print service does not answer
    JobRejected,         // the print service refused the job
    SpreadsheetMissing,  // the spreadsheet program that renders workbooks is not installed
    SpreadsheetTimedOut, // the spreadsheet program did not finish within the render wait
    SpreadsheetFailed,   // the spreadsheet program ended without a document
    DiskFull,            // no room left for the work file, the print copy or the output file
    FileLocked,          // the output file is open in another program or read-only
    Cancelled,           // the user stopped the wait (no message follows)
    NotRegularFile,      // a symbolic link or another non-regular file is in the output file's place (never followed)
};

// The description shown in the failure box after the screen's own first line.
QString describe(OutputFailure failure);

// Why writing `bytes` bytes to `path` may have failed: DiskFull when the
// folder's file system has less room than that left, FileLocked when the file
// or (for a new file) its folder may not be written; nothing when neither
// explains it.
std::optional<OutputFailure> fileWriteFailure(const QString &path, qint64 bytes);

} // namespace platform::print
