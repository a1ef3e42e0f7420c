/*
 * Runs kit::runInsuredSheets against a real template and a small database, and checks the sheets
 * it leaves in the output workbook. The fixture prepares a run whose fill writes the insured's
 * name into the template and offers that name for the sheet. A test adjusts the run first, then
 * calls write(), which selects the insured afresh and hands over the shared application and output
 * workbook. The sheet order, the protection and the count of open workbooks then show what the run
 * did.
 */
#include "writers/kit/InsuredSheets.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include "tests/support/CaseName.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace excel = platform::excel;
namespace kit = plenora::kit;
using platform::db::Database;
using platform::db::Recordset;

namespace {

using plenora::testing::PrintTo;

const QString Folder = QStringLiteral(PLENORA_KIT_TEMPLATE_DIR);

// Three insured (1 山田, 2 佐藤, 3 山田) selected highest first, as the
// writers select them, and an output workbook of one blank sheet.
class InsuredSheets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db.emplace(Database::create(dir.filePath(QStringLiteral("work.db")), QStringLiteral("pw")));
        db->execute(QStringLiteral("CREATE TABLE Insured (Id INTEGER, Name TEXT)"));
        for (const auto &[id, name] : {std::pair{1, "山田"}, {2, "佐藤"}, {3, "山田"}})
            db->execute(QStringLiteral("INSERT INTO Insured VALUES (?, ?)"), {id, QString::fromUtf8(name)});
        // Must come before Add, which makes the workbook with this many sheets; the expected lists
        // count on a single leading Sheet1.
        app.setSheetsInNewWorkbook(1);
        out = &app.Workbooks().Add();
        run.templateFile = QStringLiteral("kit-notice.xlt");
        run.fill = [](kit::TemplateRun &tpl, const Recordset &insured) -> std::optional<kit::FilledSheet> {
            excel::Worksheet &sheet = tpl.selectSheet(QStringLiteral("ご案内"));
            sheet.Range(QStringLiteral("B3")).setValue(insured.field(1));
            // Moves the selection off A1, so the A1 check of the moveSheet test cannot pass on a
            // selection that was never touched.
            sheet.Range(QStringLiteral("C5")).Select();
            return kit::FilledSheet{&sheet, insured.field(1).toString()};
        };
    }
    Recordset insured() { return db->openRecordset(QStringLiteral("SELECT Id, Name FROM Insured ORDER BY Id DESC")); }
    bool write()
    {
        Recordset rows = insured();
        return kit::runInsuredSheets(app, Folder, rows, out->Name(), QStringLiteral("pw"), run);
    }
    QStringList sheetNames() const
    {
        QStringList names;
        for (int i = 1; i <= out->Sheets().Count(); ++i)
            names << out->Sheets(i).Name();
        return names;
    }

    // Declared first and so destroyed last: the database in this folder is closed before the
    // folder is removed.
    QTemporaryDir dir;
    std::optional<Database> db;
    excel::Application app;
    excel::Workbook *out = nullptr;
    kit::InsuredSheetRun run;
};

TEST_F(InsuredSheets, givesEachInsuredAProtectedSheetInAscendingOrder_theTemplatesClosed)
{
    run.numberTakenNames = true;
    ASSERT_TRUE(write());
    // Id 3 comes first and takes 山田; 佐藤 and then Id 1 each go in directly after Sheet1, pushing
    // the earlier ones right. Id 1 finds its name taken and becomes 山田 (2).
    EXPECT_EQ(sheetNames(), (QStringList{"Sheet1", "山田 (2)", "佐藤", "山田"}));
    for (int i = 2; i <= 4; ++i) {
        EXPECT_TRUE(out->Sheets(i).ProtectContents());
        // Sheets count from 1 and the list from 0; left(2) cuts 山田 (2) back to the 山田 written in
        // B3.
        EXPECT_EQ(out->Sheets(i).Range(QStringLiteral("B3")).Value().toString(), sheetNames()[i - 1].left(2));
    }
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(InsuredSheets, afterTheLastWithTheNameReadFromTheCopy_skippingWhomWantedRefuses)
{
    run.after = kit::AfterLast;
    run.wanted = [](const Recordset &insured) { return insured.field(0).toInt() != 2; };
    run.nameOfCopy = [](const Recordset &insured, excel::Worksheet &copy) {
        return insured.field(0).toString() + u'_' + copy.Range(QStringLiteral("B3")).Value().toString();
    };
    int finished = 0;
    run.finished = [&](kit::TemplateRun &tpl, excel::Worksheet &copy) {
        EXPECT_TRUE(tpl.isOpen());
        EXPECT_TRUE(copy.ProtectContents());
        ++finished;
    };
    ASSERT_TRUE(write());
    // Placed after the last sheet, the insured keep the descending order of the selection.
    EXPECT_EQ(sheetNames(), (QStringList{"Sheet1", "3_山田", "1_山田"}));
    EXPECT_EQ(finished, 2);
}

TEST_F(InsuredSheets, aSheetNameTakenTwiceRaisesUnlessNumbered)
{
    EXPECT_THROW(write(), excel::ExcelError);
    // The template is closed even when the run ends by an exception; only the output workbook
    // stays open.
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(InsuredSheets, aFillWithoutValueStopsTheRunFalse_withWhatWasWrittenAndTheTemplateClosed)
{
    // A copy, because run.fill is replaced next and the new fill still calls the old one.
    const auto fill = run.fill;
    run.fill = [&](kit::TemplateRun &tpl, const Recordset &insured) -> std::optional<kit::FilledSheet> {
        if (insured.field(0).toInt() == 2)
            return std::nullopt;
        return fill(tpl, insured);
    };
    EXPECT_FALSE(write());
    // Id 3 was written before Id 2 stopped the run, and Id 1 was never reached, so no name clashes
    // here without numbering.
    EXPECT_EQ(sheetNames(), (QStringList{"Sheet1", "山田"}));
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(InsuredSheets, movingTheSheetLeavesTheCopyWithA1Selected)
{
    run.moveSheet = true;
    run.numberTakenNames = true;
    ASSERT_TRUE(write());
    EXPECT_EQ(sheetNames(), (QStringList{"Sheet1", "山田 (2)", "佐藤", "山田"}));
    EXPECT_EQ(app.Selection().Range().Address(), QStringLiteral("$A$1"));
}

} // namespace
