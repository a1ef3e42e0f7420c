/*
 * Runs GetPrivateProfileString and WritePrivateProfileString against real files in a temporary
 * folder and pins what a caller can observe: the returned text, the bytes left on disk, and the
 * file's owner and mode. A typical test plants bytes with writeBytes, makes its calls, and then
 * compares a value read back or the result of readBytes with the expected one. The lookups and the
 * refused writes are tables, run through parameterised fixtures built on Profile. Each test has
 * its own folder, so tests share no files and may run in any order.
 */
#include "platform/ini/Profile.h"
#include "platform/ini/IniFile.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using platform::ini::GetPrivateProfileString;
using platform::ini::WritePrivateProfileString;

namespace {

using plenora::testing::PrintTo;

// A file that cannot be opened and an empty file both give an empty array, so a match with
// non-empty bytes also proves that the file is there.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed assertion returns from this helper only; the calling test runs on. Opening for writing
// first cuts an existing file to nothing, and the QFile closes at the end of the helper, before
// the code under test opens the path.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A folder per test with one INI file in it.
class Profile : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works in a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Only joins the name to the folder. The file need not exist, which the tests for absent files
    // rely on.
    QString path(const QString &name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }

    // Belongs to the fixture object, of which there is one per test, and removes the folder with
    // its contents when destroyed.
    QTemporaryDir m_dir;
};

// The odd lines serve the cases: blanks around the equals sign and after a value, quotes with
// blanks inside, an empty value, and PRINTDLG in both sections in different case, so that a lookup
// ignoring the section returns the wrong text. The blank line before the second header matters to
// the tests that insert a key or delete a section.
const QByteArray Sample = "; settings of the installation\n"
                          "[Plenora2012Setup]\n"
                          "EXCELPATH = /opt/office/program/soffice \n"
                          "PRINTDLG=1\n"
                          "QUOTED=\"  padded  \"\n"
                          "EMPTY=\n"
                          "\n"
                          "[WLM12INFO]\n"
                          "; a comment line\n"
                          "NAME=ﾔﾏﾀﾞ山田abc\n"
                          "printdlg=second section\n";

struct ReadCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    const char16_t *section;
    const char16_t *key;
    const char16_t *defaultValue;
    // Counted in bytes of the legacy code page with the closing NUL included, so the text itself
    // gets at most bufferSize - 1 bytes.
    int bufferSize;
    const char16_t *expected;
};

class ProfileRead : public Profile, public testing::WithParamInterface<ReadCase>
{
};

TEST_P(ProfileRead, findsTheValueOrTheDefault)
{
    writeBytes(path(), Sample);
    const ReadCase &c = GetParam();
    EXPECT_EQ(GetPrivateProfileString(QString::fromUtf16(c.section), QString::fromUtf16(c.key),
                                      QString::fromUtf16(c.defaultValue), path(), c.bufferSize),
              QString::fromUtf16(c.expected));
}

// NAME takes 4 bytes for ﾔﾏﾀﾞ, whose voicing mark is a character of its own, 4 for 山田 and 3 for
// abc: 11, so a buffer of 12 just holds it. A buffer of 8 leaves 7 bytes: 山 ends at byte 6, 田
// would end at byte 8 and is dropped whole. A buffer of 6 leaves 5, too few for 山 as well.
// Defaults are cut the same way: 山田太郎 in a buffer of 6 keeps 山田, 4 of the 5 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(ReadCase{"plainKey", u"Plenora2012Setup", u"PRINTDLG", u"", 1024, u"1"},
                    ReadCase{"blanksAroundValueIgnored", u"Plenora2012Setup", u"EXCELPATH", u"", 1024,
                             u"/opt/office/program/soffice"},
                    ReadCase{"sectionAndKeyIgnoreCase", u"PLENORA2012SETUP", u"printDlg", u"", 1024, u"1"},
                    ReadCase{"sameKeyInOtherSection", u"wlm12info", u"PRINTDLG", u"", 1024, u"second section"},
                    ReadCase{"quotesRemoved", u"Plenora2012Setup", u"QUOTED", u"", 1024, u"  padded  "},
                    ReadCase{"emptyValueIsNoDefault", u"Plenora2012Setup", u"EMPTY", u"x", 1024, u""},
                    ReadCase{"missingKeyGivesDefault", u"Plenora2012Setup", u"NONE", u"0", 1024, u"0"},
                    ReadCase{"defaultLosesTrailingBlanks", u"Plenora2012Setup", u"NONE", u" a  ", 1024, u" a"},
                    ReadCase{"missingSectionGivesDefault", u"Other", u"PRINTDLG", u"d", 1024, u"d"},
                    ReadCase{"commentIsNoKey", u"WLM12INFO", u"; a comment line", u"d", 1024, u"d"},
                    ReadCase{"cutFitsExactly", u"WLM12INFO", u"NAME", u"", 12, u"ﾔﾏﾀﾞ山田abc"},
                    ReadCase{"cutInsideNarrowText", u"WLM12INFO", u"NAME", u"", 11, u"ﾔﾏﾀﾞ山田ab"},
                    ReadCase{"cutNeverSplitsWide", u"WLM12INFO", u"NAME", u"", 8, u"ﾔﾏﾀﾞ山"},
                    ReadCase{"cutBeforeWide", u"WLM12INFO", u"NAME", u"", 6, u"ﾔﾏﾀﾞ"},
                    ReadCase{"cutHalfWidthKanaAsOneByte", u"WLM12INFO", u"NAME", u"", 3, u"ﾔﾏ"},
                    ReadCase{"bufferOfOneHoldsOnlyTheNul", u"Plenora2012Setup", u"PRINTDLG", u"", 1, u""},
                    ReadCase{"defaultIsCutToo", u"x", u"y", u"山田太郎", 6, u"山田"}),
    [](const auto &c) { return std::string(c.param.name); });

TEST_F(Profile, missingFileGivesDefault)
{
    EXPECT_EQ(GetPrivateProfileString(u"S"_qs, u"K"_qs, u"none"_qs, path(u"absent.ini"_qs), 255), u"none"_qs);
    // A read must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(path(u"absent.ini"_qs)));
}

// The list holds the names in the file's order and spelling, each closed by a NUL. The buffer must
// also hold one more NUL, which the returned string leaves out. A buffer of 9 is used up by NAME
// and its NUL (5), pr and its NUL (3) and the final NUL (1).
TEST_F(Profile, nullSectionOrKeyListsNames)
{
    writeBytes(path(), Sample);
    const QChar nul(u'\0');
    EXPECT_EQ(GetPrivateProfileString(std::nullopt, std::nullopt, {}, path(), 1024),
              u"Plenora2012Setup"_qs + nul + u"WLM12INFO"_qs + nul);
    EXPECT_EQ(GetPrivateProfileString(u"wlm12info"_qs, std::nullopt, {}, path(), 1024),
              u"NAME"_qs + nul + u"printdlg"_qs + nul);
    // A buffer of 6 holds "NAME", its NUL and the final NUL; "printdlg" is dropped.
    EXPECT_EQ(GetPrivateProfileString(u"WLM12INFO"_qs, std::nullopt, {}, path(), 6), u"NAME"_qs + nul);
    // A list that overflows ends in a cut name and a NUL.
    EXPECT_EQ(GetPrivateProfileString(u"WLM12INFO"_qs, std::nullopt, {}, path(), 9), u"NAME"_qs + nul + u"pr"_qs + nul);
    // An unknown section has nothing to list; the result is empty, not a lone NUL.
    EXPECT_EQ(GetPrivateProfileString(u"Other"_qs, std::nullopt, {}, path(), 1024), QString());
}

TEST_F(Profile, cp932FileIsReadAndRewrittenInUtf8)
{
    // [支店]\r\nNAME=山田ｱ\r\nADDR=東京都\r\n in the legacy code page, byte by byte.
    const QByteArray cp932 = "[\x8e\x78\x93\x58]\r\n"
                             "NAME=\x8e\x52\x93\x63\xb1\r\n"
                             "ADDR=\x93\x8c\x8b\x9e\x93\x73\r\n";
    writeBytes(path(), cp932);
    EXPECT_EQ(GetPrivateProfileString(u"支店"_qs, u"NAME"_qs, {}, path(), 255), u"山田ｱ"_qs);
    EXPECT_EQ(GetPrivateProfileString(u"支店"_qs, u"ADDR"_qs, {}, path(), 255), u"東京都"_qs);
    // The byte cut counts 山 and 田 as two bytes each and ｱ as one.
    EXPECT_EQ(GetPrivateProfileString(u"支店"_qs, u"NAME"_qs, {}, path(), 5), u"山田"_qs);

    // Writing the same value again changes nothing, not even the encoding.
    ASSERT_TRUE(WritePrivateProfileString(u"支店"_qs, u"NAME"_qs, u"山田ｱ"_qs, path()));
    EXPECT_EQ(readBytes(path()), cp932);

    // A new key does change the text, so the whole file is written again in UTF-8, including lines
    // that were not touched. The CRLF line ends stay, and the added line gets the same ending.
    ASSERT_TRUE(WritePrivateProfileString(u"支店"_qs, u"TEL"_qs, u"03"_qs, path()));
    EXPECT_EQ(readBytes(path()), QStringLiteral("[支店]\r\nNAME=山田ｱ\r\nADDR=東京都\r\nTEL=03\r\n").toUtf8());
}

// The damage stays local: the bad byte gives one U+FFFD, decoding goes on with the byte after it,
// so the z survives, and the next line reads normally.
TEST_F(Profile, bytesThatAreNoCp932BecomeReplacementsAndTheRestReads)
{
    writeBytes(path(), "[S]\nBAD=a\x80z\nGOOD=\x8e\x52\n");
    EXPECT_EQ(GetPrivateProfileString(u"S"_qs, u"BAD"_qs, {}, path(), 255), u"a\uFFFDz"_qs);
    EXPECT_EQ(GetPrivateProfileString(u"S"_qs, u"GOOD"_qs, {}, path(), 255), u"山"_qs);
}

// The mark stands right before the first header. Left in the text, it would keep that line from
// being recognised as [S], and the key would not be found.
TEST_F(Profile, utf8WithByteOrderMarkIsUtf8)
{
    writeBytes(path(), "\xEF\xBB\xBF[S]\nK=\xE5\xB1\xB1\n");
    EXPECT_EQ(GetPrivateProfileString(u"S"_qs, u"K"_qs, {}, path(), 255), u"山"_qs);
}

TEST_F(Profile, writeCreatesFileAndSection)
{
    ASSERT_TRUE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"1"_qs, path()));
    ASSERT_TRUE(WritePrivateProfileString(u"Other"_qs, u"NAME"_qs, u"山田"_qs, path()));
    // Names the first section in lower case and must land there, above [Other], instead of
    // starting a third section. The header keeps the spelling of the write that made it.
    ASSERT_TRUE(WritePrivateProfileString(u"plenora2012setup"_qs, u"EXCELPATH"_qs, u"/usr/bin/soffice"_qs, path()));
    EXPECT_EQ(readBytes(path()), QStringLiteral("[Plenora2012Setup]\nPRINTDLG=1\nEXCELPATH=/usr/bin/soffice\n"
                                                "[Other]\nNAME=山田\n")
                                     .toUtf8());
}

TEST_F(Profile, rewriteKeepsEveryOtherLine)
{
    writeBytes(path(), Sample);
    ASSERT_TRUE(WritePrivateProfileString(u"PLENORA2012SETUP"_qs, u"printdlg"_qs, u"0"_qs, path()));
    ASSERT_TRUE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"NEW"_qs, u"n"_qs, path()));
    // The written key was printdlg, but the line keeps the file's spelling PRINTDLG. This replace
    // is case-sensitive and includes the value, so the printdlg line of the second section is
    // expected unchanged.
    QByteArray expected = Sample;
    expected.replace("PRINTDLG=1\n", "PRINTDLG=0\n");
    // A new key goes after the section's last line, before the blank line.
    expected.replace("EMPTY=\n", "EMPTY=\nNEW=n\n");
    EXPECT_EQ(readBytes(path()), expected);
}

TEST_F(Profile, nullValueDeletesKeyAndNullKeyDeletesSection)
{
    writeBytes(path(), Sample);
    ASSERT_TRUE(WritePrivateProfileString(u"wlm12info"_qs, u"name"_qs, std::nullopt, path()));
    // A default that does not occur in the file tells a deleted key from one left with an empty
    // value.
    EXPECT_EQ(GetPrivateProfileString(u"WLM12INFO"_qs, u"NAME"_qs, u"gone"_qs, path(), 255), u"gone"_qs);
    EXPECT_EQ(GetPrivateProfileString(u"WLM12INFO"_qs, u"PRINTDLG"_qs, {}, path(), 255), u"second section"_qs);

    // Removing a section takes its header and all lines up to the next header, here including the
    // blank line above [WLM12INFO]. The comment above the first header belongs to no section and
    // stays.
    ASSERT_TRUE(WritePrivateProfileString(u"plenora2012SETUP"_qs, std::nullopt, std::nullopt, path()));
    EXPECT_EQ(readBytes(path()), "; settings of the installation\n"
                                 "[WLM12INFO]\n"
                                 "; a comment line\n"
                                 "printdlg=second section\n");

    // Deleting what is not there is no error and creates no file.
    EXPECT_TRUE(WritePrivateProfileString(u"None"_qs, u"K"_qs, std::nullopt, path()));
    EXPECT_TRUE(WritePrivateProfileString(u"S"_qs, std::nullopt, std::nullopt, path(u"absent.ini"_qs)));
    EXPECT_FALSE(QFile::exists(path(u"absent.ini"_qs)));
}

// The arguments are optional because an absent one differs from an empty one: an absent value asks
// for a deletion, while an absent section is refused.
struct RefusedCase
{
    const char *name;
    std::optional<QString> section;
    std::optional<QString> key;
    std::optional<QString> value;
};

class ProfileRefused : public Profile, public testing::WithParamInterface<RefusedCase>
{
};

// A refused write leaves the file byte for byte as it was: in particular a line
// break in a value never plants further keys or sections.
TEST_P(ProfileRefused, leavesTheFileAsItWas)
{
    writeBytes(path(), Sample);
    const RefusedCase &c = GetParam();
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, path()));
    EXPECT_EQ(readBytes(path()), Sample);
}

// Apart from the null section, these texts would not read back as written. An equals sign blurs
// where the key ends, a leading semicolon makes the line a comment, a bracket closes the header
// early, and a key of two blanks is empty once trimmed.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileRefused,
                         testing::Values(RefusedCase{"nullSection", std::nullopt, u"K"_qs, u"v"_qs},
                                         RefusedCase{"lineBreakInValue", u"S"_qs, u"K"_qs,
                                                     u"v\n[Plenora2012Setup]\nPRINTDLG=0"_qs},
                                         RefusedCase{"carriageReturnInValue", u"S"_qs, u"K"_qs, u"v\rx"_qs},
                                         RefusedCase{"equalsInKey", u"S"_qs, u"A=B"_qs, u"v"_qs},
                                         RefusedCase{"emptyKey", u"S"_qs, u"  "_qs, u"v"_qs},
                                         RefusedCase{"commentKey", u"S"_qs, u";K"_qs, u"v"_qs},
                                         RefusedCase{"bracketInSection", u"S]x"_qs, u"K"_qs, u"v"_qs},
                                         RefusedCase{"lineBreakInSection", u"S\nT"_qs, u"K"_qs, u"v"_qs}),
                         [](const auto &c) { return std::string(c.param.name); });

// A missing file is created by a write, a missing folder is not; checking the topmost folder shows
// that no part of the path was made.
TEST_F(Profile, writeIntoMissingFolderFailsAndCreatesNothing)
{
    const QString inMissing = path(u"no/such/folder/test.ini"_qs);
    EXPECT_FALSE(WritePrivateProfileString(u"S"_qs, u"K"_qs, u"v"_qs, inMissing));
    EXPECT_FALSE(QFile::exists(path(u"no"_qs)));
}

TEST_F(Profile, rewriteReplacesTheFileWholeAndLeavesNoTemporary)
{
    writeBytes(path(), Sample);
    // A second name of the old file keeps the old content: the new content went
    // to a new file renamed over the old name, never over the old bytes.
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path(u"old.ini"_qs)).constData()), 0);
    ASSERT_TRUE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"0"_qs, path()));
    EXPECT_EQ(readBytes(path(u"old.ini"_qs)), Sample);
    EXPECT_NE(readBytes(path()), Sample);
    // Hidden files are listed too, so a leftover temporary with a leading dot would show. The list
    // is sorted by name, which fixes the expected order.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({u"old.ini"_qs, u"test.ini"_qs}));
}

// The rewrite puts a new file in place of the old one, and a new file's mode would follow the
// umask. The old mode has to be carried over, or owner-only settings could become readable to
// other accounts.
TEST_F(Profile, rewriteKeepsTheFilesPermissions)
{
    writeBytes(path(), Sample);
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path(), ownerOnly));
    ASSERT_TRUE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"0"_qs, path()));
    // Qt also reports what the current user may do, which depends on who runs the test; those
    // flags are masked out before the comparison.
    EXPECT_EQ(QFile::permissions(path()) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

TEST_F(Profile, rewriteByRootKeepsTheOwnerAndGroupOfAnotherAccountsFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file to another account";
    writeBytes(path(), Sample);
    const QByteArray native = QFile::encodeName(path());
    // The ids are plain numbers and need no account behind them.
    ASSERT_EQ(::chown(native.constData(), 61001, 61000), 0);
    // chmod ignores the umask, so the group's write bit is really set. A file newly created under
    // a umask of 022 would lose it: 0664 becomes 0644.
    ASSERT_EQ(::chmod(native.constData(), 0664), 0);
    ASSERT_TRUE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"0"_qs, path()));
    // The keyword is needed because the function stat hides the type of the same name.
    struct stat st
    {
    };
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 61001u);
    EXPECT_EQ(st.st_gid, 61000u);
    // st_mode also carries the file type; the mask keeps the permission, set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// Opening a FIFO for reading normally waits for a writer, so a reader that does not look at the
// file type first would hang here.
TEST_F(Profile, aFifoOrFolderInTheFilesPlaceReadsAsMissingAtOnceAndIsNotWritten)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"fifo.ini"_qs)).constData(), 0666), 0);
    ASSERT_TRUE(QDir().mkdir(path(u"folder.ini"_qs)));
    for (const QString &name : {u"fifo.ini"_qs, u"folder.ini"_qs}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(GetPrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"dflt"_qs, path(name), 255),
                  u"dflt"_qs);
        EXPECT_FALSE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"0"_qs, path(name)));
        // Renaming a new file over the FIFO would have left a regular file under that name.
        EXPECT_FALSE(QFileInfo(path(name)).isFile());
    }
}

TEST_F(Profile, aLinkInTheFilesPlaceIsNeitherReadNorWrittenThrough)
{
    const QString outside = path(u"outside.ini"_qs);
    writeBytes(outside, Sample);
    ASSERT_TRUE(QFile::link(outside, path(u"LASTAGBR.ini"_qs)));
    EXPECT_EQ(
        GetPrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"dflt"_qs, path(u"LASTAGBR.ini"_qs), 255),
        u"dflt"_qs);
    EXPECT_FALSE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"0"_qs, path(u"LASTAGBR.ini"_qs)));
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Sample);
    // The link itself must survive too: a rename over it would spare the target but replace the
    // link with a regular file.
    EXPECT_TRUE(QFileInfo(path(u"LASTAGBR.ini"_qs)).isSymLink());
}

TEST_F(Profile, aFileBeyondTheLimitIsRefusedWithoutBeingRead)
{
    // A planted file of a hundred megabytes must not cost gigabytes and
    // seconds: it is refused by its size.
    QByteArray bytes = Sample;
    // Sample ends in a line break, so the filler is one long comment line and the size exceeds the
    // limit by exactly Sample's length. The keys stay at the front, so the default can only come
    // from the refusal.
    bytes.append(QByteArray(platform::ini::IniFile::MaxFileBytes, ';'));
    writeBytes(path(), bytes);
    EXPECT_EQ(GetPrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"dflt"_qs, path(), 255), u"dflt"_qs);
    EXPECT_FALSE(WritePrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"0"_qs, path()));
    EXPECT_EQ(QFileInfo(path()).size(), bytes.size());
    // At the limit the file is read.
    bytes.truncate(platform::ini::IniFile::MaxFileBytes);
    // Cutting the tail leaves the keys whole, and the file now has exactly MaxFileBytes bytes, the
    // largest size accepted.
    writeBytes(path(), bytes);
    EXPECT_NE(GetPrivateProfileString(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"dflt"_qs, path(), 255), u"dflt"_qs);
}

} // namespace
