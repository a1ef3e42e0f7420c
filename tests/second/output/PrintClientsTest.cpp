#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"
#include "second/core/A_HandOver.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/output/frmMousikomi_PrintCtrl.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "platform/excel/testing/FakeRenderer.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/PrivateCups.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace quorin;
using namespace platform::ui;
namespace client = platform::excel::testing;

namespace {

// The print control with all five outputs ticked.
const frmMousikomi_PrintCtrl::Controls &tickAllOutputs()
{
    const auto &c = Forms::instance<frmMousikomi_PrintCtrl>().controls();
    c.chkIkou->setValue(1);
    c.chkZeimu->setValue(1);
    c.chkIkkatsumoshikomi->setValue(1);
    c.chkIkkatsumoshikomiHikae->setValue(1);
    return c;
}

// A real start of the DI2 demo design of a corporate contract.
void startCorporateDI2(batchtest::BatchInstallation &fx)
{
    QuorinKinds::clear();
    registerRepresentativeWriters();
    registerBatchWriters();
    const QString kind = QStringLiteral("DI2");
    fixture::writeHandOver(fx.installation().otherFile(QStringLiteral("APPMULTIPLE.ini")), fx.installation().root(),
                           kind);
    ASSERT_TRUE(F_GetAppMultipleIni());
    fx.useKind(kind);
    ASSERT_TRUE(makeRepresentativeWriter(kind)->setInitInfo(session().g_Bag));
    auto &mkh = session().g_Bag->cMkh();
    mkh.setKeiyakusyakankei(1);
    mkh.setKeiyakuhozinnm(QStringLiteral("株式会社つばさ工業"));
    mkh.setKeiyakusyanm(QStringLiteral("代表　一郎"));
}

// A DI2 design of a corporate contract after a real start: all five outputs
// exported from the print control, each copy read by the password tool and
// LibreOffice.
TEST(PrintRealClient, theThreeCopiesOfAnExportOpenOnlyWithThePasswordAndShowTheirValues)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    batchtest::BatchInstallation fx;
    startCorporateDI2(fx);
    if (HasFatalFailure())
        return;

    QTemporaryDir out;
    doubles::ScriptedMessageBox messages{{}};
    ScopedSeam<MessageBox> messageSeam{messages};
    const QStringList copies{out.filePath(QStringLiteral("daihyo.xlsx")), out.filePath(QStringLiteral("ikkatsu.xlsx")),
                             out.filePath(QStringLiteral("hikae.xlsx"))};
    doubles::ScriptedSaveFileDialog save{{copies[0], copies[1], copies[2]}};
    ScopedSeam<SaveFileDialog> saveSeam{save};
    QTimer::singleShot(0, [] {
        const auto &c = tickAllOutputs();
        c.cmdFileout->click();
        c.cmdClose->click();
    });
    frmMousikomi_PrintCtrl::showFor(nullptr, 1);
    ASSERT_EQ(messages.last().text, QStringLiteral("帳票を出力しました。"));

    const QString password = platform::settings::workbookPassword();
    // Each copy's PDF read line by line as printed: a name shape and a label
    // beside it on the page do not interleave the way pdftotext's reading
    // order may set them.
    const auto printedLines = [&](const QString &copy) {
        const QByteArray plain = client::clientDecrypt(copy, password);
        const QString plainPath = out.filePath(QFileInfo(copy).completeBaseName() + QStringLiteral("-plain.xlsx"));
        QFile file(plainPath);
        if (plain.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(plain) != plain.size())
            return QString();
        file.close();
        const QString pdf = client::officePdf(plainPath, out.path());
        return pdf.isEmpty() ? QString() : client::pdfText(pdf, true);
    };
    QStringList texts;
    for (const QString &copy : copies) {
        EXPECT_FALSE(client::clientOpens(copy, QStringLiteral("wrongpw")));
        QString text = printedLines(copy);
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        ASSERT_FALSE(text.isEmpty()) << copy.toStdString();
        texts << text;
    }
    // The representative form, the always-printed check item 7, the tax signatures.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("株式会社つばさ工業")));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("代表一郎")));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("3.00.00")));
    // The insured names on the copies only.
    EXPECT_FALSE(texts[1].contains(QStringLiteral("翼太郎")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("翼太郎")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("翼花子")));
    QuorinKinds::clear();
}

// The same design printed through a print system of the test's own: the
// three outputs reach the queue as three jobs in their order (the
// representative form with its confirmation sheets, the batch form, its
// copy), with the print dialog's copies and collation, each holding what
// LibreOffice renders of the exported copy of that output.
TEST(PrintRealClient, theThreeOutputsReachTheQueueAsThreeJobsInTheirOrder)
{
    if (!client::realClientsInstalled() || !platform::print::testing::PrivateCups::installed())
        GTEST_SKIP() << "LibreOffice, pdftotext, msoffcrypto or cupsd missing (./go setup installs them)";
    const client::ScopedRenderTimeout busyMachine;
    platform::print::testing::PrivateCups cups({QStringLiteral("Office-A4"), QStringLiteral("Group-Printer")});
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    batchtest::BatchInstallation fx;
    startCorporateDI2(fx);
    if (HasFatalFailure())
        return;

    QTemporaryDir out;
    doubles::ScriptedMessageBox messages{{MsgAnswer::OK}};
    ScopedSeam<MessageBox> messageSeam{messages};
    const QStringList copies{out.filePath(QStringLiteral("daihyo.xlsx")), out.filePath(QStringLiteral("ikkatsu.xlsx")),
                             out.filePath(QStringLiteral("hikae.xlsx"))};
    doubles::ScriptedSaveFileDialog save{{copies[0], copies[1], copies[2]}};
    ScopedSeam<SaveFileDialog> saveSeam{save};
    doubles::ScriptedPrintDialog printDialog;
    printDialog.setPrinters({QStringLiteral("Office-A4"), QStringLiteral("Group-Printer")});
    printDialog.addAnswer({QStringLiteral("Group-Printer"), 3, false});
    ScopedSeam<PrintDialog> printSeam{printDialog};
    session().g_PrintDlg = true;
    QTimer::singleShot(0, [] {
        const auto &c = tickAllOutputs();
        c.cmdPrint->click();
        c.cmdFileout->click();
        c.cmdClose->click();
    });
    frmMousikomi_PrintCtrl::showFor(nullptr, 1);
    session().g_PrintDlg = false;
    ASSERT_EQ(messages.last().text, QStringLiteral("帳票を出力しました。"));
    ASSERT_TRUE(cups.waitForJobs(3)) << cups.log().toStdString();

    const auto jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 3u);
    const QString password = platform::settings::workbookPassword();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(copies[int(i)].toStdString());
        EXPECT_EQ(jobs[i].printer, QStringLiteral("Group-Printer"));
        EXPECT_EQ(jobs[i].copies, 3);
        EXPECT_EQ(jobs[i].handling, QStringLiteral("separate-documents-uncollated-copies"));
        EXPECT_EQ(cups.documentText(jobs[i]), client::renderedText(copies[int(i)], password));
    }
    EXPECT_TRUE(QString(cups.documentText(jobs[0]))
                    .remove(QRegularExpression(QStringLiteral("\\s")))
                    .contains(QStringLiteral("株式会社つばさ工業")));
    platform::print::PrintSession::instance().reset();
    QuorinKinds::clear();
}

} // namespace
