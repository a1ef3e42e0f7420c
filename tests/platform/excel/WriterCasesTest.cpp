// The folder-per-case writer harness on the engine itself: a small writer fills the test
// form from each case's input.json, saves it with a password, and the reopened file must
// match the case's expected.dump.
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;
using platform::excel::testing::WriterCase;

namespace {

// The folder macro is glued to the file name as adjacent string literals, so the build has to
// define it as a quoted literal; a run-time value would not compile here.
const QString kTemplate = QStringLiteral(PLENORA_TEST_TEMPLATE_DIR "/test-form.xltx");

// What a writer does, driven by the case's input instead of work tables.
void fillForm(Application &app, const QJsonObject &input)
{
    // Opening the template also makes it the active workbook, which is how the test below reaches
    // it for SaveAs.
    Workbook &book = app.Workbooks().Open(kTemplate);
    Worksheet &ws = book.Sheets(1);
    const QJsonObject cells = input.value(QLatin1String("cells")).toObject();
    // QJsonObject iterates in sorted key order, not in the order of input.json, so where two keys
    // cover the same cell the later key in that order wins. A case without "cells" gives an empty
    // object and the loop does nothing.
    for (auto it = cells.begin(); it != cells.end(); ++it)
        ws.Range(it.key()).setValue(it.value().toVariant());
    const QJsonObject texts = input.value(QLatin1String("shapes")).toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        // The text is written through the selection, so each shape must be selected right before;
        // otherwise the text would go to whatever was selected earlier.
        ws.Shapes(it.key()).Select();
        app.Selection().Characters().setText(it.value().toString());
    }
    for (const QJsonValue &name : input.value(QLatin1String("hidden")).toArray())
        ws.Shapes(name.toString()).setVisible(false);
    // Only the outline goes; the shape itself and its text stay visible, unlike the shapes in
    // "hidden".
    for (const QJsonValue &name : input.value(QLatin1String("noOutline")).toArray())
        ws.Shapes(name.toString()).Line().setVisible(false);
    // Rows has no neutral argument for "none", so the key is tested first instead of passing on an
    // empty string.
    if (input.contains(QLatin1String("hideRows")))
        ws.Rows(input.value(QLatin1String("hideRows")).toString()).EntireRow().setHidden(true);
    // Moves the selection off the last filled shape and back to A1 before the workbook is saved.
    ws.Cells(1, 1).Select();
    // Protection comes after all the filling and covers every worksheet of the book, not just the
    // filled first one.
    for (Worksheet *sheet : book.Worksheets())
        sheet->Protect(input.value(QLatin1String("sheetPassword")).toString());
}

// Empty on purpose: it only gives the parameterised test its WriterCase type, and
// PLENORA_WRITER_CASES below supplies the cases.
class EngineCases : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(EngineCases, savedWorkbookMatchesTheExpectedDump)
{
    const WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    // The folder and the customer form in it are deleted when the test ends, so the dump has to be
    // taken within this body.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("申込書.xlsx"));
    const QString password = input.value(QLatin1String("password")).toString();
    {
        // The inner block destroys the application before the file is read, so the comparison
        // rests on what reached the disk and not on objects still in memory.
        Application app;
        app.setDisplayAlerts(false);
        fillForm(app, input);
        app.ActiveWorkbook().SaveAs(path, password);
        app.Quit();
    }
    namespace harness = platform::excel::testing;
    EXPECT_TRUE(harness::matchesExpectedDump(c, harness::dumpFile(path, password)));
}

PLENORA_WRITER_CASES(EngineCases);

} // namespace

namespace {

namespace harness = platform::excel::testing;

// What a reader of a failed case sees: the case, the line and the sheet where the
// written workbook leaves its expected dump, and the lines that differ.
class ExpectedDump : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running.
        if (harness::updatingExpectations())
            GTEST_SKIP() << "PLENORA_UPDATE_EXPECTED=1 writes expectations instead of comparing them";
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("expected.dump")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed, and so flushed, when SetUp returns; the test bodies read it only
        // after that.
        file.write(kExpected.toUtf8());
    }

    static inline const QString kExpected = QStringLiteral("workbook active \"申込書\"\n"
                                                           "sheet 1 \"申込書\"\n"
                                                           "  A1 \"テスト申込書\"\n"
                                                           "sheet 2 \"控\"\n"
                                                           "  shape txtName textbox \"山田 太郎\" size 12\n"
                                                           "  shape txtPost1 textbox \"1\" size 10\n");
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above c, which
    // takes its path.
    harness::WriterCase c{QStringLiteral("corporation"), dir.path()};
};

TEST_F(ExpectedDump, matchesItsOwnTextOnly)
{
    EXPECT_TRUE(harness::matchesExpectedDump(c, kExpected));
    // Text appended after a full match must count as a difference too; a comparison that stops at
    // the end of the expected text would miss it.
    EXPECT_FALSE(harness::matchesExpectedDump(c, kExpected + QStringLiteral("sheet 3 \"被保険控\"\n")));
}

TEST_F(ExpectedDump, aDifferenceNamesTheCaseTheLineAndTheSheetAndShowsBothSides)
{
    // Exactly one line changes, which gives the "1 expected lines, 1 written lines" checked below.
    QString written = kExpected;
    written.replace(QStringLiteral("\"山田 太郎\""), QStringLiteral("\"\""));
    const ::testing::AssertionResult result = harness::matchesExpectedDump(c, written);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("case corporation"), std::string::npos) << message;
    EXPECT_NE(message.find("from line 5, in sheet 2 \"控\""), std::string::npos) << message;
    EXPECT_NE(message.find("1 expected lines, 1 written lines differ"), std::string::npos) << message;
    // The dump line brings its own two-space indent, so the mark and its space are followed by two
    // more. The unchanged txtPost1 line shows four spaces for the same reason.
    EXPECT_NE(message.find("- "
                           "  shape txtName textbox \"山田 太郎\" size 12"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("+ "
                           "  shape txtName textbox \"\" size 12"),
              std::string::npos)
        << message;
    // The unchanged lines around it are shown for orientation.
    EXPECT_NE(message.find("    shape txtPost1"), std::string::npos) << message;
}

TEST_F(ExpectedDump, aCaseWithoutItsFileFailsAndShowsWhatWasWritten)
{
    // The written text equals expected.dump, which does exist, so only the other file name can
    // make this fail.
    const ::testing::AssertionResult result = harness::matchesExpectedDump(c, kExpected, QStringLiteral("other.dump"));
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("has no other.dump; run with PLENORA_UPDATE_EXPECTED=1"), std::string::npos) << message;
    EXPECT_NE(message.find("sheet 2 \"控\""), std::string::npos) << message;
}

} // namespace
