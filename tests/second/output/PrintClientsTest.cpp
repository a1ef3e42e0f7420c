#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"
#include "second/core/A_HandOver.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/output/frmMousikomi_PrintCtrl.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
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

// A DI2 design of a corporate contract after a real start: all five outputs
// exported from the print control, each copy read by the password tool and
// LibreOffice.
TEST(PrintRealClient, theThreeCopiesOfAnExportOpenOnlyWithThePasswordAndShowTheirValues)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    batchtest::BatchInstallation fx;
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

    QTemporaryDir out;
    doubles::ScriptedMessageBox messages{{}};
    ScopedSeam<MessageBox> messageSeam{messages};
    const QStringList copies{out.filePath(QStringLiteral("daihyo.xlsx")), out.filePath(QStringLiteral("ikkatsu.xlsx")),
                             out.filePath(QStringLiteral("hikae.xlsx"))};
    doubles::ScriptedSaveFileDialog save{{copies[0], copies[1], copies[2]}};
    ScopedSeam<SaveFileDialog> saveSeam{save};
    QTimer::singleShot(0, [] {
        auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
        const auto &c = control.controls();
        c.chkIkou->setValue(1);
        c.chkZeimu->setValue(1);
        c.chkIkkatsumoshikomi->setValue(1);
        c.chkIkkatsumoshikomiHikae->setValue(1);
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

} // namespace
