#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace platform::db {

// The database keys this user's programs derived before, kept between runs in
// a file of the user's own, so that a start derives no key it derived at an
// earlier start.
//
// A key is derived from an installation's password, which the installation
// holds itself (its secrets file, readable by its owner alone, or the
// defaults built into the programs), so the kept keys open nothing their
// owner could not open already. They are still kept as privately as the
// secrets: in a folder that belongs to the user and nobody else may write,
// in a file of mode 0600 that belongs to the user, opened without following
// a link. A file or folder that is anything else is neither read nor written
// (the keys are then derived as without it). Keys are never logged.
//
// The file holds one line a key, "<name> <key> <check>": the name is a digest
// of everything the key is derived from (KeyDerivation::keptName: the
// password, the salt, the iterations and the key's size), so a password or a
// salt that changes names another key and never finds the old one; the key
// is its 64 hex digits; the check, a digest of both, passes a line over that
// a killed run left half written or that is damaged. Lines are appended, each
// in one write, so programs of the same user starting at once add their keys
// side by side; the file stops growing at KeptKeys::MaxBytes.
//
// The workbook engine's password work (the iterated hashes of the workbook and
// sheet passwords, platform/excel/WorkbookKeys.h) is kept the same way, in a
// file of its own (WorkbookFileName) whose values are longer: a salt and a
// hash.
//
// Safe to use from several threads.
class KeptKeys
{
public:
    static constexpr const char *FileName = "database-keys";
    static constexpr const char *WorkbookFileName = "workbook-keys";
    static constexpr qint64 MaxBytes = 64 * 1024;

    // The keys kept in `folder` (created 0700 when it is missing, as is its
    // parent), in its file `fileName`, each `valueLength` lower-case hex
    // digits (a line whose value has another length is passed over). An empty
    // folder keeps nothing.
    explicit KeptKeys(const QString &folder, const char *fileName = FileName, qsizetype valueLength = 64);

    // The folder of the user's kept keys: "plenora" in $XDG_CACHE_HOME when
    // that is an absolute path, otherwise in ~/.cache. Empty when the process
    // has no home folder.
    static QString userFolder();

    const QString &folder() const { return m_folder; }

    // The key kept under `name`, read from the file at the first look-up.
    std::optional<QByteArray> find(const QByteArray &name);

    // Appends `hexKey` (valueLength hex digits) under `name` (a key found in the file is not added
    // again). Failures are passed over: the key is then derived again by the
    // next run.
    void keep(const QByteArray &name, const QByteArray &hexKey);

private:
    // -1 when the folder cannot be had or is not private.
    int openFolder(bool create) const;
    void load();

    const QString m_folder;
    const char *const m_fileName;
    const qsizetype m_valueLength;
    std::mutex m_mutex;
    bool m_loaded = false;
    QHash<QByteArray, QByteArray> m_keys;
};

} // namespace platform::db
