/*
 * Builds the message of a TextError from its code, hands it with the context to LayerError, and
 * keeps the code for callers that branch on it.
 */
#include "platform/text/TextError.h"

namespace platform::text {

namespace {

const char *describe(TextError::Code code)
{
    switch (code) {
    case TextError::Code::Overflow: return "overflow";
    case TextError::Code::DivisionByZero: return "division by zero";
    case TextError::Code::InvalidNumber: return "invalid number";
    case TextError::Code::InvalidPattern: return "invalid format pattern";
    case TextError::Code::OutOfEraRange: return "date outside the era table";
    case TextError::Code::NotInCodePage: return "characters not in the legacy code page";
    }
    // Reached only by a value that matches no case above.
    return "text error";
}

} // namespace

TextError::TextError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(describe(code)), context)
    , m_code(code)
{
}

} // namespace platform::text
