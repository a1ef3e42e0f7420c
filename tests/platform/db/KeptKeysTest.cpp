#include "platform/db/KeptKeys.h"
#include "platform/db/KeyDerivation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using platform::db::KeptKeys;
using platform::db::KeyDerivation;

namespace {

QByteArray hex64(char c) { return QByteArray(64, c); }

QString keysFile(const QString &folder) { return folder + u'/' + QLatin1StringView(KeptKeys::FileName); }

mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Switches the process's kept keys off again whatever the test's end.
struct KeepingOff
{
    ~KeepingOff() { KeyDerivation::keepKeysIn(QString()); }
};

} // namespace

// A key kept by one run is found by the next (a new object reads the file),
// in a folder and file of the user's alone; a name never kept is a miss, and
// a key is appended once.
TEST(KeptKeys, keepsKeysForTheNextRunInAFileOfTheUsersOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("cache/plenora"));
    {
        KeptKeys keys(folder);
        EXPECT_FALSE(keys.find(hex64('1')).has_value());
        keys.keep(hex64('1'), hex64('a'));
        keys.keep(hex64('2'), hex64('b'));
        keys.keep(hex64('1'), hex64('a'));
    }
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(keysFile(folder)), 0600u);
    KeptKeys next(folder);
    EXPECT_EQ(next.find(hex64('1')), hex64('a'));
    EXPECT_EQ(next.find(hex64('2')), hex64('b'));
    EXPECT_FALSE(next.find(hex64('3')).has_value());
    QFile file(keysFile(folder));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 2);
}

// What the file may hold besides whole lines: a line a killed run cut short,
// a damaged key (its check no longer matches), text that is no key. Each is
// passed over, the whole lines around it are read, and a key kept after a cut
// line starts a line of its own.
TEST(KeptKeys, passesOverCutDamagedAndForeignLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("plenora"));
    KeptKeys(folder).keep(hex64('1'), hex64('a'));
    QFile file(keysFile(folder));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    QByteArray damaged = good;
    damaged[70] = damaged[70] == 'a' ? 'b' : 'a';
    damaged.replace(0, 64, hex64('4'));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a key line\n" + damaged + good + good.left(100));
    file.close();

    KeptKeys keys(folder);
    EXPECT_EQ(keys.find(hex64('1')), hex64('a'));
    EXPECT_FALSE(keys.find(hex64('4')).has_value()) << "a damaged key is never handed out";
    keys.keep(hex64('2'), hex64('b'));
    KeptKeys next(folder);
    EXPECT_EQ(next.find(hex64('1')), hex64('a'));
    EXPECT_EQ(next.find(hex64('2')), hex64('b'));
}

// A file or folder that others may read or write, or a link in the file's
// place, is neither read nor written: the keys are then derived as without it.
TEST(KeptKeys, neitherReadsNorWritesAFileOrFolderThatIsNotPrivate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char *what;
        void (*spoil)(const QString &folder, const QString &elsewhere);
    };
    const Case cases[] = {
        {"a file others may read",
         [](const QString &folder, const QString &) { ::chmod(QFile::encodeName(keysFile(folder)), 0644); }},
        {"a folder others may write",
         [](const QString &folder, const QString &) { ::chmod(QFile::encodeName(folder), 0777); }},
        {"a link in the file's place",
         [](const QString &folder, const QString &elsewhere) {
             QFile::rename(keysFile(folder), elsewhere);
             QFile::link(elsewhere, keysFile(folder));
         }},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString folder = dir.filePath(QStringLiteral("plenora%1").arg(n));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere%1").arg(n++));
        KeptKeys(folder).keep(hex64('1'), hex64('a'));
        QFile file(keysFile(folder));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
        const QByteArray before = file.readAll();
        file.close();
        c.spoil(folder, elsewhere);
        KeptKeys keys(folder);
        EXPECT_FALSE(keys.find(hex64('1')).has_value()) << c.what;
        keys.keep(hex64('2'), hex64('b'));
        QFile after(QFileInfo(keysFile(folder)).isSymLink() ? elsewhere : keysFile(folder));
        ASSERT_TRUE(after.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(after.readAll(), before) << c.what;
    }
}

// With keeping on, a key kept by an earlier run is taken as it is and not
// derived; a key derived is added, under the name of its inputs, so the next
// run finds it; a password that differs names another key.
TEST(KeptKeys, keyDerivationTakesKeptKeysAndKeepsWhatItDerives)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("plenora"));
    const KeepingOff off;
    // The key of "kept earlier" as an earlier run derived it (here: planted).
    const QByteArray earlier = hex64('e');
    KeptKeys(folder).keep(KeyDerivation::keptName(QStringLiteral("kept earlier")), earlier);
    KeyDerivation::keepKeysIn(folder);

    const int before = KeyDerivation::derivations();
    EXPECT_EQ(KeyDerivation::hexKey(QStringLiteral("kept earlier")), earlier);
    EXPECT_EQ(KeyDerivation::derivations() - before, 0);

    const QByteArray fresh = KeyDerivation::hexKey(QStringLiteral("not kept yet"));
    EXPECT_EQ(KeyDerivation::derivations() - before, 1);
    EXPECT_EQ(KeptKeys(folder).find(KeyDerivation::keptName(QStringLiteral("not kept yet"))), fresh);
    EXPECT_NE(KeyDerivation::keptName(QStringLiteral("not kept yet")),
              KeyDerivation::keptName(QStringLiteral("not kept yeT")));
    EXPECT_NE(KeyDerivation::keptName(QStringLiteral("not kept yet")), QByteArray(fresh));
}
