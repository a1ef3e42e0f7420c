#include "FormFixture.h"

#include "platform/excel/Shape.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <QFile>
#include <QRegularExpression>

using namespace quorin;
using namespace quorin::formtest;
using namespace Qt::StringLiterals;

namespace {

// The real clients: the print control's run (a new workbook, the writer, the
// blank sheets deleted, saved in OTHER with the workbook password) gives a
// file that opens only with the password and prints the entries.
class RealClientForms : public EveryForm
{
};

QString spaced(const QString &digits)
{
    QString pattern;
    for (const QChar c : digits)
        pattern += QRegularExpression::escape(QString(c)) + QStringLiteral("\\s*");
    return pattern;
}

TEST_P(RealClientForms, savedOutputOpensOnlyWithThePasswordAndPrintsTheEntries)
{
    using namespace platform::excel::testing;
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    const auto bag = startedBag(kind());
    ASSERT_TRUE(bag);
    ASSERT_TRUE(write(kind(), *bag));
    output().deleteSheetsLike(QStringLiteral("Sheet*"));
    QString premium;
    for (int i = 1; i <= 9; ++i)
        premium += text(sheet(1), QStringLiteral("txtPremiumTotal%1").arg(i));
    const QString path = m_inst.otherFile(QStringLiteral("代表申込書.xlsx"));
    const QString password = platform::settings::workbookPassword();
    output().SaveAs(path, password);

    EXPECT_FALSE(clientOpens(path, password + QStringLiteral("x")));
    ASSERT_TRUE(clientOpens(path, password));
    // Rendered with its layout, so that a row of boxes reads as one line.
    const QByteArray plain = clientDecrypt(path, password);
    ASSERT_FALSE(plain.isEmpty());
    const QString plainPath = m_inst.otherFile(QStringLiteral("plain.xlsx"));
    QFile plainFile(plainPath);
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.write(plain);
    plainFile.close();
    const QString pdfPath = officePdf(plainPath, m_inst.other());
    ASSERT_FALSE(pdfPath.isEmpty());
    const QString pdf = pdfText(pdfPath, true);
    ASSERT_FALSE(pdf.isEmpty());
    for (const QString &pattern : {QStringLiteral("トウキョウトミナトクシバコウエン"), spaced(QStringLiteral("105")),
                                   spaced(QStringLiteral("0011")), spaced(premium), QStringLiteral("●"),
                                   QRegularExpression::escape(bag->cMkh().keisankijunbi1()),
                                   QRegularExpression::escape(bag->cMkh().keisankijunbi2()),
                                   QStringLiteral("3\\.00\\.00"), QStringLiteral("株式会社みなと精機")})
        EXPECT_TRUE(pdf.contains(QRegularExpression(pattern))) << pattern.toStdString();
    // The main sheet prints first, the contractor's copy after it.
    EXPECT_LT(pdf.indexOf(QStringLiteral("会社使用欄")), pdf.indexOf(QStringLiteral("保険契約者控")));
    if (qEnvironmentVariableIsSet("QUORIN_KEEP_OUTPUT")) {
        const QString kept = qEnvironmentVariable("QUORIN_KEEP_OUTPUT") + u'/' + kind();
        QFile::copy(path, kept + QStringLiteral(".xlsx"));
        QFile text(kept + QStringLiteral(".txt"));
        if (text.open(QIODevice::WriteOnly))
            text.write(pdf.toUtf8());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RealClientForms, ::testing::Values("CS3", "WU1", "WT2", "WV2", "DI2", "TF1"), kindName);

} // namespace
