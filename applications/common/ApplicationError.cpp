#include "applications/common/ApplicationError.h"

namespace plenora {

Q_LOGGING_CATEGORY(lcApplication, "plenora.applications")

ApplicationError::ApplicationError(Code code, const QString &context)
    : std::runtime_error(context.toStdString())
    , m_code(code)
{
}

} // namespace plenora
