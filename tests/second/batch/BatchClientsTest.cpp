#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"
#include "second/core/A_HandOver.h"
#include "second/core/QuorinSession.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quorin;
namespace client = platform::excel::testing;

namespace {

struct Kind
{
    const char *code;
    const char *tool;
    // A text of the kind's own product lines that the PDF shows.
    const char *line;
    // The first premium of one insured.
    const char *premium;
};

void PrintTo(const Kind &k, std::ostream *os) { *os << k.code; }

// clang-format off
const Kind Kinds[] = {
    {"CS3", "MKT3101", "主契約に上皮内新生物治療給付特約が付加されている場合の特則付加あり", "2,900"},
    {"WU1", "MKT3102", "無事故割引特則付加あり", "4,730"},
    {"WT2", "MKT3103", "先進医療に係る技術料と同額", "4,650"},
    {"WS2", "MKT3104", "低払いもどし金特則付加あり", "4,720"},
    {"WV2", "MKT3105", "3大疾病診断保険料払込免除特則付加あり", "3,870"},
    {"DI2", "MKT3106", "リビング・ニーズ特約", "3,030"},
    {"TF1", "MKT3107", "10年確定年金定額型", "5,120"},
};
// clang-format on

// Text as pdftotext gives it, without the blanks it puts between boxes.
QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

class BatchRealClient : public testing::TestWithParam<Kind>
{
protected:
    batchtest::BatchInstallation m_fx;
    QTemporaryDir m_out;
};

// The demo design of each kind after a real start (the hand-over of the
// multi-person workbook read into the kind's bag), printed both ways.
TEST_P(BatchRealClient, originalsAndCopiesOpenOnlyWithThePasswordAndShowTheirValues)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    const QString kind = QString::fromLatin1(GetParam().code);
    const QString ini = m_fx.installation().otherFile(QStringLiteral("APPMULTIPLE.ini"));
    fixture::writeHandOver(ini, m_fx.installation().root(), kind);
    ASSERT_TRUE(F_GetAppMultipleIni());
    session().g_Kind = kind;
    ASSERT_TRUE(makeRepresentativeWriter(kind)->setInitInfo(session().g_Bag));
    session().g_Bag->cMkh().setKskanyusyabangou(QStringLiteral("98765"));

    const QString password = platform::settings::workbookPassword();
    const QString tool = QString::fromLatin1(GetParam().tool);
    auto writer = makeBatchWriter(kind);
    ASSERT_TRUE(writer->TransMoshikomishoShutsuryoku(tool, password, platform::settings::sheetPassword(), false));
    ASSERT_TRUE(writer->TransMoshikomishoShutsuryoku(tool, password, platform::settings::sheetPassword(), true));

    for (const bool copies : {false, true}) {
        const QString file = m_fx.workFile(copies);
        EXPECT_FALSE(client::clientOpens(file, QStringLiteral("wrongpw")));
        ASSERT_TRUE(client::clientOpens(file, password));
        // Decrypted by the password tool, rendered by LibreOffice, read by pdftotext.
        const QString plain = m_out.filePath(copies ? QStringLiteral("copies.xlsx") : QStringLiteral("originals.xlsx"));
        {
            QFile out(plain);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(client::clientDecrypt(file, password));
        }
        const QString pdf = client::officePdf(plain, m_out.path());
        ASSERT_FALSE(pdf.isEmpty());
        if (qEnvironmentVariableIsSet("QUORIN_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("QUORIN_KEEP_PDF") + u'/' + kind + QFileInfo(pdf).fileName());
        const QString text = squeezed(client::pdfText(pdf, true));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(QStringLiteral("昭和45年4月15日"))) << kind.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().line))) << kind.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("2026/12/01")));
        // The page of the pages, and the day of writing in the contract date's form.
        EXPECT_TRUE(text.contains(QStringLiteral("頁1/1"))) << kind.toStdString();
        if (!copies)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("作成日\\d{4}/\\d{2}/\\d{2}頁")).match(text).hasMatch())
                << kind.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("S建")), !copies);
        EXPECT_EQ(text.contains(QStringLiteral("98765")), !copies);
        EXPECT_EQ(text.contains(QStringLiteral("太郎")), copies);
        EXPECT_TRUE(text.contains(QString::fromLatin1(GetParam().premium))) << kind.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BatchRealClient, testing::ValuesIn(Kinds),
                         [](const auto &kind) { return std::string(kind.param.code); });

} // namespace
