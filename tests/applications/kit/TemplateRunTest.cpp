/*
 * Runs kit::runTemplate against an in-process Application and checks what its caller can observe:
 * the result, the sheets of the output workbook, the workbooks still open and whether the
 * application has quit. A job brings the template's file name, a fill callback, the sheets to hand
 * over, a password and a failure mode. The tests vary the step that fails (folder, opening,
 * filling or hand-over) together with that mode, which decides between an answer of false, a
 * raised error and a quit. The installation must be the current session before a job runs, as the
 * template folder is registered there.
 */
#include "applications/kit/BoxKit.h"
#include "writers/kit/TemplateJob.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace excel = platform::excel;
namespace kit = plenora::kit;

namespace {

// An installation whose Template folder holds the kit's test form, and an
// output workbook of three blank sheets, as the print control makes it.
class TemplateRun : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no job runs without a usable
        // directory.
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        // Must precede Add, which uses this number; the expected sheet positions and counts rest
        // on three sheets.
        app.setSheetsInNewWorkbook(3);
        out = &app.Workbooks().Add();
    }
    // Runs before the fixture's members are destroyed, so the session is reset while install still
    // exists.
    void TearDown() override { plenora::resetSession(); }

    // Called by each test and not by SetUp, because some tests need the folder unregistered or
    // pointing elsewhere.
    void useTemplateFolder()
    {
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_KIT_TEMPLATE_DIR));
    }

    kit::TemplateJob job(std::function<bool(excel::Workbook &)> fill, kit::OnFailure failure)
    {
        kit::TemplateJob j;
        j.fileName = QStringLiteral("kit-form.xls");
        j.fill = std::move(fill);
        // The number is the position behind which the sheet goes, counted when its turn comes. The
        // first lands behind Sheet1 and becomes sheet 2, and the second goes behind that one.
        j.handOver = {{QStringLiteral("申込書_テスト"), 1}, {QStringLiteral("控"), 2}};
        j.password = QStringLiteral("pw");
        j.failure = failure;
        return j;
    }

    QStringList sheetNames() const
    {
        QStringList names;
        for (int i = 1; i <= out->Sheets().Count(); ++i)
            names << out->Sheets(i).Name();
        return names;
    }

    // The order of these members matters: install takes its path from dir, so dir must be
    // constructed first and destroyed last.
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    excel::Application app;
    // Owned by app.
    excel::Workbook *out = nullptr;
};

// Returning true tells runTemplate that the filling succeeded; false counts as a failure even when
// nothing was raised.
const auto fillName = [](excel::Workbook &tpl) {
    kit::writeWhole(tpl.Sheets(QStringLiteral("申込書_テスト")), QStringLiteral("txtName"), QStringLiteral("山田"));
    return true;
};

TEST_F(TemplateRun, handsTheFilledSheetsOverAfterTheirPositions_protected_templateClosed)
{
    useTemplateFolder();
    ASSERT_TRUE(kit::runTemplate(app, out->Name(), job(fillName, kit::OnFailure::CloseAndQuit)));
    EXPECT_EQ(sheetNames(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("申込書_テスト"),
                                         QStringLiteral("控"), QStringLiteral("Sheet2"), QStringLiteral("Sheet3")}));
    excel::Worksheet &copy = out->Sheets(2);
    EXPECT_TRUE(copy.ProtectContents());
    EXPECT_EQ(copy.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Text(), QStringLiteral("山田"));
    // Unprotecting with a different password raises, which shows that the sheet was protected with
    // a password and not merely locked.
    EXPECT_THROW(copy.Unprotect(QStringLiteral("other")), excel::ExcelError);
    // Only the output workbook remains, so the template has been closed.
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(TemplateRun, withoutHandOverPositionTheSheetGoesBehindTheLast)
{
    useTemplateFolder();
    kit::TemplateJob j = job(fillName, kit::OnFailure::CloseOnly);
    j.handOver = {{QStringLiteral("申込書_テスト"), std::nullopt}};
    ASSERT_TRUE(kit::runTemplate(app, out->Name(), j));
    EXPECT_EQ(sheetNames().last(), QStringLiteral("申込書_テスト"));
    EXPECT_EQ(out->Sheets().Count(), 4);
}

TEST_F(TemplateRun, missingTemplateFolderAnswersFalseAndTouchesNothing)
{
    // Both modes give the same result, CloseAndQuit included: without a registered folder the job
    // ends before its failure mode matters.
    for (const kit::OnFailure failure : {kit::OnFailure::CloseAndQuit, kit::OnFailure::CloseOnly}) {
        EXPECT_FALSE(kit::runTemplate(app, out->Name(), job(fillName, failure)));
        EXPECT_EQ(app.Workbooks().Count(), 1);
        EXPECT_FALSE(app.hasQuit());
        EXPECT_EQ(out->Sheets().Count(), 3);
    }
}

TEST_F(TemplateRun, failingFillClosesTheTemplateUnsaved_andQuitsOnlyForApplicationWriters)
{
    useTemplateFolder();
    // The write raises because the shape does not exist, so the return is never reached.
    const auto failing = [](excel::Workbook &tpl) {
        kit::writeWhole(tpl.Sheets(1), QStringLiteral("txtMissing"), QStringLiteral("x"));
        return true;
    };
    EXPECT_FALSE(kit::runTemplate(app, out->Name(), job(failing, kit::OnFailure::CloseOnly)));
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(out->Sheets().Count(), 3);

    // Here the fill answers false without raising. This comes after the CloseOnly check because
    // app counts as quit from now on.
    EXPECT_FALSE(
        kit::runTemplate(app, out->Name(), job([](excel::Workbook &) { return false; }, kit::OnFailure::CloseAndQuit)));
    EXPECT_TRUE(app.hasQuit());

    // A new application is needed, since app has already quit and could not show whether this job
    // causes it.
    excel::Application other;
    excel::Workbook &target = other.Workbooks().Add();
    EXPECT_FALSE(kit::runTemplate(other, target.Name(), job(failing, kit::OnFailure::QuitOnAnyFailure)));
    EXPECT_TRUE(other.hasQuit());
}

TEST_F(TemplateRun, missingTargetWorkbookFailsTheHandOver)
{
    useTemplateFolder();
    // The template opens and fills normally, and only the look-up of the target fails; the count
    // below shows that the template is closed even so.
    EXPECT_FALSE(kit::runTemplate(app, QStringLiteral("NoSuchBook"), job(fillName, kit::OnFailure::CloseOnly)));
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(TemplateRun, openErrorReachesTheCallerOfAnApplicationWriter_butIsFalseForTheOthers)
{
    // This directory is never created, so the folder is registered but the file in it cannot be
    // opened.
    install.addFileRow(QStringLiteral("Template"), dir.filePath(QStringLiteral("empty")));
    EXPECT_THROW(kit::runTemplate(app, out->Name(), job(fillName, kit::OnFailure::CloseAndQuit)), excel::ExcelError);
    EXPECT_FALSE(kit::runTemplate(app, out->Name(), job(fillName, kit::OnFailure::QuitOnAnyFailure)));
    EXPECT_FALSE(kit::runTemplate(app, out->Name(), job(fillName, kit::OnFailure::CloseOnly)));
    // Covers all three calls: a template that fails to open does not quit the application, not
    // even with QuitOnAnyFailure.
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(TemplateRun, quitOnFalseQuitsOnAFalseFill_butLetsARaisedErrorReachTheCallerWithTheTemplateOpen)
{
    useTemplateFolder();
    // A fill routine that trapped its own error answers False.
    const auto trapped = [](excel::Workbook &tpl) {
        // guarded catches the error raised inside and turns it into false, so runTemplate sees an
        // answer and no exception.
        return kit::guarded("the test block", [&tpl] {
            kit::writeWhole(tpl.Sheets(1), QStringLiteral("txtMissing"), QStringLiteral("x"));
        });
    };
    EXPECT_FALSE(kit::runTemplate(app, out->Name(), job(trapped, kit::OnFailure::QuitOnFalse)));
    EXPECT_TRUE(app.hasQuit());

    excel::Application other;
    excel::Workbook &target = other.Workbooks().Add();
    const auto raising = [](excel::Workbook &tpl) {
        kit::writeWhole(tpl.Sheets(1), QStringLiteral("txtMissing"), QStringLiteral("x"));
        return true;
    };
    EXPECT_THROW(kit::runTemplate(other, target.Name(), job(raising, kit::OnFailure::QuitOnFalse)), excel::ExcelError);
    // The target and the template, which stays open when the error passes through; closing it is
    // left to the caller.
    EXPECT_EQ(other.Workbooks().Count(), 2);
    EXPECT_FALSE(other.hasQuit());
}

} // namespace
