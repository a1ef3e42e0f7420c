/*
 * Works out, for every product line of every insured of a design, the commission of the first
 * policy year and of the later years, and stores one row per line in T_Commission.
 * ZOVFunc_SetCommissionAll drives the run: it resolves the two rate-type texts to codes, deletes
 * the earlier rows, then walks the insured and their lines. For each line it has
 * ZOVFunc_GetCommissionRate_AG find the rates and hands these to ZOVFunc_GetCommisionAG, which
 * does the arithmetic without touching a database. The new rows are committed together after the
 * last insured. The order of the lines matters, because the main contract's sum and the rate type
 * carry over from one line to those after it.
 */
#include "calc/options/CLS_COMMISSION.h"

#include "calc/options/OptionSupport.h"
#include "shell/CLS_COMMON.h"

#include "platform/db/Recordset.h"
#include "platform/boundary/FailedOperation.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <exception>

using platform::db::Database;
using platform::db::Recordset;
using platform::text::Money;

namespace plenora {

using platform::boundary::failedOperation;

namespace {

using options::lcOptions;

const QString RoundDown = QStringLiteral("ROUNDDOWN");

// Matches on the shown text alone, so a text may bring back rows of other categories; the reading
// loop therefore tests the category as well.
const QString SelectRateTypes = QStringLiteral("SELECT Category, Ryohyo_Hyoji, Ryohyo_Code FROM T_GAMEN_RYOHYO "
                                               "WHERE Ryohyo_Hyoji = ? OR Ryohyo_Hyoji = ?");
const QString DeleteRows = QStringLiteral("DELETE FROM T_Commission WHERE Id_Tool = ?");
const QString SelectInsured =
    QStringLiteral("SELECT Id_Hihokensha, KeisanKijyunbi, Haraikomihouhou, HaraikomihouhouKeisu, "
                   "Hihokensha_Age, Ninzu FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha");
const QString SelectLines =
    QStringLiteral("SELECT Id_Shohin, Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Hyoji, "
                   "Hoken_Haraikomikikan_Hyoji, Hoken_Hokenkingaku, Hoken_Hokenryo FROM T_SekkeiJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Hihokensha, Id_Shohin");
const QString SelectCategory = QStringLiteral("SELECT Category FROM T_CommissionCategory WHERE ShohinCode = ?");
// The values are bound by position: eight for the keys and the rates as read, twenty for the
// calculated figures in the order of ZOVFunc_GetCommisionAG's outputs, then the head count and the
// premium. A column moved here must move there too.
const QString InsertRow =
    QStringLiteral("INSERT INTO T_Commission (Id_Tool, Id_Hihokensha, Id_Shohin, Output_Parameter01, "
                   "Output_Parameter02, Output_Parameter03, Output_Parameter04, Output_Parameter05, "
                   "First_PRitsu_Ritsu, First_PRitsu_Gaku, First_STaisen_Ritsu, First_STaisen_Gaku, "
                   "First_Tekiyo_PS, First_Tekiyo_Ritsu, First_Tekiyo_Gaku, First_Tekiyo_RitsuYear, "
                   "First_Tekiyo_GakuYear, Next_PRitsu_Ritsu, Next_PRitsu_Gaku, Next_STaisen_Ritsu, "
                   "Next_STaisen_Gaku, Next_Tekiyo_PS, Next_Tekiyo_Ritsu, Next_Tekiyo_Gaku, "
                   "Next_Tekiyo_RitsuYear, Next_Tekiyo_GakuYear, Total_Year, Total_Gaku, Ninzu, Hokenryo_Gokei) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

const QString SelectConditions =
    QStringLiteral("SELECT HaraikomiHouhouJoukenHanteiFlag, KataJoukenHanteiFlag, ZenkiTankiJoukenHanteiFlag "
                   "FROM CMSTM0038 WHERE ShouhinCode = ?");
// Age, payment term, age at the end of the term, sum and premium are matched with both bounds
// included. The validity period excludes its end: a rate valid to 2020/04/01 no longer applies on
// that day. Further conditions are appended to this text, so it has to end inside the WHERE
// clause.
const QString SelectRate =
    QStringLiteral("SELECT TaisenGendoFlag, ShonendoTesuuryouRitsu, ShonendoTaisenGendogaku, "
                   "JinendoTesuuryouRitsu, JinendoTaisenGendogaku FROM CMSTM0039 "
                   "WHERE RyouritsuType = ? AND ShouhinCode = ? "
                   "AND Int(KeiyakuNenreiFrom) <= ? AND Int(KeiyakuNenreiTo) >= ? "
                   "AND Int(HaraikomiKikanFrom) <= ? AND Int(HaraikomiKikanTo) >= ? "
                   "AND Int(ManryouNenreiFrom) <= ? AND Int(ManryouNenreiTo) >= ? "
                   "AND HokenkinFrom <= ? AND HokenkinTo >= ? AND HokenryouFrom <= ? AND HokenryouTo >= ? "
                   "AND YuukouKikanFrom <= ? AND YuukouKikanTo > ?");

// Products whose commission row is looked up with the main contract's sum.
const QStringList MainSumProducts = {QStringLiteral("H32"), QStringLiteral("H42"), QStringLiteral("H50"),
                                     QStringLiteral("H82")};

// RD4: cut to four decimals.
double rd4(double value) { return options::roundDouble(value, RoundDown, 4); }
// RY: up to the next yen from a tenth of a yen on.
double ry(double value) { return options::roundDouble(value + 0.9, RoundDown, 0); }
// Goes through Money so that ZOVFunc_SetCommissionAll can read the text back with
// Money::fromString when it fills the row.
QString text(double value) { return Money::fromDouble(value).toString(); }

// Years counted in the total by rate type.
int totalYears(const QString &type, int payYears)
{
    // These types count the whole payment term; the ones below cap it. With 20 payment years A
    // gives 20, B 5, C 7 and E 10; with 3 payment years each of them gives 3.
    if (type == QLatin1String("A") || type == QLatin1String("D") || type == QLatin1String("F"))
        return payYears;
    if (type == QLatin1String("B"))
        return std::min(payYears, 5);
    if (type == QLatin1String("C"))
        return std::min(payYears, 7);
    if (type == QLatin1String("E"))
        return std::min(payYears, 10);
    // An unknown or empty type counts no year, which makes the total 0. The type is empty when no
    // line so far had category 1 or 3.
    return 0;
}

// Accepts "2020/04/01", "2020-04-01" and "20200401". Month and day need two digits, since the
// parts are cut by position: "2020/4/1" becomes "202041", whose month 41 yields an invalid date.
QDate dateOf(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    return QDate(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
}

} // namespace

bool CLS_COMMISSION::ZOVFunc_SetCommissionAll(const QString &strToolId, const QString &strRyoritsuType01,
                                              const QString &strRyoritsuType03, Money curShikyujikeisu) const
{
    try {
        // A code stays empty when its text has no row of the right category. The run is refused
        // here only if the query finds no row at all.
        QString code1;
        QString code3;
        {
            // The inner block releases the recordset and this handle on the screen database before
            // the work tables are opened.
            std::shared_ptr<Database> screen = options::keptDatabase(QStringLiteral("GamenCtrl"));
            if (!screen)
                return false;
            Recordset types = screen->openRecordset(SelectRateTypes, {strRyoritsuType01, strRyoritsuType03});
            if (types.eof()) {
                qCWarning(lcOptions) << "no rate type shown as" << strRyoritsuType01 << "or" << strRyoritsuType03;
                return false;
            }
            for (; !types.eof(); types.moveNext()) {
                const QString category = types.field(0).toString();
                const QString shown = types.field(1).toString();
                // Both the category and the text must fit, because the first- and third-sector
                // types may be shown under the same text. If several rows fit, the last one read
                // wins.
                if (category == QLatin1String("1") && shown == strRyoritsuType01)
                    code1 = types.field(2).toString();
                else if (category == QLatin1String("3") && shown == strRyoritsuType03)
                    code3 = types.field(2).toString();
            }
        }

        std::shared_ptr<Database> work = options::keptDatabase(QStringLiteral("WorkTable"));
        std::shared_ptr<Database> common = options::keptDatabase(QStringLiteral("Kyotsu"));
        if (!work || !common)
            return false;
        const CLS_COMMON value;

        options::RowReplacement replace(*work);
        // Runs before beginRows, so the deletion is not part of the new rows' transaction: a
        // failure further down leaves the tool id without rows, not with the figures of an earlier
        // design. The returns above this line leave the earlier rows untouched.
        work->execute(DeleteRows, {strToolId});
        replace.beginRows();

        Recordset insured = work->openRecordset(SelectInsured, {strToolId});
        if (insured.eof()) {
            qCWarning(lcOptions) << "commission of" << strToolId << "finds no insured";
            return false;
        }
        // The rate type of a line whose product has no commission category is
        // that of the line before it.
        QString rateType;
        // The rate type is not reset between insured, so a first line without a category takes
        // over the type from the last line of the insured before.
        for (; !insured.eof(); insured.moveNext()) {
            const qint32 id = options::intOrZero(insured.field(0));
            const QString kijyunbi = insured.field(1).toString();
            // An invalid date is not refused here. It turns into an empty text when formatted for
            // the rate look-up, which then answers False and ends the run.
            const QDate date = dateOf(kijyunbi);
            const QString label = insured.field(2).toString();
            // The number of payments a year; the amounts per payment are multiplied by it to get
            // those per year.
            const qint16 k = qint16(options::intOrZero(insured.field(3)));
            const QString ageText = value.ZOVFunc_ChgNull(insured.field(4), QStringLiteral("ZERO"));
            const qint16 age = qint16(ageText.toInt());
            const QVariant ninzu = insured.field(5);

            Recordset lines = work->openRecordset(SelectLines, {strToolId, id});
            if (lines.eof()) {
                qCWarning(lcOptions) << "commission of" << strToolId << "insured" << id << "has no line";
                return false;
            }
            // Declared per insured, so that one person's main contract sum cannot serve the
            // look-ups of the next.
            Money mainSum;
            for (; !lines.eof(); lines.moveNext()) {
                // Every figure starts afresh on each line.
                bool limit = false;
                // The look-up leaves these untouched when no rate row matches. Declared outside
                // the loop, they would give such a line the rates of the line before it.
                Money r1, l1, r2, l2;
                const qint32 shohin = options::intOrZero(lines.field(0));
                const QString code = value.ZOVFunc_ChgNull(lines.field(1), QStringLiteral("SPACE"));
                const QString kata = value.ZOVFunc_ChgNull(lines.field(2), QStringLiteral("ISNULL"));
                const qint16 hokiYr =
                    value.ZOVFunc_GetHokiHaraYr(age, lines.field(3).toString(), QStringLiteral("99-AGE"));
                const qint16 haraYr =
                    value.ZOVFunc_GetHokiHaraYr(age, lines.field(4).toString(), QStringLiteral("99-AGE"));
                const Money sum = options::moneyOrZero(lines.field(5));
                const Money premium = options::moneyOrZero(lines.field(6));

                Recordset categoryRow = common->openRecordset(SelectCategory, {code});
                // A product without a category row gets "0", which matches neither test below and
                // so leaves the rate type as it was.
                const QString category = categoryRow.eof() ? QStringLiteral("0") : categoryRow.field(0).toString();
                if (category == QLatin1String("1"))
                    rateType = code1;
                else if (category == QLatin1String("3"))
                    rateType = code3;
                if (shohin == 1)
                    mainSum = sum;
                // This sum only selects the rate row; the amounts are still calculated from the
                // line's own sum. For an H32 line of 5,000,000 beside a main contract of
                // 30,000,000, the rate is looked up at 30,000,000 and the S amount is based on
                // 5,000,000.
                const Money lookupSum = MainSumProducts.contains(code) ? mainSum : sum;

                // One failed look-up gives up the whole design, including the lines already
                // inserted. A line for which no rate matches is not a failure and gets a row with
                // zero amounts.
                if (!ZOVFunc_GetCommissionRate_AG(rateType, date.toString(QStringLiteral("yyyy/MM/dd")), label,
                                                  QString::number(age), code, kata, QString::number(hokiYr),
                                                  QString::number(haraYr), lookupSum.toString(), premium.toString(),
                                                  limit, r1, l1, r2, l2))
                    return false;

                // Holds the first year's nine figures at 0 to 8, the later years' nine at 9 to 17,
                // then the years and the total. This is the column order of the insert, and it
                // puts the two side letters at 4 and 13.
                std::array<QString, 20> out;
                ZOVFunc_GetCommisionAG(rateType, curShikyujikeisu.toDouble(), k, limit, r1, l1, r2, l2, hokiYr, haraYr,
                                       sum, premium, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7],
                                       out[8], out[9], out[10], out[11], out[12], out[13], out[14], out[15], out[16],
                                       out[17], out[18], out[19]);
                QVariantList row = {
                    strToolId,         id, shohin, limit, options::money(r1), options::money(l1), options::money(r2),
                    options::money(l2)};
                for (size_t i = 0; i < out.size(); ++i) {
                    // The two sides are letters; every other figure a number.
                    if (i == 4 || i == 13)
                        row << out[i];
                    else
                        row << options::money(Money::fromString(out[i]));
                }
                row << ninzu << options::money(premium);
                work->execute(InsertRow, row);
            }
        }
        // Reached only when every line of every insured has its row, so a partial set is not
        // committed.
        replace.commit();
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcOptions, e, "commission of", strToolId, "failed:");
    }
}

bool CLS_COMMISSION::ZOVFunc_GetCommissionRate_AG(const QString &Input_RitsuType, const QString &Input_Kijyunbi,
                                                  const QString &Input_Haraikata, const QString &Input_KeiyakuNenrei,
                                                  const QString &Input_ShouhinCode, const QString &Input_KataCode,
                                                  const QString &Input_HokenKikan, const QString &Input_HaraikomiKikan,
                                                  const QString &Input_Hokenkin, const QString &Input_Hokenryou,
                                                  bool &Output_TaisenFlag, Money &Output_ShonendoRitsu,
                                                  Money &Output_ShonendoTaisen, Money &Output_JinendoRitsu,
                                                  Money &Output_JinendoTaisen) const
{
    try {
        std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("Kyotsu"));
        if (!db)
            return false;
        // Each flag says whether the product's rates depend on that criterion. A product without a
        // condition row keeps all three false and is looked up by the ranges alone.
        bool byMethod = false;
        bool byKata = false;
        bool byTerm = false;
        Recordset conditions = db->openRecordset(SelectConditions, {Input_ShouhinCode});
        if (!conditions.eof()) {
            byMethod = options::intOrZero(conditions.field(0)) == 1;
            byKata = options::intOrZero(conditions.field(1)) == 1;
            byTerm = options::intOrZero(conditions.field(2)) == 1;
        }
        const int age = Input_KeiyakuNenrei.trimmed().toInt();
        const int hoki = Input_HokenKikan.trimmed().toInt();
        const int hara = Input_HaraikomiKikan.trimmed().toInt();
        const QDate date = dateOf(Input_Kijyunbi);
        if (!date.isValid()) {
            qCWarning(lcOptions) << "commission rate with calculation date" << Input_Kijyunbi;
            return false;
        }
        const Money sum = Money::fromString(Input_Hokenkin);
        const Money premium = Money::fromString(Input_Hokenryou);

        // A copy, because the conditions that apply to the product are appended to it.
        QString sql = SelectRate;
        // Each value appears twice, once for each bound of its range, in the order of the query's
        // marks. Age 40 with 20 insurance and 15 payment years binds 40, 40, 15, 15, 60, 60 before
        // the sums. The optional values below must be added in the same order as their conditions.
        QVariantList params = {Input_RitsuType,
                               Input_ShouhinCode,
                               age,
                               age,
                               hara,
                               hara,
                               age + hoki,
                               age + hoki,
                               options::money(sum),
                               options::money(sum),
                               options::money(premium),
                               options::money(premium),
                               date,
                               date};
        if (byMethod) {
            sql += QStringLiteral(" AND HaraikomiHouhou = ?");
            params << (Input_Haraikata == QStringLiteral("一時払") ? 1 : 0);
        }
        if (byKata) {
            sql += QStringLiteral(" AND KataCode = ?");
            params << Input_KataCode;
        }
        if (byTerm) {
            sql += QStringLiteral(" AND ZenkiTankiFlag = ?");
            // Compares the terms as texts, which works because the calling method formats both
            // with QString::number. Paying 20 years of 20 gives "0", paying 10 of 20 gives "1".
            params << (Input_HaraikomiKikan == Input_HokenKikan ? QStringLiteral("0") : QStringLiteral("1"));
        }
        Recordset rate = db->openRecordset(sql, params);
        // No match still answers True, with the outputs as the caller set them.
        if (!rate.eof()) {
            Output_TaisenFlag = options::intOrZero(rate.field(0)) != 0;
            Output_ShonendoRitsu = options::moneyOrZero(rate.field(1));
            Output_ShonendoTaisen = options::moneyOrZero(rate.field(2));
            Output_JinendoRitsu = options::moneyOrZero(rate.field(3));
            Output_JinendoTaisen = options::moneyOrZero(rate.field(4));
        }
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcOptions, e, "commission rate of", Input_ShouhinCode, "failed:");
    }
}

// Calculates a premium-based (P) and a sum-based (S) amount per payment for the first and for the
// later years, picks one of the two for each, and adds them up over the years the rate type
// counts. It reads no database and keeps nothing, so its results depend on the arguments alone.
bool CLS_COMMISSION::ZOVFunc_GetCommisionAG(
    const QString &strRyoritsuType, double dblShukyujikeisu, qint16 intHaraikataCode, bool Input_TaisenFlag,
    Money Input_ShonendoRitsu, Money Input_ShonendoTaisen, Money Input_JinendoRitsu, Money Input_JinendoTaisen,
    qint16 /*intHokiYr*/, qint16 intHaraYr, Money curHokenkin, Money curHokenryo, QString &Output_First_PRitsu_Ritsu,
    QString &Output_First_PRitsu_Gaku, QString &Output_First_STaisen_Ritsu, QString &Output_First_STaisen_Gaku,
    QString &Output_First_Tekiyo_PS, QString &Output_First_Tekiyo_Ritsu, QString &Output_First_Tekiyo_Gaku,
    QString &Output_First_Tekiyo_RitsuYr, QString &Output_First_Tekiyo_GakuYr, QString &Output_Next_PRitsu_Ritsu,
    QString &Output_Next_PRitsu_Gaku, QString &Output_Next_STaisen_Ritsu, QString &Output_Next_STaisen_Gaku,
    QString &Output_Next_Tekiyo_PS, QString &Output_Next_Tekiyo_Ritsu, QString &Output_Next_Tekiyo_Gaku,
    QString &Output_Next_Tekiyo_RitsuYr, QString &Output_Next_Tekiyo_GakuYr, QString &Output_Total_Year,
    QString &Output_Total_Gaku) const
{
    const int k = intHaraikataCode;
    const double p = curHokenryo.toDouble();
    const double s = curHokenkin.toDouble();
    // A single premium earns its commission once, whatever the coefficient.
    const double f = (k == 1 && intHaraYr == 0) ? 1.0 : dblShukyujikeisu;

    // One year's figures: both candidates, the side chosen, and the amount and rate that apply,
    // per payment and per year.
    struct Year
    {
        double pRitsu, pGaku, sRitsu, sGaku;
        bool pSide;
        double gaku, ritsu, gakuYear, ritsuYear;
    };
    // Run once with the first-year and once with the later-year rates, so both follow the same
    // rules. With premium 10,000, rate 30, sum 1,000,000, limit 20, 12 payments and coefficient 1,
    // P is 3,000 and S is 1,666.67, rounded up to 1,667.
    auto figures = [&](Money rateMoney, Money limitMoney) {
        const double r = rateMoney.toDouble();
        const double l = limitMoney.toDouble();
        Year y{};
        // The rate is cut for output, but the amount below is calculated from the uncut rate. At
        // 12.345 percent the rate reads 0.1234, while a premium of 100,000 earns 12,345 and not
        // 12,340.
        y.pRitsu = rd4(r / 100.0 * f);
        y.pGaku = ry(p * r / 100.0 * f);
        y.sRitsu = rd4(l * f);
        // Without payments a year there is no amount per payment.
        y.sGaku = k == 0 ? 0.0 : ry(s * l * f / 1000.0 / k);
        // Without the limit flag P applies, even when it is 0. With it the smaller amount applies,
        // and P on a tie. A P rate of 0 has to be tested first: its amount of 0 would otherwise
        // win the comparison and suppress the S amount.
        if (!Input_TaisenFlag)
            y.pSide = true;
        else if (y.pRitsu == 0)
            y.pSide = false;
        else
            y.pSide = y.pGaku <= y.sGaku;
        y.gaku = y.pSide ? y.pGaku : y.sGaku;
        y.ritsu = p == 0 ? 0.0 : rd4(y.gaku / p);
        // Multiplies the amount already rounded per payment: 1,667 twelve times is 20,004, not the
        // 20,000 that the unrounded amount would give.
        y.gakuYear = y.gaku * k;
        y.ritsuYear = (k == 0 || p == 0) ? 0.0 : rd4(y.gaku * k / (k * p));
        return y;
    };
    const Year first = figures(Input_ShonendoRitsu, Input_ShonendoTaisen);
    const Year next = figures(Input_JinendoRitsu, Input_JinendoTaisen);
    // The targets are all strings, so the compiler cannot notice two that are swapped. Both calls
    // below must keep this order, in which each rate comes before its amount.
    auto write = [](const Year &y, QString &pRitsu, QString &pGaku, QString &sRitsu, QString &sGaku, QString &side,
                    QString &ritsu, QString &gaku, QString &ritsuYear, QString &gakuYear) {
        pRitsu = text(y.pRitsu);
        pGaku = text(y.pGaku);
        sRitsu = text(y.sRitsu);
        sGaku = text(y.sGaku);
        side = y.pSide ? QStringLiteral("P") : QStringLiteral("S");
        ritsu = text(y.ritsu);
        gaku = text(y.gaku);
        ritsuYear = text(y.ritsuYear);
        gakuYear = text(y.gakuYear);
    };
    write(first, Output_First_PRitsu_Ritsu, Output_First_PRitsu_Gaku, Output_First_STaisen_Ritsu,
          Output_First_STaisen_Gaku, Output_First_Tekiyo_PS, Output_First_Tekiyo_Ritsu, Output_First_Tekiyo_Gaku,
          Output_First_Tekiyo_RitsuYr, Output_First_Tekiyo_GakuYr);
    write(next, Output_Next_PRitsu_Ritsu, Output_Next_PRitsu_Gaku, Output_Next_STaisen_Ritsu, Output_Next_STaisen_Gaku,
          Output_Next_Tekiyo_PS, Output_Next_Tekiyo_Ritsu, Output_Next_Tekiyo_Gaku, Output_Next_Tekiyo_RitsuYr,
          Output_Next_Tekiyo_GakuYr);

    // The first year counts once and the later-year amount for the remaining years. Type B with 20
    // payment years counts 5: a first year of 20,004 and later years of 6,000 make 20,004 + 4 ×
    // 6,000 = 44,004.
    const int years = totalYears(strRyoritsuType, intHaraYr);
    Output_Total_Year = QString::number(years);
    // Over no year there is no commission (not the first year less a later one).
    Output_Total_Gaku = years == 0 ? QStringLiteral("0") : text(first.gakuYear + (years - 1) * next.gakuYear);
    return true;
}

} // namespace plenora
