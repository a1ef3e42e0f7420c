/*
 * Obtains the salted hashes of two passwords ahead of the saves that need them, from kept entries
 * where possible. deriveWorkbookKeys sends each password through keptOrDerived, which looks up the
 * entry under keptWorkName, offers its salt and hash to the module that uses them, and derives and
 * keeps new ones when that fails. Nothing is returned to the caller, and exceptions from the
 * password work are swallowed.
 */
#include "platform/excel/WorkbookKeys.h"

#include "platform/excel/SheetProtection.h"
#include "platform/excel/crypto/AgileEncryption.h"
#include "platform/excel/crypto/CompoundFile.h"
#include "platform/excel/crypto/PasswordKeyEncryptor.h"

#include <QCryptographicHash>

#include <thread>

namespace platform::excel {

namespace {

// Together with HashSize this must agree with keptWorkLength: 16 + 64 bytes are 160 hex digits.
constexpr qsizetype SaltSize = 16;
constexpr qsizetype HashSize = 64;

// The salt and hash of a sound kept value, or nothing.
std::optional<std::pair<QByteArray, QByteArray>> splitKept(const std::optional<QByteArray> &hexValue)
{
    if (!hexValue || hexValue->size() != keptWorkLength)
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(*hexValue);
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, so the
    // bytes are turned back into hex and compared. As toHex writes lower case, an entry in upper
    // case is refused too.
    if (bytes.size() != SaltSize + HashSize || bytes.toHex() != *hexValue)
        return std::nullopt;
    return std::pair(bytes.left(SaltSize), bytes.mid(SaltSize));
}

// Takes the password's kept work when there is a sound entry (`adopt`),
// otherwise derives it (`derive`, which gives the salt and hash) and keeps it.
template <typename Adopt, typename Derive>
void keptOrDerived(const KeptWork &kept, const QByteArray &name, Adopt &&adopt, Derive &&derive)
{
    if (kept.find) {
        if (const auto found = splitKept(kept.find(name)); found && adopt(found->first, found->second))
            return;
    }
    const auto [salt, hash] = derive();
    // The sizes are checked so that what is kept will pass splitKept on a later run.
    if (kept.keep && salt.size() == SaltSize && hash.size() == HashSize)
        kept.keep(name, (salt + hash).toHex());
}

} // namespace

// The zero bytes keep the fields apart: without them spin count 10 with password "0abc" and count
// 100 with password "abc" would both digest "100abc". Changing a field, its order or a separator
// changes the names, so existing entries are no longer found.
QByteArray keptWorkName(const QString &password, KeptPurpose purpose, quint32 spinCount, const QString &algorithm)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(purpose == KeptPurpose::OpenPassword ? QByteArrayView("open-password")
                                                   : QByteArrayView("sheet-password"));
    h.addData(QByteArrayView("\0", 1));
    h.addData(algorithm.toUtf8());
    h.addData(QByteArrayView("\0", 1));
    h.addData(QByteArray::number(spinCount));
    h.addData(QByteArrayView("\0", 1));
    h.addData(password.toUtf8());
    return h.result().toHex();
}

void deriveWorkbookKeys(const QString &workbookPassword, const QString &sheetPassword, RoundsOn on,
                        const KeptWork &kept)
{
    const QString sha512 = QStringLiteral("SHA-512");
    // kept and sha512 are captured by reference, which holds because the thread is joined before
    // this function returns. With two threads, the functions in kept can be called from both at
    // once.
    const auto sheetRounds = [sheetPassword, &kept, &sha512] {
        if (sheetPassword.isEmpty())
            return;
        // An exception that left a thread's function would end the program through std::terminate,
        // so it has to be caught in here.
        try {
            keptOrDerived(
                kept, keptWorkName(sheetPassword, KeptPurpose::SheetPassword, sheetPasswordSpinCount, sha512),
                [&](const QByteArray &salt, const QByteArray &hash) {
                    return adoptSheetPasswordRecord(sheetPassword, {salt, hash});
                },
                [&] {
                    const SheetPasswordRecord r = sheetPasswordRecord(sheetPassword);
                    return std::pair(r.salt, r.hash);
                });
        } catch (...) {
            // Met again, and reported, by the writer that protects a sheet.
        }
    };
    std::thread sheet;
    if (on == RoundsOn::TwoThreads)
        sheet = std::thread(sheetRounds);
    else
        sheetRounds();
    try {
        if (!workbookPassword.isEmpty()) {
            namespace pke = crypto::PasswordKeyEncryptor;
            const std::uint32_t spins = crypto::AgileEncryption::defaultSpinCount;
            keptOrDerived(
                kept, keptWorkName(workbookPassword, KeptPurpose::OpenPassword, spins, sha512),
                [&](const QByteArray &salt, const QByteArray &hash) {
                    return pke::adopt(workbookPassword, spins, {salt, hash});
                },
                [&] {
                    const pke::Key k = pke::forPassword(workbookPassword, spins);
                    return std::pair(k.salt, k.hash);
                });
        }
    } catch (...) {
        // Met again, and reported, by the save.
    }
    // The compound-file library every save with a password loads.
    crypto::CompoundFile::loadAhead();
    // Not joinable with RoundsOn::OneThread, where the sheet rounds already ran on the calling
    // thread.
    if (sheet.joinable())
        sheet.join();
}

} // namespace platform::excel
