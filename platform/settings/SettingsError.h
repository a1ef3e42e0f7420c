#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace platform::settings {

// The one exception type of the settings component. Messages name the file and
// the key, never a value.
class SettingsError : public platform::boundary::LayerError
{
public:
    enum class Code {
        InsecureFile, // the secrets file is readable or writable by group or others, or not the user's
        Unreadable,   // the secrets file exists but cannot be read
        Malformed,    // a line, section or key that the file may not hold, or a refused value
        NotSet,       // a secret without a shipped value that the installation has not set
    };

    SettingsError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace platform::settings
