/*
 * Builds the layer's exception by passing the code's readable name and the caller's context to
 * LayerError, and keeps the code for callers to branch on.
 */
#include "platform/excel/crypto/CryptoError.h"

namespace platform::excel::crypto {

CryptoError::CryptoError(Code code, const QString &context)
    : LayerError(codeName(code), context)
    , m_code(code)
{
}

// Being static, it can run in the constructor's initialiser list before the base exists.
QString CryptoError::codeName(Code code)
{
    switch (code) {
    case Code::MissingPassword: return QStringLiteral("missing password");
    case Code::WrongPassword: return QStringLiteral("wrong password");
    case Code::NotEncrypted: return QStringLiteral("not an encrypted package");
    case Code::Unsupported: return QStringLiteral("unsupported encryption");
    case Code::Corrupt: return QStringLiteral("corrupt encrypted package");
    case Code::IntegrityCheckFailed: return QStringLiteral("integrity check failed");
    case Code::FileError: return QStringLiteral("file error");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("error");
}

} // namespace platform::excel::crypto
