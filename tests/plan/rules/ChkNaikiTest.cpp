// The underwriting rules of one product row against its product's master data.
#include "RulesFixture.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"

#include "platform/text/Money.h"
#include "tests/support/CaseName.h"

#include <QVariantMap>

using namespace rulestest;
using platform::text::Money;
using C = HosyouControl;

namespace {

using plenora::testing::PrintTo;

const QString Name = QStringLiteral("テスト保険");
const QString UpdateAdvice =
    QStringLiteral("商品データを最新の状態に更新してから、もう一度保険料計算を行ってください。");

// Money columns hold yen × 10,000.
qlonglong yen(qint64 amount) { return qlonglong(amount) * Money::Scale; }

// QVariantMap yields its keys in ascending order, and the loop reads the values back in that same
// order, so the n-th value belongs to the n-th column. A column absent from the map is absent from
// this row's table data too.
install::TableData tableRow(const QString &product, const QString &table, const QVariantMap &values)
{
    install::TableData data{QStringLiteral("ShohinJyoho"), product, table, values.keys(), {}};
    QVariantList row;
    for (const QString &column : data.columns)
        row.append(values.value(column));
    data.rows.append(row);
    return data;
}

// The master rows of one product: its display row on channel AG, on sale from
// 2000 to 2099 with the display unit 万円 and units of 万円 and 1 yen, kata
// "基本型" (code A) without sale bounds, the main-contract combination
// 10年/10年 for every preferred-risk class and sex, and sum limits at age 40
// from 100万円 to 1億円.
struct ProductRows
{
    QString code;
    QVariantMap product;
    QList<QVariantMap> katas;
    QList<QVariantMap> combinations;
    QList<QVariantMap> limits;

    // The display unit is given in yen and decides what a sum in Call means. With the default of
    // 10000, a sum of 1000 stands for 10,000,000 yen. Tests that need limits exact to the yen pass
    // 1, and then the sum is the yen amount itself.
    explicit ProductRows(const QString &productCode, qint64 displayUnit = 10000)
        : code(productCode)
    {
        // The combination row built further down reads `code`, so the member has to be set in the
        // initialiser list, before this body runs.
        product = {{"ShohinCode", code},
                   {"Name_Hyoji", code},
                   {"Name_Seishikimeisho", Name},
                   {"Hyoji_Tani", yen(displayUnit)},
                   {"Naiki_Tani", yen(10000)},
                   {"Naiki_PTaniNen", yen(1)},
                   {"Naiki_PTaniHannen", yen(1)},
                   {"Naiki_PTaniTsuki", yen(1)},
                   {"Date_From", 20000101},
                   {"Date_To", 20991231},
                   {"AG", 1}};
        katas = {{{"ShohinCode", code},
                  {"KataCode", "A"},
                  {"Name_Hyoji", QStringLiteral("基本型")},
                  {"Hyojijyun", 1},
                  {"AG", 1}}};
        combinations = {combination(code, "A")};
        // The default call's 1,000万円 is 10,000,000 yen and falls between these bounds, so an
        // unchanged product passes the sum limits at age 40. Other ages have no row and are
        // refused until a test adds one.
        limits = {limit("40", 1000000, 100000000, 100000000)};
    }

    // A combination of this product's kata with the main contract's choices
    // (the product itself, kata A, 10年/10年 unless given).
    QVariantMap combination(const QString &shuCode, const QString &kata,
                            const QString &terms = QStringLiteral("10年")) const
    {
        // The Shu_ columns describe the main contract and stay at kata A with 10年/10年, the same
        // values that check() passes. `terms` fills both the insurance term and the payment term
        // of this product. A rider needs a row whose shuCode is its main contract's code.
        return {{"Shu_ShohinCode", shuCode},
                {"Shu_KataCode", "A"},
                {"Shu_Hokenkikan", QStringLiteral("10年")},
                {"Shu_Haraikomikikan", QStringLiteral("10年")},
                {"ShohinCode", code},
                {"KataCode", kata},
                {"Hokenkikan", terms},
                {"Haraikomikikan", terms},
                {"Yuryotai_From", "0"},
                {"Yuryotai_To", "9"},
                {"Seibetsu_From", 1},
                {"Seibetsu_To", 3},
                {"Date_From", 20000101},
                {"Date_To", 20991231},
                {"Hyojijyun", 1},
                {"AG", 1}};
    }

    static QVariantMap limit(const char *age, qint64 minYen, qint64 maxYen, qint64 maxSaishoYen)
    {
        // The age is text because it is matched as two digits: age 5 needs "05". The three amounts
        // are plain yen and are scaled here, so callers must not pass them through yen()
        // themselves.
        return {{"Age", QString::fromLatin1(age)},
                {"Yuryotai_From", "0"},
                {"Yuryotai_To", "9"},
                {"Date_From", 20000101},
                {"Date_To", 20991231},
                {"Hokenkingaku_Min", yen(minYen)},
                {"Hokenkingaku_Max", yen(maxYen)},
                {"Hokenkingaku_MaxSaisho", yen(maxSaishoYen)},
                {"AG", 1}};
    }

    // Reads the maps at the time of the call. Changes to a product therefore have to be made
    // before install(); later ones do not reach the installed data.
    QList<install::TableData> rows() const
    {
        QList<install::TableData> all{tableRow(code, QStringLiteral("T_HyojiHokenshurui"), product)};
        for (const QVariantMap &row : katas)
            all.append(tableRow(code, QStringLiteral("T_HyojiKata"), row));
        for (const QVariantMap &row : combinations)
            all.append(tableRow(code, QStringLiteral("T_NaikiHokenkikan"), row));
        for (const QVariantMap &row : limits)
            all.append(tableRow(code, QStringLiteral("T_NaikiHokenkingaku"), row));
        return all;
    }
};

// The arguments of one call, as the coverage screen's row check passes them:
// a 40-year-old man, preferred-risk class 0, monthly payment, sum from premium
// "S", kata 基本型 (A), 10年/10年, 1,000万円, the line its own main contract.
struct Call
{
    // A date written as yyyyMMdd, the same digits that the master's integer Date_From and Date_To
    // hold.
    QString kijyunbi = QStringLiteral("20261201");
    QString sex = QStringLiteral("1");
    qint16 age = 40;
    QString yuryotai = QStringLiteral("0");
    QString haraikata = QStringLiteral("月払（口座振替）");
    QString psKubun = QStringLiteral("S");
    QString code = QStringLiteral("TST");
    QString kataCode = QStringLiteral("A");
    QString kataName = QStringLiteral("基本型");
    // Passed for both the insurance term and the payment term, so the two cannot differ in a call
    // made through check().
    QString terms = QStringLiteral("10年");
    // Counted in the product's display unit, not in yen.
    Money sum = Money::fromInteger(1000);
    // In yen. It is measured against a premium unit when psKubun is "P", which is why the default
    // "S" call can leave it unset.
    Money premium;
    QString shuCode; // empty: the line's own code
    Money shuSum = Money::fromInteger(1000);
};

class ChkNaiki : public ScreenRules
{
protected:
    // The set plan takes part in choosing the kata and the minimum sum of IA1, so it starts from a
    // fixed value that single tests then override.
    ChkNaiki() { screen.setCurrentSetPlan(0); }

    // Called from the test body, after the product rows have been adjusted. Calling it again
    // destroys the former installation before the new one is built.
    void install(const QList<ProductRows> &products, const QList<install::TableData> &extra = {})
    {
        QList<install::TableData> rows = extra;
        for (const ProductRows &product : products)
            rows.append(product.rows());
        m_installation.emplace(rows);
    }

    // Runs the rule; `message` receives the rejection text ("" before).
    bool check(Call &call)
    {
        // Starts as a sentence that no expected refusal contains, so a rule that returned false
        // without writing its reason would fail the comparison in expectRejected().
        message = QStringLiteral("前の文");
        const QString shu = call.shuCode.isEmpty() ? call.code : call.shuCode;
        // The rule may write another kata code into call.kataCode, hence the non-const Call. The
        // main contract's kata and terms are fixed to A and 10年/10年, matching the Shu_ columns of
        // combination().
        return plenora::CLS_GAMEN_MULTI(&screen).ZOVFunc_ChkNaiki(
            QStringLiteral("AG"), call.kijyunbi, call.sex, call.age, call.yuryotai, call.haraikata, call.psKubun,
            call.code, Name, call.kataCode, call.kataName, call.terms, call.terms, call.sum, call.premium, shu,
            QStringLiteral("A"), QStringLiteral("10年"), QStringLiteral("10年"), call.shuSum, message);
    }

    // Takes the call by value so that a kata code written back by the rule stays in the copy. A
    // test can then change one field of its own call and check again with the rest untouched.
    void expectRejected(Call call, const QString &expected)
    {
        EXPECT_FALSE(check(call));
        EXPECT_EQ(message, expected);
    }

    void expectPasses(Call call) { EXPECT_TRUE(check(call)) << message.toStdString(); }

    QString message;
    // Optional because the data is known only once the test has set up its products. As a member
    // it lives until the fixture is destroyed, so it covers each check of the test.
    std::optional<Installation> m_installation;
};

TEST_F(ChkNaiki, sellsFromTheFirstDayOfTheSalePeriodToItsLast)
{
    ProductRows product(QStringLiteral("TST"));
    // Both bounds belong to the period: 20261201 and 20270331 pass, while the day before the first
    // and the day after the second are refused.
    product.product["Date_From"] = 20261201;
    product.product["Date_To"] = 20270331;
    install({product});

    const QString notSold = Name + QStringLiteral("は設定している計算基準日では販売できません。");
    Call call;
    expectPasses(call);
    call.kijyunbi = QStringLiteral("20261130");
    expectRejected(call, notSold);
    call.kijyunbi = QStringLiteral("20270331");
    expectPasses(call);
    call.kijyunbi = QStringLiteral("20270401");
    expectRejected(call, notSold);
}

// A refusal always says what is missing and for which product.
TEST_F(ChkNaiki, refusesAMissingProductDatabaseWithAMessageNamingIt)
{
    install({ProductRows(QStringLiteral("TST"))});
    Call call;
    // shuCode is empty, so the main contract is NON as well. The expected text still speaks of the
    // line's product by name and not of the main contract.
    call.code = QStringLiteral("NON");
    expectRejected(call, Name + QStringLiteral("の商品データ（NON）が見つかりません。\r\n") + UpdateAdvice);
}

TEST_F(ChkNaiki, refusesASumOutsideTheUnderwritingUnit)
{
    ProductRows product(QStringLiteral("TST"));
    // One million yen is 100 display units. A sum of 250 (2,500,000 yen) is no multiple of it,
    // whereas 300 (3,000,000 yen) is.
    product.product["Naiki_Tani"] = yen(1000000);
    install({product});

    Call call;
    call.sum = Money::fromInteger(250);
    expectRejected(call, Name + QStringLiteral("の保険金額が引受単位以下で設定されています。"));
    call.sum = Money::fromInteger(300);
    expectPasses(call);
    // A sum given by the premium keeps the sum unit too.
    call.psKubun = QStringLiteral("P");
    call.sum = Money::fromInteger(250);
    expectRejected(call, Name + QStringLiteral("の保険金額が引受単位以下で設定されています。"));
    // Neither "S" nor "P": no unit at all.
    call.psKubun = QStringLiteral("X");
    // The sum is still the 250 refused just above, so passing shows that the unit check was
    // skipped.
    expectPasses(call);
}

TEST_F(ChkNaiki, refusesAPremiumOutsideTheUnitOfItsPaymentMode)
{
    ProductRows product(QStringLiteral("TST"));
    // Three different units, so a mode that read another mode's column would show up: 1500 fits
    // the half-yearly 500 and the monthly 100 but not the yearly 1000, and 750 fails the
    // half-yearly 500.
    product.product["Naiki_PTaniNen"] = yen(1000);
    product.product["Naiki_PTaniHannen"] = yen(500);
    product.product["Naiki_PTaniTsuki"] = yen(100);
    install({product});

    Call call;
    call.psKubun = QStringLiteral("P");
    call.haraikata = QStringLiteral("年払（口座振替）");
    call.premium = Money::fromInteger(1500);
    expectRejected(call, Name + QStringLiteral("の保険料がが引受単位以下で設定されています。"));
    call.premium = Money::fromInteger(2000);
    expectPasses(call);
    call.haraikata = QStringLiteral("半年払（口座振替）");
    call.premium = Money::fromInteger(750);
    expectRejected(call, Name + QStringLiteral("の保険料が引受単位以下で設定されています。"));
    call.haraikata = QStringLiteral("月払（口座振替）");
    call.premium = Money::fromInteger(150);
    expectRejected(call, Name + QStringLiteral("の保険料が引受単位以下で設定されています。"));
    call.premium = Money::fromInteger(200);
    expectPasses(call);
    // A label without payments per year has no premium unit.
    call.haraikata = QStringLiteral("その他");
    call.premium = Money::fromInteger(1);
    expectPasses(call);
    // A sum given with the premium checks no premium.
    call.psKubun = QStringLiteral("S");
    call.haraikata = QStringLiteral("月払（口座振替）");
    // The premium of 1 yen left from the step before would break the monthly unit of 100, so this
    // passes only because "S" leaves the premium unchecked.
    expectPasses(call);
}

TEST_F(ChkNaiki, underwritingUnitOfZeroReachesTheCaller)
{
    ProductRows product(QStringLiteral("TST"));
    // With a zero unit the rule neither passes nor refuses: an exception leaves it. Its type is
    // left open here, so callers have to expect one where the master holds 0.
    product.product["Naiki_Tani"] = 0;
    install({product});
    Call call;
    EXPECT_ANY_THROW(check(call));
}

TEST_F(ChkNaiki, refusesAKataNotOfferedOrOutsideItsSalePeriod)
{
    ProductRows product(QStringLiteral("TST"));
    // Kata B ends on 20261130, the day before the call's 20261201, and C begins after it with no
    // end date. D is inside no date limit but is marked 0 for channel AG.
    product.katas.append({{"ShohinCode", "TST"},
                          {"KataCode", "B"},
                          {"Name_Hyoji", QStringLiteral("旧型")},
                          {"Hyojijyun", 2},
                          {"Date_From", 20000101},
                          {"Date_To", 20261130},
                          {"AG", 1}});
    product.katas.append({{"ShohinCode", "TST"},
                          {"KataCode", "C"},
                          {"Name_Hyoji", QStringLiteral("新型")},
                          {"Hyojijyun", 3},
                          {"Date_From", 20270101},
                          {"AG", 1}});
    product.katas.append({{"ShohinCode", "TST"},
                          {"KataCode", "D"},
                          {"Name_Hyoji", QStringLiteral("他経路型")},
                          {"Hyojijyun", 4},
                          {"AG", 0}});
    install({product});

    Call call;
    // Only the name changes and kataCode stays A, which is on sale. The refusals therefore show
    // that the kata is looked up by its display name. A kata outside its period and one not
    // offered at all get different texts.
    call.kataName = QStringLiteral("旧型");
    expectRejected(call, QStringLiteral("旧型は設定している型では販売できません。"));
    call.kataName = QStringLiteral("新型");
    expectRejected(call, QStringLiteral("新型は設定している型では販売できません。"));
    call.kataName = QStringLiteral("他経路型");
    expectRejected(call, QStringLiteral("他経路型は販売できません。"));
    // An empty kata name is looked up as the full-width blank.
    call.kataName = QString();
    expectRejected(call, QStringLiteral("は販売できません。"));
}

TEST_F(ChkNaiki, looksUpAnEmptyKataNameAsTheFullWidthBlank)
{
    ProductRows product(QStringLiteral("TST"));
    // Replaces 基本型 altogether, so the empty name can pass only by matching the row named with the
    // full-width blank.
    product.katas = {{{"ShohinCode", "TST"},
                      {"KataCode", "A"},
                      {"Name_Hyoji", QStringLiteral("\u3000")},
                      {"Hyojijyun", 1},
                      {"AG", 1}}};
    install({product});
    Call call;
    call.kataName = QString();
    expectPasses(call);
}

TEST_F(ChkNaiki, choosesTheKataOfAnIa1DesignBySumAndSetPlan)
{
    ProductRows product(QStringLiteral("TST"));
    // The one combination row is for kata 4, while the call carries A. Passing thus depends on the
    // rule replacing the code before it looks up the terms.
    product.combinations = {product.combination(QStringLiteral("IA1"), QStringLiteral("4"))};
    // The sums here are small: 6 display units are 60,000 yen, far below the default minimum of
    // 1,000,000 yen, so the minimum is lowered to 0.
    product.limits = {ProductRows::limit("40", 0, 100000000, 100000000)};
    install({product});

    Call call;
    call.shuCode = QStringLiteral("IA1");
    call.sum = Money::fromInteger(6);
    // In set plan 1 the sum 6 prices kata 4, which has its combination row.
    screen.setCurrentSetPlan(1);
    expectPasses(call);

    // The code is written back to the caller's argument.
    const auto kataAfter = [&](qint16 setPlan, qint64 sum) {
        screen.setCurrentSetPlan(setPlan);
        QString kata = QStringLiteral("A");
        QString text;
        // Called directly to keep hold of the kata variable. The result is ignored on purpose:
        // most of the chosen codes have no combination row and end in a refusal, yet the new code
        // has been written by then.
        plenora::CLS_GAMEN_MULTI(&screen).ZOVFunc_ChkNaiki(
            QStringLiteral("AG"), QStringLiteral("20261201"), QStringLiteral("1"), 40, QStringLiteral("0"),
            QStringLiteral("月払（口座振替）"), QStringLiteral("S"), QStringLiteral("TST"), Name, kata,
            QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), Money::fromInteger(sum), Money(),
            QStringLiteral("IA1"), QStringLiteral("A"), QStringLiteral("10年"), QStringLiteral("10年"),
            Money::fromInteger(5), text);
        return kata;
    };
    // The same sum leads to different kata depending on the set plan: 6 gives "4" in plan 1 but
    // "1" in plan 3. Sums that fit no choice, such as 1 and 21 in plan 1, leave the caller's code
    // as it was.
    EXPECT_EQ(kataAfter(0, 2), QStringLiteral("3"));
    EXPECT_EQ(kataAfter(1, 6), QStringLiteral("4"));
    EXPECT_EQ(kataAfter(1, 20), QStringLiteral("5"));
    EXPECT_EQ(kataAfter(2, 4), QStringLiteral("0"));
    EXPECT_EQ(kataAfter(3, 6), QStringLiteral("1"));
    EXPECT_EQ(kataAfter(3, 8), QStringLiteral("2"));
    EXPECT_EQ(kataAfter(1, 21), QStringLiteral("A"));
    EXPECT_EQ(kataAfter(1, 1), QStringLiteral("A"));

    // In set plan 3 the code "1" has no combination row.
    screen.setCurrentSetPlan(3);
    expectRejected(call, Name + QStringLiteral("は設定している保険期間・払込期間では販売できません。"));
}

TEST_F(ChkNaiki, refusesATermCombinationOutsideTheTable)
{
    ProductRows product(QStringLiteral("TST"));
    product.combinations[0]["Yuryotai_From"] = "1";
    product.combinations[0]["Yuryotai_To"] = "3";
    product.combinations[0]["Seibetsu_From"] = 2;
    product.combinations[0]["Seibetsu_To"] = 2;
    // The limits cover preferred-risk classes 0 to 9, wider than the combination's 1 to 3, so a
    // refused class 0 or 4 is due to the combination and not to a missing limit row.
    product.limits = {ProductRows::limit("40", 0, 100000000, 100000000)};
    product.limits[0]["Yuryotai_From"] = "0";
    install({product});

    const QString noTerms = Name + QStringLiteral("は設定している保険期間・払込期間では販売できません。");
    Call call;
    call.sex = QStringLiteral("2");
    call.yuryotai = QStringLiteral("2");
    expectPasses(call);
    call.yuryotai = QStringLiteral("3");
    expectPasses(call);
    call.yuryotai = QStringLiteral("4");
    expectRejected(call, noTerms);
    call.yuryotai = QStringLiteral("0");
    expectRejected(call, noTerms);
    // Goes back to an accepted class so that the sex is the one thing that does not fit; the step
    // after it restores the sex in the same way before changing the terms.
    call.yuryotai = QStringLiteral("2");
    call.sex = QStringLiteral("1");
    expectRejected(call, noTerms);
    call.terms = QStringLiteral("15年");
    call.sex = QStringLiteral("2");
    expectRejected(call, noTerms);
}

TEST_F(ChkNaiki, tellsAManThatAWomensRiderIsForWomenOnly)
{
    ProductRows product(QStringLiteral("HZ1"));
    // Sex 1 falls outside the range 2 to 3. For product HZ1 this yields the women-only text,
    // whereas TST with a women-only combination gives a man the general text about terms. A woman
    // with unknown terms gets the general text here too.
    product.combinations[0]["Seibetsu_From"] = 2;
    install({product});

    Call call;
    call.code = QStringLiteral("HZ1");
    expectRejected(call, Name + QStringLiteral("は女性の方のみ販売されます。"));
    call.sex = QStringLiteral("2");
    call.terms = QStringLiteral("15年");
    expectRejected(call, Name + QStringLiteral("は設定している保険期間・払込期間では販売できません。"));
}

TEST_F(ChkNaiki, sexAndPreferredRiskCodesThatCannotBeComparedReachTheCaller)
{
    install({ProductRows(QStringLiteral("TST"))});
    Call call;
    // The sex is compared as a number, so a text without digits raises an exception instead of a
    // refusal. It is set back to "1" before the next check, which leaves the empty class as the
    // sole cause there.
    call.sex = QStringLiteral("男");
    EXPECT_ANY_THROW(check(call));
    call.sex = QStringLiteral("1");
    call.yuryotai = QString();
    EXPECT_ANY_THROW(check(call));
}

TEST_F(ChkNaiki, refusesAnAgeClosedInTheCombinationAndUsesTwoDigitAges)
{
    ProductRows product(QStringLiteral("TST"));
    product.combinations[0]["Age40"] = 0;
    product.combinations[0]["Age41"] = 1;
    product.combinations[0]["Age05"] = 0;
    // Ages 41, 42 and 6 need limits to pass. Age 5 has none on purpose: it is still refused with
    // the text for closed terms, so the combination's age column is judged before the sum limits.
    product.limits = {
        ProductRows::limit("40", 0, 100000000, 100000000), ProductRows::limit("41", 0, 100000000, 100000000),
        ProductRows::limit("42", 0, 100000000, 100000000), ProductRows::limit("06", 0, 100000000, 100000000)};
    install({product});

    const QString closed = Name + QStringLiteral("の保険期間・払込期間が取扱内規外です。");
    Call call;
    expectRejected(call, closed);
    call.age = 41;
    expectPasses(call);
    // An age column left empty counts as open.
    call.age = 42;
    expectPasses(call);
    call.age = 5;
    expectRejected(call, closed);
    call.age = 6;
    expectPasses(call);
}

TEST_F(ChkNaiki, refusesAnAgeWithoutSumLimits)
{
    ProductRows product(QStringLiteral("TST"));
    product.limits = {ProductRows::limit("05", 0, 100000000, 100000000)};
    product.limits.append(ProductRows::limit("41", 0, 100000000, 100000000));
    // This row starts at class 5. Age 41 is refused for class 0 and passes for class 5, so a limit
    // row has to match both the age and the preferred-risk class.
    product.limits[1]["Yuryotai_From"] = "5";
    install({product});

    Call call;
    call.age = 5;
    expectPasses(call);
    call.age = 41;
    expectRejected(call, Name + QStringLiteral("に加入できない年齢です。"));
    call.yuryotai = QStringLiteral("5");
    expectPasses(call);
}

struct SumCase
{
    const char *name;
    const char *code;
    qint64 sumYen;
    const char *firstRider; // cbHokenSyu(1)
    const char *mainKata;   // cbKei(0)
    qint16 setPlan;
    bool passes;
};

class MinimumSum : public ChkNaiki, public ::testing::WithParamInterface<SumCase>
{
};

// Products in yen, master minimum 1,000,000 yen; some products have their own.
TEST_P(MinimumSum, refusesASumBelowTheMinimum)
{
    const SumCase &c = GetParam();
    // A display unit of 1 makes sumYen the sum as it stands, and the underwriting unit of 1 yen
    // below keeps amounts such as 999999 from being refused for their unit first.
    ProductRows product(QString::fromLatin1(c.code), 1);
    product.product["Naiki_Tani"] = yen(1);
    install({product});
    // The minimum of some products depends on the screen and not on the call's arguments, so the
    // first rider and the main kata have to be set there before the check.
    screen.setText(C::cbHokenSyu, 1, QString::fromUtf8(c.firstRider));
    screen.setText(C::cbKei, 0, QString::fromUtf8(c.mainKata));
    screen.setCurrentSetPlan(c.setPlan);

    Call call;
    call.code = QString::fromLatin1(c.code);
    call.sum = Money::fromInteger(c.sumYen);
    if (c.passes)
        expectPasses(call);
    else
        expectRejected(call, Name + QStringLiteral("が最低保険金額未満です。"));
}

// The limits are inclusive, shown by pairs one yen apart. A product's own minimum can lie above
// the master's 1,000,000 (WL6 alone: 5,000,000) or below it (WV2: 10,000 for 30日, 5,000 for 60日),
// and then replaces it. WL6 falls back to the master once AD2 is the first rider. IA1 is held to
// 50,000 in plan 1, while a single yen passes in plan 2.
const SumCase RulesMinimumSum[] = {SumCase{"masterMinimum", "TST", 1000000, "", "", 0, true},
                                   SumCase{"belowMasterMinimum", "TST", 999999, "", "", 0, false},
                                   SumCase{"wholeLifeAloneBelow5Million", "WL6", 4999999, "", "", 0, false},
                                   SumCase{"wholeLifeAloneAt5Million", "WL6", 5000000, "", "", 0, true},
                                   SumCase{"wholeLifeWithRiderTakesTheMaster", "WL6", 1000000, "AD2", "", 0, true},
                                   SumCase{"wholeLifeWithRiderBelowTheMaster", "WL6", 999999, "AD2", "", 0, false},
                                   SumCase{"medical30DaysBelow10000", "WV2", 9999, "", "30日-生習", 0, false},
                                   SumCase{"medical30DaysAt10000", "WV2", 10000, "", "30日-生習", 0, true},
                                   SumCase{"medical60DaysAt5000", "WV2", 5000, "", "60日-生習", 0, true},
                                   SumCase{"medical60DaysBelow5000", "WV2", 4999, "", "60日-生習", 0, false},
                                   SumCase{"ia1FirstPlanBelow50000", "IA1", 49999, "", "", 1, false},
                                   SumCase{"ia1FirstPlanAt50000", "IA1", 50000, "", "", 0, true},
                                   SumCase{"ia1LaterPlanWithoutMinimum", "IA1", 1, "", "", 2, true}};

INSTANTIATE_TEST_SUITE_P(Rules, MinimumSum, ::testing::ValuesIn(RulesMinimumSum), caseName<SumCase>);

TEST_F(ChkNaiki, passesASumEqualToTheMaximumAndRefusesOneYenMore)
{
    ProductRows product(QStringLiteral("TST"), 1);
    product.product["Naiki_Tani"] = yen(1);
    // The maximum at application is twice the general one, so it cannot cause the refusal at
    // 10,000,001.
    product.limits = {ProductRows::limit("40", 0, 10000000, 20000000)};
    install({product});

    Call call;
    call.sum = Money::fromInteger(10000000);
    expectPasses(call);
    call.sum = Money::fromInteger(10000001);
    expectRejected(call, Name + QStringLiteral("が最高保険金額超です。"));
}

TEST_F(ChkNaiki, refusesASumAboveTheMaximumAtApplication)
{
    ProductRows product(QStringLiteral("TST"), 1);
    product.product["Naiki_Tani"] = yen(1);
    // Here the maximum at application is the lower of the two and decides, with a text of its own.
    product.limits = {ProductRows::limit("40", 0, 100000000, 5000000)};
    install({product});

    Call call;
    call.sum = Money::fromInteger(5000000);
    expectPasses(call);
    call.sum = Money::fromInteger(5000001);
    expectRejected(call, Name + QStringLiteral("が申込時最高保険金額超です。"));
    // A line whose sum follows from its premium has no sum limits.
    call.psKubun = QStringLiteral("P");
    // Same 5,000,001 yen as the refused call, now under "P". The underwriting unit would still
    // apply, but 1 yen divides any whole sum.
    expectPasses(call);
}

// An increasing sum doubles by the tenth year: the limit applies to the grown sum.
TEST_F(ChkNaiki, measuresTheMaximumAtTheSumOfTheLastInsuranceYear)
{
    ProductRows product(QStringLiteral("TST"), 1);
    product.product["Naiki_Tani"] = yen(1);
    product.limits = {ProductRows::limit("40", 0, 10000000, 100000000)};
    // Belongs to the shared data, so its product is left unset and the row names product and kata
    // itself. It goes in through the second argument of install().
    install::TableData increasing{QStringLiteral("Kyotsu"),
                                  QString(),
                                  QStringLiteral("CMSTM0023"),
                                  {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode")},
                                  {}};
    QVariantList row{QStringLiteral("TST"), QStringLiteral("A")};
    for (int column = 0; column < 64; ++column) {
        increasing.columns.append(QStringLiteral("Teizouritsu%1").arg(column));
        // Columns count from 0, so column 9 is the tenth and last year of a 10年 term. With 1.0
        // elsewhere, reading another year would let the larger sum pass: 5,000,000 grows to
        // exactly 10,000,000, and 5,000,001 to 10,000,002.
        row.append(column == 9 ? 2.0 : 1.0);
    }
    increasing.rows.append(row);
    install({product}, {increasing});

    Call call;
    call.sum = Money::fromInteger(5000000);
    expectPasses(call);
    call.sum = Money::fromInteger(5000001);
    expectRejected(call, Name + QStringLiteral("が最高保険金額超です。"));
}

// A term rider shares the main contract's maximum with it.
TEST_F(ChkNaiki, refusesATermRiderWhoseSumWithTheMainExceedsTheMainMaximum)
{
    ProductRows main(QStringLiteral("MAN"));
    // 30,000,000 yen are 3,000 display units. The rider's 1,000 and the main contract's 2,000
    // reach them exactly and pass; with 2,001 the total is 30,010,000 yen. The rider's own maximum
    // stays at 100,000,000 and plays no part.
    main.limits = {ProductRows::limit("40", 0, 30000000, 100000000)};
    ProductRows termRider(QStringLiteral("TW1"));
    // The default row names the rider itself as main contract, which would not match a call under
    // MAN.
    termRider.combinations = {termRider.combination(QStringLiteral("MAN"), QStringLiteral("A"))};
    install({main, termRider});

    Call call;
    call.code = QStringLiteral("TW1");
    call.shuCode = QStringLiteral("MAN");
    call.shuSum = Money::fromInteger(2000);
    expectPasses(call);
    call.shuSum = Money::fromInteger(2001);
    expectRejected(call, QStringLiteral("主契約と特約の合算保険金額が最高保険金額超です。"));
}

TEST_F(ChkNaiki, letsATermRiderPassWhenTheMainHasNoLimitsAtTheAge)
{
    ProductRows main(QStringLiteral("MAN"));
    // The row is for age 41 and the insured is 40. Its maximum of 1 yen would refuse the rider at
    // once if it were applied regardless of age.
    main.limits = {ProductRows::limit("41", 0, 1, 1)};
    ProductRows termRider(QStringLiteral("TZ1"));
    // The second row pairs the rider with NON, so the last refusal cannot come from missing terms.
    // Its text names the main contract, not the rider.
    termRider.combinations = {termRider.combination(QStringLiteral("MAN"), QStringLiteral("A")),
                              termRider.combination(QStringLiteral("NON"), QStringLiteral("A"))};
    install({main, termRider});

    Call call;
    call.code = QStringLiteral("TZ1");
    call.shuCode = QStringLiteral("MAN");
    expectPasses(call);
    // Without the main product's database the rider is refused with a message.
    call.shuCode = QStringLiteral("NON");
    expectRejected(call, QStringLiteral("主契約の商品データ（NON）が見つかりません。\r\n") + UpdateAdvice);
}

} // namespace
