#pragma once

#include "platform/excel/crypto/AgileEncryption.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform::excel::crypto {

// The password key encryptor of the agile scheme: the salt and the iterated
// SHA-512 hash of the password that the keys of its three encrypted values
// (verifier input, verifier hash, package key) are made from.
//
// Iterating the hash is the whole cost of encrypting a workbook (100 000
// rounds, tens of milliseconds), and it depends only on the password, the salt
// and the spin count. A process therefore draws one random salt per password
// and spin count, hashes once and keeps both in memory: every workbook it
// saves with that password shares them, while each file still gets its own
// random package key, key-data salt, verifier input and integrity key, so no
// two files are encrypted alike. Any client opens such a file with its
// password: the salt is stored in the file as always.
//
//   PasswordKeyEncryptor::Key k = PasswordKeyEncryptor::forPassword(password, spins);
//
// The cache is keyed by a digest of the password, never the password itself.
namespace PasswordKeyEncryptor {

struct Key
{
    QByteArray salt; // 16 random bytes
    QByteArray hash; // the iterated SHA-512 hash of the password over the salt
};

// The salt and hash for the password: from memory when this process made them
// already; while another thread is making them, waits for its result (never a
// second derivation); otherwise draws the salt from the system's random source
// and derives the hash here. Throws CryptoError(MissingPassword) for an empty
// password.
Key forPassword(const QString &password, std::uint32_t spinCount = AgileEncryption::defaultSpinCount);

// The hash of the password over `salt` when it is the salt this process drew
// for the password and spin count (a workbook it saved itself, opened again):
// the same bytes a derivation would give, without the rounds. Empty otherwise.
QByteArray knownHash(const QString &password, std::uint32_t spinCount, const QByteArray &salt);

// Takes `key` as the salt and hash of the password and spin count without
// deriving it (what an earlier run of this user derived and kept), unless this
// process has made or is making them already. Returns whether it was taken.
bool adopt(const QString &password, std::uint32_t spinCount, const Key &key);

// How many hashes this process has derived so far (for tests and diagnostics).
int derivations();

} // namespace PasswordKeyEncryptor
} // namespace platform::excel::crypto
