/*
 * Checks how F_GetAppMultipleIni turns the hand-over file APPMULTIPLE.ini into session values:
 * main keys land in g_GetFromIni, riders in g_Tokuyaku. A fixture makes its own installation the
 * current one, a test puts a file in place, calls the reader, and then looks at the returned bool
 * and at the global session. The two parameterised suites reuse that fixture, one to vary the
 * rider count, one to vary the setup file that the same call reads for g_PrintDlg. Files must be
 * written before the call, since the reader takes no arguments and works on what is on disk.
 */
#include "second/core/A_HandOver.h"
#include "second/core/QuorinSession.h"

#include "second/testing/HandOver.h"

#include "platform/text/CodePage.h"

#include "QuorinFixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>

using namespace quorin;

namespace {

// Holds one installation per test: gtest builds a new fixture object for each test, so a test may
// overwrite or delete the hand-over freely.
class HandOverFile : public testing::Test
{
protected:
    // The reader is given no path, so the installation has to become the current one before a test
    // body calls it.
    void SetUp() override { m_inst.useAsSession(); }
    QString appMultiple() const { return m_inst.otherFile(QStringLiteral("APPMULTIPLE.ini")); }
    QuorinInstallation m_inst;
};

// Riders are numbered from 1. With TCOUNT 6 the entries 1 to 6 are filled and entry 7 stays empty.
TEST_F(HandOverFile, readsTheMainValuesAndTheCountedRiders)
{
    quorin::fixture::writeHandOver(appMultiple(), m_inst.root(), QStringLiteral("WU1"));
    ASSERT_TRUE(F_GetAppMultipleIni());
    const CLS_GETFROMINI &h = *session().g_GetFromIni;
    EXPECT_EQ(h.keyKeiyakusya, QStringLiteral("有限会社さくら食品"));
    EXPECT_EQ(h.keyHairaihou, QStringLiteral("年払（口座振替）"));
    EXPECT_EQ(h.keyKata, QStringLiteral("無事故割引あり"));
    EXPECT_EQ(h.keyHokenkingaku, QStringLiteral("10,000"));
    EXPECT_EQ(h.keyTcount, QStringLiteral("6"));
    EXPECT_EQ(h.keyChangeflag, QStringLiteral("TRUE"));
    EXPECT_EQ(h.keyMktNo, QStringLiteral("MKT3102"));
    // The root passed to writeHandOver comes back as the front of the workbook's path.
    EXPECT_EQ(h.keyXlsfilename, m_inst.root() + QStringLiteral("/EXCEL/複数人_09B.xls"));
    EXPECT_EQ(session().g_Tokuyaku[1].tKind, QStringLiteral("HT3"));
    EXPECT_EQ(session().g_Tokuyaku[1].tType, QStringLiteral("180日型"));
    EXPECT_EQ(session().g_Tokuyaku[3].tPay, QStringLiteral("110"));
    EXPECT_EQ(session().g_Tokuyaku[6].tKind, QStringLiteral("HR1"));
    // First entry past the count. A null and an empty QString compare equal, so either one passes.
    EXPECT_EQ(session().g_Tokuyaku[7].tKind, QString());
}

// The demo installation's hand-over is the multi-person workbook's: the
// bytes of the system code page, read back with every name whole.
TEST_F(HandOverFile, readsTheDemoHandOverWrittenInTheWorkbooksCodePage)
{
    // Nothing is written here first: the bytes are those the installation was set up with.
    const QByteArray bytes = readAll(appMultiple());
    EXPECT_TRUE(bytes.contains(platform::text::toCp932(QStringLiteral("KEIYAKUSYA=有限会社さくら食品\r\n"))));
    // Spelled out as bytes so that the check does not depend on toCp932, which the line above
    // uses.
    EXPECT_TRUE(bytes.contains(QByteArray("KEIYAKUSYA=\x97\x4c\x8c\xc0\x89\xef\x8e\xd0"))) << "有限会社 in CP932";
    EXPECT_FALSE(bytes.contains(QStringLiteral("有限会社").toUtf8()));
    ASSERT_TRUE(F_GetAppMultipleIni());
    EXPECT_EQ(session().g_GetFromIni->keyKeiyakusya, QStringLiteral("有限会社さくら食品"));
    EXPECT_EQ(session().g_Tokuyaku[1].tType, QStringLiteral("180日型"));
}

// One value of TCOUNT and its outcome. `riders` matters only when `accepted` is true, because a
// refused case ends before the riders are looked at.
struct CountCase
{
    const char *name;
    const char16_t *tcount;
    bool accepted;
    int riders;
};

// Printed as its name, so that a case reads as its row of the table.
void PrintTo(const CountCase &c, std::ostream *os) { *os << c.name; }

class RiderCount : public HandOverFile, public testing::WithParamInterface<CountCase>
{
};

// A count is either refused as a whole or decides how many of the seven sections are read. "10.5"
// rounds to 10, is accepted, and still gives 7 filled riders.
TEST_P(RiderCount, readsOnlyTheCountedSectionsOfAValidCount)
{
    // The WT2 design hands over seven riders; the count decides how many are read.
    quorin::fixture::writeHandOver(appMultiple(), m_inst.root(), QStringLiteral("WT2"), QStringLiteral("TRUE"),
                                   QString::fromUtf16(GetParam().tcount));
    ASSERT_EQ(F_GetAppMultipleIni(), GetParam().accepted);
    if (!GetParam().accepted)
        return;
    // Runs to 10, the highest count accepted. For "Three", riders 1 to 3 must have a kind and 4 to
    // 10 must be empty, so the check fails for a rider too many as well as for one too few.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(session().g_Tokuyaku[n].tKind.isEmpty(), n > GetParam().riders) << "rider " << n;
}

// clang-format off
const CountCase kCounts[] = {
    {"Empty", u"", true, 0},
    {"Zero", u"0", true, 0},
    {"Three", u"3", true, 3},
    {"TenAndAHalf", u"10.5", true, 7}, // sections 8 to 10 are absent: empty riders
    {"Eleven", u"11", false, 0},
    {"MinusOne", u"-1", false, 0},
    {"Beyond16Bits", u"99999", false, 0},
    {"FullWidthSeven", u"７", false, 0},
    {"Exponent", u"1e400", false, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(A_HandOver, RiderCount, testing::ValuesIn(kCounts),
                         [](const testing::TestParamInfo<CountCase> &p) { return std::string(p.param.name); });

// Both failures are answered with false, not with an exception. A folder bearing the file's name
// stands for something that exists but cannot be read as a file.
TEST_F(HandOverFile, failsWithoutAFileAndForAFileThatCannotBeRead)
{
    QFile::remove(appMultiple());
    EXPECT_FALSE(F_GetAppMultipleIni());
    ASSERT_TRUE(QDir().mkpath(appMultiple()));
    EXPECT_FALSE(F_GetAppMultipleIni());
}

TEST_F(HandOverFile, refusesAFileInAnotherCodePageBeyondTheLimitOrBehindALink)
{
    // EUC-JP bytes of a contractor's name, which are no CP932.
    const QByteArray eucName = QByteArray::fromHex("ceebccdab0eccfba");
    // The smallest hand-over used here: one section, a name and a count of 0. The later refusals
    // each differ from it in one respect.
    const QByteArray valid = "[DAIHYOUMOUSIKOMI]\r\nKEIYAKUSYA=x\r\nTCOUNT=0\r\n";
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Accepted first, so that the refusals below can only come from what was changed and not from
    // the short form of the file.
    write(appMultiple(), valid);
    ASSERT_TRUE(F_GetAppMultipleIni());

    write(appMultiple(), "[DAIHYOUMOUSIKOMI]\r\nKEIYAKUSYA=" + eucName + "\r\nTCOUNT=0\r\n");
    EXPECT_FALSE(F_GetAppMultipleIni()) << "another code page";

    // Appends 5 MiB of semicolons to the accepted text; size is what makes the difference.
    write(appMultiple(), valid + QByteArray(5 * 1024 * 1024, ';'));
    EXPECT_FALSE(F_GetAppMultipleIni()) << "beyond the limit";

    const QString outside = m_inst.root() + QStringLiteral("/outside.ini");
    write(outside, valid);
    // The old file has to go first, because QFile::link does not replace an existing name. The
    // link's target holds the accepted text, so the refusal is due to the link itself.
    QFile::remove(appMultiple());
    ASSERT_TRUE(QFile::link(outside, appMultiple()));
    EXPECT_FALSE(F_GetAppMultipleIni()) << "a link";
    QFile::remove(outside);
}

// The text of the setup file and whether the print dialog option is on after reading it.
struct PrintDlgCase
{
    const char *name;
    const char16_t *file;
    bool shown;
};

// Printed as its name, so that a case reads as its row of the table.
void PrintTo(const PrintDlgCase &c, std::ostream *os) { *os << c.name; }

class PrintDialogOption : public HandOverFile, public testing::WithParamInterface<PrintDlgCase>
{
};

// Only the value 1 switches the option on; 0, the word "true" and a missing key all leave it off.
TEST_P(PrintDialogOption, isOnForOneOnly)
{
    quorin::fixture::writeTextFile(m_inst.otherFile(QStringLiteral("PlenoraSetupINIFile.ini")),
                                   QString::fromUtf16(GetParam().file));
    // Starts from the opposite of the expected value, so the test passes only if the call really
    // sets g_PrintDlg, also in the cases where the result is false.
    session().g_PrintDlg = !GetParam().shown;
    // A readable hand-over is needed as well, since the option is checked only after the whole
    // call has succeeded.
    quorin::fixture::writeHandOver(appMultiple(), m_inst.root(), QStringLiteral("CS3"));
    ASSERT_TRUE(F_GetAppMultipleIni());
    EXPECT_EQ(session().g_PrintDlg, GetParam().shown);
}

// clang-format off
const PrintDlgCase kPrintDlg[] = {
    {"One", u"[Plenora2012Setup]\nEXCELPATH=\nPRINTDLG=1\n", true},
    {"Zero", u"[Plenora2012Setup]\nPRINTDLG=0\n", false},
    {"Word", u"[Plenora2012Setup]\nPRINTDLG=true\n", false},
    {"Missing", u"[Plenora2012Setup]\nEXCELPATH=\n", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(A_HandOver, PrintDialogOption, testing::ValuesIn(kPrintDlg),
                         [](const testing::TestParamInfo<PrintDlgCase> &p) { return std::string(p.param.name); });

} // namespace
