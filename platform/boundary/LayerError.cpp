#include "platform/boundary/LayerError.h"

namespace platform::boundary {

LayerError::LayerError(const QString &reason, const QString &context)
    : LayerError(reason, context, reason + QStringLiteral(": ") + context)
{
}

LayerError::LayerError(const QString &reason, const QString &context, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_reason(reason)
    , m_context(context)
{
}

} // namespace platform::boundary
