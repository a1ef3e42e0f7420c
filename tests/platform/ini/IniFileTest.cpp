#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ini::IniError;
using platform::ini::IniFile;

namespace {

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
