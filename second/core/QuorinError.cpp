#include "second/core/QuorinError.h"

namespace quorin {

QuorinError::QuorinError(Code code, const QString &context)
    : std::runtime_error(context.toStdString())
    , m_code(code)
{
}

} // namespace quorin
