// The batch writer's saved work file for each case folder under cases/, on the
// small installation at its fixed day. A case either prints a demo group design
//   {"kind": "CS3", "tool": "MKT3101", "copies": false}
// or a design of its own, its insured over insuredDefaults() and its products
// over Product's defaults:
//   {"kind": "WU1", "copies": false,
//    "insured": [{"id": 1, "columns": {"Hihokensha_Nenshu": "200"}}],
//    "products": [{"code": "WU1", "name": "入院保障保険"}]}
#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"
#include "platform/settings/Settings.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace batchtest;
namespace harness = platform::excel::testing;

const QString kOwnTool = QStringLiteral("MKT9001");

std::vector<Insured> insuredOf(const QJsonArray &rows)
{
    std::vector<Insured> insured;
    for (const QJsonValue &row : rows) {
        const QJsonObject o = row.toObject();
        insured.push_back(
            {o.value(QLatin1String("id")).toInt(1), o.value(QLatin1String("columns")).toObject().toVariantMap()});
    }
    return insured;
}

std::vector<Product> productsOf(const QJsonArray &rows)
{
    std::vector<Product> products;
    for (const QJsonValue &row : rows) {
        const QJsonObject o = row.toObject();
        Product p;
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString name = it.key();
            const QVariant value = it.value().toVariant();
            if (name == u"code")
                p.code = value.toString();
            else if (name == u"name")
                p.name = value.toString();
            else if (name == u"kataMoshikomi")
                p.kataMoshikomi = value; // null: Null
            else if (name == u"kata")
                p.kata = value.toString();
            else if (name == u"kataCode")
                p.kataCode = value.toString();
            else if (name == u"haraiYear")
                p.haraiYear = value;
            else if (name == u"amountYen")
                p.amountYen = value;
            else if (name == u"nenkinYears")
                p.nenkinYears = value;
            else
                ADD_FAILURE() << "a product has no column " << name.toStdString();
        }
        products.push_back(p);
    }
    return products;
}

class BatchWriterCases : public ::testing::TestWithParam<harness::WriterCase>
{
protected:
    BatchInstallation m_fx;
};

TEST_P(BatchWriterCases, savedWorkFileMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    const QString kind = input.value(QLatin1String("kind")).toString();
    const bool copies = input.value(QLatin1String("copies")).toBool();
    QString tool = input.value(QLatin1String("tool")).toString();
    m_fx.useKind(kind);
    if (tool.isEmpty()) {
        tool = kOwnTool;
        m_fx.addDesign(tool, insuredOf(input.value(QLatin1String("insured")).toArray()),
                       productsOf(input.value(QLatin1String("products")).toArray()));
    }
    const QString password = platform::settings::workbookPassword();
    auto writer = quorin::makeBatchWriter(kind);
    ASSERT_TRUE(writer) << "no batch writer of the kind \"" << kind.toStdString() << '"';
    ASSERT_TRUE(writer->TransMoshikomishoShutsuryoku(tool, password, platform::settings::sheetPassword(), copies));
    EXPECT_TRUE(
        harness::matchesExpectedDump(c, harness::dumpFile(m_fx.workFile(copies), password, {.geometry = true})));
}

PLENORA_WRITER_CASES(BatchWriterCases);

} // namespace
