/*
 * Gives a printing error its log wording and the failure shown to the user. The constructor hands
 * the code's name and the context to the base class and keeps the code, from which failure() later
 * picks the user's description.
 */
#include "platform/print/PrintError.h"

namespace platform::print {

// codeName() is static, so it can run here before m_code is initialised.
PrintError::PrintError(Code code, const QString &context)
    : LayerError(codeName(code), context)
    , m_code(code)
{
}

QString PrintError::codeName(Code code)
{
    switch (code) {
    case Code::NoCurrentPrinter: return QStringLiteral("no printer installed");
    case Code::PrinterUnavailable: return QStringLiteral("printer unavailable");
    case Code::JobRejected: return QStringLiteral("print job rejected");
    case Code::FileError: return QStringLiteral("file error");
    case Code::ServiceDown: return QStringLiteral("print service down");
    }
    return QStringLiteral("error");
}

OutputFailure PrintError::failure() const noexcept
{
    switch (m_code) {
    case Code::NoCurrentPrinter: return OutputFailure::NoPrinter;
    case Code::PrinterUnavailable: return OutputFailure::PrinterUnavailable;
    case Code::JobRejected: return OutputFailure::JobRejected;
    // An unreadable document shares the user's text with a refused job; codeName() still tells
    // them apart.
    case Code::FileError: return OutputFailure::JobRejected;
    case Code::ServiceDown: return OutputFailure::PrintServiceDown;
    }
    return OutputFailure::JobRejected;
}

} // namespace platform::print
