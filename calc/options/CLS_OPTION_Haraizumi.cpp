// Paid-up trials: the main contract turned into paid-up cover at a change
// point, bought with the value reached there.
#include "calc/options/CLS_OPTION.h"

#include "calc/CalcError.h"
#include "calc/options/OptionSupport.h"

#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/text/Rounding.h"
#include "platform/boundary/FailedOperation.h"

#include <QStringList>

#include <cmath>
#include <exception>

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace plenora {

using platform::boundary::failedOperation;

namespace {

using options::lcOptions;

const QString Shushin = QStringLiteral("SHUSHIN");
const QString Teiki = QStringLiteral("TEIKI");
const QString Year = QStringLiteral("YEAR");
const QString Month = QStringLiteral("MONTH");
const QString Round = QStringLiteral("ROUND");
const QString RoundDown = QStringLiteral("ROUNDDOWN");

// Removes the two change points of one kind, ids 1 and 2 or 11 and 12. Term and whole-life trials
// of the same design can therefore stand side by side and be rerun separately.
const QString DeleteKind =
    QStringLiteral("DELETE FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Haraizumi IN (?, ?)");
const QString SelectInsured =
    QStringLiteral("SELECT h.Id_Hihokensha, h.Hihokensha_SeibetsuCode, h.Hihokensha_Age, h.Zennokaisu, "
                   "s.Hoken_ShohinCode, s.Hoken_KataCode, s.Hoken_Hokenkikan_Year, s.Hoken_Haraikomikikan_Year "
                   "FROM T_HihokenshaJyoho AS h INNER JOIN T_SekkeiJyoho AS s "
                   "ON h.Id_Tool = s.Id_Tool AND h.Id_Hihokensha = s.Id_Hihokensha "
                   "WHERE h.Id_Tool = ? AND s.Id_Shohin = 1 ORDER BY h.Id_Hihokensha");
// Year and month are both fixed, so a change point uses exactly the row asked for. If that row was
// not projected, runHaraizumi skips the point.
const QString SelectProjection =
    QStringLiteral("SELECT Hokenkingaku, Hokenryoruikei, Haraimodoshikin, Kabunhokenryo FROM T_SuiiJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Year = ? AND Month = ?");
// The Year column is a row number with two special values: 0 holds the paid-up sum and the amount
// paid out, 100 holds the change point, and numbers from 1 hold the yearly values. The meaning of
// the last two columns changes with it.
const QString InsertRow =
    QStringLiteral("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year, "
                   "Haraimodoshikin, Henreiritsu) VALUES (?, ?, ?, ?, ?, ?)");

const QString SelectMinimum = QStringLiteral("SELECT Haraizumi_Minimum FROM T_HyojiHokenshurui WHERE ShohinCode = ?");
const QString SelectScale = QStringLiteral("SELECT Ritsutani FROM CMSTM0031 WHERE ShouhinCode = ?");
const QString SelectRates =
    QStringLiteral("SELECT * FROM CMSTM0024 WHERE ShouhinCode = ? AND KataCode = ? AND HokenKikan = ? "
                   "AND HaraikomiKikan = ? AND Seibetsu = ? AND Nenrei = ? AND IchijiBaraiFlag = '0'");

// The highest paid-up rate column: the rate after 100 completed years.
constexpr int LastRateColumn = 99;

// How a product's paid-up trial is looked up: the kata and term of the rate
// row, the last policy year of the value series, and the smallest paid-up sum.
struct LookUp
{
    // Key of the rate row, which may differ from the kata of the contract.
    QString kata;
    // Term used as a key of the rate row. Whole-life look-ups use 99 here, which is an age, while
    // the other look-ups use the contract's term in years.
    int term = 0;
    // Counted in policy years from the start of the contract, not from the change point. Whole
    // life for an entry age of 40 gives 99 - 40 = 59.
    int lastYear = 0;
    std::optional<Money> minimum; // none: the product's Haraizumi_Minimum
};

// Chooses by product first and by kind second. TO3, LU1 and DI2 have a whole-life branch; for LT4,
// WK3 and the products of the last return the kind makes no difference, and the contract's term is
// used even when SHUSHIN is asked for.
LookUp lookUpOf(const QString &product, const QString &kind, const QString &kata, int years, int age)
{
    const bool wholeLife = kind == Shushin;
    if (product == QLatin1String("TO3")) {
        if (wholeLife)
            return {QStringLiteral("V"), 99, 99 - age, std::nullopt};
        // clang-format off
        static const QHash<QString, QString> termKata = {
            {QStringLiteral("A"), QStringLiteral("I")}, {QStringLiteral("B"), QStringLiteral("J")},
            {QStringLiteral("C"), QStringLiteral("K")}, {QStringLiteral("D"), QStringLiteral("L")},
            {QStringLiteral("1"), QStringLiteral("I")}, {QStringLiteral("2"), QStringLiteral("J")},
        };
        // clang-format on
        return {termKata.value(kata), years, years, std::nullopt};
    }
    // No whole-life branch: the rate row and the value series both end with the contract's term.
    if (product == QLatin1String("LT4"))
        return {QStringLiteral("M"), years, years, std::nullopt};
    if (product == QLatin1String("LU1")) {
        // Whole-life paid-up cover of LU1 runs, like its rates, to age 99:
        // a series ending with the (shorter) insurance term would leave the
        // trial's value rows without values.
        if (wholeLife)
            return {QStringLiteral("M"), 99, 99 - age, Money::fromInteger(500000)};
        return {QStringLiteral("M"), years, years, std::nullopt};
    }
    if (product == QLatin1String("WK3"))
        return {QStringLiteral("Q"), years, years, std::nullopt};
    if (product == QLatin1String("DI2")) {
        if (wholeLife)
            return {QStringLiteral("0"), 99, 99 - age, Money::fromInteger(2000000)};
        return {QStringLiteral("0"), years, years, std::nullopt};
    }
    // Fallback for products not named above: kata "0", the contract's own term, and the minimum
    // from the product table.
    return {QStringLiteral("0"), years, years, std::nullopt};
}

// Rate column n of a CMSTM0024 row divided by the scale; a column outside the
// table or an empty cell is a fault.
double paidUpRate(const Recordset &rates, int n, double scale)
{
    // Column n is the rate after n + 1 completed years, so column 0 belongs to the end of the
    // first year. A change before that point leads to column -1 and ends here.
    if (n < 0 || n > LastRateColumn)
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("paid-up rate column %1").arg(n));
    // The column name is put together at run time, so it goes through Identifier::checked before
    // it is used to address the row.
    const QVariant cell = rates.field(Identifier::checked(QStringLiteral("HaraizumiSRitsu%1").arg(n)));
    // A null cell would convert to 0 and pass for a real rate, giving values of 0 yen in the
    // series. Throwing keeps a gap in the table apart from a stored zero.
    if (!cell.isValid() || cell.isNull())
        throw CalcError(CalcError::Code::MissingRow, QStringLiteral("paid-up rate column %1 is empty").arg(n));
    return cell.toDouble() / scale;
}

} // namespace

// Runs the trial on the projection of the design itself.
bool CLS_OPTION::ZOVFunc_SetHaraizumiAll(const QString &strToolId, const QString &strCalcType,
                                         qint16 intHaraizumiYear01, qint16 intHaraizumiMonth01,
                                         qint16 intHaraizumiYear02, qint16 intHaraizumiMonth02,
                                         const QString &strHaraizumishurui) const
{
    return runHaraizumi(strToolId, strCalcType, intHaraizumiYear01, intHaraizumiMonth01, intHaraizumiYear02,
                        intHaraizumiMonth02, strHaraizumishurui, false);
}

// Runs the trial on the payment-change copy, the rows under the tool id + "H".
// ZOVFunc_SetHaraikataHenko has to have built that copy before, otherwise no insured is found and
// the result is false.
bool CLS_OPTION::ZOVFunc_SetHaraizumiAllM(const QString &strToolId, const QString &strCalcType,
                                          qint16 intHaraizumiYear01, qint16 intHaraizumiMonth01,
                                          qint16 intHaraizumiYear02, qint16 intHaraizumiMonth02,
                                          const QString &strHaraizumishurui) const
{
    return runHaraizumi(strToolId, strCalcType, intHaraizumiYear01, intHaraizumiMonth01, intHaraizumiYear02,
                        intHaraizumiMonth02, strHaraizumishurui, true);
}

// For each insured and each of the two change points it reads the value from the projection, lets
// ZOVFunc_GetHaraizumi turn it into paid-up cover, and writes the rows. A point that does not
// apply is skipped without failing the run, so true can also mean that some points, or all of
// them, left no rows.
bool CLS_OPTION::runHaraizumi(const QString &strToolId, const QString &strCalcType, qint16 year1, qint16 month1,
                              qint16 year2, qint16 month2, const QString &kind, bool onChangeCopy) const
{
    const char *trial = onChangeCopy ? "paid-up trial after the payment change" : "paid-up trial";
    int firstId = 0;
    // The kind fixes the id of the first change point; the second point takes the next number, so
    // whole life uses 11 and 12, term cover 1 and 2.
    if (kind == Shushin)
        firstId = 11;
    else if (kind == Teiki)
        firstId = 1;
    else {
        qCWarning(lcOptions) << trial << "of unknown kind" << kind;
        return false;
    }
    // The change copy addresses its projection row by the month before the
    // point, which only the two calculation types define.
    if (onChangeCopy && strCalcType != Year && strCalcType != Month) {
        // On the design itself an unknown type is not refused. It leaves the number of value rows
        // at 0, so just rows 100 and 0 are written for a point.
        qCWarning(lcOptions) << trial << "with unknown calculation type" << strCalcType;
        return false;
    }
    const QString tool = onChangeCopy ? strToolId + QLatin1Char('H') : strToolId;

    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    try {
        options::RowReplacement replace(*db);
        db->execute(DeleteKind, {tool, firstId, firstId + 1});
        replace.beginRows();

        Recordset insured = db->openRecordset(SelectInsured, {tool});
        if (insured.eof()) {
            qCWarning(lcOptions) << trial << "finds no insured with a main line under" << tool;
            // Returns before the commit, so the replacement is left unfinished.
            return false;
        }
        struct Point
        {
            int id;
            int year;
            int month;
        };
        const Point points[] = {{firstId, year1, month1}, {firstId + 1, year2, month2}};
        for (; !insured.eof(); insured.moveNext()) {
            const qint32 hihoId = options::intOrZero(insured.field(QStringLiteral("Id_Hihokensha")));
            const qint16 sex = qint16(options::intOrZero(insured.field(QStringLiteral("Hihokensha_SeibetsuCode"))));
            const qint16 age = qint16(options::intOrZero(insured.field(QStringLiteral("Hihokensha_Age"))));
            const qint32 zenno = options::intOrZero(insured.field(QStringLiteral("Zennokaisu")));
            const QString product = insured.field(QStringLiteral("Hoken_ShohinCode")).toString();
            const QString kata = insured.field(QStringLiteral("Hoken_KataCode")).toString();
            const qint16 hoki = qint16(options::intOrZero(insured.field(QStringLiteral("Hoken_Hokenkikan_Year"))));
            const qint16 hara = qint16(options::intOrZero(insured.field(QStringLiteral("Hoken_Haraikomikikan_Year"))));
            // The last policy year of the paid-up cover: whole life runs to 99
            // on the design itself; the change copy keeps its insurance term.
            const int lastYear = (kind == Shushin && !onChangeCopy) ? 99 : hoki;

            for (const Point &point : points) {
                // The change has to lie after the prepaid years and within the payment period.
                // With 3 prepaid years and 20 years of payment, points in years 4 to 20 pass.
                if (point.year <= zenno || point.year > hara)
                    continue;
                // The projection row of the change point: the end of the
                // completed policy years, or on the change copy by month the
                // month before the point.
                int rowYear = point.year - 1;
                int rowMonth = 12;
                // For a point in year 11, month 5, the row read is year 11, month 4. For month 1
                // the condition does not hold and the defaults stay: year 10, month 12, which is
                // also the month before.
                if (onChangeCopy && strCalcType == Month && point.month >= 2 && point.month <= 12) {
                    rowYear = point.year;
                    rowMonth = point.month - 1;
                }
                Recordset projection = db->openRecordset(SelectProjection, {tool, hihoId, rowYear, rowMonth});
                if (projection.eof())
                    continue;
                const Money sum = options::moneyOrZero(projection.field(QStringLiteral("Hokenkingaku")));
                const Money paid = options::moneyOrZero(projection.field(QStringLiteral("Hokenryoruikei")));
                // Both columns of the projection row together form the value that buys the paid-up
                // cover. The premiums in paid serve just as the divisor of the ratios below.
                const Money value = options::moneyOrZero(projection.field(QStringLiteral("Haraimodoshikin")))
                                    + options::moneyOrZero(projection.field(QStringLiteral("Kabunhokenryo")));
                Money seisan;
                Money paidUpSum;
                Series series;
                // Gets the year and month of the projection row, not those of the point, because
                // the rate must belong to the moment at which the value was reached. The output
                // variables are created anew for each point, since the method does not set seisan
                // on every successful path.
                if (!ZOVFunc_GetHaraizumi(kind, sex, age, product, kata, hoki, hara, sum, qint16(rowYear),
                                          qint16(rowMonth), value, seisan, paidUpSum, series))
                    continue;

                // Row 100 records the change point, with the year in the amount column and the
                // month in the ratio column. A term end of 99 and a point in year 1 give 99 value
                // rows, so the number 100 stays free.
                db->execute(InsertRow, {tool, hihoId, point.id, 100, options::money(Money::fromInteger(point.year)),
                                        options::money(Money::fromInteger(point.month))});
                db->execute(InsertRow, {tool, hihoId, point.id, 0, options::money(paidUpSum), options::money(seisan)});
                int rows = 0;
                // With a last year of 30 and a point in year 11, the yearly type gives 30 - 10 =
                // 20 rows and the monthly type 19.
                if (strCalcType == Year)
                    rows = lastYear - (point.year - 1);
                else if (strCalcType == Month)
                    rows = lastYear - (point.year - 1) - 1;
                for (int i = 1; i <= rows; ++i) {
                    // The number of rows comes from lastYear here, the length of the series from
                    // LookUp::lastYear, and the two can differ. If the series is too short, the
                    // exception ends the whole run before the commit.
                    if (i >= series.size())
                        throw CalcError(
                            CalcError::Code::OutOfRange,
                            QStringLiteral("value row %1 beyond the series of %2").arg(i).arg(series.size() - 1));
                    const Money cv = series.at(i);
                    // Checked inside the loop, so a point without value rows does not fail for
                    // missing premiums. Without the check the ratio would divide by zero.
                    if (paid == Money())
                        throw CalcError(CalcError::Code::InvalidValue,
                                        QStringLiteral("no premiums paid at the change point"));
                    // Cut, not rounded, to four decimals: 1,000,000 over 1,500,000 is stored as
                    // 0.6666, so the ratio shown is not above the true one.
                    const double ratio = options::roundDouble(cv.toDouble() / paid.toDouble(), RoundDown, 4);
                    db->execute(InsertRow, {tool, hihoId, point.id, i, options::money(cv),
                                            options::money(Money::fromDouble(ratio))});
                    // Ends the rows at age 99. This is what limits whole life, where lastYear is
                    // 99 years and not an age: entry age 40 and a point in year 11 allow 89 rows,
                    // but the loop stops at i = 49.
                    if (age + (point.year - 1) + i == 99)
                        break;
                }
            }
        }
        replace.commit();
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcOptions, e, trial, "of", tool, "failed:");
    }
}

// Divides the value by the rate of the change point to get the paid-up sum, then multiplies that
// sum by the later rates to get the yearly values. curSeisankin is written on failure or when the
// sum is capped, otherwise it keeps what the caller passed in, so it must arrive as zero. On
// failure curCvSuii is left as it was.
bool CLS_OPTION::ZOVFunc_GetHaraizumi(const QString &strHaraizumishurui, qint16 intSexCode, qint16 intAge,
                                      const QString &strShohinCode, const QString &strKataCode,
                                      qint16 intHokenkikanYear, qint16 intHaraikomikikanYear, Money curHokenkingaku,
                                      qint16 intHaraizumiYear, qint16 intHaraizumiMonth, Money curHenkojiCv,
                                      Money &curSeisankin, Money &curHaraizumiSum, Series &curCvSuii) const
{
    auto fail = [&](const QString &why) {
        qCInfo(lcOptions) << "no paid-up sum for" << strShohinCode << strHaraizumishurui << ":" << why;
        curHaraizumiSum = Money();
        curSeisankin = Money();
        return false;
    };
    try {
        std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
        if (!db)
            return fail(QStringLiteral("no rate database"));
        Recordset master = db->openRecordset(SelectMinimum, {strShohinCode});
        if (master.eof())
            return fail(QStringLiteral("no product row"));
        const LookUp look = lookUpOf(strShohinCode, strHaraizumishurui, strKataCode, intHokenkikanYear, intAge);
        const Money minimum =
            look.minimum ? *look.minimum : options::moneyOrZero(master.field(QStringLiteral("Haraizumi_Minimum")));

        Recordset scaleRow = db->openRecordset(SelectScale, {strShohinCode});
        if (scaleRow.eof())
            return fail(QStringLiteral("no rate scale"));
        // The table stores whole numbers and the count of decimals separately. With Ritsutani 6 a
        // cell of 523400 becomes 0.5234.
        const double scale = std::pow(10.0, options::intOrZero(scaleRow.field(0)));

        Recordset rates = db->openRecordset(SelectRates, {strShohinCode, look.kata, QString::number(look.term),
                                                          QString::number(intHaraikomikikanYear),
                                                          QString::number(intSexCode), int(intAge)});
        if (rates.eof())
            return fail(QStringLiteral("no paid-up rate row"));

        const int y = intHaraizumiYear;
        const int m = intHaraizumiMonth;
        double rate = 0;
        // Month 12 means that year y is complete, so its own column applies: y = 10 reads column
        // 9.
        if (m == 12) {
            rate = paidUpRate(rates, y - 1, scale);
        } else {
            // Between two anniversaries the rate moves linearly with the
            // months passed, the weight kept to nine decimals.
            const double r0 = paidUpRate(rates, y - 2, scale);
            // For year 11, month 4, r0 is column 9 (10 years completed), r1 column 10 (11 years)
            // and the weight 0.333333333. In the first policy year r0 would be column -1, so a
            // change there yields no paid-up sum.
            const double r1 = paidUpRate(rates, y - 1, scale);
            const double w = options::roundDouble(m / 12.0 * 1000000000.0, Round, 0) / 1000000000.0;
            // The inner rounding comes first for a reason. With r0 = 0.50 and r1 = 0.53 the step
            // is 0.00999999999, which nine decimals turn into 0.01 before the cut to four; the
            // rate is 0.51.
            rate = r0 + options::roundDouble(options::roundDouble((r1 - r0) * w, Round, 9), Round, 4);
        }
        if (rate == 0)
            return fail(QStringLiteral("a paid-up rate of 0"));

        // The paid-up sum to 10 yen; DI2 keeps whole yen.
        const int places = strShohinCode == QLatin1String("DI2") ? 0 : -1;
        // A value of 3,000,000 at a rate of 0.51 buys 5,882,352.94, kept as 5,882,350, or as
        // 5,882,353 for DI2. The minimum and the cap below are compared with this rounded sum.
        Money paidUpSum = options::roundMoney(curHenkojiCv.toDouble() / rate, Round, places);
        if (paidUpSum < minimum)
            return fail(QStringLiteral("paid-up sum below the minimum"));
        if (paidUpSum > curHokenkingaku) {
            // Capped at the sum insured; what the value buys beyond it is paid out.
            paidUpSum = curHokenkingaku;
            // With a value of 3,000,000, a rate of 0.5 and a sum insured of 5,000,000, the value
            // would buy 6,000,000. The capped sum costs 2,500,000 and 500,000 is paid out.
            curSeisankin = curHenkojiCv - options::roundMoney(paidUpSum.toDouble() * rate, Round, 0);
        }

        Series series;
        // Fills index 0 so that index i is the i-th year end after the change, which is how
        // runHaraizumi reads the series.
        series.append(Money());
        for (int k = y; k <= look.lastYear; ++k) {
            // Both cases start at the next year end. After year 10, month 12, the first column is
            // 10; after year 11, month 4, it is 10 as well.
            const int j = m == 12 ? k : k - 1;
            series.append(options::roundMoney(paidUpSum.toDouble() * paidUpRate(rates, j, scale), Round, 0));
        }
        // The results are handed over once the whole series is complete, so a missing rate cell
        // cannot leave the caller with half a series.
        curHaraizumiSum = paidUpSum;
        curCvSuii = series;
        return true;
    } catch (const std::exception &e) {
        // Exceptions such as an empty rate cell end as an ordinary false. runHaraizumi then skips
        // this one point, whereas an exception raised in its own body fails the whole run.
        return fail(QString::fromUtf8(e.what()));
    }
}

} // namespace plenora
