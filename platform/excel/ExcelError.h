#pragma once

#include "platform/boundary/LayerError.h"
#include "platform/print/OutputFailure.h"

#include <QString>

#include <exception>
#include <optional>

namespace platform::excel {

// What went wrong inside the workbook engine. Every failure of the engine is an
// ExcelError carrying one of these codes; writers that must answer False catch it.
enum class ExcelErrorCode {
    SheetNotFound,      // Sheets(name) names no sheet of the workbook
    IndexOutOfRange,    // Sheets(n), Workbooks(n) or Shapes(n) beyond Count (or below 1)
    WorkbookNotFound,   // Workbooks(name) / Windows(name) names no open workbook
    ShapeNotFound,      // Shapes(name) names no shape of the sheet
    NameNotFound,       // Range(name) is neither an address nor a defined name of the sheet
    BadAddress,         // an address such as "A1:C3", "20:21" or "B:C" that cannot be read
    SheetNameEmpty,     // renaming a sheet to the empty text
    SheetNameTooLong,   // renaming a sheet to more than 31 characters
    SheetNameInvalid,   // a sheet name with : \ / ? * [ ], a control character or a leading/trailing apostrophe
    SheetNameDuplicate, // a sheet name that another sheet of the workbook already carries
    OnlySheet,          // deleting the only (last) sheet of a workbook
    SheetDeleted,       // using a sheet after it was deleted
    WorkbookClosed,     // using a workbook after it was closed
    ApplicationQuit,    // opening or adding workbooks after Quit
    SheetProtected,     // changing a locked cell or a shape of a protected sheet
    WrongPassword,      // Unprotect, or opening a workbook, with a password that does not match
    NoActiveWorkbook,   // ActiveWorkbook / ActiveSheet while no workbook is open
    WrongSelection,     // Selection used as a shape while a range is selected, or the reverse
    WorkbookNameClash,  // opening a second workbook under the name of an open one
    NotSavedYet,        // Save / Close(true) of a workbook that has never been saved
    FileNotFound,       // Workbooks.Open of a missing file
    FileExists,         // SaveAs over an existing file while DisplayAlerts is on
    FileWrite,          // the file could not be written
    BadPackage,         // the file is not a workbook package we can read
    BadTemplate,        // a template source that cannot be built
    DuplicateShapeName, // two shapes of one template sheet whose names differ only in case
    PasswordRequired,   // opening a workbook that has a password to open without one
    ApplicationMissing, // the spreadsheet application that renders for printing is not installed
    PrintFailed,        // rendering or handing over a print job failed
    PrintCancelled,     // the user stopped the wait for the spreadsheet application
};

// The one exception type of the workbook engine: a code plus a context text
// (a sheet, shape or file name). Never carries a password; what() names no
// sheet (a sheet name may be a customer's name), only its length.
class ExcelError : public platform::boundary::LayerError
{
public:
    ExcelError(ExcelErrorCode code, const QString &context);
    // An error of printing or of writing a file that the user is told about as `failure`.
    ExcelError(ExcelErrorCode code, const QString &context, std::optional<print::OutputFailure> failure);

    ExcelErrorCode code() const noexcept { return m_code; }
    const std::optional<print::OutputFailure> &failure() const noexcept { return m_failure; }

    // The code's name ("ShapeNotFound"), for messages and test names.
    static QString codeName(ExcelErrorCode code);

private:
    ExcelErrorCode m_code;
    std::optional<print::OutputFailure> m_failure;
};

// The failure a user is told about for an error of printing or of writing a
// workbook (an ExcelError that carries one, or a print::PrintError); nothing
// for any other error, whose own text is shown.
std::optional<print::OutputFailure> outputFailureOf(const std::exception &error);

} // namespace platform::excel
