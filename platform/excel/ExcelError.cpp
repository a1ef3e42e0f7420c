/*
 * Turns an error code and a context text into the workbook engine's exception, and reads back from
 * a caught exception the failure to tell the user. The code's name serves twice: it is handed to
 * the base class by itself and it opens the message, so a change to one of these texts shows in
 * both. The context reaches the base class unaltered, while the message may hold only its length.
 */
#include "platform/excel/ExcelError.h"

#include "platform/print/PrintError.h"

namespace platform::excel {

namespace {

// For example, SheetNotFound with the context "Plan B" gives "SheetNotFound: a sheet name of 6
// characters", while FileNotFound with "a.xlsx" gives "FileNotFound: a.xlsx". The length counts
// UTF-16 units, so a character outside the basic plane counts as two.
QString describe(ExcelErrorCode code, const QString &context)
{
    // A sheet name is often made of an insured person's name: the message,
    // which goes to the log, gives only its length (context() keeps it).
    switch (code) {
    // A new code about a sheet's name belongs in this group, because the default branch copies the
    // context into the message in full.
    case ExcelErrorCode::SheetNotFound:
    case ExcelErrorCode::SheetNameEmpty:
    case ExcelErrorCode::SheetNameTooLong:
    case ExcelErrorCode::SheetNameInvalid:
    case ExcelErrorCode::SheetNameDuplicate:
        return ExcelError::codeName(code) + QStringLiteral(": a sheet name of %1 characters").arg(context.size());
    default: break;
    }
    return ExcelError::codeName(code) + QStringLiteral(": ") + context;
}

} // namespace

// Both helpers run before the object exists, which works because codeName is static and describe
// is a free function.
ExcelError::ExcelError(ExcelErrorCode code, const QString &context)
    : LayerError(codeName(code), context, describe(code, context).toStdString())
    , m_code(code)
{
}

ExcelError::ExcelError(ExcelErrorCode code, const QString &context, std::optional<print::OutputFailure> failure)
    : ExcelError(code, context)
{
    // Assigned in the body because a delegating constructor cannot also initialise members. An
    // empty failure leaves the same state as the two-argument constructor.
    m_failure = failure;
}

std::optional<print::OutputFailure> outputFailureOf(const std::exception &error)
{
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so the
    // next type can be tried. An ExcelError without a failure ends here with an empty result.
    if (const auto *e = dynamic_cast<const ExcelError *>(&error))
        return e->failure();
    if (const auto *e = dynamic_cast<const print::PrintError *>(&error))
        return e->failure();
    return std::nullopt;
}

QString ExcelError::codeName(ExcelErrorCode code)
{
    // Without a default branch, compilers can warn when a new enumerator has no name here.
    switch (code) {
    case ExcelErrorCode::SheetNotFound: return QStringLiteral("SheetNotFound");
    case ExcelErrorCode::IndexOutOfRange: return QStringLiteral("IndexOutOfRange");
    case ExcelErrorCode::WorkbookNotFound: return QStringLiteral("WorkbookNotFound");
    case ExcelErrorCode::ShapeNotFound: return QStringLiteral("ShapeNotFound");
    case ExcelErrorCode::NameNotFound: return QStringLiteral("NameNotFound");
    case ExcelErrorCode::BadAddress: return QStringLiteral("BadAddress");
    case ExcelErrorCode::SheetNameEmpty: return QStringLiteral("SheetNameEmpty");
    case ExcelErrorCode::SheetNameTooLong: return QStringLiteral("SheetNameTooLong");
    case ExcelErrorCode::SheetNameInvalid: return QStringLiteral("SheetNameInvalid");
    case ExcelErrorCode::SheetNameDuplicate: return QStringLiteral("SheetNameDuplicate");
    case ExcelErrorCode::OnlySheet: return QStringLiteral("OnlySheet");
    case ExcelErrorCode::SheetDeleted: return QStringLiteral("SheetDeleted");
    case ExcelErrorCode::WorkbookClosed: return QStringLiteral("WorkbookClosed");
    case ExcelErrorCode::ApplicationQuit: return QStringLiteral("ApplicationQuit");
    case ExcelErrorCode::SheetProtected: return QStringLiteral("SheetProtected");
    case ExcelErrorCode::WrongPassword: return QStringLiteral("WrongPassword");
    case ExcelErrorCode::NoActiveWorkbook: return QStringLiteral("NoActiveWorkbook");
    case ExcelErrorCode::WrongSelection: return QStringLiteral("WrongSelection");
    case ExcelErrorCode::WorkbookNameClash: return QStringLiteral("WorkbookNameClash");
    case ExcelErrorCode::NotSavedYet: return QStringLiteral("NotSavedYet");
    case ExcelErrorCode::FileNotFound: return QStringLiteral("FileNotFound");
    case ExcelErrorCode::FileExists: return QStringLiteral("FileExists");
    case ExcelErrorCode::FileWrite: return QStringLiteral("FileWrite");
    case ExcelErrorCode::BadPackage: return QStringLiteral("BadPackage");
    case ExcelErrorCode::BadTemplate: return QStringLiteral("BadTemplate");
    case ExcelErrorCode::DuplicateShapeName: return QStringLiteral("DuplicateShapeName");
    case ExcelErrorCode::PasswordRequired: return QStringLiteral("PasswordRequired");
    case ExcelErrorCode::ApplicationMissing: return QStringLiteral("ApplicationMissing");
    case ExcelErrorCode::PrintFailed: return QStringLiteral("PrintFailed");
    case ExcelErrorCode::PrintCancelled: return QStringLiteral("PrintCancelled");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QStringLiteral("Unknown");
}

} // namespace platform::excel
