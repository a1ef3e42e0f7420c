// The folder-per-case writer harness on the engine itself: a small writer fills the test
// form from each case's input.json, saves it with a password, and the reopened file must
// match the case's expected.dump.
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;
using platform::excel::testing::WriterCase;

namespace {

const QString kTemplate = QStringLiteral(PLENORA_TEST_TEMPLATE_DIR "/test-form.xltx");

// What a writer does, driven by the case's input instead of work tables.
void fillForm(Application &app, const QJsonObject &input)
{
    Workbook &book = app.Workbooks().Open(kTemplate);
    Worksheet &ws = book.Sheets(1);
    const QJsonObject cells = input.value(QLatin1String("cells")).toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it)
        ws.Range(it.key()).setValue(it.value().toVariant());
    const QJsonObject texts = input.value(QLatin1String("shapes")).toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        ws.Shapes(it.key()).Select();
        app.Selection().Characters().setText(it.value().toString());
    }
    for (const QJsonValue &name : input.value(QLatin1String("hidden")).toArray())
        ws.Shapes(name.toString()).setVisible(false);
    for (const QJsonValue &name : input.value(QLatin1String("noOutline")).toArray())
        ws.Shapes(name.toString()).Line().setVisible(false);
    if (input.contains(QLatin1String("hideRows")))
        ws.Rows(input.value(QLatin1String("hideRows")).toString()).EntireRow().setHidden(true);
    ws.Cells(1, 1).Select();
    for (Worksheet *sheet : book.Worksheets())
        sheet->Protect(input.value(QLatin1String("sheetPassword")).toString());
}

class EngineCases : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(EngineCases, savedWorkbookMatchesTheExpectedDump)
{
    const WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("申込書.xlsx"));
    const QString password = input.value(QLatin1String("password")).toString();
    {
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
