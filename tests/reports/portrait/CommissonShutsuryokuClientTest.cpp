// The commission estimate work file in real clients: the Debian decryption
// tool opens it only with the workbook password, and LibreOffice's PDF of the
// decrypted copy shows the agency, the options line, the lines and the footer.
#include "reports/portrait/CommissonShutsuryoku.h"

#include "tests/reports/portrait/CommissionFixture.h"

#include "platform/excel/testing/RealClient.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::text::Money;

namespace {

// With -c, sys.argv[0] is "-c" itself, so the arguments are input, password and output. An
// uncaught Python exception gives a nonzero exit code, which is how a refused password shows.
const QString Decrypt = QStringLiteral("import sys, msoffcrypto\n"
                                       "f = msoffcrypto.OfficeFile(open(sys.argv[1], 'rb'))\n"
                                       "f.load_key(password=sys.argv[2])\n"
                                       "with open(sys.argv[3], 'wb') as out:\n"
                                       "    f.decrypt(out)\n");

// Returns the exit code, or -1 when the program did not start, ran past `ms` or crashed. In the
// first two cases `output` is left untouched.
int run(const QString &program, const QStringList &args, QString *output = nullptr, int ms = 180000)
{
    QProcess p;
    // Python writes its traceback to stderr, and merging the channels brings it into the failure
    // message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(ms))
        return -1;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(CommissonShutsuryokuRealClient, opensOnlyWithThePasswordAndPrintsTheValues)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // These are external tools, so their absence skips the test instead of failing it.
    if (soffice.isEmpty() || pdftotext.isEmpty() || !QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "soffice, pdftotext or Debian's python3 is not installed";

    // The work file lies in the fixture's temporary folder, so fx has to live until the last read
    // of it.
    plenora::testing::CommissionFixture fx;
    fx.twoInsuredDesign();
    fx.build();
    ASSERT_TRUE(plenora::reports::ZOVFunc_CommissonShutsuryoku(
        QStringLiteral("MKT1101"), QStringLiteral("Ver3.00.00"), QStringLiteral("wb-pass"),
        QStringLiteral("sheet-pass"), QStringLiteral("第1分野料率表Ａ"), QStringLiteral("第3分野料率表Ｂ"),
        Money::fromDouble(1.2)));

    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("commission.xlsx"));
    // Both attempts name the same output path. The script opens it with 'wb', which truncates, so
    // nothing left by the refused attempt can end up in the good copy.
    EXPECT_NE(run(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"), Decrypt, fx.workFile(), QStringLiteral("wrong"), plain}),
              0);
    QString out;
    ASSERT_EQ(run(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"), Decrypt, fx.workFile(), QStringLiteral("wb-pass"), plain}, &out),
              0)
        << out.toStdString();

    QString error;
    const QString pdf = platform::excel::testing::officePdf(plain, dir.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    // PLENORA_COMMISSION_PDF names a file that receives the PDF (the picture of
    // the documentation).
    if (const QString keep = qEnvironmentVariable("PLENORA_COMMISSION_PDF"); !keep.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so a PDF kept from an earlier run is
        // removed first.
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
    const QString printed = platform::excel::testing::pdfText(pdf);
    ASSERT_FALSE(printed.isEmpty());
    for (const QString &expected :
         {QStringLiteral("さくら保険事務所"), QStringLiteral("1：第1分野料率表Ａ"),
          QStringLiteral("3：第3分野料率表Ｂ"), QStringLiteral("1.2"), QStringLiteral("株式会社さくら"),
          QStringLiteral("終身保険"), QStringLiteral("技術料と同額"), QStringLiteral("10,000,000円"),
          QStringLiteral("MKT3001/Ver3.00.00")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n--- printed:\n"
                                                << printed.toStdString();
    // Each of the two insured has one such line. The count notices a lost or doubled line, which
    // contains() would miss.
    EXPECT_EQ(printed.count(QStringLiteral("終身保険")), 2);
}
