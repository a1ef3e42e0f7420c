/*
 * Composes an error's message once, at construction: the two-argument constructor joins reason and
 * context and delegates to the one storing all three.
 */
#include "platform/boundary/LayerError.h"

namespace platform::boundary {

LayerError::LayerError(const QString &reason, const QString &context)
    : LayerError(reason, context, (reason + QStringLiteral(": ") + context).toStdString())
{
}

LayerError::LayerError(const QString &reason, const QString &context, const std::string &message)
    : std::runtime_error(message)
    , m_reason(reason)
    , m_context(context)
{
}

} // namespace platform::boundary
