/*
 * Turns a start password into a salted hash text and checks typed passwords against stored ones.
 * hash and matches both go through derive, so they agree only while its encoding, digest and
 * length stay the same. isLegacy chooses the branch in matches by the scheme prefix.
 */
#include "dormant/upsell/StartPassword.h"

#include "shell/CLS_COMMON.h"

#include "platform/settings/Settings.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace plenora::upsell {

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(HashBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(
        utf8.constData(), int(utf8.size()), reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
        iterations, EVP_sha256(), HashBytes, reinterpret_cast<unsigned char *>(out.data()));
    if (ok != 1)
        throw std::runtime_error("password hash failed");
    return out;
}

} // namespace

QString StartPassword::hash(const QString &password)
{
    QByteArray salt(SaltBytes, '\0');
    // fillRange counts 32-bit words, not bytes: 16 / 4 = 4 words fill the salt exactly, so
    // SaltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    return Scheme + u'$' + QString::number(Iterations) + u'$' + QString::fromLatin1(salt.toHex()) + u'$'
           + QString::fromLatin1(derive(password, salt, Iterations).toHex());
}

bool StartPassword::isLegacy(const QString &stored) { return !stored.startsWith(Scheme + u'$'); }

bool StartPassword::matches(const QString &stored, const QString &typed)
{
    if (isLegacy(stored)) {
        const QString plain = CLS_COMMON().ZOVFunc_DeCrypt(stored);
        // An empty decryption result matches nothing, not even an empty typed text.
        return !plain.isEmpty() && platform::settings::constantTimeEquals(plain, typed);
    }
    const QStringList parts = stored.split(u'$');
    bool ok = false;
    // ok stays false for any number of parts other than four, so that case and a non-numeric count
    // share one refusal.
    const int iterations = parts.size() == 4 ? parts[1].toInt(&ok) : 0;
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    // CRYPTO_memcmp reads HashBytes bytes from both buffers, so the length must be checked first.
    if (salt.isEmpty() || expected.size() != HashBytes)
        return false;
    const QByteArray actual = derive(typed, salt, iterations);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), HashBytes) == 0;
}

} // namespace plenora::upsell
