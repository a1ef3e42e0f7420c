#pragma once

#include "platform/boundary/LayerError.h"
#include "platform/print/OutputFailure.h"

#include <QString>

namespace platform::print {

// The one exception type of the printing layer: a code and its context (a
// printer or file name).
class PrintError : public platform::boundary::LayerError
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
    static QString codeName(Code code);
    // What the user is told.
    OutputFailure failure() const noexcept;

private:
    Code m_code;
};

} // namespace platform::print
