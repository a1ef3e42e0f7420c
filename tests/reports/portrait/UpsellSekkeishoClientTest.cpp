// The upsell run's workbooks in real clients: the password tool opens a
// person's workbook only with the workbook password, and LibreOffice's PDF
// shows the annuity-transition plan of both main products.
#include "PortraitTest.h"

#include "platform/excel/testing/RealClient.h"

#include <QDir>
#include <QFile>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::PortraitTest;

namespace {

// The work table keeps yen in ten-thousandths, so 18,765,432 yen goes in as 187,654,320,000. That
// no longer fits 32 bits, hence qint64 throughout.
qint64 raw(qint64 yen) { return yen * 10000; }

// Fixture that gathers people first and writes them afterwards: person() registers the design and
// queues its annuity rows, and build() then creates the installation and inserts them.
class UpsellRunClient : public PortraitTest
{
protected:
    // Call it after the last person(): rows queued later would never reach the work table.
    void build()
    {
        fx.build();
        for (const QVariantList &row : m_rows)
            fx.executeOnWork(u"INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin, HenkoNendo, "
                             u"Nenkingenshi, [5NenKakutei], [10NenKakutei], [15NenKakutei], [20NenKakutei], ZanSum) "
                             u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                             row);
    }
    // Each entry binds by position to the ten placeholders of the INSERT in build(), so the order
    // of its values must match the column list there.
    QList<QVariantList> m_rows;

    // Person `id` of the run under its own tool id, with both cases.
    void person(int id, const QString &name, const QString &product, const QString &kata, const QString &kataName)
    {
        // Person 1 becomes MKT1204001. The run selects by the common start MKT1204, and the last
        // three digits name the workbook, here 001.xlsx.
        const QString tool = u"MKT1204"_s + QString::number(id).rightJustified(3, u'0');
        fx.insured({.tool = tool, .id = id, .contractor = u"株式会社ゾヴ商事"_s, .name = name, .age = 40});
        fx.line({.tool = tool,
                 .insured = id,
                 .product = product,
                 .name = product == u"LT4" ? u"低払いもどし金型定期保険"_s : u"介護終身保険"_s,
                 .kata = kata,
                 .kataName = kataName,
                 .hoki = product == u"LT4" ? u"95歳"_s : u"終身"_s,
                 .hara = u"65歳"_s,
                 .sum = 30000000});
        // Change year 21 at age 40 gives the printed age 60 (40 + 21 - 1). A ZanSum of 0 leaves no
        // main sum insured behind.
        m_rows.push_back({tool, id, u"CV1"_s, 21, raw(18765432), raw(3850000), raw(1960000), raw(1330000), 0, 0});
        // The second case changes in the same year but keeps 10,000,000 yen insured, which the LT4
        // plan prints as 1,000万円.
        m_rows.push_back({tool, id, u"CV2"_s, 21, raw(12510288), raw(2566666), raw(1306666), 0, 0, raw(10000000)});
    }
};

TEST_F(UpsellRunClient, opensOnlyWithThePasswordAndPrintsThePlanOfBothProducts)
{
    using namespace platform::excel::testing;
    // The programs are external, so a machine without them skips the test and does not fail it.
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    // The fixed clock makes the printed date predictable: 2026 is Reiwa 8, hence 令和8年4月1日 below.
    clock.setNow(QDateTime(QDate(2026, 4, 1), QTime(9, 30, 15)));
    person(1, u"山田一郎"_s, u"LT4"_s, u"U"_s, u"15年低CV型"_s);
    person(2, u"佐藤花子"_s, u"CG2"_s, u"A"_s, u"基本型"_s);
    build();
    // The run refuses to start without this folder, so the test has to create it.
    ASSERT_TRUE(QDir().mkpath(fx.otherDir() + u"/Upsell/OUTPUT"_s));
    UpsellSekkeishoRequest r;
    // Assigns just the base part of the request; the upsell fields are set one by one after it.
    static_cast<IllustrationRequest &>(r) = request();
    r.strToolId = u"MKT1204"_s;
    r.bKobetsu = false;
    r.bNenkinbaraiiko = true;
    QString folder;
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryokuUS(r, folder)) << chohyo.lastErrorDescription().toStdString();

    const QString lt4 = folder + u"/001.xlsx"_s;
    // The refusal is checked as well, because a workbook without a password would satisfy the
    // second check alone.
    EXPECT_FALSE(clientOpens(lt4, u"wrong"_s));
    EXPECT_TRUE(clientOpens(lt4, u"book-pw"_s));
    // PLENORA_UPSELL_RUN_PDF names a folder that receives the PDFs (to look at them).
    if (const QString keep = qEnvironmentVariable("PLENORA_UPSELL_RUN_PDF"); !keep.isEmpty()) {
        for (const QString &file : {u"001.xlsx"_s, u"002.xlsx"_s}) {
            QFile out(keep + u'/' + file);
            if (out.open(QIODevice::WriteOnly))
                out.write(clientDecrypt(folder + u'/' + file, u"book-pw"_s));
            // Closing flushes the decrypted bytes before officePdf reads the file by its name.
            out.close();
            officePdf(out.fileName(), keep);
        }
    }
    // The PDF's text runs blanks together.
    const QString printed = renderedText(lt4, u"book-pw"_s).simplified();
    // Amounts appear in whole 万円 with the rest dropped: 18,765,432 yen prints as 1,876万円, not
    // 1,877万円. The expected texts are simplified like the printed one, so that runs of blanks
    // compare equal.
    for (const QString &expected :
         {u"年金払移行プランのご案内"_s, u"株式会社ゾヴ商事  様"_s, u"低払いもどし金型定期保険  15年低CV型"_s,
          u"30,000,000円"_s, u"60歳時の年金原資"_s, u"約 1,876万円"_s, u"約 385万円"_s, u"約 1,251万円"_s,
          u"1,000万円  (注)"_s, u"55歳"_s, u"98歳"_s,
          u"例：60歳時に年金払移行特約を付加し、主契約保険金1,000万円と特約を残し"_s,
          u"MKT3001/Ver3.00.00 PLN-2026-0001 demo"_s, u"令和8年4月1日"_s})
        EXPECT_TRUE(printed.contains(expected.simplified())) << expected.toStdString() << "\n--- printed:\n"
                                                             << printed.toStdString();
    // The CG2 plan words its example as a full transition, although this person has a CV2 row too.
    const QString care = renderedText(folder + u"/002.xlsx"_s, u"book-pw"_s).simplified();
    for (const QString &expected :
         {u"例：60歳時に年金払移行特約を付加し、全額年金払移行した場合"_s, u"介護終身保険  基本型"_s, u"約 196万円"_s})
        EXPECT_TRUE(care.contains(expected.simplified())) << expected.toStdString() << "\n--- printed:\n"
                                                          << care.toStdString();
}

} // namespace
