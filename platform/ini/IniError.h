#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace platform::ini {

// The one exception type of the INI layer: what failed and the file concerned.
class IniError : public platform::boundary::LayerError
{
public:
    enum class Code {
        ReadFailed,     // the file exists but cannot be read
        WriteFailed,    // the file (or its temporary copy) cannot be written or renamed
        InvalidName,    // a section or key name that cannot be stored in an INI line
        InvalidValue,   // a value holding a line break
        Encoding,       // the CP932 decoder is not available
        NotInCodePage,  // a value holds characters the file's code page (CP932) cannot carry
        NotRegularFile, // the file's place holds a symbolic link or a non-regular file; nothing was written
    };

    IniError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace platform::ini
