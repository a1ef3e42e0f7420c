// The batch application workbook in real clients: the password tool opens
// each form only with the workbook password, and LibreOffice's PDF of it shows
// the particulars, the income band, the products with their notes and the
// beneficiary blocks.
#include "tests/reports/portrait/MoshikomishoFixture.h"

#include "tests/support/CaseName.h"

#include "platform/excel/testing/RealClient.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>

using namespace plenora::testing::moshikomisho;
using plenora::testing::ReportFixture;

namespace {

// One run of the suite: which of the two work files to write and which mark must then be found in
// its print.
struct Form
{
    // Also the base name of the PDF kept for the documentation.
    const char *name;
    bool hikae;
    const char16_t *side; // the form's own mark
};

const Form Forms[] = {{"insurersForm", false, u"保険会社提出用"}, {"copy", true, u"お客さま控"}};

// GoogleTest finds this function through the namespace of Form, so the two have to stay together;
// without it a failing case is printed as raw bytes.
void PrintTo(const Form &form, std::ostream *os) { *os << form.name; }

class MoshikomishoClient : public ::testing::TestWithParam<Form>
{
};

// pdftotext's text without the blanks it puts between boxes.
QString squeezed(QString text)
{
    // Without the Unicode option \s leaves a full-width blank in place. The death-benefit clause
    // holds one after 付加なし, and it is looked for below as two strings, one for each side of that
    // blank.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

TEST_P(MoshikomishoClient, opensOnlyWithThePasswordAndPrintsTheApplication)
{
    using namespace platform::excel::testing;
    // Checked before the fixture is set up: without the clients the case is reported as skipped,
    // not as failed.
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    const Form &form = GetParam();
    ReportFixture fx;
    // Name, birth date and sex stay at the fixture's defaults; the age of 46 looked for in the
    // print comes from there too.
    fx.insured({.tool = Tool, .id = 1});
    fx.insured({.tool = Tool, .id = 2, .name = QStringLiteral("佐藤花子"), .age = 38, .sex = QStringLiteral("2")});
    for (const int id : {1, 2}) {
        // The term 60歳 with 14 years fits the first person, 60 - 46 = 14. A hospital benefit paid
        // to 60 gets the clause with the tenfold death benefit.
        fx.line({.tool = Tool,
                 .insured = id,
                 .product = QStringLiteral("WU1"),
                 .name = QStringLiteral("入院保障保険"),
                 .hara = QStringLiteral("60歳"),
                 .haraYear = 14,
                 .sum = 10000});
        fx.line({.tool = Tool,
                 .insured = id,
                 .id = 2,
                 .product = QStringLiteral("EP1"),
                 .name = QStringLiteral("養老保険"),
                 .hoki = QStringLiteral("10年"),
                 .hokiYear = 10,
                 .hara = QStringLiteral("10年"),
                 .haraYear = 10,
                 .sum = 3000000});
    }
    // This note stops at its colon. The writer adds the ending of the clause, which the print is
    // searched for below.
    note(fx, QStringLiteral("WU1"), QStringLiteral("A"), 1, QStringLiteral("死亡保険金の特則："));
    note(fx, QStringLiteral("EP1"), QStringLiteral("A"), 1, QStringLiteral("満期保険金は契約者にお支払いします。"));
    // One product asks for the death beneficiary and the other for the maturity beneficiary, so
    // both blocks appear only if the writer combines the rules of a person's products.
    rule(fx, QStringLiteral("WU1"), QStringLiteral("A"), QStringLiteral("終身"), QStringLiteral("60歳"), true, false);
    rule(fx, QStringLiteral("EP1"), QStringLiteral("A"), QStringLiteral("10年"), QStringLiteral("10年"), false, true);
    fx.build();
    // From here on rows are changed with UPDATE, which does nothing to a row that does not exist
    // yet, so the build has to come first.
    setApplicationKata(fx, QStringLiteral("基本型"));
    for (const int id : {1, 2}) {
        setInsured(fx, id, particulars());
        // Each column gets its own UPDATE, so this second call leaves the particulars set just
        // before as they are.
        setInsured(fx, id,
                   {{QStringLiteral("Uketorinin_Shibo_Shimei"), QStringLiteral("ご契約者")},
                    {QStringLiteral("Uketorinin_Manki_Shimei"), QStringLiteral("山田花子")}});
    }
    ASSERT_TRUE(write(form.hikae));

    const QString file = workFile(fx, form.hikae);
    // The wrong password is tried too, because opening with the right one alone would not show
    // that the file is protected.
    EXPECT_FALSE(clientOpens(file, QStringLiteral("wrong")));
    ASSERT_TRUE(clientOpens(file, BookPassword));
    // PLENORA_MOSHIKOMISHO_PDF names a folder that receives the PDF (the picture of the documentation).
    if (const QString keep = qEnvironmentVariable("PLENORA_MOSHIKOMISHO_PDF"); !keep.isEmpty()) {
        const QString plain = keep + u'/' + QString::fromLatin1(form.name) + QStringLiteral(".xlsx");
        // QFile creates no folders, so the folder named in the variable has to exist already.
        QFile out(plain);
        if (out.open(QIODevice::WriteOnly))
            out.write(clientDecrypt(file, BookPassword));
        // Closing writes out what is still buffered; the PDF is made from the complete file.
        out.close();
        officePdf(plain, keep);
    }
    // With the blanks gone the expected strings are written without them as well: the workbook's
    // contractor cell has two blanks before 様, the string below has none.
    const QString printed = squeezed(renderedText(file, BookPassword));
    for (const QString &expected : {QString::fromUtf16(form.side),
                                    QStringLiteral("株式会社ゾヴ商事様"),
                                    QStringLiteral("東京都千代田区丸の内一丁目1番1号"),
                                    QStringLiteral("●1,001万～1,500万円"),
                                    QStringLiteral("1,500万円"),
                                    QStringLiteral("昭和55年1月2日"),
                                    QStringLiteral("46歳"),
                                    QStringLiteral("38歳"),
                                    QStringLiteral("女性"),
                                    QStringLiteral("口座振替月払"),
                                    QStringLiteral("12,345円"),
                                    QStringLiteral("入院保障保険基本型"),
                                    QStringLiteral("10,000"),
                                    QStringLiteral("死亡保険金の特則：付加なし"),
                                    QStringLiteral("主契約の死亡保険金は入院給付金日額の10倍"),
                                    QStringLiteral("養老保険基本型"),
                                    QStringLiteral("3,000,000"),
                                    QStringLiteral("満期保険金は契約者にお支払いします。"),
                                    QStringLiteral("指定代理請求特約付加なし"),
                                    QStringLiteral("死亡保険金受取人"),
                                    QStringLiteral("法人・雇用主"),
                                    QStringLiteral("満期保険金受取人"),
                                    QStringLiteral("山田花子"),
                                    QStringLiteral("100%")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n--- printed:\n"
                                                << printed.toStdString();
    // Only the copy carries the insured persons' names.
    EXPECT_EQ(printed.contains(QStringLiteral("山田太郎")), form.hikae);
    // The maturity beneficiary is printed on both forms, but that name differs from both insured
    // persons' names and cannot upset these two checks.
    EXPECT_EQ(printed.contains(QStringLiteral("佐藤花子")), form.hikae);
}

INSTANTIATE_TEST_SUITE_P(Forms, MoshikomishoClient, ::testing::ValuesIn(Forms), plenora::testing::CaseName());
