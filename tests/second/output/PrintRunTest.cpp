/*
 * Runs the second program for a given kind, prints or exports from its screen, and checks what
 * reached the print sink, the save dialog, the message boxes and the disk. Each test calls
 * exportPaths before run, because run returns only after the callback has driven the screen; the
 * recordings and written workbooks are inspected afterwards. Workbooks are reopened with the
 * settings' password and judged by their sheet names in order. One suite repeats the full run for
 * seven kinds, a single test covers the sheets of another contract type, and a last suite puts
 * symbolic links where outputs belong and expects them to be left alone.
 */
#include "PrintRun.h"

#include "second/core/QuorinSession.h"
#include "second/output/DaihyoWorkbook.h"

#include "tests/support/CaseName.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <ostream>

using namespace quorin;
using namespace Qt::StringLiterals;

namespace {

// Lists the sheets in workbook order. A failing Open is not caught here, so the exception reaches
// the caller, which is what opensWith builds on.
QStringList sheetNames(const QString &path, const QString &password)
{
    platform::excel::Application app;
    platform::excel::Workbook &book = app.Workbooks().Open(path, password);
    QStringList names;
    // Sheets are numbered from 1, so the loop includes Count itself.
    for (int i = 1; i <= book.Sheets().Count(); ++i)
        names << book.Sheets(i).Name();
    app.Quit();
    return names;
}

// Any std::exception counts as "does not open", including one for a missing file. A caller that
// wants to prove the password was refused must therefore check first that the file exists.
bool opensWith(const QString &path, const QString &password)
{
    try {
        sheetNames(path, password);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

struct KindCase
{
    const char *name;
    const char16_t *kind;
    const char16_t *mainSheet;
};

// googletest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const KindCase &c, std::ostream *os) { *os << c.name; }

// clang-format off
const KindCase KindCases[] = {
    {"WT2", u"WT2", u"代表申込書_終身医療（09）"},
    {"WS2", u"WS2", u"代表申込書_終身医療（09）"},
    {"WU1", u"WU1", u"代表申込書_入院保障保険（終身型09）"},
    {"CS3", u"CS3", u"代表申込書_ガン治療保険"},
    {"DI2", u"DI2", u"代表申込書_生活障害保障型定期保険"},
    {"WV2", u"WV2", u"代表申込書_無解約終身医療保険(12)"},
    {"TF1", u"TF1", u"代表申込書_0CV"},
};
// clang-format on

class PrintRun : public printrun::QuorinRun, public testing::WithParamInterface<KindCase>
{
};

// The program of each kind from its start: "代表申込書印刷" on the screen, all
// five outputs printed with the print dialog, then all five exported.
TEST_P(PrintRun, printsThreeJobsAndExportsThreeFilesFromTheScreenOfTheKind)
{
    const KindCase &c = GetParam();
    const QString kind = QString::fromUtf16(c.kind);
    platform::excel::testing::ScopedFakeRenderer renderer;
    // The 2 is the copy count that every recorded job must carry further down.
    usePrinter(u"Group-Printer"_s, 2);
    const QStringList copies = exportPaths();
    const printrun::Outcome outcome = run(kind, [](printrun::Screen &screen) {
        screen.printAll();
        screen.exportAll(false);
    });
    ASSERT_TRUE(outcome.screenShown) << "no screen for " << c.name;
    EXPECT_TRUE(outcome.ended);

    ASSERT_EQ(sink().jobs().size(), 3u);
    for (const auto &job : sink().jobs()) {
        EXPECT_EQ(job.job.printer, u"Group-Printer"_s);
        EXPECT_EQ(job.job.copies, 2);
    }
    // Only the first proposed name carries the kind: for WT2 it is 20261216_WT2_代表申込書.xlsx, while
    // the two batch names are the same for every kind.
    ASSERT_EQ(saves().requests().size(), 3u);
    const QString today = u"20261216"_s;
    EXPECT_EQ(saves().requests()[0].fileName, today + u'_' + kind + u"_代表申込書.xlsx"_s);
    EXPECT_EQ(saves().requests()[1].fileName, today + u"_一括申込書.xlsx"_s);
    EXPECT_EQ(saves().requests()[2].fileName, today + u"_一括申込書（控）.xlsx"_s);
    EXPECT_EQ(messages().last().text, u"帳票を出力しました。"_s);

    const QString password = platform::settings::workbookPassword();
    for (const QString &copy : copies) {
        // Without this check a copy that was never written would pass the next line, since
        // opensWith also returns false for it.
        ASSERT_TRUE(QFileInfo::exists(copy)) << copy.toStdString();
        EXPECT_FALSE(opensWith(copy, u"wrongpw"_s)) << copy.toStdString();
    }
    // A corporate contract under 70: the application, its copy, the intention pair, the tax pair.
    EXPECT_EQ(sheetNames(copies[0], password),
              (QStringList{QString::fromUtf16(c.mainSheet), u"保険契約者控"_s, u"意向確認書_保険社用"_s,
                           u"意向確認書_契約者控"_s, u"税務確認書_法人"_s, u"税務確認書_法人2"_s}));
    // The work file and the exported copy must agree in both the sheets and their order.
    EXPECT_EQ(sheetNames(daihyoWorkFile(), password), sheetNames(copies[0], password));
    EXPECT_FALSE(sheetNames(copies[2], password).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintRun, testing::ValuesIn(KindCases), plenora::testing::CaseName());

// Compared with the WU1 case of the suite above, two 保険商品ご説明 sheets come in before the tax pair,
// and the tax pair is the 個人事業主 one instead of 法人.
TEST_F(PrintRunFixture, anIndividualOfSeventyGetsTheProductSheetsAndTheEmployersTaxPair)
{
    platform::excel::testing::ScopedFakeRenderer renderer;
    const QStringList copies = exportPaths();
    const printrun::Outcome outcome = run(u"WU1"_s, [](printrun::Screen &screen) {
        screen.setRelationship(2);
        screen.exportAll(true);
    });
    ASSERT_TRUE(outcome.screenShown);
    EXPECT_EQ(sheetNames(copies[0], platform::settings::workbookPassword()),
              (QStringList{u"代表申込書_入院保障保険（終身型09）"_s, u"保険契約者控"_s, u"意向確認書_保険社用"_s,
                           u"意向確認書_契約者控"_s, u"保険商品ご説明_保険社用"_s, u"保険商品ご説明_契約者控"_s,
                           u"税務確認書_個人事業主"_s, u"税務確認書_個人事業主2"_s}));
}

// Links planted in the place of the second program's work files and of the
// copies the operator names: never written through, the file they name stays
// as it was, and the print control's failure names the file left alone.
struct LinkedOutputCase
{
    const char *name;
    const char16_t *workFile; // under OTHER; nullptr for a copy
    // It is -1 where workFile is set; the test then takes the work file's path and never uses this
    // as an index.
    int copy;                 // the copy's place among the three exports
};

void PrintTo(const LinkedOutputCase &c, std::ostream *os) { *os << c.name; }

class LinkedOutputs : public printrun::QuorinRun, public testing::WithParamInterface<LinkedOutputCase>
{
};

TEST_P(LinkedOutputs, aLinkInTheOutputsPlaceIsNeverFollowedAndTheUserIsToldWhichFile)
{
    const LinkedOutputCase &c = GetParam();
    platform::excel::testing::ScopedFakeRenderer renderer;
    const QStringList copies = exportPaths();
    const QString place =
        c.workFile ? installation().installation().otherFile(QString::fromUtf16(c.workFile)) : copies[c.copy];
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(u"theirs.xlsx"_s);
    {
        // The inner scope closes the file, so its text is on disk before the link is made and the
        // program runs.
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("their own workbook\n");
    }
    // QFile::link does not replace an existing file, so the place has to be empty first.
    QFile::remove(place);
    ASSERT_TRUE(QFile::link(outside, place));
    if (c.workFile)
        usePrinter(u"Group-Printer"_s, 1);

    const printrun::Outcome outcome = run(u"CS3"_s, [&c](printrun::Screen &screen) {
        if (c.workFile)
            screen.printAll();
        else
            screen.exportAll(false);
    });
    ASSERT_TRUE(outcome.screenShown);

    QFile theirs(outside);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), QByteArray("their own workbook\n"));
    // The link must still be there: deleting it and writing a regular file in its place would
    // leave the outside text intact but fail here.
    EXPECT_TRUE(QFileInfo(place).isSymLink());
    // All boxes are collected, so the failure may appear anywhere in the sequence and need not be
    // the last one.
    QStringList shown;
    for (const auto &box : messages().shown())
        shown << box.text;
    // One and the same box has to hold the failure heading, the path of the link and the reason.
    EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [&](const QString &text) {
        return text.startsWith(u"帳票の出力に失敗しました。\n"_s) && text.contains(place)
               && text.contains(u"シンボリックリンクか通常のファイルでないため、書き込んでいません。"_s);
    })) << shown.join(u"\n---\n"_s).toStdString();
    // This is only an upper bound: other outputs may still have been printed, but not the full set
    // of three.
    EXPECT_LT(sink().jobs().size(), 3u);
}

// clang-format off
const LinkedOutputCase LinkedOutputCases[] = {
    {"RepresentativeWorkFile", u"代表申込書.xlsx", -1},
    {"BatchWorkFile", u"一括申込書.xlsx", -1},
    {"BatchCopyWorkFile", u"一括申込書控.xlsx", -1},
    {"RepresentativeCopy", nullptr, 0},
    {"BatchCopy", nullptr, 1},
    {"BatchCopyOfTheCopy", nullptr, 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(SecondProgram, LinkedOutputs, testing::ValuesIn(LinkedOutputCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
