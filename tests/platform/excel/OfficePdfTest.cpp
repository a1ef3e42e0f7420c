// The one conversion of the test code: under CTest it goes to the run's office
// server, which reports what it could not convert; where nothing listens on the
// socket it starts LibreOffice for the conversion.
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"

#include "tests/support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;
namespace harness = platform::excel::testing;

namespace {

using plenora::testing::ScopedEnv;

// The fixture "office" runs the server: its socket is there while it listens.
bool serverRuns()
{
    const QString socket = qEnvironmentVariable("PLENORA_OFFICE_SERVER");
    return !socket.isEmpty() && QFileInfo::exists(socket);
}

class OfficePdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!harness::realClientsInstalled())
            GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto is not installed";
    }
    QString workbook(const QString &text)
    {
        const QString file = m_dir.filePath(QStringLiteral("in/book.xlsx"));
        QDir().mkpath(QFileInfo(file).path());
        Application app;
        app.setDisplayAlerts(false);
        Workbook &book = app.Workbooks().Add();
        book.Sheets(1).Range(QStringLiteral("B2")).setValue(text);
        book.SaveAs(file);
        return file;
    }
    QString out() const { return m_dir.filePath(QStringLiteral("out")); }
    // The conversion ran in a LibreOffice of its own (its profile is in the out
    // folder, in a folder of a random name).
    bool ownLibreOffice() const
    {
        return !QDir(out()).entryList({QStringLiteral("office-*")}, QDir::Dirs | QDir::Hidden).isEmpty();
    }
    QTemporaryDir m_dir;
};

TEST_F(OfficePdf, goesToTheServerOfTheRunAndShowsTheText)
{
    if (!serverRuns())
        GTEST_SKIP() << "run without the office server";
    QString error;
    const QString pdf = harness::officePdf(workbook(QStringLiteral("サーバー変換")), out(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    EXPECT_TRUE(harness::pdfText(pdf).contains(QStringLiteral("サーバー変換")));
    EXPECT_FALSE(ownLibreOffice());
    // Only the PDF is left: the renamed copy of the input is gone.
    EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{QFileInfo(pdf).fileName()});
}

TEST_F(OfficePdf, startsItsOwnLibreOfficeWhenNothingListensOnTheSocket)
{
    const ScopedEnv server("PLENORA_OFFICE_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-server"))));
    QString error;
    const QString pdf = harness::officePdf(workbook(QStringLiteral("単独変換")), out(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    EXPECT_TRUE(harness::pdfText(pdf).contains(QStringLiteral("単独変換")));
    EXPECT_TRUE(ownLibreOffice());
}

TEST_F(OfficePdf, aFileTheServerCannotOpenFailsWithItsReason)
{
    if (!serverRuns())
        GTEST_SKIP() << "run without the office server";
    const QString junk = m_dir.filePath(QStringLiteral("junk.xlsx"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("PK\x03\x04 not a package at all", 28));
    f.close();
    QString error;
    EXPECT_TRUE(harness::officePdf(junk, out(), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("office server"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("junk"))) << error.toStdString();
    EXPECT_TRUE(QDir(out()).entryList(QDir::Files).isEmpty());
}

} // namespace
