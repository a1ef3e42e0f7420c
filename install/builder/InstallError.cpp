#include "install/builder/InstallError.h"

namespace install {

namespace {

const char *codeText(InstallError::Code code)
{
    switch (code) {
    case InstallError::Code::Source: return "installation source";
    case InstallError::Code::Target: return "installation target";
    case InstallError::Code::Database: return "installation database";
    case InstallError::Code::DataSourceFailed: return "installation data source";
    }
    return "installation";
}

} // namespace

InstallError::InstallError(Code code, const QString &context)
    : std::runtime_error(std::string(codeText(code)) + ": " + context.toStdString())
    , m_code(code)
    , m_context(context)
{
}

} // namespace install
