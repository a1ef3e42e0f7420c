#include "PrintRun.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;
namespace client = platform::excel::testing;

namespace {

// The suite's name marks it as one that starts the real clients (label real-client).
class PrintRunRealClient : public PrintRunFixture
{
};

// The hospital-benefit kind from its start to the three exported copies, each
// opened by the password tool and rendered by LibreOffice.
TEST_F(PrintRunRealClient, theExportOfTheScreenOpensOnlyWithThePasswordAndShowsTheValues)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    const QStringList copies = exportPaths();
    const printrun::Outcome outcome = run(u"WU1"_s, [](printrun::Screen &screen) { screen.exportAll(false); });
    ASSERT_TRUE(outcome.screenShown);

    const QString password = platform::settings::workbookPassword();
    QStringList texts;
    for (const QString &copy : copies) {
        EXPECT_FALSE(client::clientOpens(copy, u"wrongpw"_s)) << copy.toStdString();
        QString text = client::renderedText(copy, password);
        text.remove(QRegularExpression(u"\\s"_s));
        ASSERT_FALSE(text.isEmpty()) << copy.toStdString();
        texts << text;
    }
    // The representative form's contractor, the always-printed check item 7, the tax signatures.
    EXPECT_TRUE(texts[0].contains(u"株式会社つばさ工業"_s));
    EXPECT_TRUE(texts[0].contains(u"代表一郎"_s));
    EXPECT_TRUE(texts[0].contains(u"3.00.00"_s));
    EXPECT_TRUE(texts[0].contains(u"●"_s));
    // The insured's names on their copies (the narrow name box sets family and given name on two lines).
    for (const QString &part : {u"桜井"_s, u"太郎"_s, u"花子"_s})
        EXPECT_TRUE(texts[2].contains(part)) << part.toStdString();
}

} // namespace
