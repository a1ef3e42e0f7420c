#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"

#include "tests/support/CaseName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using platform::ini::IniError;
using platform::ini::IniFile;

namespace {

using plenora::testing::PrintTo;

TEST(IniFile, untouchedDocumentGivesBackItsText)
{
    for (const QString &text :
         {u"[A]\r\nk=v\r\n\r\n; note\r\n"_qs, u"x=before any section\n[A]\n  k = v  \n"_qs, u""_qs}) {
        EXPECT_EQ(IniFile::fromText(text).toText(), text) << text.toStdString();
    }
    // Only a missing final line break is added.
    EXPECT_EQ(IniFile::fromText(u"[A]\nk=v"_qs).toText(), u"[A]\nk=v\n"_qs);
}

TEST(IniFile, firstOfEqualNamesWinsAndLinesBeforeSectionsBelongToNone)
{
    const IniFile ini = IniFile::fromText(u"k=orphan\n[A]\nk=1\nK=2\n[a]\nk=3\n[ B ]\n[C\nk=c\n"_qs);
    EXPECT_EQ(ini.value(u"A"_qs, u"k"_qs), u"1"_qs);
    EXPECT_EQ(ini.sectionNames(), QStringList({u"A"_qs, u"a"_qs, u"B"_qs, u"C"_qs}));
    EXPECT_EQ(ini.keyNames(u"a"_qs), QStringList({u"k"_qs, u"K"_qs}));
    EXPECT_EQ(ini.value(u"b"_qs, u"k"_qs), std::nullopt);
    // A header missing its bracket still opens its section.
    EXPECT_EQ(ini.value(u"c"_qs, u"K"_qs), u"c"_qs);
}

TEST(IniFile, valuesKeepInnerTextAndLoseOnePairOfQuotes)
{
    const IniFile ini = IniFile::fromText(u"[S]\na= x = y \nb='q'\nc=\"'\"\nd=\"unbalanced\ne==\n"_qs);
    EXPECT_EQ(ini.value(u"S"_qs, u"a"_qs), u"x = y"_qs);
    EXPECT_EQ(ini.value(u"S"_qs, u"b"_qs), u"q"_qs);
    EXPECT_EQ(ini.value(u"S"_qs, u"c"_qs), u"'"_qs);
    EXPECT_EQ(ini.value(u"S"_qs, u"d"_qs), u"\"unbalanced"_qs);
    EXPECT_EQ(ini.value(u"S"_qs, u"e"_qs), u"="_qs);
}

TEST(IniFile, setValueKeepsTheFilesSpellingAndLineEnd)
{
    IniFile ini = IniFile::fromText(u"[Setup]\r\nPrintDlg = 1\r\n\r\n[Next]\r\n"_qs);
    ini.setValue(u"SETUP"_qs, u"PRINTDLG"_qs, u"0"_qs);
    ini.setValue(u"setup"_qs, u"NEW"_qs, u""_qs);
    EXPECT_EQ(ini.toText(), u"[Setup]\r\nPrintDlg=0\r\nNEW=\r\n\r\n[Next]\r\n"_qs);
}

// A file whose lines end alike but for one (a CR that an editor or another
// program left before one line feed, or one line feed alone in a file of CR
// LF): a rewrite changes only the line it writes, every other line keeps its
// ending, and a line written anew takes the ending most lines have. The CR
// before a line feed is no part of a value, so the rewritten line loses it.
struct LineEndCase
{
    const char *name;
    const char16_t *before;
    const char16_t *key;
    const char16_t *value;
    const char16_t *after;
};

class LineEnds : public ::testing::TestWithParam<LineEndCase>
{
};

TEST_P(LineEnds, aRewriteChangesOnlyTheLineItWrites)
{
    const LineEndCase &c = GetParam();
    IniFile ini = IniFile::fromText(QString::fromUtf16(c.before));
    ini.setValue(u"A"_qs, QString::fromUtf16(c.key), QString::fromUtf16(c.value));
    EXPECT_EQ(ini.toText(), QString::fromUtf16(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    IniFile, LineEnds,
    ::testing::Values(
        LineEndCase{"strayCrInALineFeedFile", u"[A]\nk=v\r\nx=1\n\n[B]\n", u"x", u"2", u"[A]\nk=v\r\nx=2\n\n[B]\n"},
        LineEndCase{"newKeyInALineFeedFileWithAStrayCr", u"[A]\nk=v\r\nx=1\n", u"y", u"3", u"[A]\nk=v\r\nx=1\ny=3\n"},
        LineEndCase{"theRewrittenLineLosesItsStrayCr", u"[A]\nk=v\r\nx=1\n", u"k", u"w", u"[A]\nk=w\nx=1\n"},
        LineEndCase{"lineFeedAloneInACrLfFile", u"[A]\r\nk=v\nx=1\r\n", u"y", u"3", u"[A]\r\nk=v\nx=1\r\ny=3\r\n"},
        LineEndCase{"twoCrsBeforeALineFeedStayAsTheyWere", u"[A]\nk=v\r\r\nx=1\n", u"x", u"2", u"[A]\nk=v\r\r\nx=2\n"},
        LineEndCase{"aTieTakesTheFirstLinesEnding", u"[A]\r\nk=v\n", u"y", u"3", u"[A]\r\nk=v\ny=3\r\n"}),
    plenora::testing::CaseName());

// The hand-over file that the multi-person workbook writes and reads back
// keeps its code page and, but for the line written, its bytes.
TEST(IniFile, aLegacyFileWithAStrayLineEndIsRewrittenOnlyWhereItChanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"APPMULTIPLE.ini"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // [WU1] / NAME=山田 (CP932) / MEMO=a (a line feed alone) / TCOUNT=1
        file.write("[WU1]\r\nNAME=\x8e\x52\x93\x63\r\nMEMO=a\nTCOUNT=1\r\n");
    }
    IniFile ini = IniFile::load(path);
    ini.setValue(u"WU1"_qs, u"TCOUNT"_qs, u"2"_qs);
    ini.save(path, IniFile::Encoding::Cp932);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[WU1]\r\nNAME=\x8e\x52\x93\x63\r\nMEMO=a\nTCOUNT=2\r\n"));
}

TEST(IniFile, refusedNamesThrowTheirCode)
{
    IniFile ini;
    try {
        ini.setValue(u"S"_qs, u"K"_qs, u"a\nb"_qs);
        FAIL() << "no exception";
    } catch (const IniError &e) {
        EXPECT_EQ(e.code(), IniError::Code::InvalidValue);
    }
    EXPECT_THROW(ini.setValue(u""_qs, u"K"_qs, u"v"_qs), IniError);
    EXPECT_THROW(ini.setValue(u"S"_qs, u"[K"_qs, u"v"_qs), IniError);
    EXPECT_EQ(ini.toText(), QString());
}

// A file that a program outside the system reads back is written in the
// legacy code page; a value the code page cannot carry refuses the save and
// leaves the file as it was.
TEST(IniFile, savesInTheLegacyCodePageOrRefusesWhatItCannotCarry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"APPMULTIPLE.ini"_qs);
    IniFile ini = IniFile::fromText(u"[TF1]\r\nKEIYAKUSYA=山田\r\n"_qs);
    ini.setValue(u"TF1"_qs, u"BENEFICIARYNAME"_qs, u"ﾔﾏﾀﾞ①"_qs);
    ini.save(path, IniFile::Encoding::Cp932);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_EQ(written,
              QByteArray("[TF1]\r\nKEIYAKUSYA=\x8e\x52\x93\x63\r\nBENEFICIARYNAME=\xd4\xcf\xc0\xde\x87\x40\r\n"));
    EXPECT_EQ(IniFile::load(path).value(u"TF1"_qs, u"BENEFICIARYNAME"_qs), u"ﾔﾏﾀﾞ①"_qs);

    ini.setValue(u"TF1"_qs, u"SUBSTITUTENAME"_qs, u"𠮷田"_qs);
    try {
        ini.save(path, IniFile::Encoding::Cp932);
        FAIL() << "no exception";
    } catch (const IniError &e) {
        EXPECT_EQ(e.code(), IniError::Code::NotInCodePage);
        EXPECT_EQ(e.context(), u"[TF1] SUBSTITUTENAME: 𠮷"_qs);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written);
    // The system's own files stay UTF-8.
    ini.save(path);
    EXPECT_EQ(IniFile::load(path).value(u"TF1"_qs, u"SUBSTITUTENAME"_qs), u"𠮷田"_qs);
}

} // namespace
