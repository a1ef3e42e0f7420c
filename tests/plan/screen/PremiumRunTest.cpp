#include "tests/support/CaseName.h"
#include "tests/support/DemoScreen.h"

#include "plan/screen/HosyouGlobals.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "platform/db/Database.h"

#include "platform/db/Values.h"
#include "platform/text/Format.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <stdexcept>

using platform::text::Format;
using platform::text::Money;
using platform::ui::MsgIcon;

namespace {

const QString WholeLife = QStringLiteral("終身保険");
const QString TermRider = QStringLiteral("非更新型定期保険特約");
const QString AccidentRider = QStringLiteral("災害割増特約");
const QString Cancer = QStringLiteral("ガン治療保険");
const QString CarcinomaRider = QStringLiteral("上皮内新生物治療給付特約");
const QString PatientRequest = QStringLiteral("患者申出療養給付＜ひろがり療養サポート＞");

// 終身保険 1,000万 paid to 60 with a 10-year term rider of 2,000万 and an
// accident rider of 1,000万.
// clang-format off
const QList<DesignRow> WholeLifeWithTwoRiders = {
    {WholeLife, QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("1000")},
    {TermRider, QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("2000")},
    {AccidentRider, QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("1000")},
};
// clang-format on
const QList<qint64> WholeLifeSums = {10000000, 20000000, 10000000};

// The cancer cover with the rider it requires, both of `sum` 万.
QList<DesignRow> cancerDesign(const QString &sum)
{
    return {{Cancer, QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), sum},
            {CarcinomaRider, QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), sum}};
}

QString yen(const Money &amount) { return Format(amount, QStringLiteral("#,##0")); }

QStringList allZero() { return QStringList(plenora::frmHosyou::RowCount + 3, QStringLiteral("0")); }

} // namespace

// The premiums of a whole-life design with two riders, as the work tables
// hold them and as the rate rows give them. With PLENORA_COVERAGE_SCREENSHOT
// set to a PNG path, the priced screen is also rendered into that file (the
// picture of the documentation).
TEST_F(DemoScreen, f8ShowsThePremiumsTheWorkTablesHoldAndTheRatesGive)
{
    plenora::frmHosyou &s = open();
    enterCustomer();
    enterDesign(WholeLifeWithTwoRiders);
    ASSERT_EQ(s.controls().txtYears->text(), "30");
    messages.clear();
    pressF8();
    for (const auto &box : messages.shown()) {
        ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
    }

    const auto lines = workRows(QStringLiteral(
        "SELECT Id_Shohin, Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Year, "
        "Hoken_Hokenkingaku, Hoken_Hokenryo FROM T_SekkeiJyoho WHERE Id_Tool = 'MKT1101' ORDER BY Id_Shohin"));
    ASSERT_EQ(lines.size(), 3);
    const QStringList codes = {QStringLiteral("WL6"), QStringLiteral("TW1"), QStringLiteral("AD2")};
    Money total;
    for (int i = 0; i < 3; ++i) {
        const QVariantList &line = lines.at(i);
        EXPECT_EQ(line.at(1).toString(), codes.at(i));
        EXPECT_EQ(platform::db::asMoney(line.at(5)), Money::fromInteger(WholeLifeSums.at(i))) << i;
        const Money premium = platform::db::asMoney(line.at(6));
        EXPECT_EQ(premium, premiumFromRates(line.at(1).toString(), line.at(2).toString(), line.at(3).toInt(),
                                            line.at(4).toInt(), 30, WholeLifeSums.at(i), WholeLifeSums.at(0)))
            << codes.at(i).toStdString();
        EXPECT_GT(premium, Money());
        EXPECT_EQ(s.controls().lbKingaku(i)->text(), yen(premium));
        total += premium;
    }
    for (int i = 3; i < plenora::frmHosyou::RowCount; ++i)
        EXPECT_EQ(s.controls().lbKingaku(i)->text(), "0");

    const auto insured = workRows(
        QStringLiteral("SELECT Hokenryo_Gokei, Hokenryo_Zenno, Hokenryo_Shokai, Hihokensha_Age FROM T_HihokenshaJyoho "
                       "WHERE Id_Tool = 'MKT1101'"));
    ASSERT_EQ(insured.size(), 1);
    EXPECT_EQ(platform::db::asMoney(insured[0][0]), total);
    EXPECT_EQ(s.controls().lbSyokaiSum->text(), yen(total));
    EXPECT_EQ(s.controls().lbMaeSum->text(), "0");
    EXPECT_EQ(s.controls().lbHokenSum->text(), yen(platform::db::asMoney(insured[0][2])));
    EXPECT_EQ(insured[0][3].toInt(), 30);

    const auto verdicts = workRows(QStringLiteral("SELECT NgFlag FROM T_GamenKekka WHERE Id_Tool = 'MKT1101'"));
    ASSERT_EQ(verdicts.size(), 1);
    EXPECT_EQ(verdicts[0][0].toString(), "　");
    // A whole-life design carries no set plans: the design itself is calculated.
    EXPECT_EQ(plenora::hosyouGlobals().g_SetPlanNo, 0);
    EXPECT_TRUE(plenora::hosyouGlobals().g_SetPlanCalculated[0]);

    const QString target = qEnvironmentVariable("PLENORA_COVERAGE_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(platform::ui::saveScreenshot(&s, target));
    }
}

TEST_F(DemoScreen, designBelowItsMinimumPremiumIsRejectedAfterPricing)
{
    plenora::frmHosyou &s = open();
    enterCustomer();
    enterDesign(cancerDesign(QStringLiteral("10")));
    messages.clear();
    pressF8();

    ASSERT_GE(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "保険料が1,000円未満です。");
    EXPECT_EQ(messages.last().title, "入力項目エラー");
    EXPECT_EQ(messages.last().icon, MsgIcon::Critical);
    EXPECT_EQ(premiumLabels(), allZero());
    // The accepted verdict of the pricing and the rejection after it.
    const auto verdicts =
        workRows(QStringLiteral("SELECT NgFlag, NgText FROM T_GamenKekka WHERE Id_Tool = 'MKT1102' ORDER BY rowid"));
    ASSERT_EQ(verdicts.size(), 2);
    EXPECT_EQ(verdicts[0][0].toString(), "　");
    EXPECT_EQ(verdicts[1][0].toString(), "*");
    EXPECT_EQ(verdicts[1][1].toString(), "保険料が1,000円未満です。");
    EXPECT_FALSE(plenora::hosyouGlobals().g_SetPlanCalculated[std::size_t(plenora::hosyouGlobals().g_SetPlanNo)]);
    // The gate of every door stops the rejected design.
    messages.clear();
    click(s.controls().btnListMake);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "画面遷移エラー");
}

TEST_F(DemoScreen, designWithAnUnpricedLineIsNotCalculated)
{
    // The accident rider has no monthly rate for anyone.
    executeOnRates(QStringLiteral("AD2"), QStringLiteral("UPDATE CMSTM0005 SET M_DantaiBTsukiBaraiPritsu = NULL"));
    plenora::frmHosyou &s = open();
    enterCustomer();
    enterDesign(WholeLifeWithTwoRiders);
    messages.clear();
    pressF8();

    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(premiumLabels(), allZero());
    const auto verdicts = workRows(QStringLiteral("SELECT NgFlag, NgText FROM T_GamenKekka WHERE Id_Tool = 'MKT1101'"));
    ASSERT_EQ(verdicts.size(), 1);
    EXPECT_EQ(verdicts[0][0].toString(), "0");
    EXPECT_EQ(verdicts[0][1].toString(), "保険料の計算に失敗しました。");

    click(s.controls().btnListMake);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "保険料を計算してください。");
    EXPECT_EQ(messages.last().title, "画面遷移エラー");
    EXPECT_EQ(messages.last().icon, MsgIcon::Critical);
}

TEST_F(DemoScreen, switchingSetPlansKeepsEachPlansPremiums)
{
    // A technical-fee row is judged by the rules as one yen: the demo's
    // patient-request cover, whose limits are set in units of 10,000 yen,
    // must then accept one yen as its unit and minimum.
    executeOnRates(QStringLiteral("IC1"), QStringLiteral("UPDATE T_HyojiHokenshurui SET Naiki_Tani = ?"),
                   {QVariant::fromValue(Money::fromInteger(1))});
    executeOnRates(QStringLiteral("IC1"), QStringLiteral("UPDATE T_NaikiHokenkingaku SET Hokenkingaku_Min = ?"),
                   {QVariant::fromValue(Money::fromInteger(1))});
    plenora::frmHosyou &s = open();
    // A man of 55, whose cancer cover costs more than the minimum.
    enterCustomer(QStringLiteral("昭和"), QStringLiteral("46"));
    enterDesign(cancerDesign(QStringLiteral("100")));
    pressF8();
    auto &g = plenora::hosyouGlobals();
    ASSERT_EQ(g.g_SetPlanNo, 1);
    ASSERT_TRUE(g.g_SetPlanCalculated[1]);
    const QStringList plan1 = premiumLabels();
    ASSERT_NE(plan1, allZero());
    EXPECT_TRUE(s.controls().btnTotalDgn2->isEnabled());
    EXPECT_FALSE(s.controls().btnTotalDgn3->isEnabled());

    click(s.controls().btnTotalDgn2);
    ASSERT_EQ(g.g_SetPlanNo, 2);
    EXPECT_EQ(premiumLabels(), allZero());
    // Plan 2 shares the customer of plan 1.
    EXPECT_FALSE(s.controls().txtOkyakuName->isEnabled());
    EXPECT_FALSE(s.controls().btnAppMake->isEnabled());
    enterDesign({{PatientRequest, QStringLiteral("基本型"), QStringLiteral("5年"), QStringLiteral("5年"), QString()}});
    messages.clear();
    pressF8();
    ASSERT_EQ(messages.count(), 1u) << messages.last().text.toStdString();
    EXPECT_EQ(messages.last().title, "ご注意ください");
    EXPECT_EQ(messages.last().icon, MsgIcon::Information);
    ASSERT_TRUE(g.g_SetPlanCalculated[2]);
    const QStringList plan2 = premiumLabels();
    ASSERT_NE(plan2, allZero());
    // A third plan follows only the early-care product or a main sum of 5 or more.
    EXPECT_FALSE(s.controls().btnTotalDgn3->isEnabled());
    const qint64 total =
        QString(plan1.last()).remove(u',').toLongLong() + QString(plan2.last()).remove(u',').toLongLong();
    EXPECT_EQ(s.controls().txtSetPlanPTotal->text(), Format(total, QStringLiteral("#,##0 円")));

    click(s.controls().btnTotalDgn1);
    EXPECT_EQ(g.g_SetPlanNo, 1);
    EXPECT_EQ(s.controls().cbHokenSyu(0)->text(), Cancer);
    EXPECT_EQ(premiumLabels(), plan1);
    EXPECT_TRUE(s.controls().txtOkyakuName->isEnabled());
    click(s.controls().btnTotalDgn2);
    EXPECT_EQ(s.controls().cbHokenSyu(0)->text(), PatientRequest);
    EXPECT_EQ(premiumLabels(), plan2);
    EXPECT_TRUE(g.g_SetPlanCalculated[1]);
    EXPECT_TRUE(g.g_SetPlanCalculated[2]);
}

namespace {

using plenora::testing::PrintTo;

const QString CombinedLimit = QStringLiteral("主契約と特約の合算保険金額が最高保険金額超です。");
const QString IncreasingRider = QStringLiteral("逓増定期特約(08)");

DesignRow wholeLife(const QString &sum)
{
    return {WholeLife, QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), sum};
}
DesignRow termRider(const QString &sum)
{
    return {TermRider, QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), sum};
}

// The demo's whole-life cover and both term riders allow at most 50,000万 each.
struct CombinedCase
{
    const char *name;
    QList<DesignRow> rows;
    bool refused;
};

class CombinedLimitOfTheTermRiders : public DemoScreen, public ::testing::WithParamInterface<CombinedCase>
{
};

} // namespace

// The term riders share the main contract's maximum: the main contract's sum
// insured counts with theirs, on whichever row they stand.
TEST_P(CombinedLimitOfTheTermRiders, countsTheMainContractsSum)
{
    const CombinedCase &c = GetParam();
    open();
    enterCustomer();
    enterDesign(c.rows);
    messages.clear();
    pressF8();
    QStringList texts;
    for (const auto &box : messages.shown())
        texts << box.title + u':' + box.text;
    if (c.refused) {
        ASSERT_EQ(messages.count(), 1u) << texts.join(u'\n').toStdString();
        EXPECT_EQ(messages.last().title, "入力項目エラー");
        EXPECT_EQ(messages.last().text, CombinedLimit);
        EXPECT_EQ(premiumLabels(), allZero());
    } else {
        EXPECT_FALSE(texts.join(u'\n').contains(CombinedLimit)) << texts.join(u'\n').toStdString();
        EXPECT_NE(premiumLabels(), allZero()) << texts.join(u'\n').toStdString();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CombinedLimitOfTheTermRiders,
    ::testing::Values(
        CombinedCase{"termRiderOnRowOne", {wholeLife("30000"), termRider("30000")}, true},
        CombinedCase{"termRiderBelowAnotherRider",
                     {wholeLife("30000"),
                      {AccidentRider, QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("1000")},
                      termRider("30000")},
                     true},
        CombinedCase{"increasingRiderAtItsLastYear",
                     {wholeLife("40000"),
                      {IncreasingRider, QStringLiteral("5倍型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("5000")}},
                     true},
        CombinedCase{"sumEqualToTheMaximum", {wholeLife("20000"), termRider("30000")}, false}),
    plenora::testing::CaseName());
// clang-format on

namespace {

using plenora::testing::PrintTo;

// A master-data fault met on F8, set up after the design was entered.
struct MissingData
{
    const char *name;
    void (*breakIt)();
    const char16_t *message;
};

class RefusalsSayWhatIsMissing : public DemoScreen, public ::testing::WithParamInterface<MissingData>
{
};

// Runs a statement on a database of the installation (the product list
// "Tansu1st", or a product's own "ShohinJyoho" database).
void runOn(const QString &category, const QString &code, const QString &sql)
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, category, code))
        throw std::runtime_error("no database " + category.toStdString());
    db->execute(sql);
}

} // namespace

// A rule that refuses for want of master data says what is missing, for which
// product, and what to do; the box is never empty.
TEST_P(RefusalsSayWhatIsMissing, onF8)
{
    const MissingData &c = GetParam();
    open();
    enterCustomer();
    enterDesign({wholeLife("1000"), termRider("2000")});
    c.breakIt();
    messages.clear();
    pressF8();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "入力項目エラー");
    EXPECT_EQ(messages.last().text, QString::fromUtf16(c.message));
    EXPECT_EQ(premiumLabels(), allZero());
    const auto verdicts = workRows(QStringLiteral("SELECT NgFlag, NgText FROM T_GamenKekka WHERE Id_Tool = 'MKT1101'"));
    ASSERT_EQ(verdicts.size(), 1);
    EXPECT_EQ(verdicts[0][0].toString(), "*");
    EXPECT_EQ(verdicts[0][1].toString(), QString::fromUtf16(c.message));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalsSayWhatIsMissing,
    ::testing::Values(
        MissingData{"riderRateFileMissing",
                    [] { ASSERT_TRUE(QFile::remove(plenora::session().folders.g_RateDir + QStringLiteral("/TW1.mdb"))); },
                    u"非更新型定期保険特約の商品データ（TW1）が見つかりません。\r\n"
                    u"商品データを最新の状態に更新してから、もう一度保険料計算を行ってください。"},
        MissingData{"riderCatalogueRowMissing",
                    [] { runOn(QStringLiteral("ShohinJyoho"), QStringLiteral("TW1"), QStringLiteral("DELETE FROM T_HyojiHokenshurui")); },
                    u"非更新型定期保険特約は設定している計算基準日では販売できません。"},
        MissingData{"riderNotInTheProductList",
                    [] {
                        runOn(QStringLiteral("Tansu1st"), QString(),
                              QStringLiteral("UPDATE T_Hyoji SET ShohinMeisho = '別の特約' WHERE ShohinCode = 'TW1'"));
                    },
                    u"非更新型定期保険特約は商品一覧に見つかりません。\r\n"
                    u"保険種類を選び直すか、商品データを最新の状態に更新してください。"}),
    plenora::testing::CaseName());
// clang-format on
