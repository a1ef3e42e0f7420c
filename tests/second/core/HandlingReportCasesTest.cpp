// The corporate handling report's sheet for each case folder under cases/:
// input.json holds the report's members by their keys (a text, a choice's
// position, a mark's true or false),
//   {"report": {"txtContractor": "有限会社さくら食品", "cbInsuredRange": 4, "chkHuhoNo": true}}
// written after the one blank sheet of an output workbook.
#include "second/core/CLS_TORIHO.h"

#include "QuorinFixture.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

#include <QFile>

#include <gtest/gtest.h>

#include <variant>

using namespace quorin;
namespace excel = platform::excel;
namespace harness = platform::excel::testing;

namespace {

// Sets the members `values` names; a key the report has not, or a value of
// another kind than the member's, fails the case.
void fillReport(CLS_TORIHO &report, const QJsonObject &values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        const TorihoMember *member = nullptr;
        for (const TorihoMember &m : torihoMembers())
            if (QString::fromUtf16(m.key) == it.key())
                member = &m;
        if (!member) {
            ADD_FAILURE() << "the report has no member " << it.key().toStdString();
            continue;
        }
        const QJsonValue value = it.value();
        if (auto *text = std::get_if<QString CLS_TORIHO::*>(&member->field); text && value.isString())
            report.**text = value.toString();
        else if (auto *number = std::get_if<qint16 CLS_TORIHO::*>(&member->field); number && value.isDouble())
            report.**number = qint16(value.toInt());
        else if (auto *mark = std::get_if<bool CLS_TORIHO::*>(&member->field); mark && value.isBool())
            report.**mark = value.toBool();
        else
            ADD_FAILURE() << "the member " << it.key().toStdString() << " takes another kind of value";
    }
}

class HandlingReportCases : public ::testing::TestWithParam<harness::WriterCase>
{
protected:
    void SetUp() override
    {
        m_inst.useAsSession();
        const QString tpl = m_inst.root() + QStringLiteral("/TEMPLATE/一括契約取扱者報告書.xlsx");
        QFile::remove(tpl);
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE/一括契約取扱者報告書.xlsx"), tpl));
        m_app.setSheetsInNewWorkbook(1);
        m_target = m_app.Workbooks().Add().Name();
    }

    QuorinInstallation m_inst;
    excel::Application m_app;
    QString m_target;
};

TEST_P(HandlingReportCases, outputWorkbookMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    CLS_TORIHO report;
    fillReport(report, c.input().value(QLatin1String("report")).toObject());
    ASSERT_TRUE(report.MakeExcelToriho(m_app, m_target));
    EXPECT_EQ(m_app.Workbooks().Count(), 1) << "the template is still open";
    EXPECT_TRUE(harness::matchesExpectedDump(c, harness::dumpWorkbook(m_app.Workbooks(m_target), {.geometry = true})));
}

PLENORA_WRITER_CASES(HandlingReportCases);

} // namespace
