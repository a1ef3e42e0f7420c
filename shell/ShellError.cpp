/*
 * Builds the shell's exception, passing a fixed English text for the code to LayerError and
 * keeping the code itself for callers.
 */
#include "shell/ShellError.h"

namespace plenora {

namespace {

const char *codeText(ShellError::Code code)
{
    switch (code) {
    case ShellError::Code::NotANumber: return "not a number";
    case ShellError::Code::Overflow: return "overflow";
    case ShellError::Code::DivisionByZero: return "division by zero";
    case ShellError::Code::WriteFailed: return "write failed";
    }
    // Reached only by a value outside the enumerators.
    return "error";
}

} // namespace

ShellError::ShellError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(codeText(code)), context)
    , m_code(code)
{
}

} // namespace plenora
