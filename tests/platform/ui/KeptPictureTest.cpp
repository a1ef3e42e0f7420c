// A window's picture kept between runs (platform/ui/KeptPicture.h) and the key
// it is kept under (platform/ui/PictureKey.h).
#include "platform/ui/KeptPicture.h"
#include "platform/ui/PictureKey.h"

#include "tests/support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::ui;
using plenora::testing::ScopedEnv;

namespace {

constexpr const char *Name = "window-picture";

// A picture whose every pixel differs from its neighbours, at a device pixel
// ratio of 2 (rows padded by the format's own alignment).
QImage pattern()
{
    QImage image(37, 23, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    }
    image.setDevicePixelRatio(2);
    return image;
}

KeptPicture sample()
{
    PictureKey key;
    key.addText("sample", QStringLiteral("一"));
    return {key.digest(), QStringLiteral("メインメニュー"), {QStringLiteral("s/a"), QStringLiteral("c/b")}, pattern()};
}

mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class Kept : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString folder() const { return dir.filePath(QStringLiteral("cache/plenora")); }
    QString file() const { return folder() + u'/' + QLatin1String(Name); }

    QTemporaryDir dir;
};

} // namespace

// What was kept reads back as it was: key, title, watched files and every
// pixel; the file is the user's alone, in a folder made for the user alone.
TEST_F(Kept, aPictureReadsBackAsItWasKept)
{
    const KeptPicture kept = sample();
    ASSERT_TRUE(keepPicture(folder(), Name, kept));
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("cache"))), 0700u);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QLatin1String(Name)}) << "no temporary file left";

    const auto read = readKeptPicture(folder(), Name);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->key, kept.key);
    EXPECT_EQ(read->title, kept.title);
    EXPECT_EQ(read->watched, kept.watched);
    EXPECT_EQ(read->image.devicePixelRatio(), 2.0);
    EXPECT_TRUE(samePixels(read->image, kept.image));

    // Kept anew, the file is replaced whole.
    KeptPicture other = sample();
    other.image.setPixel(36, 22, qRgb(1, 2, 3));
    ASSERT_TRUE(keepPicture(folder(), Name, other));
    EXPECT_TRUE(samePixels(readKeptPicture(folder(), Name)->image, other.image));
    EXPECT_FALSE(samePixels(read->image, other.image)) << "the picture read before stays as it was";
}

// A run killed in the middle of its write leaves its temporary file: the next
// write removes it, and leaves one of a process still writing (here the
// test's parent, which runs) and any other file of the folder alone.
TEST_F(Kept, aKeptPictureRemovesTheTemporaryFileOfAKilledWrite)
{
    ASSERT_TRUE(keepPicture(folder(), Name, sample()));
    // The highest process id the kernel can give is 2^22; one above it is no
    // process.
    const QString killed = QStringLiteral("%1.%2.tmp").arg(QLatin1String(Name)).arg(4194305);
    const QString running = QStringLiteral("%1.%2.tmp").arg(QLatin1String(Name)).arg(::getppid());
    const QString other = QStringLiteral("%1.notes").arg(QLatin1String(Name));
    for (const QString &name : {killed, running, other}) {
        QFile leftover(folder() + u'/' + name);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half a picture");
    }

    ASSERT_TRUE(keepPicture(folder(), Name, sample()));

    QStringList expected{QLatin1String(Name), running, other};
    expected.sort();
    QStringList found = QDir(folder()).entryList(QDir::Files);
    found.sort();
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(readKeptPicture(folder(), Name).has_value());
}

// Pictures are the same only with every row the same, at the same size, format
// and device pixel ratio.
TEST(SamePixels, comparesEveryRowAndTheShape)
{
    const QImage a = pattern();
    EXPECT_TRUE(samePixels(a, a.copy()));
    QImage lastPixel = a.copy();
    lastPixel.setPixel(36, 22, 0);
    EXPECT_FALSE(samePixels(a, lastPixel));
    QImage ratio = a.copy();
    ratio.setDevicePixelRatio(1);
    EXPECT_FALSE(samePixels(a, ratio));
    EXPECT_FALSE(samePixels(a, a.convertToFormat(QImage::Format_RGB32)));
    EXPECT_FALSE(samePixels(a, a.copy(0, 0, 36, 23)));
    EXPECT_FALSE(samePixels(a, QImage()));
}

namespace {

struct BadFile
{
    const char *name;
    std::function<void(const QString &folder, const QString &file)> spoil;
    bool needsRoot = false;
    friend void PrintTo(const BadFile &c, std::ostream *os) { *os << c.name; }
};

void truncateBy(const QString &file, qint64 bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.resize(f.size() - bytes));
}

void poke(const QString &file, qint64 at, char byte)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    f.write(&byte, 1);
}

class UntrustedFile : public Kept, public testing::WithParamInterface<BadFile>
{
};

} // namespace

// A file that is cut, longer or shorter than its header says, without the
// magic, empty, another user's, readable by others, a link, or in a folder
// others may write gives no picture, and reading it does not fail otherwise.
TEST_P(UntrustedFile, givesNoPicture)
{
    if (GetParam().needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    ASSERT_TRUE(keepPicture(folder(), Name, sample()));
    ASSERT_TRUE(readKeptPicture(folder(), Name).has_value());
    GetParam().spoil(folder(), file());
    EXPECT_FALSE(readKeptPicture(folder(), Name).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UntrustedFile,
    testing::Values(
        BadFile{"cut", [](const QString &, const QString &f) { truncateBy(f, 1); }},
        BadFile{"cutInTheHeader", [](const QString &, const QString &f) { truncateBy(f, QFile(f).size() - 20); }},
        BadFile{"longer",
                [](const QString &, const QString &f) {
                    QFile file(f);
                    ASSERT_TRUE(file.open(QIODevice::Append));
                    file.write("x", 1);
                }},
        BadFile{"otherMagic", [](const QString &, const QString &f) { poke(f, 0, 'Q'); }},
        // The height in the header one row more than the file holds.
        BadFile{"headerSaysMoreRows", [](const QString &, const QString &f) { poke(f, 8 + 8, 24); }},
        BadFile{"empty", [](const QString &, const QString &f) { truncateBy(f, QFile(f).size()); }},
        BadFile{"readableByOthers",
                [](const QString &, const QString &f) { ASSERT_EQ(::chmod(QFile::encodeName(f), 0644), 0); }},
        BadFile{"anotherUsers",
                [](const QString &, const QString &f) { ASSERT_EQ(::chown(QFile::encodeName(f), 12345, 12345), 0); },
                true},
        BadFile{"aLink",
                [](const QString &folder, const QString &f) {
                    const QString real = folder + QStringLiteral("/real");
                    ASSERT_TRUE(QFile::rename(f, real));
                    ASSERT_TRUE(QFile::link(real, f));
                }},
        BadFile{
            "folderOthersMayWrite",
            [](const QString &folder, const QString &) { ASSERT_EQ(::chmod(QFile::encodeName(folder), 0777), 0); }}),
    [](const testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

// Nothing is kept in a folder that is not the user's alone, and nothing is
// left behind there.
TEST_F(Kept, aFolderOthersMayWriteKeepsNothing)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0777), 0);
    EXPECT_FALSE(keepPicture(folder(), Name, sample()));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

namespace {

// The parts of a key: a text, a small file by its content and one by its stamp.
struct KeyInputs
{
    QString text = QStringLiteral("/opt/plenora");
    QString content;
    QString stamped;

    QByteArray digest() const
    {
        PictureKey key;
        key.addText("installation", text);
        key.addDisplay();
        key.addFiles({PictureKey::byContent(content), PictureKey::byStamp(stamped)});
        return key.digest();
    }
};

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct KeyChange
{
    const char *name;
    // Changes a part; the digest is taken while the returned guard lives.
    std::function<std::shared_ptr<void>(KeyInputs &)> change;
    bool changesKey = true;
    friend void PrintTo(const KeyChange &c, std::ostream *os) { *os << c.name; }
};

class PictureKeyPart : public testing::TestWithParam<KeyChange>
{
};

} // namespace

// Every part changes the key, but a small file written again with the same
// bytes (as LASTAGBR.ini is at every way out of the menu).
TEST_P(PictureKeyPart, changesTheKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KeyInputs inputs;
    inputs.content = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    inputs.stamped = dir.filePath(QStringLiteral("System.mdb"));
    write(inputs.content, "CHANEL   :AG\r\n");
    write(inputs.stamped, "database");
    const QByteArray before = inputs.digest();
    EXPECT_EQ(inputs.digest(), before) << "the same parts give the same key";
    const std::shared_ptr<void> guard = GetParam().change(inputs);
    if (GetParam().changesKey)
        EXPECT_NE(inputs.digest(), before);
    else
        EXPECT_EQ(inputs.digest(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PictureKeyPart,
    testing::Values(
        KeyChange{"text",
                  [](KeyInputs &in) {
                      in.text += u'2';
                      return nullptr;
                  }},
        KeyChange{"contentOfTheSameSizeAndTime",
                  [](KeyInputs &in) {
                      struct stat st
                      {
                      };
                      ::stat(QFile::encodeName(in.content), &st);
                      write(in.content, "CHANEL   :CS\r\n");
                      const timespec times[2] = {st.st_atim, st.st_mtim};
                      ::utimensat(AT_FDCWD, QFile::encodeName(in.content), times, 0);
                      return nullptr;
                  }},
        KeyChange{"contentWrittenAgainTheSame",
                  [](KeyInputs &in) {
                      write(in.content, "CHANEL   :AG\r\n");
                      return nullptr;
                  },
                  false},
        KeyChange{"contentFileGone",
                  [](KeyInputs &in) {
                      QFile::remove(in.content);
                      return nullptr;
                  }},
        KeyChange{"stampedFileTouched",
                  [](KeyInputs &in) {
                      const timespec times[2] = {{1, 0}, {1, 0}};
                      ::utimensat(AT_FDCWD, QFile::encodeName(in.stamped), times, 0);
                      return nullptr;
                  }},
        KeyChange{"stampedFileReplacedByACopy",
                  [](KeyInputs &in) {
                      struct stat st
                      {
                      };
                      ::stat(QFile::encodeName(in.stamped), &st);
                      QFile::remove(in.stamped + QStringLiteral(".new"));
                      QFile::copy(in.stamped, in.stamped + QStringLiteral(".new"));
                      QFile::remove(in.stamped);
                      QFile::rename(in.stamped + QStringLiteral(".new"), in.stamped);
                      const timespec times[2] = {st.st_atim, st.st_mtim};
                      ::utimensat(AT_FDCWD, QFile::encodeName(in.stamped), times, 0);
                      return nullptr;
                  }},
        KeyChange{"qtVariable", [](KeyInputs &) { return std::make_shared<ScopedEnv>("QT_FONT_DPI", "144"); }},
        KeyChange{"fontconfigVariable", [](KeyInputs &) { return std::make_shared<ScopedEnv>("FC_LANG", "ja"); }},
        KeyChange{"language", [](KeyInputs &) { return std::make_shared<ScopedEnv>("LANG", "de_DE.UTF-8"); }},
        KeyChange{"localeCategory", [](KeyInputs &) { return std::make_shared<ScopedEnv>("LC_CTYPE", "C.UTF-8x"); }}),
    [](const testing::TestParamInfo<KeyChange> &info) { return std::string(info.param.name); });

// The fonts' files are watched by their stamps: fontconfig's configuration
// files and folders and the folders of the fonts, each of them there.
TEST(PictureKeyFonts, watchesTheConfigurationAndTheFontFolders)
{
    const QStringList files = PictureKey::fontFiles();
    ASSERT_FALSE(files.isEmpty());
    bool configuration = false;
    for (const QString &entry : files) {
        EXPECT_EQ(entry.front(), u's') << entry.toStdString();
        configuration = configuration || entry.endsWith(u"/fonts.conf");
    }
    EXPECT_TRUE(configuration) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(PictureKey::byStamp(QStringLiteral("/usr/share/fonts"))))
        << files.join(u' ').toStdString();
}
