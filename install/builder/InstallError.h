#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace install {

// The one exception type of the installation builder: what failed and where,
// in the shape of every layer's error (LayerError: the code's reason, the
// context, the message "reason: context"). A message never holds a password.
class InstallError : public platform::boundary::LayerError
{
public:
    enum class Code {
        Source,           // a schema, seed or image file is missing or unreadable, or a seed is malformed
        Target,           // the target folder or one of its files cannot be written
        Database,         // a database of the installation could not be built
        DataSourceFailed, // a data source added by another library failed
    };

    InstallError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace install
