#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The real clients a writer's output is checked with: the password tool (msoffcrypto
// under Debian's /usr/bin/python3) and LibreOffice, which renders and prints every
// workbook, with pdftotext reading its PDF. Tests that use these carry the CTest label
// "real-client" (plenora_add_test(... LABELS real-client)) and skip when a tool is missing.
//
//   using namespace platform::excel::testing;
//   if (!realClientsInstalled()) GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
//   EXPECT_FALSE(clientOpens(path, QStringLiteral("wrong")));
//   const QString text = renderedText(path, password);     // "" when it could not be rendered
//   EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎")));
namespace platform::excel::testing {

bool realClientsInstalled();

// True when the password tool opens the file with this password (a file without a
// password to open never opens with one).
bool clientOpens(const QString &path, const QString &password);
// The package inside an encrypted file, decrypted by the password tool; empty when the
// password is wrong or the file is not encrypted.
QByteArray clientDecrypt(const QString &path, const QString &password);

// Converts a workbook (an unencrypted package, any extension) to PDF with LibreOffice, in
// outFolder; returns the PDF's path, or empty on failure (the reason in *error when
// given). Every conversion of the test code goes through here. Under CTest the
// conversion goes to the one LibreOffice of the run, the office server that the fixture
// "office" starts (tests/support/office_server.py; PLENORA_OFFICE_SERVER names its
// socket); when the variable is unset or nothing listens there, LibreOffice is started
// for this conversion in a private profile (some seconds).
QString officePdf(const QString &workbookPath, const QString &outFolder, QString *error = nullptr);
// The PDF's text as pdftotext reads it (with -layout when layout is true).
QString pdfText(const QString &pdfPath, bool layout = false);

// One word of a PDF page with its box in points from the page's top-left corner.
struct PdfWord
{
    int page = 0; // 1-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};
std::vector<PdfWord> pdfWords(const QString &pdfPath);

// The whole check of a writer's file: decrypts it with the password tool when a password
// is given, renders it with LibreOffice and returns the PDF's text; empty on any failure.
QString renderedText(const QString &path, const QString &password = QString());

} // namespace platform::excel::testing
