// The confirmation sheets written into an output workbook for each case folder
// under cases/: input.json lists the runs in their order,
//   {"runs": [{"sheets": "ikou", "relationship": "法人", "checks": [true, false, …], …},
//             {"sheets": "zeimu", "relationship": "法人", "corporateName": "…", …}]}
// each with the fields of IkouInputs or ZeimuInputs by their names.
#include "applications/confirmation/ConfirmationSheets.h"

#include "tests/support/WriterFixture.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace confirmation = plenora::confirmation;
namespace harness = platform::excel::testing;

namespace {

// The text fields of both inputs by name; a name neither has fails the case.
QString *textField(confirmation::IkouInputs &in, const QString &name)
{
    // The result points into the caller's struct, so the caller writes the field through it and
    // must not keep it longer than the struct. Names that hold no text, such as "checks", are
    // handled before this lookup is tried.
    if (name == u"productName")
        return &in.productName;
    if (name == u"relationship")
        return &in.relationship;
    if (name == u"designContractorName")
        return &in.designContractorName;
    if (name == u"corporateName")
        return &in.corporateName;
    if (name == u"contractorName")
        return &in.contractorName;
    if (name == u"guardianName")
        return &in.guardianName;
    if (name == u"agencyName")
        return &in.agencyName;
    if (name == u"managerName")
        return &in.managerName;
    return nullptr;
}

// Overload for the tax inputs. It knows four names only; a guardian or agency name gives null here
// and so fails a tax run.
QString *textField(confirmation::ZeimuInputs &in, const QString &name)
{
    if (name == u"relationship")
        return &in.relationship;
    if (name == u"corporateName")
        return &in.corporateName;
    if (name == u"contractorName")
        return &in.contractorName;
    if (name == u"designContractorName")
        return &in.designContractorName;
    return nullptr;
}

// Walks the keys of the run rather than the fields of the struct, so a misspelt key is reported
// instead of ignored. A field the run leaves out keeps the struct's own default.
confirmation::IkouInputs ikouInputs(const QJsonObject &run)
{
    confirmation::IkouInputs in;
    for (auto it = run.begin(); it != run.end(); ++it) {
        const QString name = it.key();
        // This key selects the writer in the test body and is no input of the sheets.
        if (name == u"sheets")
            continue;
        if (name == u"checks") {
            const QJsonArray checks = it.value().toArray();
            // A non-fatal check, because the fatal form cannot be used in a function that returns
            // a value. The loop below is therefore bounded by both sizes: a list too short leaves
            // the remaining checks at their defaults, and one too long is cut off.
            EXPECT_EQ(checks.size(), qsizetype(in.checks.size())) << "checks";
            for (qsizetype i = 0; i < checks.size() && i < qsizetype(in.checks.size()); ++i)
                in.checks[size_t(i)] = checks[i].toBool();
        } else if (name == u"check7Always") {
            in.check7Always = it.value().toBool();
        } else if (name == u"under70") {
            in.under70 = it.value().toBool();
        } else if (QString *field = textField(in, name)) {
            *field = it.value().toString();
        } else {
            ADD_FAILURE() << "no input " << name.toStdString() << " of the intention sheets";
        }
    }
    return in;
}

// The same walk for the tax sheets. All their inputs are text, so a value of another JSON type
// becomes an empty string.
confirmation::ZeimuInputs zeimuInputs(const QJsonObject &run)
{
    confirmation::ZeimuInputs in;
    for (auto it = run.begin(); it != run.end(); ++it) {
        if (it.key() == u"sheets")
            continue;
        if (QString *field = textField(in, it.key()))
            *field = it.value().toString();
        else
            ADD_FAILURE() << "no input " << it.key().toStdString() << " of the tax sheets";
    }
    return in;
}

// The output workbook of three blank sheets in the print control's application.
class ConfirmationCases : public WriterFixture, public ::testing::WithParamInterface<harness::WriterCase>
{
};

TEST_P(ConfirmationCases, outputWorkbookMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    const QJsonArray runs = c.input().value(QLatin1String("runs")).toArray();
    // Without this check a case with a missing or misspelt list would skip the loop and compare an
    // untouched workbook.
    ASSERT_FALSE(runs.isEmpty()) << "input.json names no runs";
    // The runs write into the same workbook one after another, so their order in the input decides
    // the order of the sheets in the dump. A failed run ends the test before the comparison.
    for (const QJsonValue &value : runs) {
        const QJsonObject run = value.toObject();
        const QString sheets = run.value(QLatin1String("sheets")).toString();
        if (sheets == u"ikou")
            ASSERT_TRUE(confirmation::writeIkouSheets(app, out->Name(), ikouInputs(run)));
        else if (sheets == u"zeimu")
            ASSERT_TRUE(confirmation::writeZeimuSheets(app, out->Name(), zeimuInputs(run)));
        else
            FAIL() << "runs name \"ikou\" or \"zeimu\" sheets, not \"" << sheets.toStdString() << '"';
    }
    // Only the output workbook may remain; each writer has to close the template it opened.
    EXPECT_EQ(app.Workbooks().Count(), 1) << "a template is still open";
    // The dump covers geometry too, so a moved or resized shape fails the case as a wrong text
    // does.
    EXPECT_TRUE(harness::matchesExpectedDump(c, harness::dumpWorkbook(*out, {.geometry = true})));
}

PLENORA_WRITER_CASES(ConfirmationCases);

} // namespace
