#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform::print {

// Why an output (a print, or a copy of a workbook to a file) did not reach its end, in the
// terms a user can act on. Each failure has one Japanese description that
// says what happened and what to do; the error codes, file names and the
// libraries that raised them go to the log only. A screen shows its own
// failure message and, on the next line, the description.
//
//   catch (const std::exception &e) {
//       qCWarning(lc) << e.what();                          // codes for the log
//       const auto why = excel::outputFailureOf(e).value_or(OutputFailure::BuildFailed);
//       show(u"帳票の出力に失敗しました。\n"_s + describe(why));   // the text for the box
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
    InvalidInput,        // a value typed in a box is no number, or out of range
    DataUnavailable,     // the data the output needs could not be read
    BuildFailed,         // the output could not be made for any other reason
    WriteFailed,         // the output file could not be written for any other reason
    NotRegularFile,      // a symbolic link or another non-regular file is in the output file's place (never followed)
    TemplateMissing,     // the template file the output is made from is not in the installation
    TemplateUnreadable,  // that template is damaged, would cost too much to hold, or has a password
};

// The description shown in the failure box after the screen's own first
// line: one sentence of what happened and one of what to do. The
// descriptions are one table in OutputFailure.cpp, a row a failure.
QString describe(OutputFailure failure);

// The line a print control adds under its message of success when the job
// went to a stopped queue: it waits there until the printer is started.
QString stoppedQueueNote(const QString &printer);

// Why writing `bytes` bytes to `path` may have failed: DiskFull when the
// folder's file system has less room than that left, FileLocked when the file
// or (for a new file) its folder may not be written; nothing when neither
// explains it.
std::optional<OutputFailure> fileWriteFailure(const QString &path, qint64 bytes);

} // namespace platform::print
