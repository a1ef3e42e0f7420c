#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace platform::db {

// Bytes a program keeps between runs for the user alone that hold customer
// data (the saved-design listing of the last run): sealed with a key the
// caller derives from what opens the data itself, in a private folder
// (platform/fs/PrivateFolder.h, the folder of KeptKeys), in a file of mode 0600, never
// through a link.
//
//   SealedFile::keep(KeptKeys::userFolder(), name, key, bytes);
//   if (const auto bytes = SealedFile::find(KeptKeys::userFolder(), name, key)) ...
//
// A file is sealed with AES-256-GCM under the 32-byte `key` and a fresh
// random nonce, its name bound to it: a file damaged, cut short, sealed with
// another key or put in the place of another name is not found. A new content
// is written beside the file and renamed over it, so a killed run leaves the
// old file or the new one (what it wrote beside is removed by the next
// keep). Nothing is read or written where the folder or the file is anything
// but the user's own; failures are passed over (the caller works without what
// was kept).
class SealedFile
{
public:
    // A file larger than this is neither written nor read.
    static constexpr qint64 MaxBytes = qint64(1) << 30;
    static constexpr int KeyBytes = 32;

    // Seals `bytes` into the file `name` (letters, digits, "-", "_" and ".",
    // not starting with a ".") of `folder`, creating the folder (0700) when
    // it is missing. False when nothing was kept.
    static bool keep(const QString &folder, const QString &name, const QByteArray &key, const QByteArray &bytes);

    // The bytes sealed into `name` under `key`, or nothing.
    static std::optional<QByteArray> find(const QString &folder, const QString &name, const QByteArray &key);

    // Removes the file `name` of `folder`, if there is one.
    static void forget(const QString &folder, const QString &name);

    // A sealed file read piece by piece, each piece decrypted as it is read,
    // so that a large content goes straight into what the caller makes of it
    // without a copy of the whole in memory. What it read is the sealed
    // content only once finish() answers true: until then the caller keeps
    // it aside (the file may be damaged or another's), bounding what it
    // makes by left().
    //
    //   SealedFile::Reader in(folder, name, key);
    //   quint32 n = 0;
    //   if (in.read(&n, sizeof n) && n <= in.left() && ... && in.finish()) ...
    class Reader
    {
    public:
        // The file `name` of `folder` opened to be read under `key`; nothing
        // to read where find would find nothing before reading.
        Reader(const QString &folder, const QString &name, const QByteArray &key);
        ~Reader();
        Reader(const Reader &) = delete;
        Reader &operator=(const Reader &) = delete;

        // The plain bytes not read yet (0 once a read failed).
        qint64 left() const;
        // The next `size` plain bytes into `into`; false, and nothing more to
        // read, when fewer are left or the file cannot be read.
        bool read(void *into, qint64 size);
        // Whether every byte was read and they are what was sealed into the
        // file's name under the key.
        bool finish();

    private:
        struct State;
        std::unique_ptr<State> m;
    };
};

} // namespace platform::db
