#include "calc/CalcError.h"

namespace plenora {

CalcError::CalcError(Code code, const QString &context)
    : std::runtime_error(context.toStdString())
    , m_code(code)
    , m_context(context)
{
}

} // namespace plenora
