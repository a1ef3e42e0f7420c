#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace platform::excel::crypto {

// The one exception type of the encryption layer. Its message names the failure
// and the file or stream it concerns; a password never appears in it.
class CryptoError : public platform::boundary::LayerError
{
public:
    enum class Code {
        MissingPassword,      // an encrypted file was opened, or a file saved, without a password
        WrongPassword,        // the password does not open this file
        NotEncrypted,         // the bytes are not an encrypted package
        Unsupported,          // an encryption scheme or algorithm this layer does not read
        Corrupt,              // streams or fields are missing, truncated or inconsistent
        IntegrityCheckFailed, // the package was changed after it was encrypted
        FileError,            // the file could not be read or written
    };

    CryptoError(Code code, const QString &context);

    Code code() const noexcept { return m_code; }

    // Readable name of a code, for messages and test names.
    static QString codeName(Code code);

private:
    Code m_code;
};

} // namespace platform::excel::crypto
