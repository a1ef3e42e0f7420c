#include "platform/db/SealedFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using platform::db::SealedFile;

namespace {

const QByteArray Key(32, 'k');
const QString Name = QStringLiteral("design-listing-1");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// What one run seals the next finds, in a file of the user's alone that holds
// none of the bytes in the clear; sealed again, the new content replaces the
// old whole.
TEST(SealedFile, keepsBytesSealedForTheNextRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("cache/plenora"));
    const QByteArray secret = QByteArrayLiteral("山田 花子 1996/01/01 ") + QByteArray(5000, 'x');
    ASSERT_TRUE(SealedFile::keep(folder, Name, Key, secret));
    EXPECT_EQ(SealedFile::find(folder, Name, Key), secret);
    const QString path = folder + u'/' + Name;
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(contentOf(path).contains("山田"));
    EXPECT_FALSE(contentOf(path).contains("xxxx"));

    // A write killed half-way left its new content beside the file; the next
    // keep removes it (not one of a process that still runs).
    const QString killed = folder + QStringLiteral("/.") + Name + QStringLiteral(".999999999.1.new");
    const QString running = folder + QStringLiteral("/.") + Name + QStringLiteral(".%1.7.new").arg(::getpid());
    write(killed, QByteArray(100, 'h'));
    write(running, QByteArray(100, 'r'));
    ASSERT_TRUE(SealedFile::keep(folder, Name, Key, QByteArrayLiteral("next")));
    EXPECT_FALSE(QFile::exists(killed));
    ASSERT_TRUE(QFile::remove(running));
    EXPECT_EQ(SealedFile::find(folder, Name, Key), QByteArrayLiteral("next"));
    ASSERT_TRUE(SealedFile::keep(folder, Name, Key, QByteArray()));
    EXPECT_EQ(SealedFile::find(folder, Name, Key), QByteArray());
    // Only the file itself is left in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{Name});
    SealedFile::forget(folder, Name);
    EXPECT_FALSE(SealedFile::find(folder, Name, Key).has_value());
}

// A file that is not what was sealed there for this key is never found:
// damaged, cut short, sealed with another key, moved into another name's
// place, open to others, a link, in a folder others may write.
TEST(SealedFile, findsNothingInAFileItCannotTrust)
{
    struct Case
    {
        const char *what;
        std::function<void(const QString &folder, const QString &path)> spoil;
        QByteArray key = Key;
        QString name = Name;
    };
    const std::vector<Case> cases = {
        {"one byte of the sealed bytes changed",
         [](const QString &, const QString &path) {
             QByteArray bytes = contentOf(path);
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
             write(path, bytes);
         }},
        {"one byte of the tag changed",
         [](const QString &, const QString &path) {
             QByteArray bytes = contentOf(path);
             bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0x80);
             write(path, bytes);
         }},
        {"cut short", [](const QString &, const QString &path) { write(path, contentOf(path).chopped(20)); }},
        {"empty", [](const QString &, const QString &path) { write(path, QByteArray()); }},
        {"sealed with another key", [](const QString &, const QString &) {}, QByteArray(32, 'o')},
        {"a key of another size", [](const QString &, const QString &) {}, QByteArray(16, 'k')},
        {"moved into another name's place",
         [](const QString &folder, const QString &path) { QFile::rename(path, folder + QStringLiteral("/other")); },
         Key, QStringLiteral("other")},
        {"readable by others", [](const QString &, const QString &path) { ::chmod(QFile::encodeName(path), 0644); }},
        {"a link to the file",
         [](const QString &folder, const QString &path) {
             QFile::rename(path, folder + QStringLiteral("/real"));
             ::symlink("real", QFile::encodeName(path).constData());
         }},
        {"a folder others may write",
         [](const QString &folder, const QString &) { ::chmod(QFile::encodeName(folder), 0777); }},
        {"a name with a path in it", [](const QString &, const QString &) {}, Key, QStringLiteral("../x")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("plenora"));
        ASSERT_TRUE(SealedFile::keep(folder, Name, Key, QByteArray(300, 's')));
        c.spoil(folder, folder + u'/' + Name);
        EXPECT_FALSE(SealedFile::find(folder, c.name, c.key).has_value());
    }
}

// A reader hands out the sealed bytes in pieces of any size (across the
// pieces it decrypts at a time, and straight into a large read), and only its
// finish tells that they are what was sealed: a changed byte is read like any
// other and fails there, as do bytes left unread and a read past the end.
TEST(SealedFile, aReaderGivesTheBytesInPiecesAndTrustsThemOnlyAtTheEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("plenora"));
    QByteArray secret(700 * 1024 + 11, Qt::Uninitialized);
    for (qsizetype i = 0; i < secret.size(); ++i)
        secret[i] = char((i * 7919) >> 5);
    ASSERT_TRUE(SealedFile::keep(folder, Name, Key, secret));
    const QString path = folder + u'/' + Name;

    // The pieces asked, in this order, then all that is left.
    const std::vector<qint64> pieces = {1, 7, 256 * 1024 - 8, 300 * 1024, 3};
    const auto readAll = [&](SealedFile::Reader &in) {
        QByteArray got;
        for (const qint64 piece : pieces) {
            QByteArray bytes(piece, Qt::Uninitialized);
            if (!in.read(bytes.data(), piece))
                return QByteArray();
            got += bytes;
        }
        QByteArray rest(in.left(), Qt::Uninitialized);
        return in.read(rest.data(), rest.size()) ? got + rest : QByteArray();
    };
    {
        SealedFile::Reader in(folder, Name, Key);
        EXPECT_EQ(in.left(), secret.size());
        EXPECT_EQ(readAll(in), secret);
        EXPECT_TRUE(in.finish());
    }
    {
        SealedFile::Reader in(folder, Name, Key);
        char byte = 0;
        ASSERT_TRUE(in.read(&byte, 1));
        EXPECT_FALSE(in.finish());
    }
    {
        SealedFile::Reader in(folder, Name, Key);
        QByteArray more(secret.size() + 1, Qt::Uninitialized);
        EXPECT_FALSE(in.read(more.data(), more.size()));
        EXPECT_EQ(in.left(), 0);
        EXPECT_FALSE(in.finish());
    }
    QByteArray bytes = contentOf(path);
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 4);
    write(path, bytes);
    SealedFile::Reader in(folder, Name, Key);
    const QByteArray damaged = readAll(in);
    EXPECT_EQ(damaged.size(), secret.size());
    EXPECT_NE(damaged, secret);
    EXPECT_FALSE(in.finish());
    EXPECT_FALSE(SealedFile::find(folder, Name, Key).has_value());
}
