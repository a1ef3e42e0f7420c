// Checks against programs that were written independently of ours: the Debian
// decryption tool reads our files, and the spreadsheet application both opens
// ours with the password and writes files that we open.
#include "platform/excel/crypto/PackageEncryption.h"

#include "TestPackages.h"
#include "platform/excel/crypto/CryptoError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel::crypto;
using cryptotest::runPython;

namespace {

const QString password = QStringLiteral("申込書2024!");
const QString cellText = QStringLiteral("ご契約者様");

const QString toolDecrypt = QStringLiteral("import sys, msoffcrypto\n"
                                           "f = msoffcrypto.OfficeFile(open(sys.argv[1], 'rb'))\n"
                                           "f.load_key(password=sys.argv[2])\n"
                                           "with open(sys.argv[3], 'wb') as out:\n"
                                           "    f.decrypt(out)\n");

class RealClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_package = cryptotest::workbookWithText(m_dir.path(), cellText);
        ASSERT_TRUE(m_package.startsWith("PK"));
    }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Opens the file in the spreadsheet application and returns sheet 1 as CSV, or
    // the helper's exit code as text when it could not.
    QString openInOffice(const QString &file, const QString &pw, const char *name)
    {
        const QString csv = path(name);
        const auto r = runPython({QStringLiteral(OFFICE_CLIENT_SCRIPT), QStringLiteral("csv"), file, csv, pw,
                                  m_dir.filePath(QStringLiteral("profile-") + QLatin1String(name))});
        if (r.exitCode != 0)
            return QStringLiteral("exit %1").arg(r.exitCode);
        return QString::fromUtf8(cryptotest::readFile(csv)).trimmed();
    }

    QTemporaryDir m_dir;
    QByteArray m_package;
};

} // namespace

TEST_F(RealClient, decryptionToolReadsOurFileWithThePasswordOnly)
{
    writeEncryptedFile(path("ours.xlsx"), m_package, password);
    auto r = runPython({QStringLiteral("-c"), toolDecrypt, path("ours.xlsx"), password, path("tool.xlsx")});
    ASSERT_EQ(r.exitCode, 0) << r.output.constData();
    EXPECT_EQ(cryptotest::readFile(path("tool.xlsx")), m_package);

    r = runPython({QStringLiteral("-c"), toolDecrypt, path("ours.xlsx"), QStringLiteral("wrong"), path("no.xlsx")});
    EXPECT_NE(r.exitCode, 0);
}

TEST_F(RealClient, spreadsheetApplicationOpensOurFileWithThePasswordOnly)
{
    writeEncryptedFile(path("ours.xlsx"), m_package, password);
    EXPECT_EQ(openInOffice(path("ours.xlsx"), password, "right.csv"), cellText);
    EXPECT_EQ(openInOffice(path("ours.xlsx"), QStringLiteral("wrong"), "wrong.csv"), QStringLiteral("exit 3"));
}

TEST_F(RealClient, weOpenTheStandardEncryptionThatTheSpreadsheetApplicationWrites)
{
    cryptotest::writeFile(path("plain.xlsx"), m_package);
    const auto r = runPython({QStringLiteral(OFFICE_CLIENT_SCRIPT), QStringLiteral("encrypt"), path("plain.xlsx"),
                              path("theirs.xlsx"), password, path("profile-encrypt")});
    ASSERT_EQ(r.exitCode, 0) << r.output.constData();
    const QByteArray theirs = cryptotest::readFile(path("theirs.xlsx"));
    ASSERT_EQ(schemeOf(theirs), Scheme::Standard);

    // Their package, as the independent decryption tool reads it, is what we read.
    const auto t = runPython({QStringLiteral("-c"), toolDecrypt, path("theirs.xlsx"), password, path("tool.xlsx")});
    ASSERT_EQ(t.exitCode, 0) << t.output.constData();
    const QByteArray package = decryptPackage(theirs, password);
    EXPECT_TRUE(package.startsWith("PK\x03\x04"));
    EXPECT_EQ(package, cryptotest::readFile(path("tool.xlsx")));

    try {
        decryptPackage(theirs, QStringLiteral("wrong"));
        ADD_FAILURE() << "a wrong password opened the file";
    } catch (const CryptoError &e) {
        EXPECT_EQ(e.code(), CryptoError::Code::WrongPassword);
    }

    // And our encryption of their package opens in the application again.
    writeEncryptedFile(path("again.xlsx"), package, password);
    EXPECT_EQ(openInOffice(path("again.xlsx"), password, "again.csv"), cellText);
}
