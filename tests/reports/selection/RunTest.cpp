// The report run ("印刷") and the copy to files (Ctrl+E) from the dialog on the
// demo installation: what is printed or copied, the cancels, the failures;
// and, with the real clients, what the copies hold.
#include "tests/reports/selection/SelectionFixture.h"

#include "reports/selection/ReportAhead.h"
#include "reports/selection/ReportRun.h"

#include "calc/TrialRowsAhead.h"

#include "shell/Session.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/print/OutputFailure.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/excel/testing/PrivateTemp.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/fs/SafeFile.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/testing/FullFolder.h"
#include "platform/print/testing/ReadOnlyFile.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/RecordingCursors.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using platform::ui::MsgIcon;
using platform::ui::ScopedSeam;
using plenora::frmHosyou_PrintCtrl;
namespace client = platform::excel::testing;

namespace {

const QString Queue = u"Office-Printer-On-The-Third-Floor-Queue"_s;

// Ctrl+E on the focused control: the copy to files.
void copyKey(frmHosyou_PrintCtrl &d)
{
    d.controls().cmdPrint->setFocus();
    QTest::keyClick(d.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
}

class ReportRun : public SelectionFixture
{
protected:
    void SetUp() override
    {
        SelectionFixture::SetUp();
        platform::print::PrinterSettings printer;
        printer.deviceName = Queue;
        printers.addPrinter(printer);
        printDialog.setPrinters({Queue});
    }
    void TearDown() override
    {
        platform::print::PrintSession::instance().reset();
        SelectionFixture::TearDown();
    }

    QString workFile(const QString &name) const { return root() + u"/OTHER/"_s + name; }
    // The sheet names of a work file, opened with the workbook password.
    QStringList sheets(const QString &name) const
    {
        platform::excel::Application reader;
        platform::excel::Workbook &book =
            reader.Workbooks().Open(workFile(name), platform::settings::workbookPassword());
        QStringList names;
        for (platform::excel::Worksheet *ws : book.Worksheets())
            names << ws->Name();
        return names;
    }
    int jobCopies() const
    {
        return platform::print::PrintSession::instance()
            .jobDefaults(Queue)
            .value_or(platform::print::PrinterSettings{})
            .copies;
    }

    client::ScopedFakeRenderer renderer;
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::print::doubles::ScriptedPrinterQuery printers;
    platform::print::ScopedPrinterQuery printerGuard{printers};
    platform::ui::doubles::ScriptedPrintDialog printDialog;
    ScopedSeam<platform::ui::PrintDialog> printSeam{printDialog};
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog;
    ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
    platform::ui::doubles::RecordingCursors cursors;
    ScopedSeam<platform::ui::Cursors> cursorSeam{cursors};
};

TEST_F(ReportRun, printsTheIllustrationAndTheCommissionEstimateOnceEachWithTheDialogsSettings)
{
    companyDesignInComMode();
    plenora::session().g_PrintDlg = true;
    printDialog.addAnswer({Queue, 2, true});
    const int copiesBefore = jobCopies();
    withDialog([&](frmHosyou_PrintCtrl &d) {
        tick(d.controls().chkTesuryoshisansho);
        QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
        EXPECT_EQ(messages.last().title, u"帳票出力完了"_s);
        EXPECT_EQ(messages.last().icon, MsgIcon::Information);
        // The dialog stays open with its choices.
        EXPECT_TRUE(d.isLoaded());
        EXPECT_EQ(d.controls().chkTesuryoshisansho->value(), 1);
    });
    ASSERT_EQ(sink.jobs().size(), 2u);
    for (const auto &job : sink.jobs()) {
        EXPECT_EQ(job.job.printer, Queue);
        EXPECT_EQ(job.job.copies, 2);
        EXPECT_EQ(job.job.collate, true);
    }
    EXPECT_TRUE(QFileInfo::exists(workFile(u"設計書.xlsx"_s)));
    EXPECT_TRUE(QFileInfo::exists(workFile(u"手数料試算書.xlsx"_s)));
    // The names went into the insured rows.
    const auto names =
        workRows(u"SELECT Keiyakusha_Shimei FROM T_HihokenshaJyoho WHERE Id_Tool = ?"_s, {screen().toolId()});
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names[0][0].toString(), u"山田太郎"_s);
    EXPECT_EQ(jobCopies(), copiesBefore);
}

// Two clicks on 印刷 80 ms apart, the second while the first print renders and
// before the progress dialog shows: one print (its two jobs), one message, and
// no print folder left behind.
TEST_F(ReportRun, aSecondClickOnPrintWhileOneRendersStartsNothing)
{
    companyDesignInComMode();
    plenora::session().g_PrintDlg = true;
    printDialog.addAnswer({Queue, 1, true});
    const client::ScopedFakeRenderer slowRender(600);
    const client::ScopedPrivateTemp temp;
    bool secondDuringThePrint = false;
    int clicked = 0;
    withDialog([&](frmHosyou_PrintCtrl &d) {
        tick(d.controls().chkTesuryoshisansho);
        QPushButton *button = d.controls().cmdPrint;
        QObject::connect(button, &QPushButton::clicked, button, [&clicked] { ++clicked; });
        QTimer::singleShot(80, button, [&, button] {
            secondDuringThePrint = !temp.printFolders().isEmpty();
            QTest::mouseClick(button, Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_TRUE(secondDuringThePrint);
    EXPECT_EQ(clicked, 1) << "the second click reached the button behind the wait";
    EXPECT_EQ(sink.jobs().size(), 2u);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    EXPECT_TRUE(temp.printFolders().isEmpty());
}

// The change to yearly payment by account transfer from year 5, ticked and
// typed on the dialog.
void chooseThePaymentChange(frmHosyou_PrintCtrl &d)
{
    const auto &ui = d.controls();
    tick(ui.chkHaraikatahenko);
    QTest::keyClicks(ui.txtHaraikatahenko, u"5"_s);
    choose(ui.cmbHaraikatahenko, u"年払（口座振替）"_s);
}

TEST_F(ReportRun, theChosenTrialsRunBeforeThePortraitWriterWhichAddsTheirSheets)
{
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        tick(ui.chkHaraizumi);
        QTest::keyClicks(ui.txtHaraizumi1, u"10"_s);
        QTest::keyClicks(ui.txtHaraizumi2, u"20"_s);
        chooseThePaymentChange(d);
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(messages.count(), 1u);
    ASSERT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    EXPECT_EQ(sink.jobs().size(), 1u);
    // The term paid-up trial at its two points, by the projection's step.
    const auto points =
        workRows(u"SELECT DISTINCT Id_Haraizumi FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? ORDER BY Id_Haraizumi"_s,
                 {screen().toolId()});
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0][0].toInt(), 1);
    EXPECT_EQ(points[1][0].toInt(), 2);
    // The insured's individual page, then its paid-up and payment-change sheets.
    EXPECT_EQ(sheets(u"設計書.xlsx"_s),
              (QStringList{u"個人"_s, u"表紙"_s, u"1_山田太郎"_s, u"1_山田太郎_払済"_s, u"1_山田太郎_払方変更"_s}));
}

TEST_F(ReportRun, aThirdSectorDesignGoesToTheLandscapeWriterWhoseValuePageFollowsItsBox)
{
    price(u"本人"_s, thirdSector());
    QStringList withValuePage, withoutValuePage;
    withDialog([&](frmHosyou_PrintCtrl &d) {
        ASSERT_EQ(d.controls().chkSuiiKeiri->value(), 1);
        QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
        withValuePage = sheets(u"設計書.xlsx"_s);
        tick(d.controls().chkSuiiKeiri);
        QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
        withoutValuePage = sheets(u"設計書.xlsx"_s);
    });
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    EXPECT_EQ(sink.jobs().size(), 2u);
    const auto valuePage = [](const QStringList &names) {
        return std::any_of(names.cbegin(), names.cend(),
                           [](const QString &n) { return n.startsWith(u"保険設計書P2"); });
    };
    EXPECT_TRUE(withValuePage.contains(u"保険設計書P1_09A1"_s)) << withValuePage.join(u',').toStdString();
    EXPECT_TRUE(valuePage(withValuePage)) << withValuePage.join(u',').toStdString();
    EXPECT_FALSE(valuePage(withoutValuePage)) << withoutValuePage.join(u',').toStdString();
}

TEST_F(ReportRun, aCancelledPrintDialogPrintsNothingAndSaysNothing)
{
    price(u"本人"_s, wholeLife());
    plenora::session().g_PrintDlg = true;
    printDialog.addCancel();
    withDialog([&](frmHosyou_PrintCtrl &d) { QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton); });
    EXPECT_TRUE(sink.jobs().empty());
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_FALSE(QFileInfo::exists(workFile(u"設計書.xlsx"_s)));
}

TEST_F(ReportRun, aWriterMissingItsTemplateNamesItAndRestoresTheJobSettings)
{
    price(u"本人"_s, wholeLife());
    // Without its templates the illustration writer answers False: the first
    // template it did not find is named, not the entries blamed.
    for (const QString &name : QDir(root() + u"/TEMPLATE"_s).entryList(QDir::Files))
        QFile::remove(root() + u"/TEMPLATE/"_s + name);
    plenora::session().g_PrintDlg = true;
    printDialog.addAnswer({Queue, 2, true});
    const int copiesBefore = jobCopies();
    // The hourglass is off when the message comes.
    int waitDepthAtMessage = -1;
    messages.onShow([&](const platform::ui::MessageRequest &) { waitDepthAtMessage = cursors.depth(); });
    withDialog([&](frmHosyou_PrintCtrl &d) { QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton); });
    EXPECT_GT(cursors.waits(), 0);
    EXPECT_EQ(waitDepthAtMessage, 0);
    EXPECT_TRUE(sink.jobs().empty());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票の出力に失敗しました。\n"_s
                                        + platform::print::describe(platform::print::OutputFailure::TemplateMissing)
                                        + u'\n' + root() + u"/TEMPLATE/意向把握確認.xlsx"_s);
    EXPECT_EQ(messages.last().title, u"帳票出力エラー"_s);
    EXPECT_EQ(messages.last().icon, MsgIcon::Critical);
    EXPECT_EQ(jobCopies(), copiesBefore);
}

TEST_F(ReportRun, aRefusedChoiceShowsItsMessageAndRunsNothing)
{
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        tick(d.controls().chkSekkeisho);
        QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"出力する帳票が選択されていません。"_s);
    EXPECT_EQ(messages.last().title, u"出力帳票選択エラー"_s);
    EXPECT_EQ(messages.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(sink.jobs().empty());
}

// The loan rate of the initial-risk trial is a percentage: above 100 % it is
// refused as the run's other faults of the trial are.
TEST_F(ReportRun, anInitialRiskRateAboveAHundredPercentIsRefused)
{
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        ASSERT_EQ(ui.chkSekkeisho->value(), 1);
        ASSERT_TRUE(ui.chkShokirisk->isEnabled());
        tick(ui.chkShokirisk);
        QTest::keyClicks(ui.txtShokiriskKinri, u"150"_s);
        QTest::keyClicks(ui.txtShokiriskKaisu, u"120"_s);
        ASSERT_EQ(ui.txtShokiriskKinri->text(), u"150"_s);
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"初期リスクの項目が不正です。"_s);
    EXPECT_EQ(messages.last().title, u"初期リスク設定エラー"_s);
    EXPECT_TRUE(sink.jobs().empty());
}

TEST_F(ReportRun, theCopyAsksForEachFileByTodaysName_andACancelEndsItQuietly)
{
    companyDesignInComMode();
    const QString illustration = root() + u"/copies/設計書のコピー.xlsx"_s;
    QDir().mkpath(root() + u"/copies"_s);
    saveDialog.addAnswer(illustration);
    saveDialog.addAnswer(QString());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        tick(d.controls().chkTesuryoshisansho);
        copyKey(d);
    });
    ASSERT_EQ(saveDialog.requests().size(), 2u);
    EXPECT_EQ(saveDialog.requests()[0].fileName, u"20260615_設計書.xlsx"_s);
    EXPECT_EQ(saveDialog.requests()[1].fileName, u"20260615_手数料試算書.xlsx"_s);
    // The illustration was copied; the commission estimate was not made; nothing was said.
    EXPECT_TRUE(QFileInfo::exists(illustration));
    EXPECT_FALSE(QFileInfo::exists(workFile(u"手数料試算書.xlsx"_s)));
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_TRUE(sink.jobs().empty());

    // Cancelled at the first dialog: nothing is computed or written.
    QFile::remove(workFile(u"設計書.xlsx"_s));
    saveDialog.addAnswer(QString());
    withDialog([&](frmHosyou_PrintCtrl &d) { copyKey(d); });
    EXPECT_FALSE(QFileInfo::exists(workFile(u"設計書.xlsx"_s)));
    EXPECT_EQ(messages.count(), 0u);
}

// A copy that cannot be written says why and what to do, in Japanese, and
// leaves an earlier file where it was.
struct CopyFailureCase
{
    const char *name;
    // Makes the place the copy goes to; what it returns lives until the end.
    std::function<std::shared_ptr<void>(const QString &folder, QString &target, QString &skip)> arrange;
    platform::print::OutputFailure told;
};

void PrintTo(const CopyFailureCase &c, std::ostream *os) { *os << c.name; }

class ReportCopyFailure : public ReportRun, public ::testing::WithParamInterface<CopyFailureCase>
{
};

TEST_P(ReportCopyFailure, showsTheJapaneseDescriptionUnderTheRunsMessage)
{
    price(u"本人"_s, wholeLife());
    QString target;
    QString skip;
    const std::shared_ptr<void> place = GetParam().arrange(root() + u"/copies"_s, target, skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const QByteArray before = QFileInfo::exists(target) ? platform::fs::readRegularFile(target).value() : QByteArray();
    saveDialog.addAnswer(target);
    withDialog([&](frmHosyou_PrintCtrl &d) { copyKey(d); });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, plenora::reports::runFailureText(GetParam().told));
    EXPECT_EQ(messages.last().title, u"帳票出力エラー"_s);
    EXPECT_EQ(messages.last().icon, MsgIcon::Critical);
    if (!before.isEmpty())
        EXPECT_EQ(platform::fs::readRegularFile(target).value(), before);
    // The work file itself was made: only the copy failed.
    EXPECT_TRUE(QFileInfo::exists(workFile(u"設計書.xlsx"_s)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportCopyFailure,
    ::testing::Values(CopyFailureCase{"readOnlyFile",
                                      [](const QString &folder, QString &target, QString &skip) {
                                          QDir().mkpath(folder);
                                          auto file = std::make_shared<platform::print::testing::ReadOnlyFile>(
                                              folder + u"/設計書.xlsx"_s);
                                          target = file->path();
                                          if (!file->isReady())
                                              skip = u"the file system cannot mark a file immutable"_s;
                                          return std::shared_ptr<void>(file);
                                      },
                                      platform::print::OutputFailure::FileLocked},
                      CopyFailureCase{"fullDisk",
                                      [](const QString &folder, QString &target, QString &skip) {
                                          auto full = std::make_shared<platform::print::testing::FullFolder>(folder);
                                          target = folder + u"/設計書.xlsx"_s;
                                          if (!full->isReady())
                                              skip = full->error();
                                          return std::shared_ptr<void>(full);
                                      },
                                      platform::print::OutputFailure::DiskFull},
                      CopyFailureCase{"missingFolder",
                                      [](const QString &folder, QString &target, QString &) {
                                          target = folder + u"/no-such-folder/設計書.xlsx"_s;
                                          return std::shared_ptr<void>();
                                      },
                                      platform::print::OutputFailure::WriteFailed}),
    [](const auto &c) { return std::string(c.param.name); });

// The work files do not fit on the disk: the print says so, and nothing is
// printed.
TEST_F(ReportRun, aPrintWhoseWorkFileFindsTheDiskFullSaysSo)
{
    price(u"本人"_s, wholeLife());
    QFile::remove(workFile(u"設計書.xlsx"_s));
    const platform::print::testing::FullFolder full(root() + u"/OTHER"_s);
    if (!full.isReady())
        GTEST_SKIP() << full.error().toStdString();
    withDialog([&](frmHosyou_PrintCtrl &d) { QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton); });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, plenora::reports::runFailureText(platform::print::OutputFailure::DiskFull));
    EXPECT_TRUE(sink.jobs().empty());
}

class ReportRunRealClient : public ReportRun
{
};

TEST_F(ReportRunRealClient, copiesOpenOnlyWithTheWorkbookPasswordAndShowTheContractorAndThePremiums)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    companyDesignInComMode();
    const QString premium = screen().controls().lbHokenSum->text();
    const QString illustration = root() + u"/設計書の写し.xlsx"_s;
    const QString commission = root() + u"/手数料試算書の写し.xlsx"_s;
    saveDialog.addAnswer(illustration);
    saveDialog.addAnswer(commission);
    withDialog([&](frmHosyou_PrintCtrl &d) {
        tick(d.controls().chkTesuryoshisansho);
        copyKey(d);
    });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    const QString password = platform::settings::workbookPassword();
    for (const QString &copy : {illustration, commission}) {
        EXPECT_FALSE(client::clientOpens(copy, u"wrong"_s)) << copy.toStdString();
        EXPECT_TRUE(client::clientOpens(copy, password)) << copy.toStdString();
    }
    const QString text = QString(client::renderedText(illustration, password)).remove(u' ');
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(u"山田太郎"_s));
    EXPECT_TRUE(text.contains(premium)) << premium.toStdString();
    const QString estimate = QString(client::renderedText(commission, password)).remove(u' ');
    ASSERT_FALSE(estimate.isEmpty());
    EXPECT_TRUE(estimate.contains(u"山田太郎"_s));
}

} // namespace

// The rows the payment-change trial left at the last run go while the user
// makes the choices (the next trial's run has none to delete); the design's
// own projection stays.
TEST_F(ReportRun, theSelectionRemovesTheRowsThePaymentChangeTrialLeftWhileTheUserChooses)
{
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        chooseThePaymentChange(d);
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(messages.count(), 1u);
    ASSERT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    const QString tool = screen().toolId();
    const auto count = [&](const QString &table, const QString &id) {
        return workRows(u"SELECT COUNT(*) FROM "_s + table + u" WHERE Id_Tool = ?"_s, {id})[0][0].toInt();
    };
    ASSERT_GT(count(u"T_SuiiJyohoTemp"_s, tool + u"H"_s), 0);
    ASSERT_GT(count(u"T_SuiiJyoho"_s, tool + u"H"_s), 0);
    const int own = count(u"T_SuiiJyoho"_s, tool);
    ASSERT_GT(own, 0);

    withDialog([&](frmHosyou_PrintCtrl &) {
        plenora::finishTrialRowsAhead();
        EXPECT_EQ(count(u"T_SuiiJyohoTemp"_s, tool + u"H"_s), 0);
        EXPECT_EQ(count(u"T_SuiiJyoho"_s, tool + u"H"_s), 0);
        EXPECT_EQ(count(u"T_SuiiJyoho"_s, tool), own);
    });
}

namespace {

void workExecute(const QString &sql, const QVariantList &params)
{
    std::optional<platform::db::Database> db;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, u"WorkTable"_s, QString()));
    db->execute(sql, params);
}

} // namespace

// The design's projection and the payment-change trial computed while the
// user is still at the selection leave the very rows the run makes itself:
// the copy's names are those the run writes into the design just before its
// trials, after the copy was made.
TEST_F(ReportRun, theTrialMadeAheadLeavesTheRowsTheRunWouldMake)
{
    price(u"本人"_s, wholeLife());
    const QString tool = screen().toolId();
    // The rows a payment-change trial leaves: its copy of the design, its
    // projection and totals, and the design's own projection.
    const auto trialRows = [&] {
        QList<QVariantList> rows;
        for (const QString &sql :
             {u"SELECT * FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha"_s,
              u"SELECT * FROM T_GamenKekka WHERE Id_Tool = ? ORDER BY Id_Hihokensha"_s,
              u"SELECT * FROM T_SekkeiJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha, Id_Shohin"_s,
              u"SELECT * FROM T_SuiiJyohoTemp WHERE Id_Tool = ? ORDER BY Id_Hihokensha, Id_Shohin, Year, Month"_s,
              u"SELECT * FROM T_SuiiJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha, Year, Month"_s}) {
            rows << workRows(sql, {tool + u"H"_s});
            if (sql.contains(u"T_Suii"_s))
                rows << workRows(sql, {tool});
        }
        return rows;
    };
    const auto run = [&](bool ahead) {
        messages.clear();
        withDialog([&](frmHosyou_PrintCtrl &d) {
            chooseThePaymentChange(d);
            if (ahead) {
                plenora::reports::finishReportAhead();
                // The copy and its projection made ahead, before the run.
                for (const QString &table : {u"T_HihokenshaJyoho"_s, u"T_SuiiJyohoTemp"_s, u"T_SuiiJyoho"_s})
                    EXPECT_GT(workRows(u"SELECT COUNT(*) FROM "_s + table + u" WHERE Id_Tool = ?"_s, {tool + u"H"_s})
                                  .value(0)
                                  .value(0)
                                  .toInt(),
                              0)
                        << table.toStdString();
            }
            QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
        });
        EXPECT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.count() ? messages.last().text : QString(), u"帳票を出力しました。"_s);
        return trialRows();
    };
    // The names the run writes differ from those the coverage screen left.
    plenora::reports::endReportAhead();
    const QList<QVariantList> own = run(false);
    ASSERT_FALSE(own.isEmpty());
    workExecute(u"UPDATE T_HihokenshaJyoho SET Uketorinin_Shibo_Shimei = 'x', Keiyakusha_Shimei = 'x' "
                u"WHERE Id_Tool = ?"_s,
                {tool});
    for (const QString &table : {u"T_HihokenshaJyoho"_s, u"T_SekkeiJyoho"_s, u"T_SuiiJyohoTemp"_s, u"T_SuiiJyoho"_s})
        workExecute(u"DELETE FROM "_s + table + u" WHERE Id_Tool = ?"_s, {tool + u"H"_s});
    const QList<QVariantList> ahead = run(true);
    EXPECT_EQ(ahead, own);
}

// A choice changed after the work ahead has made the trial is the one the
// run makes: the trial of another year and method, not the one done ahead.
// A design changed under the work ahead is projected again by the run.
TEST_F(ReportRun, aChoiceChangedAfterTheWorkAheadIsTheOneTheRunMakes)
{
    price(u"本人"_s, wholeLife());
    const QString tool = screen().toolId();
    const auto copy = [&] {
        return workRows(u"SELECT Haraikomihouhou, HaraikatahenkoNendo FROM T_HihokenshaJyoho WHERE Id_Tool = ?"_s,
                        {tool + u"H"_s});
    };
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        chooseThePaymentChange(d);
        plenora::reports::finishReportAhead();
        ASSERT_EQ(copy().value(0).value(1).toInt(), 5);
        ui.txtHaraikatahenko->selectAll();
        QTest::keyClicks(ui.txtHaraikatahenko, u"7"_s);
        choose(ui.cmbHaraikatahenko, u"半年払（口座振替）"_s);
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    const QList<QVariantList> made = copy();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(made[0][0].toString(), u"半年払（口座振替）"_s);
    EXPECT_EQ(made[0][1].toInt(), 7);

    // The design's lines changed after the projection ahead (its rows taken
    // away with it): the run projects the lines as they are.
    messages.clear();
    const auto sums = [&] {
        return workRows(
            u"SELECT COUNT(*), MAX(Hokenkingaku) FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 1"_s,
            {tool})[0];
    };
    const QVariantList before = sums();
    withDialog([&](frmHosyou_PrintCtrl &d) {
        plenora::reports::finishReportAhead();
        workExecute(u"DELETE FROM T_SuiiJyoho WHERE Id_Tool = ?"_s, {tool});
        workExecute(u"UPDATE T_SekkeiJyoho SET Hoken_Hokenkingaku = Hoken_Hokenkingaku * 2 WHERE Id_Tool = ?"_s,
                    {tool});
        QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    const QVariantList after = sums();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_GT(after[1].toLongLong(), before[1].toLongLong());

    // The projection made ahead by year, the unit then changed to months:
    // the run projects month by month.
    messages.clear();
    const auto months = [&] {
        return workRows(u"SELECT COUNT(DISTINCT Month) FROM T_SuiiJyoho WHERE Id_Tool = ?"_s, {tool})[0][0].toInt();
    };
    ASSERT_EQ(months(), 1);
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        plenora::reports::finishReportAhead();
        choose(ui.cmbSuii, u"全年度表示"_s);
        choose(ui.cmbSuiiTani, u"月単位"_s);
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, u"帳票を出力しました。"_s);
    EXPECT_EQ(months(), 12);
}

// The selection closed while its work ahead runs: the close waits for the
// step under way, nothing writes the work tables after it, and the trial's
// rows are a whole set.
TEST_F(ReportRun, closingTheSelectionWhileItsWorkRunsAheadEndsTheWork)
{
    price(u"本人"_s, wholeLife());
    const QString tool = screen().toolId();
    const auto counts = [&] {
        QList<int> n;
        for (const QString &table : {u"T_SuiiJyohoTemp"_s, u"T_SuiiJyoho"_s})
            for (const QString &id : {tool, tool + u"H"_s})
                n << workRows(u"SELECT COUNT(*) FROM "_s + table + u" WHERE Id_Tool = ?"_s, {id})[0][0].toInt();
        return n;
    };
    withDialog([&](frmHosyou_PrintCtrl &d) {
        chooseThePaymentChange(d);
        // The work has begun (300 ms after the last choice).
        QTest::qWait(400);
        d.unload();
    });
    const QList<int> closed = counts();
    QTest::qWait(600);
    EXPECT_EQ(counts(), closed);
    // Either the trial was made whole or not begun: its totals come with its rows.
    EXPECT_EQ(closed[1] > 0, closed[3] > 0);
    EXPECT_TRUE(plenora::reports::takeReportAhead().trial.done == false);
}
