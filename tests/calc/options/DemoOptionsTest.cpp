// The option trials and the commission estimate on the demo installation:
// designs entered on the real coverage screen (offscreen), priced with F8,
// projected as the report run projects them, then each trial with the report
// selection's arguments; the rows are checked against the demo rates.
#include "calc/options/CLS_COMMISSION.h"
#include "calc/options/CLS_OPTION.h"

#include "calc/CLS_CALCSUII.h"
#include "tests/support/DemoScreen.h"

#include "shell/CLS_SYSTEM.h"

#include "install/generator/ProductDefinition.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/ui/ComboBox.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::db::asMoney;
using platform::text::Money;
using plenora::CLS_COMMISSION;
using plenora::CLS_OPTION;

namespace {

double roundHalfUp(double value, int places)
{
    // The factor just above 1 lifts a quotient that binary arithmetic left a hair below one half;
    // without it such a value would be rounded down and the expected yen would be off by one unit.
    const double unit = std::pow(10.0, -places);
    return std::floor(value / unit * (1 + 1e-12) + 0.5) * unit;
}

// Turns a code into the text that the design entry chooses by. The product must be one that
// findDemoProduct knows, as its result is dereferenced at once; an unknown code gives an empty
// name.
QString kataName(const QString &product, const QString &code)
{
    for (const install::KataSpec &k : install::findDemoProduct(product)->katas) {
        if (k.code == code)
            return k.name;
    }
    return QString();
}

// Drives the coverage screen for input and reads the results straight from the work tables.
// Expected amounts are worked out here from the rate databases, apart from the code under test.
class DemoOptions : public DemoScreen
{
protected:
    // Enters and prices a one-line design; answers the calculation data.
    void price(const DesignRow &row, const QString &payment = QString())
    {
        open();
        enterCustomer();
        // An empty payment leaves the method that the screen itself has chosen.
        if (!payment.isEmpty())
            choose(screen().controls().cbHaraikomihouhou, payment);
        enterDesign({row});
        // Drops boxes shown during entry, so that the check below sees those raised by F8 alone.
        messages.clear();
        pressF8();
        // A box does not stop the helper: its title and text are recorded as a failure and the
        // projection is still tried.
        for (const auto &box : messages.shown())
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
        // The report run projects the design before its trials.
        ASSERT_TRUE(plenora::CLS_CALCSUII(screen()).ZOVFunc_SetSuii("MKT1101", "MONTH", "SHINKEIYAKU", 0));
    }

    // Answers the first row, even if more match. An empty result throws with the SQL text, so a
    // missing row fails the test there and not at an index into an empty list.
    static QVariantList one(const QString &sql, const QVariantList &params = {})
    {
        const auto rows = workRows(sql, params);
        if (rows.isEmpty())
            throw std::runtime_error(("no row: " + sql).toStdString());
        return rows.first();
    }

    // Reads one row from the product's own rate database, with the fields in the order of the
    // SELECT. No database or no matching row throws.
    static QVariantList rateRow(const QString &product, const QString &sql, const QVariantList &params)
    {
        // Declared before the recordset, so the connection is still open when the recordset is
        // destroyed.
        std::optional<platform::db::Database> db;
        if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, "ShohinJyoho", product))
            throw std::runtime_error("no rate database");
        platform::db::Recordset rs = db->openRecordset(sql, params);
        if (rs.eof())
            throw std::runtime_error(("no rate row: " + sql).toStdString());
        QVariantList row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row << rs.field(i);
        return row;
    }

    // The paid-up sum of a point from the demo paid-up rates (column n per
    // 10^4 yen) and the value at the projection row (year, 12), before the cap.
    static double paidUpSum(const QString &product, const QString &kata, int term, int hara, int age, int column,
                            double value, int places)
    {
        // The column number becomes part of a column name, which cannot be a bound parameter. The
        // two periods are bound as text and the age as a number.
        const QVariantList r = rateRow(product,
                                       QStringLiteral("SELECT HaraizumiSRitsu%1 FROM CMSTM0024 WHERE ShouhinCode = ? "
                                                      "AND KataCode = ? AND HokenKikan = ? AND HaraikomiKikan = ? "
                                                      "AND Seibetsu = '1' AND Nenrei = ?")
                                           .arg(column),
                                       {product, kata, QString::number(term), QString::number(hara), age});
        // A rate of 8,000 stands for 0.8 yen per yen of sum, so a value of 400,000 yen buys
        // 500,000.
        return roundHalfUp(value / (r[0].toDouble() / 10000.0), places);
    }

    // Adds the two parts of the value at one projection row; a null second part counts as 0. The
    // row must exist, otherwise one() throws.
    static double valueAt(const QString &tool, int year, int month)
    {
        const QVariantList r =
            one(QStringLiteral("SELECT Haraimodoshikin, Kabunhokenryo FROM T_SuiiJyoho WHERE Id_Tool = ? "
                               "AND Id_Hihokensha = 1 AND Year = ? AND Month = ?"),
                {tool, year, month});
        return asMoney(r[0]).toDouble() + (r[1].isValid() ? asMoney(r[1]).toDouble() : 0.0);
    }

    // Rows come in the order they were written, because the leading rows are not years: they hold
    // the point of change and the paid-up sum in the value columns. Sorting by year could mix them
    // with the value rows.
    static QList<QVariantList> paidUp(const QString &tool, int trial)
    {
        return workRows(QStringLiteral("SELECT Year, Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho "
                                       "WHERE Id_Tool = ? AND Id_Haraizumi = ? ORDER BY rowid"),
                        {tool, trial});
    }
};

const QString WholeLife = QStringLiteral("終身保険");

// WL6 1,000万 for life, paid to 60, by the screen's default payment method:
// both paid-up trials, the payment change with its repricing and monthly
// projection, the initial-risk loan and the commission.
TEST_F(DemoOptions, wholeLifeDesignTrials)
{
    price({WholeLife, kataName("WL6", "A"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("1000")});
    CLS_OPTION option(screen());

    // The traces in this test share one scope, so a later failure also lists the earlier ones; the
    // latest trace names the step that failed.
    SCOPED_TRACE("whole-life paid-up at years 10 and 20");
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "MONTH", 10, 1, 20, 1, "SHUSHIN"));
    // The whole-life trials are read under the ids 11 and 12, the term trial further down under 1,
    // so one kind does not hide the other.
    const auto life = paidUp("MKT1101", 11);
    // Two leading rows and at least one value row are needed for the checks below.
    ASSERT_GE(life.size(), 3);
    EXPECT_EQ(asMoney(life[0][1]), Money::fromInteger(10));
    // A change at month 1 of year 10 comes after nine full years, so the value is read at (9, 12)
    // and the rate in column 9 - 1 = 8. The payment period is 60 - 30 = 30 years, and this product
    // rounds the sum to tens of yen.
    const double sum = paidUpSum("WL6", "0", 99, 30, 30, 8, valueAt("MKT1101", 9, 12), -1);
    // The paid-up sum may not exceed the sum insured of the design, 10,000,000 yen.
    EXPECT_EQ(asMoney(life[1][1]), Money::fromDouble(std::min(sum, 10000000.0)));
    // The last row is the year of attained age 99: 30 + 9 + 60.
    EXPECT_EQ(life.last()[0].toInt(), 60);
    EXPECT_FALSE(paidUp("MKT1101", 12).isEmpty());

    SCOPED_TRACE("term paid-up by the projection's unit");
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "MONTH", 10, 1, 20, 1, "TEIKI"));
    // The design is itself for life, so the term trial runs over as many rows as the whole-life
    // one.
    EXPECT_EQ(paidUp("MKT1101", 1).size(), life.size());

    SCOPED_TRACE("payment change to yearly at year 5");
    const QString yearly = QStringLiteral("年払（口座振替）");
    // The changed design is a second one under the tool id with "H" added; the steps below go on
    // with the rows of the first id.
    ASSERT_TRUE(option.ZOVFunc_SetHaraikataHenko("MKT1101", yearly, 5));
    const QVariantList copy = one(QStringLiteral("SELECT Haraikomihouhou, HaraikomihouhouKeisu, HaraikatahenkoNendo, "
                                                 "Hokenryo_Gokei FROM T_HihokenshaJyoho WHERE Id_Tool = 'MKT1101H'"));
    EXPECT_EQ(copy[0].toString(), yearly);
    EXPECT_EQ(copy[1].toInt(), 1);
    EXPECT_EQ(copy[2].toInt(), 5);
    const QVariantList line = one(QStringLiteral("SELECT Hoken_Hokenryo, Hoken_Hokenkingaku FROM T_SekkeiJyoho "
                                                 "WHERE Id_Tool = 'MKT1101H' AND Id_Shohin = 1"));
    // The copy is priced at the yearly rate of its key.
    const QVariantList rate = rateRow("WL6",
                                      QStringLiteral("SELECT M_NenBaraiPritsu FROM CMSTM0005 WHERE "
                                                     "ShouhinCode = 'WL6' AND PritsuyouKataCode = 'A2' "
                                                     "AND HokenKikan = 99 AND HaraikomiKikan = 30 "
                                                     "AND HihokenshaNenrei = 30"),
                                      {});
    // The rate is per 10,000 yen of sum: a rate of 250 would give 250,000 yen, rounded to whole
    // yen.
    EXPECT_EQ(asMoney(line[0]), Money::fromDouble(roundHalfUp(10000000 * rate[0].toDouble() / 10000, 0)));
    // The design has one line, so the total premium equals that line's premium.
    EXPECT_EQ(asMoney(copy[3]), asMoney(line[0]));
    // Year 6 lies after the change, and twelve rows show that the copy was projected by month.
    const auto months = workRows(QStringLiteral("SELECT Month FROM T_SuiiJyoho WHERE Id_Tool = 'MKT1101H' "
                                                "AND Id_Hihokensha = 1 AND Year = 6 ORDER BY Month"));
    EXPECT_EQ(months.size(), 12);

    SCOPED_TRACE("initial risk: 240 repayments at 2.5 %");
    ASSERT_TRUE(option.ZOVFunc_SetShokiRisk("MKT1101", 0.025, 240));
    // The loan is the premium paid in the first projection step, here month 1 of year 1.
    const double principal =
        asMoney(one(QStringLiteral("SELECT Hokenryoruikei FROM T_SuiiJyoho WHERE Id_Tool = "
                                   "'MKT1101' AND Id_Hihokensha = 1 AND Year = 1 AND Month = 1"))[0])
            .toDouble();
    const double i = 0.025 / 12;
    // Level repayment of an annuity loan. For 1,000,000 yen it would be 5,299.03, cut to 5,299,
    // with a first month's interest of 2,083.33, cut to 2,083. The rate must not be 0, as the
    // divisor would then be 0 too.
    const double exact = principal * i / (1 - std::pow(1 + i, -240));
    const QVariantList first = one(QStringLiteral("SELECT Hensaigaku, Uchiwake_Kinri, Zansai FROM T_ShokiRisk "
                                                  "WHERE Id_Number = 1"));
    EXPECT_EQ(asMoney(first[0]), Money::fromInteger(qint64(std::floor(exact))));
    EXPECT_EQ(asMoney(first[1]), Money::fromInteger(qint64(std::floor(principal * i))));
    const QVariantList last = one(QStringLiteral("SELECT Hensaigaku, Zansai FROM T_ShokiRisk WHERE Id_Number = 240"));
    // Repayment and interest are both cut to yen, so the balance drifts by less than a yen a month
    // and need not end at 0; after 240 months it stays below 240 yen, of either sign.
    EXPECT_LT(std::abs(asMoney(last[1]).toDouble()), 240.0);
    // Row 0 holds the parameters of the trial; the 240 months follow it.
    EXPECT_EQ(workRows(QStringLiteral("SELECT Id_Number FROM T_ShokiRisk")).size(), 1 + 240);

    SCOPED_TRACE("commission");
    ASSERT_TRUE(CLS_COMMISSION().ZOVFunc_SetCommissionAll("MKT1101", "第1分野料率表Ａ", "第3分野料率表Ａ",
                                                          Money::fromInteger(1)));
    const QVariantList c = one(QStringLiteral("SELECT First_Tekiyo_Gaku, Next_Tekiyo_Gaku, Total_Year, Total_Gaku, "
                                              "Hokenryo_Gokei FROM T_Commission WHERE Id_Tool = 'MKT1101'"));
    const double premium = asMoney(c[4]).toDouble();
    // WL6 under type A: 40 % then 5 %, over the 30 payment years.
    const double firstGaku = std::floor(premium * 0.40 + 0.9);
    // Adding 0.9 before the cut rounds a fraction of a tenth or more up and drops a smaller one:
    // 1,234.5 becomes 1,235, but 1,234.05 becomes 1,234. The first-year amount is rounded the same
    // way.
    const double nextGaku = std::floor(premium * 0.05 + 0.9);
    EXPECT_EQ(asMoney(c[0]), Money::fromDouble(firstGaku));
    EXPECT_EQ(asMoney(c[1]), Money::fromDouble(nextGaku));
    EXPECT_EQ(asMoney(c[2]), Money::fromInteger(30));
    // Read from the design because the test leaves the payment method to the screen; it is the
    // number of payments a year.
    const int k =
        one(QStringLiteral("SELECT HaraikomihouhouKeisu FROM T_HihokenshaJyoho WHERE Id_Tool = 'MKT1101'"))[0].toInt();
    // One year at the first amount and 29 at the next. With 12 payments of 20,000 yen that is
    // 8,000 × 12 + 29 × 1,000 × 12 = 444,000.
    EXPECT_EQ(asMoney(c[3]), Money::fromDouble(firstGaku * k + 29 * nextGaku * k));
}

// DI2 3,000万 to 80: the whole-life paid-up trial and, after a payment
// change, the year-and-month paid-up trial on the "H" copy.
TEST_F(DemoOptions, disabilityTermDesignPaidUpTrials)
{
    price({QStringLiteral("生活障害保障型定期保険"), kataName("DI2", "A"), QStringLiteral("80歳"),
           QStringLiteral("80歳"), QStringLiteral("3000")});
    CLS_OPTION option(screen());
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "MONTH", 20, 1, 30, 1, "SHUSHIN"));
    const auto life = paidUp("MKT1101", 11);
    ASSERT_GE(life.size(), 3);
    // DI2 keeps whole yen and looks its whole-life rates up at term 99.
    const double sum = paidUpSum("DI2", "0", 99, 50, 30, 18, valueAt("MKT1101", 19, 12), 0);
    EXPECT_EQ(asMoney(life[1][1]), Money::fromDouble(std::min(sum, 30000000.0)));
    // Years are counted from the change to age 99: 19 years have passed since age 30, which leaves
    // 50.
    EXPECT_EQ(life.last()[0].toInt(), 99 - 30 - 19);

    ASSERT_TRUE(option.ZOVFunc_SetHaraikataHenko("MKT1101", QStringLiteral("年払（口座振替）"), 5));
    // Takes the plain tool id but its rows are read under the "H" id, so the payment change above
    // has to run first to create that copy.
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAllM("MKT1101", "MONTH", 20, 1, 25, 7, "TEIKI"));
    const auto atMonth7 = paidUp("MKT1101H", 2);
    ASSERT_GE(atMonth7.size(), 3);
    // The first row holds the year of the change and, beside it, the month.
    EXPECT_EQ(asMoney(atMonth7[0][1]), Money::fromInteger(25));
    EXPECT_EQ(asMoney(atMonth7[0][2]), Money::fromInteger(7));
    // Row (25, 6): halfway between columns 23 and 24.
    const QVariantList r = rateRow("DI2",
                                   QStringLiteral("SELECT HaraizumiSRitsu23, HaraizumiSRitsu24 FROM CMSTM0024 "
                                                  "WHERE ShouhinCode = 'DI2' AND KataCode = '0' AND HokenKikan = '50' "
                                                  "AND HaraikomiKikan = '50' AND Seibetsu = '1' AND Nenrei = 30"),
                                   {});
    const double r0 = r[0].toDouble() / 10000, r1 = r[1].toDouble() / 10000;
    // Month 7 means that six of twelve months have passed, hence 0.5. The step is rounded to four
    // places before it is added: from 0.6000 to 0.6125 it is 0.00625, so 0.0063, and the rate is
    // 0.6063.
    const double p = r0 + roundHalfUp((r1 - r0) * 0.5, 4);
    // The value comes from the copy, whose projection follows the changed payment, at the last
    // month before the change.
    const double expected = roundHalfUp(valueAt("MKT1101H", 25, 6) / p, 0);
    EXPECT_EQ(asMoney(atMonth7[1][1]), Money::fromDouble(std::min(expected, 30000000.0)));
    // By month: E - (Y - 1) - 1 value rows.
    EXPECT_EQ(atMonth7.size(), 2 + 50 - 24 - 1);
}

// LT4 with a 20-year low-surrender period, converted in policy year 26.
TEST_F(DemoOptions, lttpConversionToWholeLife)
{
    price({QStringLiteral("低払いもどし金型定期保険<LTTP>"), kataName("LT4", "V"), QStringLiteral("90歳"),
           QStringLiteral("90歳"), QStringLiteral("1000")});
    CLS_OPTION option(screen());
    QString message;
    // Year 20 is still inside the low-surrender period. The message asks for the period plus one,
    // so 21 here, and 25 passes.
    EXPECT_FALSE(option.ZOVFunc_CheckLttpShushinhenko("MKT1101", 20, message));
    EXPECT_EQ(message, QStringLiteral("終身保険への変更の変更年度を低払いもどし期間+1年以上に設定してください。"));
    ASSERT_TRUE(option.ZOVFunc_CheckLttpShushinhenko("MKT1101", 25, message));
    ASSERT_TRUE(option.ZOVFunc_SetLttpShushinHenko("MKT1101", 25));

    // The conversion is stored under the tool id with "W" added and the trial id 0: two leading
    // rows, then one for each year from 26 on, 99 - 30 - 25 = 44 in all.
    const auto rows = paidUp("MKT1101W", 0);
    ASSERT_EQ(rows.size(), 2 + 99 - 30 - 25);
    const double cv = asMoney(one(QStringLiteral("SELECT Haraimodoshikin FROM T_SuiiJyoho WHERE Id_Tool = 'MKT1101' "
                                                 "AND Id_Hihokensha = 1 AND Year = 25 AND Month = 12"))[0])
                          .toDouble();
    const QVariantList wl = rateRow("WL6",
                                    QStringLiteral("SELECT M_Writsu00, M_Writsu01 FROM CMSTM0018 WHERE "
                                                   "ShouhinCode = 'WL6' AND WritsuyouKataCode = '0' AND "
                                                   "IchijiBaraiFlag = 1 AND HihokenshaNenrei = 54"),
                                    {});
    const double single = wl[0].toDouble() / 10000;
    // The value buys whole-life cover at the single-premium rate, in tens of yen.
    double sum = roundHalfUp(cv / single, -1);
    double seisan = 0;
    // Above the old sum the cover is capped and the unused value is left over. At a rate of 0.5,
    // 6,000,000 yen would buy 12,000,000; capped to 10,000,000 this costs 5,000,000 and leaves
    // 1,000,000.
    if (sum > 10000000) {
        sum = 10000000;
        seisan = cv - roundHalfUp(sum * single, 0);
    }
    EXPECT_EQ(asMoney(rows[0][1]), Money::fromDouble(sum));
    EXPECT_EQ(asMoney(rows[0][2]), Money::fromDouble(seisan));
    EXPECT_EQ(rows[1][0].toInt(), 100);
    EXPECT_EQ(asMoney(rows[1][2]), Money::fromDouble(cv));
    EXPECT_EQ(rows[2][0].toInt(), 26);
    // The first value row is the new sum times the rate of the next duration, in whole yen.
    EXPECT_EQ(asMoney(rows[2][1]), Money::fromDouble(roundHalfUp(sum * wl[1].toDouble() / 10000, 0)));
}

} // namespace
