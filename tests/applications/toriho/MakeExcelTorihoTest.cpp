/*
 * Checks the two ways a handling report becomes a sheet: MakeExcelToriho adds it to a workbook
 * that the caller has open, and MakeTorihoWorkbook writes a password-protected work file. The
 * fixture sets up a session installation in a temporary folder and a blank output workbook, but no
 * template folder, so a test has to call useTemplates before a build that should succeed. Both
 * functions report failure by returning false; the tests then look at what was left behind, namely
 * the sheet count, the open workbooks or the earlier work file.
 */
#include "applications/toriho/MakeExcelToriho.h"

#include "applications/common/CLS_TORIHO.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_TORIHO;

namespace {

const QString kTemplates = QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE");

// An installation whose Template folder is the demo installation's, and an
// output workbook of three blank sheets.
class MakeExcelToriho : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        // Three blank sheets to start with, so a successful build shows as a count of 4 and a
        // failed one as 3.
        app.setSheetsInNewWorkbook(3);
        out = &app.Workbooks().Add();
    }
    void TearDown() override { plenora::resetSession(); }

    void useTemplates(const QString &folder = kTemplates) { install.addFileRow(QStringLiteral("Template"), folder); }
    // The report is added behind the existing sheets, so after a successful build the last one is
    // the report.
    excel::Worksheet &written() { return out->Sheets(out->Sheets().Count()); }
    QString shape(const QString &name) { return written().Shapes(name).TextFrame().Characters().Text(); }
    QStringList boxes(const QString &base, int count)
    {
        QStringList texts;
        for (int i = 1; i <= count; ++i)
            texts << shape(base + QString::number(i));
        return texts;
    }

    // Declared before install, which takes its path from it; destruction runs in reverse, so the
    // folder outlives the installation inside it.
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    excel::Application app;
    // Belongs to app; the fixture keeps a plain pointer and does not delete it.
    excel::Workbook *out = nullptr;
};

TEST_F(MakeExcelToriho, newReportGivesAnEmptyProtectedFourthSheet)
{
    useTemplates();
    const CLS_TORIHO report;
    ASSERT_TRUE(plenora::MakeExcelToriho(report, app, out->Name()));
    ASSERT_EQ(out->Sheets().Count(), 4);
    excel::Worksheet &sheet = written();
    EXPECT_EQ(sheet.Name(), QStringLiteral("取扱者報告書"));
    EXPECT_TRUE(sheet.ProtectContents());
    // Shows that the sheet was protected with the configured password. It has to follow the
    // ProtectContents check, because it lifts the protection.
    EXPECT_NO_THROW(sheet.Unprotect(platform::settings::sheetPassword()));
    int textBoxes = 0;
    for (int i = 1; i <= sheet.Shapes().Count(); ++i) {
        EXPECT_EQ(sheet.Shapes().Item(i).TextFrame().Characters().Text(), QString())
            << sheet.Shapes().Item(i).Name().toStdString();
        ++textBoxes;
    }
    // The count also keeps the loop honest: with no shapes on the sheet, the empty-text checks
    // would pass without looking at anything.
    EXPECT_EQ(textBoxes, 92);
    // The template is closed again; the application keeps running.
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

// What the report writes for its texts, marks (both marks of a pair stay ticked:
// the record does not keep them exclusive), digit boxes (filled from the right)
// and FATCA codes (the code that heads the stored entry) is a case folder under
// cases/ each, compared as a whole workbook by TorihoWriterCasesTest.cpp.

TEST_F(MakeExcelToriho, missingShapeGivesFalse_targetUnchanged_templateClosed)
{
    // A template without the FATCA box, the last shape the writer fills.
    const QString folder = dir.filePath(QStringLiteral("BrokenTemplates"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // An application of its own, gone at the end of the block, so the workbook count checked
        // on app later is not affected by this preparation.
        excel::Application builder;
        excel::Workbook &tpl = builder.Workbooks().Open(kTemplates + QStringLiteral("/取扱者報告書.xlt"));
        // Renaming keeps the shape on the sheet but makes the lookup by its name fail.
        tpl.Sheets(1).Shapes(QStringLiteral("txtFATCA")).setName(QStringLiteral("txtOther"));
        tpl.SaveAs(folder + QStringLiteral("/取扱者報告書.xltx"), excel::FileFormat::OpenXMLTemplate);
        tpl.Close(false);
    }
    useTemplates(folder);
    CLS_TORIHO report;
    report.setTxtReferNo(QStringLiteral("X1"));
    EXPECT_FALSE(plenora::MakeExcelToriho(report, app, out->Name()));
    // The failure comes after other shapes were filled, yet no half-written sheet stays in the
    // output workbook.
    EXPECT_EQ(out->Sheets().Count(), 3);
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(MakeExcelToriho, missingTemplateFolderOrTargetGivesFalse)
{
    // No template folder is registered yet, so the first call fails on that. After useTemplates
    // the unknown workbook name is what remains to make the second call fail.
    const CLS_TORIHO report;
    EXPECT_FALSE(plenora::MakeExcelToriho(report, app, out->Name()));
    useTemplates();
    EXPECT_FALSE(plenora::MakeExcelToriho(report, app, QStringLiteral("NoSuchBook")));
    EXPECT_EQ(out->Sheets().Count(), 3);
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(MakeExcelToriho, workbookHoldsTheOneSheetAndOpensOnlyWithTheWorkbookPassword)
{
    useTemplates();
    CLS_TORIHO report;
    report.setTxtInsured(QStringLiteral("山田花子"));
    ASSERT_TRUE(plenora::MakeTorihoWorkbook(report));
    const QString file = plenora::torihoWorkFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    // Neither the group nor other users may read the work file: masking with their two read bits
    // must leave nothing.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    excel::Application reader;
    // Both a missing and a wrong password must be refused before the right one is tried, otherwise
    // the successful open would prove nothing about protection.
    EXPECT_THROW(reader.Workbooks().Open(file), excel::ExcelError);
    EXPECT_THROW(reader.Workbooks().Open(file, QStringLiteral("wrong")), excel::ExcelError);
    excel::Workbook &book = reader.Workbooks().Open(file, platform::settings::workbookPassword());
    ASSERT_EQ(book.Sheets().Count(), 1);
    EXPECT_EQ(book.Sheets(1).Name(), QStringLiteral("取扱者報告書"));
    EXPECT_TRUE(book.Sheets(1).ProtectContents());
    EXPECT_EQ(book.Sheets(1).Shapes(QStringLiteral("txtInsured")).TextFrame().Characters().Text(),
              QStringLiteral("山田花子"));
}

TEST_F(MakeExcelToriho, failedWorkbookKeepsThePreviousWorkFile)
{
    // Puts known bytes where the work file goes. Closing the file flushes them and lets the same
    // object be opened again for reading after the failed build.
    QFile previous(plenora::torihoWorkFile());
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("earlier run");
    previous.close();
    const CLS_TORIHO report;
    EXPECT_FALSE(plenora::MakeTorihoWorkbook(report)); // no template folder
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("earlier run"));
}

} // namespace
