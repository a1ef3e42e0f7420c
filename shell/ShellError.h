#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace plenora {

// The one exception type of the application shell: a code for callers that
// react to the kind of failure, and the offending input as context.
class ShellError : public platform::boundary::LayerError
{
public:
    enum class Code {
        NotANumber,     // a text that had to be a number is none
        Overflow,       // a result outside the range of its type
        DivisionByZero, // a division by a zero count
        WriteFailed,    // a file could not be written
    };

    ShellError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace plenora
