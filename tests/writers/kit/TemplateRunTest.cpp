/*
 * Runs the template kit against an application object and the template folder compiled into the
 * tests: opening, closing and leaving open a template, handing sheets over, and finding the
 * folder. The fixture holds one application with one output workbook, so a workbook count of 1
 * means the template is closed and 2 means it is still open. Where a sheet lands is checked
 * through the order of the sheet names. The last test opens no workbook; it points the session at
 * a temporary installation instead.
 */
#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "tests/support/CaseName.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace excel = platform::excel;
namespace kit = plenora::kit;

namespace {

using plenora::testing::PrintTo;

const QString Folder = QStringLiteral(PLENORA_KIT_TEMPLATE_DIR);
const QString Notice = QStringLiteral("kit-notice.xlt");

// An unreadable file gives an empty array. The caller rules that out first, since two failed reads
// would otherwise compare equal and pass.
QByteArray templateBytes()
{
    QFile file(Folder + QStringLiteral("/kit-notice.xltx"));
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// An output workbook of three blank sheets in one application, as the print
// controls make it.
class TemplateRun : public testing::Test
{
protected:
    // The sheet count is set before Add because it applies to workbooks made afterwards; the
    // expected orders below rely on Sheet1 to Sheet3.
    void SetUp() override
    {
        app.setSheetsInNewWorkbook(3);
        out = &app.Workbooks().Add();
    }
    QStringList sheetNames() const
    {
        QStringList names;
        for (int i = 1; i <= out->Sheets().Count(); ++i)
            names << out->Sheets(i).Name();
        return names;
    }

    excel::Application app;
    excel::Workbook *out = nullptr;
};

TEST_F(TemplateRun, closesTheTemplateUnsavedOnEveryWayOut_andLeavesTheTemplateFileAlone)
{
    const QByteArray before = templateBytes();
    ASSERT_FALSE(before.isEmpty());
    {
        kit::TemplateRun tpl(app, Folder, Notice);
        // Compares addresses, so the active workbook must be the very object that the run opened.
        EXPECT_EQ(&app.ActiveWorkbook(), &tpl.book());
        tpl.selectSheet(QStringLiteral("ご案内")).Range(QStringLiteral("B3")).setValue(QStringLiteral("山田"));
    }
    EXPECT_EQ(app.Workbooks().Count(), 1);

    // The exception unwinds through tpl, so here the destructor closes the template while an error
    // is in flight.
    EXPECT_THROW(
        {
            kit::TemplateRun tpl(app, Folder, Notice);
            tpl.selectSheet(QStringLiteral("ご案内"));
            throw std::runtime_error("a fill failed");
        },
        std::runtime_error);
    EXPECT_EQ(app.Workbooks().Count(), 1);

    // After the application quit there is nothing left to close, and nothing raises.
    {
        kit::TemplateRun tpl(app, Folder, Notice);
        // Quit closes the workbook behind the run's back: the run still holds its pointer, yet
        // isOpen must answer false and the destructor must not close again.
        app.Quit();
        EXPECT_FALSE(tpl.isOpen());
    }
    EXPECT_EQ(templateBytes(), before);
}

TEST_F(TemplateRun, aTemplateThatCannotBeOpenedRaisesWithNothingOpen)
{
    EXPECT_THROW(kit::TemplateRun(app, Folder, QStringLiteral("無い.xlt")), excel::ExcelError);
    EXPECT_EQ(app.Workbooks().Count(), 1);
    // Here the opening succeeds and the missing sheet raises, so it is the temporary's destructor
    // that closes the template.
    EXPECT_THROW(kit::TemplateRun(app, Folder, Notice).selectSheet(QStringLiteral("無い")), excel::ExcelError);
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(TemplateRun, leaveOpenHandsTheTemplateToWhoeverHandlesTheError)
{
    excel::Workbook *book = nullptr;
    {
        kit::TemplateRun tpl(app, Folder, Notice);
        // Taken before leaveOpen, which clears the pointer that book() dereferences.
        book = &tpl.book();
        tpl.leaveOpen();
    }
    ASSERT_EQ(app.Workbooks().Count(), 2);
    book->Close(false);
}

// Where a handed-over sheet lands among the output's blank sheets.
struct Place
{
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    kit::After after;
    QStringList sheets;
};

class HandOverPlaces : public TemplateRun, public testing::WithParamInterface<Place>
{
};

TEST_P(HandOverPlaces, copiesTheProtectedSheetThere_withA1Selected)
{
    kit::TemplateRun tpl(app, Folder, Notice);
    excel::Worksheet &sheet = tpl.selectSheet(QStringLiteral("ご案内"));
    // Moves the selection away from A1, so that the A1 found at the end comes from the hand-over
    // and not from how the template was saved.
    sheet.Range(QStringLiteral("C5")).Select();
    excel::Worksheet &copy = kit::handOver(app, sheet, out->Name(), GetParam().after, QStringLiteral("pw"));
    EXPECT_EQ(sheetNames(), GetParam().sheets);
    EXPECT_EQ(&app.ActiveSheet(), &copy);
    EXPECT_TRUE(copy.ProtectContents());
    EXPECT_EQ(app.Selection().Range().Address(), QStringLiteral("$A$1"));
}

// With three blank sheets, AfterLast resolves to sheet 3 and the copy becomes the fourth; After(2)
// makes it the third and pushes Sheet3 back.
INSTANTIATE_TEST_SUITE_P(
    Places, HandOverPlaces,
    testing::Values(Place{"afterTheFirst", kit::AfterFirst, {"Sheet1", "ご案内", "Sheet2", "Sheet3"}},
                    Place{"afterTheSecond", kit::After(2), {"Sheet1", "Sheet2", "ご案内", "Sheet3"}},
                    Place{"afterTheLast", kit::AfterLast, {"Sheet1", "Sheet2", "Sheet3", "ご案内"}}),
    [](const testing::TestParamInfo<Place> &info) { return std::string(info.param.name); });

TEST_F(TemplateRun, copyIntoLeavesTheCopyUnprotectedForTheWriterToNameFirst)
{
    kit::TemplateRun tpl(app, Folder, Notice);
    excel::Worksheet &copy = kit::copyInto(app, tpl.selectSheet(QStringLiteral("控")), out->Name(), kit::AfterFirst);
    EXPECT_FALSE(copy.ProtectContents());
    copy.setName(QStringLiteral("1_山田_控"));
    copy.Protect(QStringLiteral("pw"));
    EXPECT_EQ(sheetNames(), (QStringList{"Sheet1", "1_山田_控", "Sheet2", "Sheet3"}));
    // The template sheet exists, so the error comes from looking up an output workbook that is not
    // open.
    EXPECT_THROW(kit::copyInto(app, tpl.selectSheet(QStringLiteral("控")), QStringLiteral("無い"), kit::AfterLast),
                 excel::ExcelError);
}

TEST(TemplateFolder, isTheTemplateCategoryOfTheInstallation_orNoValue)
{
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    install.useAsSession();
    // Asked before the row is added, when the category has no folder yet; the same call must find
    // it once the row is there.
    EXPECT_EQ(kit::templateFolder(), std::nullopt);
    install.addFileRow(QStringLiteral("Template"), Folder);
    EXPECT_EQ(kit::templateFolder(), Folder);
    plenora::resetSession();
}

} // namespace
