// The batch forms of every kind as LibreOffice lays them out, originals and copies: each
// filled box and mark stands in the cells its template source places it by, and none over
// a printed label.
#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"
#include "second/core/A_HandOver.h"
#include "second/core/QuorinSession.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "tests/support/ShapeLayout.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>

#include <iostream>

using namespace quorin;

namespace {

// Ties a kind to the demo design it prints and to the template source whose placements its saved
// sheets are measured against. The source name is UTF-16 because it holds Japanese text; the code
// and tool id are plain Latin-1.
struct Kind
{
    const char *code;
    const char *tool;
    const char16_t *source;
};

// clang-format off
const Kind Kinds[] = {
    {"CS3", "MKT3101", u"一括申込書_CT.xlsx.json"},
    {"WU1", "MKT3102", u"一括申込書_09B.xlsx.json"},
    {"WT2", "MKT3103", u"一括申込書_WLM09A1.xlsx.json"},
    {"WS2", "MKT3104", u"一括申込書_09A2.xlsx.json"},
    {"WV2", "MKT3105", u"一括申込書_WLM12.xlsx.json"},
    {"DI2", "MKT3106", u"一括申込書_DI.xlsx.json"},
    {"TF1", "MKT3107", u"一括申込書_0CV.xlsx.json"},
};
// clang-format on

TEST(BatchLayoutRealClient, everyFilledBoxAndMarkOfOriginalsAndCopiesStandsInItsCells)
{
    // GTEST_SKIP returns from the test at this point, before an installation is built, so a
    // machine without the clients reports a skip and not a failure.
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    batchtest::BatchInstallation fx;
    QTemporaryDir dir;
    const QString password = platform::settings::workbookPassword();
    std::vector<LayoutCase> cases;
    for (const Kind &k : Kinds) {
        const QString kind = QString::fromLatin1(k.code);
        // The hand-over file is rewritten for each kind before F_GetAppMultipleIni runs.
        // setInitInfo has to come before g_Bag is dereferenced below.
        fixture::writeHandOver(fx.installation().otherFile(QStringLiteral("APPMULTIPLE.ini")), fx.installation().root(),
                               kind);
        ASSERT_TRUE(F_GetAppMultipleIni());
        session().g_Kind = kind;
        ASSERT_TRUE(makeRepresentativeWriter(kind)->setInitInfo(session().g_Bag));
        // Eleven digits, one for each of the boxes txtKanyushaBango1 to 11. A shorter number would
        // leave boxes of the originals empty, and the check covers filled shapes.
        session().g_Bag->cMkh().setKskanyusyabangou(QStringLiteral("98765432101"));
        auto writer = makeBatchWriter(kind);
        for (const bool copies : {false, true}) {
            ASSERT_TRUE(writer->TransMoshikomishoShutsuryoku(QString::fromLatin1(k.tool), password,
                                                             platform::settings::sheetPassword(), copies))
                << k.code;
            // The sheets are named after their insured; the check takes the placements
            // of the template sheet a sheet's name starts with.
            const QString kept =
                dir.filePath(kind + (copies ? QStringLiteral("-copies.xlsx") : QStringLiteral(".xlsx")));
            {
                // workFile() depends on `copies` but not on the kind, so the next kind saves to
                // the same path. The book is therefore kept under a name of its own in `dir`.
                platform::excel::Application app;
                platform::excel::Workbook &book = app.Workbooks().Open(fx.workFile(copies), password);
                const QString sheet = copies ? QStringLiteral("被保険者控") : QStringLiteral("保険会社提出用");
                // Sheets count from 1. The number keeps the names distinct, as a workbook
                // requires: three insured give "保険会社提出用 (1)" to "保険会社提出用 (3)".
                for (int i = 1; i <= book.Sheets().Count(); ++i)
                    book.Sheets(i).setName(sheet + QStringLiteral(" (%1)").arg(i));
                book.SaveAs(kept, password);
                app.Quit();
            }
            // The cases hold paths, not contents, so `dir` has to live until checkLayouts has run.
            // Seven kinds give 14 cases, and the last flag is true for 8 of them: seven originals
            // and the copies of CS3.
            cases.push_back(
                LayoutCase{QStringLiteral("quorin-batch-") + kind + (copies ? QStringLiteral("-copies") : QString()),
                           kept,
                           password,
                           {templateSource(QString::fromUtf16(k.source))},
                           // The paper shows every kind's originals and one kind's copies.
                           !copies || kind == u"CS3"});
        }
    }
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(QStringLiteral("layout")))) {
        // A sheet on which nothing was measured has no faults either, so the count must be above
        // zero for the empty fault list to mean anything.
        EXPECT_GT(r.checked, 0) << r.name.toStdString() << ": no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n"
                                        << r.faults.join(u'\n').toStdString();
        std::cout << r.name.toStdString() << ": " << r.checked << " filled shapes in their cells\n";
    }
}

} // namespace
