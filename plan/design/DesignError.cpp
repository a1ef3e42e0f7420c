/*
 * Gives each refusal code its fixed English text and passes that text with the context to
 * LayerError, keeping the code itself for callers that branch on it.
 */
#include "plan/design/DesignError.h"

namespace plenora {

namespace {

const char *codeText(DesignError::Code code)
{
    switch (code) {
    case DesignError::Code::RowOutOfRange: return "row out of range";
    case DesignError::Code::NotAnInteger: return "not an integer";
    case DesignError::Code::RefusedValue: return "value refused";
    }
    return "error";
}

} // namespace

DesignError::DesignError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(codeText(code)), context)
    , m_code(code)
{
}

} // namespace plenora
