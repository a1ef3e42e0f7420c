/*
 * Checks the helpers that read and write INI values and turn their text into numbers. valInteger
 * and parseCount are run on the same texts, since they differ in what they refuse. IniAccess gives
 * a test its own temporary folder, where files are written as raw bytes so that their encoding is
 * under the test's control. Reading separates a missing file, which gives an empty string, from
 * one that exists but cannot be read, which throws.
 */
#include "second/core/A_Ini.h"
#include "second/core/QuorinError.h"

#include "QuorinFixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace quorin;

namespace {

// One text and what both readers make of it; nullopt means that the text is refused.
struct NumberCase
{
    const char *name;
    const char16_t *text;
    std::optional<qint16> integer;
    std::optional<int> count;
};

// Printed as its name, so that a case reads as its row of the table.
void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.name; }

// Val's reading of the leading number, then CInt's halves to even.
// clang-format off
const NumberCase kNumbers[] = {
    {"Empty", u"", 0, 0},
    {"Plain", u"3", 3, 3},
    {"LeadingBlanks", u"   7", 7, 7},
    {"TrailingText", u"3rd", 3, 3},
    {"NoNumber", u"abc", 0, 0},
    {"HalfDown", u"2.5", 2, 2},
    {"HalfUp", u"1.5", 2, 2},
    {"TenAndAHalf", u"10.5", 10, 10},
    {"Eleven", u"11", 11, std::nullopt},
    {"Negative", u"-1", -1, std::nullopt},
    // A count is refused unless written in plain digits: riders present in
    // the file must not be dropped because of how the count was written.
    {"Exponent", u"1e1", 10, std::nullopt},
    {"HugeExponent", u"1e400", 0, std::nullopt},
    {"OldExponentLetter", u"6d0", 6, std::nullopt},
    {"LetterWithoutExponent", u"3e", 3, 3},
    {"Beyond16Bits", u"40000", std::nullopt, std::nullopt},
    {"FullWidthDigits", u"３", 0, std::nullopt},
    {"FullWidthAfterPlain", u"1６", 1, std::nullopt},
};
// clang-format on

class NumberReading : public testing::TestWithParam<NumberCase>
{
};

// valInteger accepts what fits in 16 signed bits, so "40000" is refused while "-1" passes.
// parseCount also refuses anything outside 0 to 10, exponents and full-width digits. Halves go to
// the even neighbour: 1.5 and 2.5 both give 2, and 10.5 gives 10, which is still a valid count.
TEST_P(NumberReading, readsTheLeadingNumberAndRoundsHalvesToEven)
{
    const NumberCase &c = GetParam();
    EXPECT_EQ(valInteger(QString::fromUtf16(c.text)), c.integer);
    EXPECT_EQ(parseCount(QString::fromUtf16(c.text)), c.count);
}

// The lambda names each test after its case. gtest requires such names to be unique and made of
// letters and digits, which new rows have to respect.
INSTANTIATE_TEST_SUITE_P(A_Ini, NumberReading, testing::ValuesIn(kNumbers),
                         [](const testing::TestParamInfo<NumberCase> &p) { return std::string(p.param.name); });

class IniAccess : public testing::Test
{
protected:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Writes the bytes unconverted. It has to return void, because ASSERT_TRUE leaves the function
    // with a plain return.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir m_dir;
};

// The cut counts bytes of the legacy code page, not characters or the file's UTF-8 bytes. Each
// character of the long value takes two, so 254 bytes hold 127 of the 130.
TEST_F(IniAccess, readsValuesWholeAndCutsThemAt254LegacyBytes)
{
    const QString path = file(QStringLiteral("a.ini"));
    const QString longName = QString(130, QChar(0x3042)); // 260 legacy bytes
    write(path,
          (QStringLiteral("[DAIHYOUMOUSIKOMI]\nKEIYAKUSYA=株式会社みなと\nLONG=") + longName + QStringLiteral("\n"))
              .toUtf8());
    // The file has both names in capitals: section and key are matched regardless of case.
    EXPECT_EQ(F_GetIniString(path, QStringLiteral("daihyoumousikomi"), QStringLiteral("keiyakusya")),
              QStringLiteral("株式会社みなと"));
    EXPECT_EQ(F_GetIniString(path, QStringLiteral("DAIHYOUMOUSIKOMI"), QStringLiteral("LONG")),
              QString(127, QChar(0x3042)));
    EXPECT_EQ(F_GetIniString(path, QStringLiteral("DAIHYOUMOUSIKOMI"), QStringLiteral("NONE")), QString());
    EXPECT_EQ(F_GetIniString(file(QStringLiteral("missing.ini")), QStringLiteral("S"), QStringLiteral("K")), QString());
}

// The byte 0x8c cannot begin a UTF-8 character, so the file is no valid UTF-8 and has to be read
// as CP932 to give the right text.
TEST_F(IniAccess, readsAFileCopiedFromAnOldInstallationAsCp932)
{
    const QString path = file(QStringLiteral("old.ini"));
    // "[A]\nK=契約" in CP932.
    write(path, QByteArray("[A]\r\nK=\x8c\x5f\x96\xf1\r\n"));
    EXPECT_EQ(F_GetIniString(path, QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("契約"));
}

// An unreadable file must not look like one without the key, which would give an empty string.
// F_ExistFile answers true for a folder too, so a true result does not promise that reading will
// work.
TEST_F(IniAccess, failsItsCallerForAFileThatExistsButCannotBeRead)
{
    const QString folder = file(QStringLiteral("a-folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_THROW(F_GetIniString(folder, QStringLiteral("S"), QStringLiteral("K")), QuorinError);
    EXPECT_TRUE(F_ExistFile(folder));
    EXPECT_FALSE(F_ExistFile(file(QStringLiteral("missing.ini"))));
    EXPECT_FALSE(F_ExistFile(QString()));
}

// Section and key are stored in capitals whatever the caller passes, while the value is kept as
// given. The result tells whether the value was stored.
TEST_F(IniAccess, writesNamesInCapitalsAndAnswersTheRealResult)
{
    const QString path = file(QStringLiteral("w.ini"));
    ASSERT_TRUE(F_SetIniString(path, QStringLiteral("wu1"), QStringLiteral("beneficiarytype"), QStringLiteral("2")));
    EXPECT_EQ(readAllText(path), QStringLiteral("[WU1]\nBENEFICIARYTYPE=2\n"));
    // A line break cannot be stored, and a missing folder cannot be written: the file stays.
    EXPECT_FALSE(F_SetIniString(path, QStringLiteral("WU1"), QStringLiteral("X"), QStringLiteral("a\r\nb")));
    EXPECT_FALSE(F_SetIniString(file(QStringLiteral("no/such/w.ini")), QStringLiteral("A"), QStringLiteral("B"),
                                QStringLiteral("1")));
    // Still the text of the first write: neither refused call altered the file.
    EXPECT_EQ(readAllText(path), QStringLiteral("[WU1]\nBENEFICIARYTYPE=2\n"));
}

// An INI value must fit on one line, so a CR LF pair is kept as a single tab and turned back on
// reading.
TEST(A_Ini, keepsLineBreaksAsTabsOnOneLine)
{
    EXPECT_EQ(F_CrlfToTab(QStringLiteral("一行目\r\n二行目")), QStringLiteral("一行目\t二行目"));
    EXPECT_EQ(F_TabToCrlf(QStringLiteral("一行目\t二行目")), QStringLiteral("一行目\r\n二行目"));
}

} // namespace
