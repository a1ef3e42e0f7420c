// The saved illustration as real clients see it: msoffcrypto-tool opens it only
// with the workbook password, LibreOffice renders the decrypted copy to PDF.
#include "PortraitTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::PortraitTest;

namespace {

// Runs a program; its standard output, or no value when it failed.
std::optional<QString> runTool(const QString &program, const QStringList &arguments, int timeoutMs = 240000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool decrypt(const QString &in, const QString &out, const QString &password)
{
    const QString script = u"import sys, msoffcrypto\n"
                           u"f = msoffcrypto.OfficeFile(open(sys.argv[1], 'rb'))\n"
                           u"f.load_key(password=sys.argv[3])\n"
                           u"with open(sys.argv[2], 'wb') as out:\n"
                           u"    f.decrypt(out)\n"_s;
    return runTool(u"/usr/bin/python3"_s, {u"-c"_s, script, in, out, password}).has_value();
}

// The text of the PDF LibreOffice makes of `xlsx`.
std::optional<QString> pdfText(const QString &xlsx, const QTemporaryDir &dir)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty())
        return std::nullopt;
    const QString profile = QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString();
    if (!runTool(soffice, {u"-env:UserInstallation="_s + profile, u"--headless"_s, u"--convert-to"_s, u"pdf"_s,
                           u"--outdir"_s, dir.path(), xlsx}))
        return std::nullopt;
    const QString pdf = dir.filePath(QFileInfo(xlsx).completeBaseName() + u".pdf"_s);
    // Keep a copy for the eyes of whoever looks at the test run.
    QFile::remove(QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/portrait-illustration.pdf"_s);
    QFile::copy(pdf, QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/portrait-illustration.pdf"_s);
    return runTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
}

class RealClient : public PortraitTest
{
};

TEST_F(RealClient, illustrationOpensOnlyWithItsPasswordAndRendersItsValues)
{
    wholeLife(30);
    fx.line({.id = 2,
             .product = u"H62"_s,
             .name = u"先進医療特約"_s,
             .hoki = u"10年"_s,
             .hokiYear = 10,
             .hara = u"10年"_s,
             .haraYear = 10,
             .sum = 5000000,
             .premium = 4321});
    fx.matrix(u"H62"_s, QVariant(), u"010000"_s);
    fx.build();
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request()));

    QTemporaryDir dir;
    const QString plain = dir.filePath(u"illustration.xlsx"_s);
    EXPECT_FALSE(decrypt(fx.workFile(), dir.filePath(u"wrong.xlsx"_s), u"wrong"_s));
    ASSERT_TRUE(decrypt(fx.workFile(), plain, u"book-pw"_s));
    const std::optional<QString> text = pdfText(plain, dir);
    ASSERT_TRUE(text.has_value());
    const QString compact = QString(*text).remove(u' ');
    for (const QString &expected : {u"株式会社ゾヴ商事様"_s, u"終身保険"_s, u"先進医療特約"_s, u"12,345"_s, u"4,321"_s,
                                    u"令和8年4月1日"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s, u"10,000,000"_s,
                                    u"2,500,000"_s, u"意向把握確認書（法人契約）"_s, u"さくら保険事務所"_s}) {
        EXPECT_TRUE(compact.contains(expected)) << expected.toStdString();
    }
}

} // namespace
