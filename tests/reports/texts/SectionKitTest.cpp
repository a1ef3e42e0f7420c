// The shared parts of the illustration writers: sheet names, dates, the
// identification line and LASTAGBR.ini as the writers read it.
#include "reports/texts/SectionKit.h"

#include "reports/texts/ReportError.h"

#include "platform/excel/Worksheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace plenora::reports;
using namespace Qt::StringLiterals;

namespace {

// The three parts stay separate because only the name in the middle may be shortened; the number
// before it and the page after it must survive.
struct NameCase
{
    const char *label;
    const char16_t *prefix;
    const char16_t *name;
    const char16_t *suffix;
    const char16_t *expected;
};

void PrintTo(const NameCase &c, std::ostream *os) { *os << c.label; }

class SafeSheetName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(SafeSheetName, replacesForbiddenCharactersAndFitsThirtyOne)
{
    // With "1_" and "_(12)" seven places are taken, so 24 letters of the name remain, A to X. The
    // apostrophe rule looks at the finished, cut name: after "1_" 29 places are left, the 29th is
    // the apostrophe, and it becomes "_". One that has a suffix behind it stays.
    const NameCase &c = GetParam();
    const QString name =
        safeSheetName(QString::fromUtf16(c.prefix), QString::fromUtf16(c.name), QString::fromUtf16(c.suffix));
    EXPECT_EQ(name, QString::fromUtf16(c.expected));
    // size() counts UTF-16 units, so a character outside the basic plane, such as the first one of
    // the PairKept case, takes two of the 31.
    EXPECT_LE(name.size(), 31);
    // Whatever the insured's name holds, the workbook takes the sheet name.
    EXPECT_NO_THROW(platform::excel::Worksheet::checkName(name));
}

// clang-format off
const NameCase kNames[] = {
    {"Plain", u"1_", u"山田太郎", u"_(1)", u"1_山田太郎_(1)"},
    {"Slash", u"1_", u"A/B", u"_(2)", u"1_A_B_(2)"},
    {"EveryForbidden", u"2_", u":\\/?*[]", u"", u"2________"},
    {"CutKeepsNumberAndPage", u"1_", u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", u"_(12)",
     u"1_ABCDEFGHIJKLMNOPQRSTUVWX_(12)"},
    {"ExactlyThirtyOne", u"1_", u"ABCDEFGHIJKLMNOPQRSTUVWXY", u"_(1)",
     u"1_ABCDEFGHIJKLMNOPQRSTUVWXY_(1)"},
    {"NoSurrogateHalf", u"1_", u"ABCDEFGHIJKLMNOPQRSTUVWXY\U00020BB7", u"_(1)",
     u"1_ABCDEFGHIJKLMNOPQRSTUVWXY_(1)"},
    {"PairKept", u"1_", u"\U00020BB7野家", u"", u"1_\U00020BB7野家"},
    {"TrailingApostrophe", u"", u"O'", u"", u"O_"},
    {"LeadingApostrophe", u"", u"'Brien", u"", u"_Brien"},
    {"InnerApostropheKept", u"1_", u"O'", u"_(1)", u"1_O'_(1)"},
    {"ApostropheAtTheCut", u"1_", u"ABCDEFGHIJKLMNOPQRSTUVWXYZab'cdef", u"", u"1_ABCDEFGHIJKLMNOPQRSTUVWXYZab_"},
    {"TabAndLineBreak", u"1_", u"山田\t太郎\r\n", u"", u"1_山田_太郎__"},
    {"OtherControls", u"1_", u"A\x01" u"B\x1F", u"", u"1_A_B_"},
    {"NonCharacters", u"1_", u"A\uFFFEB\uFFFF", u"", u"1_A_B_"},
    {"LoneHighSurrogate", u"1_", u"x\xD800y", u"", u"1_x_y"},
    {"LoneLowSurrogate", u"1_", u"x\xDC00", u"", u"1_x_"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, SafeSheetName, ::testing::ValuesIn(kNames),
                         [](const auto &p) { return std::string(p.param.label); });

TEST(SectionKit, identificationLineJoinsWithSingleBlanks)
{
    // The program number in front is added by the function; the caller passes only version, plan
    // number and operator.
    EXPECT_EQ(identificationLine(u"Ver3.00.00"_s, u"PLN-1"_s, u"demo"_s), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    // An empty number and operator still leave their blanks.
    EXPECT_EQ(identificationLine(u"Ver3.00.00"_s, QString(), QString()), u"MKT3001/Ver3.00.00  "_s);
}

TEST(SectionKit, eraDatesKnowReiwaAfterHeisei)
{
    EXPECT_EQ(eraDate(QDate(2026, 4, 1), EraForm::Long), u"令和8年4月1日"_s);
    // The last day of Heisei and the first of Reiwa: 2019 - 1988 = 31, and from the next day 2019
    // - 2018 = 1. The first Reiwa year is written as 1, not as 元.
    EXPECT_EQ(eraDate(QDate(2019, 4, 30), EraForm::Long), u"平成31年4月30日"_s);
    EXPECT_EQ(eraDate(QDate(2019, 5, 1), EraForm::Long), u"令和1年5月1日"_s);
    // Padded fills month and day to two digits but leaves the era year as it is.
    EXPECT_EQ(eraDate(QDate(2026, 4, 1), EraForm::Padded), u"令和8年04月01日"_s);
    EXPECT_EQ(eraDate(QDate(1980, 1, 2), EraForm::Birth), u"昭和55年1月2日生"_s);
    // An invalid date gives an empty text, so a missing date leaves its cell blank.
    EXPECT_EQ(eraDate(QDate(), EraForm::Long), QString());
    EXPECT_EQ(workTableDate(u"20260401"_s), QDate(2026, 4, 1));
    // Seven digits are refused, and so are eight digits that name no real day, such as 31
    // February.
    EXPECT_FALSE(workTableDate(u"2026041"_s).isValid());
    EXPECT_FALSE(workTableDate(u"20260231"_s).isValid());
}

TEST(SectionKit, trimBlanksKeepsFullWidthBlanks)
{
    EXPECT_EQ(trimBlanks(u"  山田 "_s), u"山田"_s);
    // QString::trimmed() would remove these, since it counts the full-width blank as white space.
    EXPECT_EQ(trimBlanks(u"　山田　"_s), u"　山田　"_s);
    // A prompt left in a field counts as nothing entered.
    EXPECT_EQ(enteredOrEmpty(u"（入力してください）"_s), QString());
    EXPECT_EQ(enteredOrEmpty(u"東京支社"_s), u"東京支社"_s);
}

// Gives each test its own folder, which is removed with the fixture, so the missing-file case
// cannot meet a file written by another test.
class BranchFile : public ::testing::Test
{
protected:
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(u"LASTAGBR.ini"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile goes out of scope on return and so flushes and closes the file before the
        // caller reads it.
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(BranchFile, laterLineWinsAndShortLinesDoNotStopTheReading)
{
    // The second BRNAME replaces the first and loses its half-width blanks, while the full-width
    // ones around 担当 stay. AGENTNO has no colon and no value: it is passed over, the lines after
    // it are still read, and the number counts as 0.
    const QString path = write(QStringLiteral("BRNAME   :旧支社\r\n"
                                              "AGENTNO\r\n"
                                              "BRNAME   :  新支社  \r\n"
                                              "TREATMENT:　担当　\r\n"
                                              "CHANEL   :LA\r\n")
                                   .toUtf8());
    const BranchData data = readBranchData(path);
    EXPECT_EQ(data.BRNAME, u"新支社"_s);
    EXPECT_EQ(data.AGENTNO, QString());
    EXPECT_EQ(data.agentNo(), 0);
    EXPECT_EQ(data.TREATMENT, u"　担当　"_s);
    EXPECT_EQ(data.CHANEL, u"LA"_s);
}

TEST_F(BranchFile, readsLegacyCodePageAndRefusesABadAgencyNumber)
{
    // "BRNAME   :支社" in CP932.
    QByteArray bytes("BRNAME   :");
    // These bytes are not valid UTF-8, so the reader has to fall back to the code page. The test
    // above writes UTF-8; both encodings must be read.
    bytes += QByteArray::fromHex("8e788ed0");
    bytes += "\r\nAGENTNO  :x1\r\n";
    const BranchData data = readBranchData(write(bytes));
    EXPECT_EQ(data.BRNAME, u"支社"_s);
    // Reading the file accepts the bad number as text; the error comes only when agentNo()
    // converts it.
    EXPECT_THROW(data.agentNo(), ReportError);
}

TEST_F(BranchFile, missingFileIsAPathError)
{
    // Caught by hand because the error's code is checked as well as its type.
    try {
        readBranchData(dir.filePath(u"none.ini"_s));
        FAIL() << "no error";
    } catch (const ReportError &error) {
        EXPECT_EQ(error.code(), ReportError::Code::Path);
    }
}

} // namespace
