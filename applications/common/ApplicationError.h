#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

#include <stdexcept>

namespace plenora {

// The one error type of the application forms, their writers and the box kit.
// The public operations that the forms call answer False instead and log the
// error in their library's category (platform/boundary/FailedOperation.h);
// nothing of it is shown to the operator.
class ApplicationError : public platform::boundary::LayerError
{
public:
    enum class Code {
        TemplateMissing, // the template folder or file is not found
        FillFailed,      // a fill step of a writer failed
        CopyFailed,      // a sheet could not be handed over to the output workbook
        NoWriter,        // no writer is registered for the product
        NoEntries,       // the product has no saved entries
        WorkFile,        // the work file could not be saved, reopened or copied
        AmountTooLong,   // an amount has more digits than the paper has boxes for it
    };

    ApplicationError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace plenora
