#pragma once

#include <QString>

#include <stdexcept>

namespace install {

// The one exception type of the installation builder: what failed and where.
// A message never holds a password.
class InstallError : public std::runtime_error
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
    const QString &context() const { return m_context; }

private:
    Code m_code;
    QString m_context;
};

} // namespace install
