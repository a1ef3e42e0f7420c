#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace platform::text {

// The one exception type of the text helpers: a code for callers that react to
// the kind of failure, and the offending input as context.
class TextError : public platform::boundary::LayerError
{
public:
    enum class Code {
        Overflow,       // result outside the range of the target type
        DivisionByZero, // money divided by zero
        InvalidNumber,  // text or double that is no finite number
        InvalidPattern, // format pattern not understood, or not for this kind of value
        OutOfEraRange,  // date before the first era of the table
        NotInCodePage,  // characters the legacy code page cannot carry
    };

    TextError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace platform::text
