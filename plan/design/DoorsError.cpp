/*
 * Builds the exception text from code and context: RowOutOfRange with "7" reads "row out of range:
 * 7".
 */
#include "plan/design/DoorsError.h"

namespace plenora {

namespace {

const char *codeText(DoorsError::Code code)
{
    switch (code) {
    case DoorsError::Code::RowOutOfRange: return "row out of range";
    case DoorsError::Code::NotAnInteger: return "not an integer";
    case DoorsError::Code::RefusedValue: return "value refused";
    }
    // A code without a case above still gets a text.
    return "error";
}

} // namespace

DoorsError::DoorsError(Code code, const QString &context)
    : std::runtime_error(std::string(codeText(code)) + ": " + context.toStdString())
    , m_code(code)
    , m_context(context)
{
}

} // namespace plenora
