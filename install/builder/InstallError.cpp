/*
 * Maps each error code to a fixed reason text for the LayerError base and keeps the code itself
 * for callers to test.
 */
#include "install/builder/InstallError.h"

namespace install {

namespace {

QString reasonOf(InstallError::Code code)
{
    switch (code) {
    case InstallError::Code::Source: return QStringLiteral("installation source");
    case InstallError::Code::Target: return QStringLiteral("installation target");
    case InstallError::Code::Database: return QStringLiteral("installation database");
    case InstallError::Code::DataSourceFailed: return QStringLiteral("installation data source");
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // when a new code has no case.
    return QStringLiteral("installation");
}

} // namespace

InstallError::InstallError(Code code, const QString &context)
    : LayerError(reasonOf(code), context)
    , m_code(code)
{
}

} // namespace install
