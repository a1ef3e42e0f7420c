#pragma once

#include "applications/kit/MousikomiWriter.h"
#include "tests/support/RecordFromJson.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

#include <QJsonObject>

#include <gtest/gtest.h>

// The case folders of an application writer: each case's input.json holds the
// saved entries of one application, its expected.dump the output workbook the
// print control ends with (the three blank sheets and, between them, every sheet
// the writer copied, each shape with its text, marks, visibility and place).
//
//   {"creditCard": false,                      the coverage screen's credit box
//    "blankSheets": 3,                         the output workbook's blank sheets
//    "bag":  {"koukeihoukenryo": "123456"},    the product's own properties
//    "cMkh": {"keiyakusyakankei": 9},          the common application data
//    "cTor": {"kojinhozin": 1},                the handling report
//    "refusal": "合計保険料「…」は申込書の…"}       the writer refuses the entries
//
// A case with a refusal has no expected.dump: the writer must name the amount
// that its paper cannot hold (MousikomiWriter::refusal), write nothing and
// leave the output workbook as it was.
//
// A product's test names its bag and writer (the CMakeLists.txt of its folder
// calls plenora_add_writer_cases):
//
//   using GanCases = ApplicationWriterCases<CLS_MOUSIKOMIHENSYUGAN>;
//   TEST_P(GanCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<CLS_MOUSIKOMIGAN>(); }
//   PLENORA_WRITER_CASES(GanCases);
template <class Bag>
class ApplicationWriterCases : public WriterFixture,
                               public ::testing::WithParamInterface<platform::excel::testing::WriterCase>
{
protected:
    // Fills a bag from the case, has `Writer` write it into the output workbook
    // and compares the output with the case's expected dump.
    template <class Writer>
    void expectTheCase()
    {
        namespace harness = platform::excel::testing;
        const harness::WriterCase &c = GetParam();
        const QJsonObject input = c.input();
        if (input.contains(QLatin1String("blankSheets"))) {
            app.setSheetsInNewWorkbook(input.value(QLatin1String("blankSheets")).toInt());
            out->Close(false);
            out = &app.Workbooks().Add();
        }
        Bag bag;
        fillBag(bag, input);
        const bool credit = input.value(QLatin1String("creditCard")).toBool();
        Writer writer(plenora::WriterContext{[credit] { return credit; }});
        if (input.contains(QLatin1String("refusal"))) {
            const int sheets = out->Sheets().Count();
            EXPECT_EQ(writer.refusal(bag), input.value(QLatin1String("refusal")).toString()) << c.name.toStdString();
            EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), bag)) << c.name.toStdString();
            // A writer that refuses before it opens anything leaves the
            // application running; one whose fill refused has quit it.
            if (!app.hasQuit()) {
                EXPECT_EQ(app.Workbooks().Count(), 1) << "the template is still open";
                EXPECT_EQ(out->Sheets().Count(), sheets) << "a refused application handed sheets over";
            }
            return;
        }
        EXPECT_EQ(writer.refusal(bag), QString()) << c.name.toStdString();
        ASSERT_TRUE(writer.ZOVFunc_TransMousikomi(app, out->Name(), bag)) << c.name.toStdString();
        EXPECT_EQ(app.Workbooks().Count(), 1) << "the template is still open";
        EXPECT_TRUE(harness::matchesExpectedDump(c, harness::dumpWorkbook(*out, {.geometry = true})));
    }

    static void fillBag(Bag &bag, const QJsonObject &input)
    {
        using plenora::testing::fillRecord;
        fillRecord(bag, input.value(QLatin1String("bag")).toObject(), "bag");
        fillRecord(bag.cMkh(), input.value(QLatin1String("cMkh")).toObject(), "cMkh");
        fillRecord(*bag.cTor(), input.value(QLatin1String("cTor")).toObject(), "cTor");
    }
};
