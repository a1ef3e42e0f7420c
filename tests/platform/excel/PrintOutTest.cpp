#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/PrintFolder.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/crypto/PackageEncryption.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrintSink.h"
#include "platform/print/PrintWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace platform::excel;
namespace print = platform::print;

namespace {

// Takes the jobs instead of printing and looks at the private folder while the
// job is handed over, when the temporary workbook still exists.
class InspectingSink final : public print::PrintSink
{
public:
    struct Seen
    {
        print::PrintJob job;
        QByteArray pdf;
        QString folder;
        QFileDevice::Permissions folderPermissions;
        QStringList workbooks;
        std::vector<QFileDevice::Permissions> workbookPermissions;
    };

    bool refuse = false;
    std::vector<Seen> seen;

    void print(const print::PrintJob &job) override
    {
        Seen s;
        s.job = job;
        QFile pdf(job.pdfPath);
        if (pdf.open(QIODevice::ReadOnly))
            s.pdf = pdf.readAll();
        s.folder = QFileInfo(job.pdfPath).absolutePath();
        s.folderPermissions = QFileInfo(s.folder).permissions();
        const QDir dir(s.folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.xlsx")}, QDir::Files)) {
            s.workbooks << name;
            s.workbookPermissions.push_back(QFileInfo(dir.filePath(name)).permissions());
        }
        seen.push_back(s);
        if (refuse)
            throw print::PrintError(print::PrintError::Code::JobRejected, job.printer);
    }
};

const QFileDevice::Permissions ownerReadWrite =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
const QFileDevice::Permissions ownerAll = ownerReadWrite | QFileDevice::ExeOwner | QFileDevice::ExeUser;

ExcelErrorCode codeOf(const std::function<void()> &action, std::optional<print::OutputFailure> *failure = nullptr)
{
    try {
        action();
    } catch (const ExcelError &e) {
        if (failure)
            *failure = e.failure();
        return e.code();
    }
    ADD_FAILURE() << "no ExcelError";
    return ExcelErrorCode::BadPackage;
}

// Stops the wait after a number of passes, as a user pressing キャンセル would.
class StoppingWait final : public print::PrintWait
{
public:
    explicit StoppingWait(int passes)
        : m_passes(passes)
    {
    }
    void begin(const QString &text) override { texts << text; }
    bool pass(int) override { return --m_passes > 0; }
    void end() override { ++ended; }

    QStringList texts;
    int ended = 0;

private:
    int m_passes;
};

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Three sheets, each with its own text, sheets 1 and 3 selected.
class PrintOut : public ::testing::Test
{
protected:
    PrintOut()
        : m_guard(m_sink)
    {
        print::PrintSession::instance().reset();
        m_app.setDisplayAlerts(false);
        Workbook &wb = m_app.Workbooks().Add();
        wb.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("FIRST SHEET TEXT"));
        wb.Sheets(2).Range(QStringLiteral("A1")).setValue(QStringLiteral("SECOND SHEET TEXT"));
        wb.Sheets(3).Range(QStringLiteral("A1")).setValue(QStringLiteral("THIRD SHEET TEXT"));
        wb.Sheets(1).Select();
        wb.Sheets(3).Select(false);
    }
    ~PrintOut() override
    {
        setRenderTimeoutMs(0);
        SpreadsheetProgram::setExecutable(QString());
        print::PrintSession::instance().reset();
    }

public:
    // A stand-in for the spreadsheet application that writes a small PDF where the
    // real one would, or fails with the exit code; with `keepCopyAs`, it copies the
    // workbook it was given beside itself under that name first (by its own path:
    // it may run with a /tmp of its own, where the test's folder has another path).
    void useFakeRenderer(int exitCode = 0, const QString &keepCopyAs = QString())
    {
        const QString script = m_tools.filePath(QStringLiteral("soffice"));
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\n"
                               "out=; for a; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; last=$a; done\n"
                               "name=$(basename \"$last\" .xlsx)\n"
                               "[ -z '%2' ] || cp \"$last\" \"$(dirname \"$0\")/%2\"\n"
                               "[ %1 -eq 0 ] && printf '%%%%PDF-1.4\\n%%%%%%%%EOF\\n' > \"$out/$name.pdf\"\n"
                               "exit %1\n")
                    .arg(exitCode)
                    .arg(keepCopyAs)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SpreadsheetProgram::setExecutable(script);
    }

    // A stand-in that never finishes.
    void useHangingRenderer() { m_hanging.emplace(); }
    bool hangingRendererEnded() const { return !m_hanging || m_hanging->allEnded(); }
    std::size_t hangingProcesses() const { return m_hanging ? m_hanging->processes().size() : 0; }

protected:
    Workbook &book() { return m_app.ActiveWorkbook(); }

    Application m_app;
    InspectingSink m_sink;
    print::ScopedPrintSink m_guard;
    QTemporaryDir m_tools;
    std::optional<platform::excel::testing::ScopedHangingRenderer> m_hanging;
};

} // namespace

TEST_F(PrintOut, selectedSheetsPrintAsOneJobWithTheChosenPrinterCopiesAndCollation)
{
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    book().PrintOut(2, QStringLiteral("Branch-Osaka-2F-Colour-Laser-Duplex-A3"), true);

    ASSERT_EQ(m_sink.seen.size(), 1u);
    const InspectingSink::Seen &s = m_sink.seen[0];
    EXPECT_EQ(s.job.printer, QStringLiteral("Branch-Osaka-2F-Colour-Laser-Duplex-A3"));
    EXPECT_EQ(s.job.copies, 2);
    EXPECT_EQ(s.job.collate, true);
    EXPECT_TRUE(s.pdf.startsWith("%PDF"));

    // While the job is handed over, the copy is private to its owner.
    EXPECT_EQ(s.folderPermissions, ownerAll);
    ASSERT_EQ(s.workbooks.size(), 1);
    EXPECT_EQ(s.workbookPermissions[0], ownerReadWrite);
    EXPECT_FALSE(QFileInfo::exists(s.folder)) << "the temporary folder is removed afterwards";

    // Two pages: the two selected sheets and nothing of the third.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s.pdf);
    f.close();
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_EQ(pages.captured(1).toInt(), 2);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("FIRST SHEET TEXT")));
    EXPECT_TRUE(text.contains(QStringLiteral("THIRD SHEET TEXT")));
    EXPECT_FALSE(text.contains(QStringLiteral("SECOND SHEET TEXT")));

    // The workbook itself keeps all its sheets.
    EXPECT_EQ(book().Sheets().Count(), 3);
}

// A print of every sheet, as the print controls ask: the copy holds them all
// with the first alone selected and active, as a copy of some sheets does, and
// the workbook keeps its own selection.
TEST_F(PrintOut, aPrintOfEverySheetCopiesThemAllAndLeavesTheSelectionAsItWas)
{
    const QString kept = m_tools.filePath(QStringLiteral("copy.xlsx"));
    useFakeRenderer(0, QStringLiteral("copy.xlsx"));

    book().Sheets(2).Select(false);
    book().Sheets(3).Activate();
    book().PrintOut();
    ASSERT_EQ(m_sink.seen.size(), 1u);

    std::vector<int> selected;
    for (Worksheet *sheet : book().SelectedSheets())
        selected.push_back(sheet->Index());
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(book().ActiveSheet().Index(), 3);

    Application reader;
    reader.setDisplayAlerts(false);
    Workbook &copy = reader.Workbooks().Open(kept);
    ASSERT_EQ(copy.Sheets().Count(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(copy.Sheets(i).Range(QStringLiteral("A1")).Value().toString(),
                  book().Sheets(i).Range(QStringLiteral("A1")).Value().toString());
    ASSERT_EQ(copy.SelectedSheets().size(), 1u);
    EXPECT_EQ(copy.SelectedSheets()[0]->Index(), 1);
    EXPECT_EQ(copy.ActiveSheet().Index(), 1);
    reader.Quit();
}

TEST_F(PrintOut, withoutArgumentsTheJobGoesToTheCurrentPrinterWithItsChosenSettings)
{
    useFakeRenderer();
    book().PrintOut();
    ASSERT_EQ(m_sink.seen.size(), 1u);
    EXPECT_EQ(m_sink.seen[0].job.printer, QString()) << "the system's default printer";
    EXPECT_FALSE(m_sink.seen[0].job.copies.has_value());
    EXPECT_FALSE(m_sink.seen[0].job.collate.has_value());

    print::PrinterSettings chosen;
    chosen.deviceName = QStringLiteral("Counter");
    chosen.copies = 3;
    chosen.collate = true;
    print::PrintSession::instance().setCurrentPrinter(QStringLiteral("Counter"));
    print::PrintSession::instance().setJobDefaults(QStringLiteral("Counter"), chosen);
    book().PrintOut();
    ASSERT_EQ(m_sink.seen.size(), 2u);
    EXPECT_EQ(m_sink.seen[1].job.printer, QStringLiteral("Counter"));
    EXPECT_EQ(m_sink.seen[1].job.copies, 3);
    EXPECT_EQ(m_sink.seen[1].job.collate, true);

    // A name handed over in a fixed-width field ends at its padding.
    book().PrintOut(1, QStringLiteral("Counter") + QString(25, QChar(u'\0')), false);
    EXPECT_EQ(m_sink.seen[2].job.printer, QStringLiteral("Counter"));
    EXPECT_EQ(m_sink.seen[2].job.copies, 1);
    EXPECT_EQ(m_sink.seen[2].job.collate, false);
}

struct FailureCase
{
    const char *name;
    std::function<void(PrintOut &, InspectingSink &)> arrange;
    ExcelErrorCode expected;
    print::OutputFailure failure;
    bool reachesSink;
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class PrintOutFailure : public PrintOut, public ::testing::WithParamInterface<FailureCase>
{
};

// Every failure is an error carrying what the user is told, within the render
// wait, and leaves no print folder and no process of the renderer behind.
TEST_P(PrintOutFailure, isAnErrorWithItsFailureAndLeavesNothingBehind)
{
    const QStringList before = stalePrintFolders();
    setRenderTimeoutMs(1500);
    GetParam().arrange(*this, m_sink);
    std::optional<print::OutputFailure> failure;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(codeOf([&] { book().PrintOut(1, QStringLiteral("Office-A4"), false); }, &failure), GetParam().expected);
    EXPECT_LT(clock.elapsed(), 1500 + 4000) << "bounded by the render wait";
    EXPECT_EQ(failure, GetParam().failure);
    EXPECT_EQ(m_sink.seen.size(), GetParam().reachesSink ? 1u : 0u);
    for (const auto &s : m_sink.seen)
        EXPECT_FALSE(QFileInfo::exists(s.folder));
    EXPECT_EQ(stalePrintFolders(), before);
    EXPECT_TRUE(hangingRendererEnded()) << "a process of the renderer still runs";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintOutFailure,
    ::testing::Values(FailureCase{"missingSpreadsheetApplication",
                                  [](PrintOut &, InspectingSink &) {
                                      SpreadsheetProgram::setExecutable(QStringLiteral("/nonexistent/program/soffice"));
                                  },
                                  ExcelErrorCode::ApplicationMissing, print::OutputFailure::SpreadsheetMissing, false},
                      FailureCase{"renderingFails",
                                  [](PrintOut &fixture, InspectingSink &) { fixture.useFakeRenderer(1); },
                                  ExcelErrorCode::PrintFailed, print::OutputFailure::SpreadsheetFailed, false},
                      FailureCase{"renderingHangs",
                                  [](PrintOut &fixture, InspectingSink &) { fixture.useHangingRenderer(); },
                                  ExcelErrorCode::PrintFailed, print::OutputFailure::SpreadsheetTimedOut, false},
                      FailureCase{"printSystemRefusesTheJob",
                                  [](PrintOut &fixture, InspectingSink &sink) {
                                      fixture.useFakeRenderer();
                                      sink.refuse = true;
                                  },
                                  ExcelErrorCode::PrintFailed, print::OutputFailure::JobRejected, true}),
    [](const auto &c) { return std::string(c.param.name); });

TEST_F(PrintOut, theUserStopsAHangingRenderInTheWait)
{
    const QStringList before = stalePrintFolders();
    useHangingRenderer();
    StoppingWait wait(8);
    const print::ScopedPrintWait guard(wait);
    std::optional<print::OutputFailure> failure;
    EXPECT_EQ(codeOf([&] { book().PrintOut(); }, &failure), ExcelErrorCode::PrintCancelled);
    EXPECT_EQ(failure, print::OutputFailure::Cancelled);
    EXPECT_EQ(wait.texts, QStringList{QStringLiteral("帳票を印刷しています。しばらくお待ちください。")});
    EXPECT_EQ(wait.ended, 1);
    EXPECT_TRUE(m_sink.seen.empty());
    EXPECT_EQ(stalePrintFolders(), before);
    EXPECT_EQ(hangingProcesses(), 2u);
    EXPECT_TRUE(hangingRendererEnded()) << "a process of the renderer still runs";
}

// A print folder whose lock nobody holds belongs to a killed run; one that a
// print holds, or a fresh one not yet locked, stays.
TEST(PrintFolders, theFoldersOfKilledRunsAreRemovedAtStart)
{
    const PrintFolder running;
    QFile(running.filePath(QStringLiteral("print.xlsx"))).open(QIODevice::WriteOnly);

    const QString killed = QDir::temp().filePath(printFolderPrefix() + QStringLiteral("killed1"));
    ASSERT_TRUE(QDir().mkpath(killed + QStringLiteral("/profile")));
    QFile(killed + QStringLiteral("/.lock")).open(QIODevice::WriteOnly);
    QFile(killed + QStringLiteral("/print.pdf")).open(QIODevice::WriteOnly);

    const QString fresh = QDir::temp().filePath(printFolderPrefix() + QStringLiteral("fresh1"));
    ASSERT_TRUE(QDir().mkpath(fresh));
    const QString other = QDir::temp().filePath(QStringLiteral("not-a-print-folder"));
    ASSERT_TRUE(QDir().mkpath(other));

    EXPECT_EQ(removeStalePrintFolders(), 1);
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(running.filePath(QStringLiteral("print.xlsx"))));
    EXPECT_TRUE(QFileInfo::exists(fresh));
    EXPECT_TRUE(QFileInfo::exists(other));
    QDir(fresh).removeRecursively();
    QDir(other).removeRecursively();
}

// A work file that a print control has just saved goes to the spreadsheet
// application as it was saved, however much it holds: a batch of a couple of
// thousand forms holds more than a workbook opened here may, and reading it
// back refused its print although it was written whole.
TEST_F(PrintOut, aSavedWorkbookBeyondWhatAnOpeningMayHoldPrintsEverySheetAsSaved)
{
    const QString kept = m_tools.filePath(QStringLiteral("copy.xlsx"));
    useFakeRenderer(0, QStringLiteral("copy.xlsx"));
    // Five sheets of 200,000 cells: each within the limits of a part, together
    // more entries than an opening holds.
    for (int i = 1; i <= 3; ++i)
        book().Sheets(i).Range(QStringLiteral("A1:D50000")).setValue(i);
    book().Sheets(1).CopyAfter(book().Sheets(3));
    book().Sheets(2).CopyAfter(book().Sheets(4));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("一括申込書.xlsx"));
    book().SaveAs(file, xlWorkbookDefault, QStringLiteral("secret"), FileAccess::OwnerOnly);
    const int sheets = book().Sheets().Count();

    {
        Application reader;
        EXPECT_EQ(codeOf([&] { reader.Workbooks().Open(file, QStringLiteral("secret")); }), ExcelErrorCode::BadPackage)
            << "the fixture is no workbook an opening holds";
        reader.Quit();
    }

    Application printing;
    printing.Workbooks().PrintOutFile(folder.filePath(QStringLiteral("一括申込書.xls")), QStringLiteral("secret"), 2,
                                      QStringLiteral("Counter"), true);
    ASSERT_EQ(m_sink.seen.size(), 1u);
    EXPECT_EQ(m_sink.seen[0].job.title, QStringLiteral("一括申込書.xlsx"));
    EXPECT_EQ(m_sink.seen[0].job.printer, QStringLiteral("Counter"));
    EXPECT_EQ(m_sink.seen[0].job.copies, 2);
    EXPECT_EQ(m_sink.seen[0].job.collate, true);
    EXPECT_EQ(m_sink.seen[0].workbookPermissions, std::vector<QFileDevice::Permissions>{ownerReadWrite});
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), crypto::readEncryptedFile(file, QStringLiteral("secret")))
        << "the package of the file, every sheet of it (" << sheets << "), went to the renderer";

    // The password and the file are checked as an opening checks them.
    EXPECT_EQ(codeOf([&] { printing.Workbooks().PrintOutFile(file, QStringLiteral("wrong")); }),
              ExcelErrorCode::WrongPassword);
    EXPECT_EQ(codeOf([&] { printing.Workbooks().PrintOutFile(file + QStringLiteral(".gone"), QString()); }),
              ExcelErrorCode::FileNotFound);
    // A file that is no zip is refused before anything is rendered.
    const QString broken = folder.filePath(QStringLiteral("broken.xlsx"));
    QFile damaged(broken);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    EXPECT_EQ(codeOf([&] { printing.Workbooks().PrintOutFile(broken, QString()); }), ExcelErrorCode::BadPackage);
    EXPECT_EQ(m_sink.seen.size(), 1u);
}

// The render's wait grows with the sheets printed: a batch of a thousand forms
// takes the spreadsheet application minutes, where a page or two takes seconds.
TEST_F(PrintOut, theRenderWaitGrowsWithTheSheetsPrinted)
{
    setRenderTimeoutMs(2000);
    const platform::excel::testing::ScopedFakeRenderer slow(3500);
    std::optional<print::OutputFailure> failure;
    EXPECT_EQ(codeOf([&] { book().PrintOut(); }, &failure), ExcelErrorCode::PrintFailed);
    EXPECT_EQ(failure, print::OutputFailure::SpreadsheetTimedOut) << "three sheets wait one span";
    EXPECT_TRUE(m_sink.seen.empty());

    while (book().Sheets().Count() < 136)
        book().Sheets(1).CopyAfter(book().Sheets(book().Sheets().Count()));
    book().Sheets(1).Select();
    for (int i = 2; i <= book().Sheets().Count(); ++i)
        book().Sheets(i).Select(false);
    book().PrintOut();
    EXPECT_EQ(m_sink.seen.size(), 1u) << "136 sheets wait four spans";
}
