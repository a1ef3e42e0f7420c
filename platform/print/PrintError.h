#pragma once

#include "platform/print/OutputFailure.h"

#include <QString>

#include <stdexcept>

namespace platform::print {

// The one exception type of the printing layer: a code and its context (a
// printer or file name).
class PrintError : public std::runtime_error
{
public:
    enum class Code {
        NoCurrentPrinter,   // no printer is installed, so there is no current printer
        PrinterUnavailable, // the printer does not exist or may not be used
        JobRejected,        // the print system refused or lost the job
        FileError,          // the document to print cannot be read
        ServiceDown,        // the print service does not answer
    };

    PrintError(Code code, const QString &context);

    Code code() const noexcept { return m_code; }
    const QString &context() const noexcept { return m_context; }
    static QString codeName(Code code);
    // What the user is told.
    OutputFailure failure() const noexcept;

private:
    Code m_code;
    QString m_context;
};

} // namespace platform::print
