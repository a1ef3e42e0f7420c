#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform::excel {

// Where the password work is kept between runs: the programs pass a file of
// the user's own (platform::db::KeptKeys with its WorkbookFileName, beside the
// kept database keys), so that a start finds what an earlier start derived and
// runs no rounds. An entry is named by keptWorkName (a digest of the password,
// its purpose, the spin count and the hash algorithm, never the password
// itself) and holds the salt and the result, keptWorkLength hex digits. Empty
// functions keep nothing.
struct KeptWork
{
    std::function<std::optional<QByteArray>(const QByteArray &name)> find;
    std::function<void(const QByteArray &name, const QByteArray &hexValue)> keep;
};

// What a kept entry is for: the hash of the password to open a workbook, or
// the record of the sheet password.
enum class KeptPurpose { OpenPassword, SheetPassword };

// The name of the kept entry for the password's work: 64 hex digits.
QByteArray keptWorkName(const QString &password, KeptPurpose purpose, quint32 spinCount, const QString &algorithm);

// A kept value's length: the 16-byte salt and the 64-byte SHA-512 result.
constexpr qsizetype keptWorkLength = 2 * (16 + 64);

// The password work of saving workbooks, done once per process: the iterated
// hash of the workbook password (the password to open, PasswordKeyEncryptor)
// and the modern record of the sheet password (prepareSheetPassword), 100 000
// rounds each. A program calls this on a background thread at its start, after
// its database keys, so that no save waits for the rounds; a save that comes
// first waits for the one derivation of its password, never a second.
// It also loads the compound-file library the encrypted saves use
// (CompoundFile::loadAhead). Returns when both are made: by default the two
// run on two threads; with RoundsOn::OneThread one after the other on the
// calling thread (the sheet password's first, which a report meets first,
// as it protects its sheets before it saves), so that they take one
// processor, never the one a program's user-interface thread is using. An
// empty password is passed over; a failure is left to the save, which meets
// it again and reports it.
// A sound entry of `kept` (its value of the right length, for that password,
// purpose, spin count and algorithm) is taken as it is, with no rounds; a
// missing or unsound one is derived as without it, then kept.
enum class RoundsOn { TwoThreads, OneThread };
void deriveWorkbookKeys(const QString &workbookPassword, const QString &sheetPassword,
                        RoundsOn on = RoundsOn::TwoThreads, const KeptWork &kept = {});

} // namespace platform::excel
