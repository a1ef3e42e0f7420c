#include "second/core/QuorinError.h"

namespace quorin {

QuorinError::QuorinError(Code code, const QString &context)
    : std::runtime_error(context.toStdString())
    , m_code(code)
{
}

EntryRefused::EntryRefused(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

} // namespace quorin
