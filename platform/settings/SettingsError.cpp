/*
 * Maps each settings error code to a fixed message, hands it to LayerError with the context, and
 * keeps the code for callers to branch on.
 */
#include "platform/settings/SettingsError.h"

namespace platform::settings {

namespace {

const char *codeText(SettingsError::Code code)
{
    switch (code) {
    case SettingsError::Code::InsecureFile: return "secrets file is not private to its owner";
    case SettingsError::Code::Unreadable: return "secrets file cannot be read";
    case SettingsError::Code::Malformed: return "secrets file is malformed";
    case SettingsError::Code::NotSet: return "setting is not set";
    }
    // Reached only by a value outside the enumeration.
    return "settings error";
}

} // namespace

SettingsError::SettingsError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(codeText(code)), context)
    , m_code(code)
{
}

} // namespace platform::settings
