// The example writer's cases, one folder each under cases/: input.json holds
// its bag, expected.dump the output workbook it must leave. A new case is a
// new folder; PLENORA_UPDATE_EXPECTED=1 writes the dump of a new one.
#include "tests/writers/kit/NoticeWriter.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace excel = platform::excel;
using platform::excel::testing::WriterCase;
using plenora::example::NoticeBag;

// The bag as input.json states it: {"contractor": …, "issued": "yyyy-MM-dd",
// "lines": [{"product": …, "premium": …}, …]}.
NoticeBag bagOf(const QJsonObject &json)
{
    NoticeBag bag;
    bag.contractor = json.value(QLatin1String("contractor")).toString();
    bag.issued = QDate::fromString(json.value(QLatin1String("issued")).toString(), Qt::ISODate);
    for (const QJsonValue &line : json.value(QLatin1String("lines")).toArray())
        bag.lines.push_back(
            {line[QLatin1String("product")].toString(), qint64(line[QLatin1String("premium")].toDouble())});
    return bag;
}

class NoticeCases : public ::testing::TestWithParam<WriterCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_KIT_TEMPLATE_DIR));
    }
    void TearDown() override { plenora::resetSession(); }

    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
};

TEST_P(NoticeCases, outputWorkbookMatchesTheExpectedDump)
{
    const WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    excel::Application app;
    // The output workbook as a print control makes it: three blank sheets.
    app.setSheetsInNewWorkbook(3);
    excel::Workbook &out = app.Workbooks().Add();
    ASSERT_TRUE(plenora::example::writeNotice(app, out.Name(), bagOf(input.value(QLatin1String("bag")).toObject()),
                                              input.value(QLatin1String("sheetPassword")).toString()));
    EXPECT_EQ(app.Workbooks().Count(), 1) << "the template is closed";
    EXPECT_TRUE(platform::excel::testing::matchesExpectedDump(c, platform::excel::testing::dumpWorkbook(out)));
}

PLENORA_WRITER_CASES(NoticeCases);

} // namespace
