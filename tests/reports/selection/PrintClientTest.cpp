// The report run printed through a print system of the test's own and the
// real spreadsheet application: what the queue receives, and what the user
// is told when there is no printer, no print service or a spreadsheet
// application that hangs.
#include "tests/reports/selection/SelectionFixture.h"

#include "shell/Session.h"

#include "platform/excel/PrintFolder.h"
#include "platform/excel/SpreadsheetService.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/print/OutputFailure.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/PrivateCups.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedProgressDialog.h"
#include "tests/support/DocsScreenshot.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using platform::print::OutputFailure;
using platform::print::testing::PrivateCups;
using platform::ui::ScopedSeam;
using plenora::frmHosyou_PrintCtrl;
namespace client = platform::excel::testing;

namespace {

const QString Queue = u"Office-A4"_s;

class ReportPrintClient : public SelectionFixture
{
protected:
    void SetUp() override
    {
        SelectionFixture::SetUp();
        if (!client::realClientsInstalled() || !PrivateCups::installed())
            GTEST_SKIP() << "LibreOffice, pdftotext, msoffcrypto or cupsd missing (./go setup installs them)";
        printDialog.setPrinters({Queue, u"Counter"_s});
        m_foldersBefore = platform::excel::stalePrintFolders();
    }
    void TearDown() override
    {
        platform::print::PrintSession::instance().reset();
        SelectionFixture::TearDown();
    }

    QString workFile(const QString &name) const { return root() + u"/OTHER/"_s + name; }
    // Clicks 印刷 with the commission estimate ticked.
    void printBoth()
    {
        withDialog([&](frmHosyou_PrintCtrl &d) {
            tick(d.controls().chkTesuryoshisansho);
            QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
        });
    }

    platform::ui::doubles::ScriptedPrintDialog printDialog;
    ScopedSeam<platform::ui::PrintDialog> printSeam{printDialog};
    platform::ui::doubles::ScriptedProgressDialog progress;
    ScopedSeam<platform::ui::ProgressDialog> progressSeam{progress};
    client::ScopedRenderTimeout busyMachine;
    QStringList m_foldersBefore;
};

// The session's spreadsheet service, in a cache folder of the test's own,
// up before the test prints (a print never waits for a service that is still
// starting: it would take the plain command).
class ScopedSpreadsheetService
{
public:
    ScopedSpreadsheetService()
    {
        platform::excel::SpreadsheetService::setFolder(m_cache.path());
        platform::excel::SpreadsheetService::start();
        platform::excel::SpreadsheetService::waitUntilReady(120000);
    }
    ~ScopedSpreadsheetService()
    {
        platform::excel::SpreadsheetService::stop();
        platform::excel::SpreadsheetService::setFolder(QString());
    }
    ScopedSpreadsheetService(const ScopedSpreadsheetService &) = delete;
    ScopedSpreadsheetService &operator=(const ScopedSpreadsheetService &) = delete;

private:
    QTemporaryDir m_cache;
};

// Both workbooks reach the queue as two jobs, in order, with the copies and
// collation of the print dialog, each holding every sheet of its work file
// in the work file's order and nothing else; both rendered by the session's
// spreadsheet service.
TEST_F(ReportPrintClient, theIllustrationAndTheCommissionEstimateReachTheQueueWithTheDialogsSettings)
{
    PrivateCups cups({Queue, u"Counter"_s});
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    const ScopedSpreadsheetService service;
    const qint64 group = platform::excel::SpreadsheetService::processGroup();
    ASSERT_GT(group, 0);
    companyDesignInComMode();
    plenora::session().g_PrintDlg = true;
    printDialog.addAnswer({u"Counter"_s, 2, true});
    printBoth();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    ASSERT_TRUE(cups.waitForJobs(2)) << cups.log().toStdString();

    const std::vector<PrivateCups::Job> jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 2u);
    const QString password = platform::settings::workbookPassword();
    const QString files[] = {workFile(u"設計書.xlsx"_s), workFile(u"手数料試算書.xlsx"_s)};
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        EXPECT_EQ(jobs[i].printer, u"Counter"_s);
        EXPECT_EQ(jobs[i].copies, 2);
        EXPECT_EQ(jobs[i].handling, u"separate-documents-collated-copies"_s);
        const QString printed = cups.documentText(jobs[i]);
        EXPECT_TRUE(QString(printed).remove(u' ').contains(u"山田太郎"_s));
        // What the queue printed is what LibreOffice makes of the whole work file.
        EXPECT_EQ(printed, client::renderedText(files[i], password));
    }
    EXPECT_NE(cups.documentText(jobs[0]), cups.documentText(jobs[1]));
    EXPECT_TRUE(platform::excel::SpreadsheetService::running());
    EXPECT_EQ(platform::excel::SpreadsheetService::processGroup(), group) << "a render went past the service";
    // The progress dialog stood over each render, and is closed.
    EXPECT_EQ(progress.opened().size(), 2u);
    EXPECT_FALSE(progress.isOpen());
    EXPECT_EQ(platform::excel::stalePrintFolders(), m_foldersBefore);
}

// The processes this test started that still live (zombies aside), waiting
// up to 3 s for dying ones: its own children and the members of the print
// system's process group, the running scheduler itself excepted.
std::vector<qint64> leftBehind(const std::optional<PrivateCups> &cups)
{
    const qint64 self = QCoreApplication::applicationPid();
    const qint64 group = cups ? cups->processGroup() : 0;
    const qint64 scheduler = cups && cups->isRunning() ? group : 0;
    const auto living = [&] {
        std::vector<qint64> left;
        for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            QFile stat(u"/proc/"_s + entry + u"/stat"_s);
            if (!number || pid == scheduler || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // After the name in parentheses: state, parent, process group.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 3 || fields[0] == "Z")
                continue;
            if (fields[1].toLongLong() == self || (group > 0 && fields[2].toLongLong() == group))
                left.push_back(pid);
        }
        return left;
    };
    QDeadlineTimer deadline(3000);
    std::vector<qint64> left = living();
    while (!left.empty() && !deadline.hasExpired()) {
        QThread::msleep(20);
        left = living();
    }
    return left;
}

struct FailureCase
{
    const char *name;
    // Arranges the failure; the print system it made, if any, lives in `cups`.
    std::function<void(std::optional<PrivateCups> &cups, std::optional<client::ScopedHangingRenderer> &renderer)>
        arrange;
    OutputFailure told;
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class ReportPrintFailureClient : public ReportPrintClient, public ::testing::WithParamInterface<FailureCase>
{
};

// The box says what happened and what to do, in Japanese, soon; no print
// folder and no process of the spreadsheet application stays behind.
TEST_P(ReportPrintFailureClient, showsTheJapaneseDescriptionSoonAndLeavesNothingBehind)
{
    std::optional<PrivateCups> cups;
    std::optional<client::ScopedHangingRenderer> renderer;
    price(u"本人"_s, wholeLife());
    GetParam().arrange(cups, renderer);
    // A failure of the print system comes after the render, which a stand-in
    // does at once here, so that the case does not hang on the machine's load;
    // a hanging render is given up after 3 s.
    std::optional<client::ScopedFakeRenderer> quickRenderer;
    if (renderer)
        platform::excel::setRenderTimeoutMs(3000);
    else
        quickRenderer.emplace();
    QElapsedTimer clock;
    clock.start();
    withDialog([&](frmHosyou_PrintCtrl &d) { QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton); });
    EXPECT_LT(clock.elapsed(), 60000);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票の出力に失敗しました。\n"_s + platform::print::describe(GetParam().told));
    EXPECT_EQ(messages.last().title, u"帳票出力エラー"_s);
    EXPECT_EQ(platform::excel::stalePrintFolders(), m_foldersBefore);
    if (renderer)
        EXPECT_TRUE(renderer->allEnded()) << "a process of the spreadsheet application still runs";
    EXPECT_EQ(leftBehind(cups), std::vector<qint64>{}) << "a process started by the print still runs";
    EXPECT_FALSE(progress.isOpen());
    if (cups && cups->isRunning())
        EXPECT_TRUE(cups->jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPrintFailureClient,
                         ::testing::Values(FailureCase{"noPrinterInstalled",
                                                       [](std::optional<PrivateCups> &cups, auto &) {
                                                           cups.emplace(QStringList{});
                                                           ASSERT_TRUE(cups->start()) << cups->error().toStdString();
                                                       },
                                                       OutputFailure::NoPrinter},
                                           FailureCase{"printServiceStopped",
                                                       [](std::optional<PrivateCups> &cups, auto &) {
                                                           cups.emplace();
                                                           ASSERT_TRUE(cups->start()) << cups->error().toStdString();
                                                           cups->stop();
                                                       },
                                                       OutputFailure::PrintServiceDown},
                                           FailureCase{"spreadsheetApplicationHangs",
                                                       [](std::optional<PrivateCups> &cups, auto &renderer) {
                                                           cups.emplace();
                                                           ASSERT_TRUE(cups->start()) << cups->error().toStdString();
                                                           renderer.emplace();
                                                       },
                                                       OutputFailure::SpreadsheetTimedOut}),
                         [](const auto &c) { return std::string(c.param.name); });

// A queue that refuses jobs is told before anything is rendered: the
// spreadsheet application (a stand-in that would hang) never starts.
TEST_F(ReportPrintClient, aQueueRefusingJobsIsToldBeforeTheRender)
{
    PrivateCups cups;
    cups.setQueueState(Queue, {false, false});
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    client::ScopedHangingRenderer renderer;
    platform::excel::setRenderTimeoutMs(20000);
    price(u"本人"_s, wholeLife());
    QElapsedTimer clock;
    clock.start();
    withDialog([&](frmHosyou_PrintCtrl &d) { QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton); });
    EXPECT_LT(clock.elapsed(), 15000) << "the render was waited for";
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text,
              u"帳票の出力に失敗しました。\n"_s + platform::print::describe(OutputFailure::JobRejected));
    EXPECT_TRUE(renderer.processes().empty()) << "the spreadsheet application was started";
    EXPECT_TRUE(progress.opened().empty());
    EXPECT_TRUE(cups.jobs().empty());
}

// A stopped queue takes the job and holds it: the message says that it waits there.
TEST_F(ReportPrintClient, aJobInAStoppedQueueIsSaidToWaitThere)
{
    PrivateCups cups;
    cups.setQueueState(Queue, {true, true});
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    const client::ScopedFakeRenderer renderer;
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) { QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton); });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。\n"_s + platform::print::stoppedQueueNote(Queue));
    ASSERT_EQ(cups.jobs().size(), 1u);
    EXPECT_NE(cups.jobs()[0].state, u"completed"_s);
}

// キャンセル in the progress dialog ends the print quietly, with the
// spreadsheet application and the print folder gone.
TEST_F(ReportPrintClient, cancelInTheProgressDialogStopsThePrintQuietly)
{
    PrivateCups cups;
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    client::ScopedHangingRenderer renderer;
    price(u"本人"_s, wholeLife());
    progress.cancelAfter(10);
    withDialog([&](frmHosyou_PrintCtrl &d) { QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton); });
    EXPECT_EQ(messages.count(), 0u);
    ASSERT_EQ(progress.opened().size(), 1u);
    EXPECT_EQ(progress.opened()[0].title, u"印刷中"_s);
    EXPECT_FALSE(progress.isOpen());
    EXPECT_TRUE(renderer.allEnded());
    EXPECT_EQ(platform::excel::stalePrintFolders(), m_foldersBefore);
    EXPECT_TRUE(cups.jobs().empty());
}

// What the user sees while a print renders and when it fails, for the
// documentation: the progress dialog and the report selection's failure box
// of each failure.
TEST(PrintScreens, screenshotsOfTheProgressDialogAndTheFailureBoxes)
{
    platform::ui::DesktopProgressDialog progress;
    progress.open({u"印刷中"_s, u"帳票を印刷しています。しばらくお待ちください。"_s});
    ASSERT_NE(progress.window(), nullptr);
    EXPECT_TRUE(
        platform::ui::saveScreenshot(progress.window(), plenora::testing::docsScreenshot(u"print-progress.png"_s)));
    progress.close();

    const std::pair<OutputFailure, const char *> failures[] = {
        {OutputFailure::NoPrinter, "no-printer"},
        {OutputFailure::PrinterUnavailable, "printer-unavailable"},
        {OutputFailure::PrintServiceDown, "print-service-down"},
        {OutputFailure::JobRejected, "job-rejected"},
        {OutputFailure::SpreadsheetMissing, "spreadsheet-missing"},
        {OutputFailure::SpreadsheetTimedOut, "spreadsheet-timed-out"},
        {OutputFailure::SpreadsheetFailed, "spreadsheet-failed"},
        {OutputFailure::DiskFull, "disk-full"},
        {OutputFailure::FileLocked, "file-locked"},
        {OutputFailure::WriteFailed, "write-failed"},
        {OutputFailure::InvalidInput, "invalid-input"},
        {OutputFailure::DataUnavailable, "data-unavailable"},
        {OutputFailure::BuildFailed, "build-failed"},
    };
    for (const auto &[failure, name] : failures) {
        QMessageBox box(QMessageBox::Critical, u"帳票出力エラー"_s,
                        u"帳票の出力に失敗しました。\n"_s + platform::print::describe(failure), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        EXPECT_TRUE(platform::ui::saveScreenshot(
            &box, plenora::testing::docsScreenshot(u"print-failure-"_s + QString::fromLatin1(name) + u".png"_s)));
    }
    // A missing template is named on the line after its description.
    QMessageBox missing(QMessageBox::Critical, u"帳票出力エラー"_s,
                        u"帳票の出力に失敗しました。\n"_s + platform::print::describe(OutputFailure::TemplateMissing)
                            + u"\n/opt/Plenora2012/TEMPLATE/設計書_表紙.xltx"_s,
                        QMessageBox::Ok);
    missing.setTextFormat(Qt::PlainText);
    EXPECT_TRUE(platform::ui::saveScreenshot(
        &missing, plenora::testing::docsScreenshot(u"print-failure-template-missing.png"_s)));
    QMessageBox unreadable(QMessageBox::Critical, u"帳票出力エラー"_s,
                           u"帳票の出力に失敗しました。\n"_s
                               + platform::print::describe(OutputFailure::TemplateUnreadable)
                               + u"\n/opt/Plenora2012/TEMPLATE/代表申込書_生活障害保障型定期保険.xlsx"_s,
                           QMessageBox::Ok);
    unreadable.setTextFormat(Qt::PlainText);
    EXPECT_TRUE(platform::ui::saveScreenshot(
        &unreadable, plenora::testing::docsScreenshot(u"print-failure-template-unreadable.png"_s)));
    // A job that waits in a stopped queue.
    QMessageBox held(QMessageBox::Information, u"帳票出力完了"_s,
                     u"帳票を出力しました。\n"_s + platform::print::stoppedQueueNote(Queue), QMessageBox::Ok);
    held.setTextFormat(Qt::PlainText);
    EXPECT_TRUE(
        platform::ui::saveScreenshot(&held, plenora::testing::docsScreenshot(u"print-done-stopped-queue.png"_s)));
}

} // namespace
