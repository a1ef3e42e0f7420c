// The paid-up (払済) and the whole-life conversion (終身保険への変更) trials of a
// unit-linked design (T_HaraizumishisanJyoho 11–25 and 31–35).

#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "dormant/toshisei/DetachedScreen.h"
#include "dormant/toshisei/ToshiseiRates.h"

#include "calc/CalcError.h"
#include "calc/options/CLS_OPTION.h"
#include "calc/options/OptionSupport.h"
#include "platform/db/Identifier.h"
#include "shell/Boundary.h"

#include <memory>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// The rates of the paid-up and the conversion trial come from these products
// whatever the design's own product is.
const QString UnitLinked = QStringLiteral("UL1");
const QString WholeLife = QStringLiteral("WL6");
// Product code handed to CLS_OPTION for the fixed-amount form of the paid-up trial.
const QString Endowment = QStringLiteral("EP1");
// Paid-up rates of the contract as issued are always those of 3.5 %.
constexpr double kIssuedReturn = 3.5;

// The boundary at 30 splits the table between the two trials, so either can be run again without
// removing the rows of the other.
const QString DeletePaidUp =
    QStringLiteral("DELETE FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Haraizumi < 30");
const QString DeleteConversion =
    QStringLiteral("DELETE FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Haraizumi >= 30");
// The two value columns change meaning with Year. Year 100 holds the change year and the month 12,
// Year 0 holds the sum and the settlement, and Years from 1 hold a surrender value with
// Henreiritsu left NULL.
const QString InsertTrialRow =
    QStringLiteral("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year, "
                   "Haraimodoshikin, Henreiritsu) VALUES (?, 1, ?, ?, ?, ?)");
const QString SelectInsured1 =
    QStringLiteral("SELECT KeisanKijyunbi, Hihokensha_SeibetsuCode, Hihokensha_Age FROM T_HihokenshaJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = 1");
const QString SelectMainLine =
    QStringLiteral("SELECT Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Year, "
                   "Hoken_Hokenkingaku, UnyoriritsuCount FROM T_SekkeiJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND Id_Shohin = 1");
// Selects all columns because the callers pick theirs by a name built from the return number.
const QString SelectProjectionYear =
    QStringLiteral("SELECT * FROM T_SuiiJyohoT WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND Id_Shohin = 1 AND Year = ?");
const QString SelectMinimum = QStringLiteral("SELECT Haraizumi_Minimum FROM T_HyojiHokenshurui WHERE ShohinCode = ?");
const QString SelectFirstRitsutani = QStringLiteral("SELECT Ritsutani FROM CMSTM0031 WHERE ShouhinCode = ?");
// Used twice by ZOVFunc_GetUnitlinkHaraizumiUL1: once with the terms and age of the contract as
// issued, once with those left at the change. Both bind seven values in this order, the return
// last.
const QString SelectPaidUpRates = QStringLiteral(
    "SELECT * FROM CMSTM0224 WHERE ShouhinCode = ? AND KataCode = ? AND FamiToku = '0' AND RyouritsuTokuyaku = '0' "
    "AND HokenKikan = ? AND HaraikomiKikan = ? AND Seibetsu = ? AND Nenrei = ? AND IchijiBaraiFlag = '1' "
    "AND Unyouritsu = ?");
// Term, payment term and kata are fixed in the text, so only the product, the sex and the age
// select the row.
const QString SelectWholeLifeRate = QStringLiteral(
    "SELECT HaraizumiSRitsu0 FROM CMSTM0024 WHERE ShouhinCode = ? AND KataCode = '0' AND HokenKikan = '99' "
    "AND HaraikomiKikan = '0' AND Seibetsu = ? AND Nenrei = ? AND IchijiBaraiFlag = '1'");

// What both trials read of insured 1 and the main line.
struct MainDesign
{
    QString kijyunbi;
    qint16 sex = 0;
    qint16 age = 0;
    QString shohinCode;
    QString kataCode;
    qint16 hoki = 0;
    qint16 hara = 0;
    Money sum;
    qint32 count = 0;
};

// Gathers the input of both trials in one place. An empty result makes either trial answer False,
// by which time its earlier rows are already deleted.
std::optional<MainDesign> readMainDesign(Database &work, const QString &tool)
{
    const Recordset insured = work.openRecordset(SelectInsured1, {tool});
    if (insured.eof())
        return std::nullopt;
    const Recordset line = work.openRecordset(SelectMainLine, {tool});
    if (line.eof())
        return std::nullopt;
    MainDesign d;
    d.kijyunbi = insured.field(0).toString();
    d.sex = qint16(options::intOrZero(insured.field(1)));
    d.age = qint16(options::intOrZero(insured.field(2)));
    d.shohinCode = line.field(0).toString();
    d.kataCode = line.field(1).toString();
    d.hoki = qint16(options::intOrZero(line.field(2)));
    d.hara = qint16(options::intOrZero(line.field(3)));
    d.sum = options::moneyOrZero(line.field(4));
    d.count = options::intOrZero(line.field(5));
    // With a count of zero the callers' loops would not run at all, and they would commit an empty
    // trial and answer True.
    if (d.count == 0)
        return std::nullopt;
    return d;
}

// Gives the suffix of the numbered projection columns: 3 becomes "03", as in Haraimodoshikin03.
QString twoDigits(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

Money rateMoney(double value) { return options::roundMoney(value, QStringLiteral("ROUND"), 0); }

// The trial rows of one form and return: the marker, the paid-up sum with the
// settlement, and the values after the change up to the year in which the
// insured reaches 99.
void insertPaidUpRows(Database &work, const QString &tool, int idHaraizumi, qint16 change, qint16 age, Money paidUpSum,
                      Money settlement, const CLS_TOSHISEI::YearValues &values, int years)
{
    // The marker keeps the change year and month in the two money columns. Its Year of 100 sets it
    // apart from the sum row and the yearly rows.
    work.execute(InsertTrialRow, {tool, idHaraizumi, 100, options::money(Money::fromInteger(change)),
                                  options::money(Money::fromInteger(12))});
    work.execute(InsertTrialRow, {tool, idHaraizumi, 0, options::money(paidUpSum), options::money(settlement)});
    for (int j = 1; j <= years; ++j) {
        // Element 0 is unused, so the last usable year is size() - 1. A series shorter than the
        // years asked for stops the trial with an error instead of being read past its end.
        if (j >= values.size())
            throw CalcError(
                CalcError::Code::OutOfRange,
                QStringLiteral("paid-up value of year %1 beyond the %2 computed").arg(j).arg(values.size() - 1));
        work.execute(InsertTrialRow, {tool, idHaraizumi, j, options::money(values.at(j)), QVariant()});
        // Tested after the insert, so the year in which the insured reaches 99 still gets its row.
        // With age 40 and change year 6 the loop stops after j = 54, as 40 + 5 + 54 = 99.
        if (age + (change - 1) + j == 99)
            break;
    }
}

} // namespace

// Takes the surrender value and return of each return number from the stored projection, so
// ZOVFunc_SetSuiiT must have run for the tool id first. Each value is then turned into two paid-up
// forms, and both have to succeed for every return before anything is committed. Errors that are
// thrown pass to the caller, also before the commit.
bool CLS_TOSHISEI::ZOVFunc_SetHaraizumi(const QString &strToolId, qint16 intHenkoNendo) const
{
    std::shared_ptr<Database> work = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!work)
        return false;
    // The earlier paid-up rows go whatever the outcome; the conversion rows
    // (30 and above) stay. The new rows only come with a trial that succeeds
    // for every return.
    options::RowReplacement replacement(*work);
    work->execute(DeletePaidUp, {strToolId});
    replacement.beginRows();

    const std::optional<MainDesign> d = readMainDesign(*work, strToolId);
    if (!d)
        return false;
    // The contract changes at the start of the change year, so its value is that of the end of the
    // year before: change year 6 reads Year 5. Change year 1 would need Year 0, which the
    // projection does not write, and so answers False.
    const Recordset before = work->openRecordset(SelectProjectionYear, {strToolId, intHenkoNendo - 1});
    if (before.eof())
        return false;

    // Declared before the option object that is built from it, so it is destroyed after it.
    const toshisei::DetachedScreen screen;
    const CLS_OPTION option(screen);
    // Counts the change year itself: a term of 20 years changed in year 6 leaves 15.
    const int years = d->hoki - (intHenkoNendo - 1);
    for (int k = 1; k <= d->count && k <= 5; ++k) {
        const Money value =
            options::moneyOrZero(before.field(Identifier::checked(QStringLiteral("Haraimodoshikin") + twoDigits(k))));
        // This return selects the rate row for the years after the change; the price of the cover
        // does not depend on it.
        const double riritsu =
            options::doubleOrZero(before.field(Identifier::checked(QStringLiteral("Unyoritsu") + twoDigits(k))));

        Money settlement;
        Money paidUpSum;
        YearValues values;
        if (!ZOVFunc_GetUnitlinkHaraizumiUL1(d->kijyunbi, d->sex, d->age, d->shohinCode, d->kataCode, d->hoki, d->hara,
                                             d->sum, intHenkoNendo, 12, value, riritsu, settlement, paidUpSum, values))
            return false;
        insertPaidUpRows(*work, strToolId, 10 + k, intHenkoNendo, d->age, paidUpSum, settlement, values, years);

        Money endowmentSettlement;
        Money endowmentSum;
        CLS_OPTION::Series endowmentValues;
        // CLS_OPTION is given the last completed year, whereas ZOVFunc_GetUnitlinkHaraizumiUL1
        // above takes the change year itself. For change year 6 the two calls pass 5 and 6.
        if (!option.ZOVFunc_GetHaraizumi(QStringLiteral("TEIKI"), d->sex, d->age, Endowment, d->kataCode, d->hoki,
                                         d->hara, d->sum, qint16(intHenkoNendo - 1), 12, value, endowmentSettlement,
                                         endowmentSum, endowmentValues))
            return false;
        insertPaidUpRows(*work, strToolId, 20 + k, intHenkoNendo, d->age, endowmentSum, endowmentSettlement,
                         endowmentValues, years);
    }
    replacement.commit();
    return true;
}

// Works in two steps with two rate rows. The row of the contract as issued gives the price of one
// yen of cover and thereby the sum; the row for the remaining term and the attained age gives the
// yearly values of that sum. The settlement is assigned only when the sum is capped, so callers
// pass in a zero amount.
bool CLS_TOSHISEI::ZOVFunc_GetUnitlinkHaraizumiUL1(const QString &strKijyunbi, qint16 intSexCode, qint16 intAge,
                                                   const QString &strShohinCode, const QString &strKataCode,
                                                   qint16 intHokenkikanYear, qint16 intHaraikomikikanYear,
                                                   Money curHokenkingaku, qint16 intHaraizumiYear,
                                                   qint16 /*intHaraizumiMonth*/, Money curHenkojiCv, double dblRiritsu,
                                                   Money &curSeisankin, Money &curHaraizumiSum,
                                                   YearValues &curCvSuii) const
{
    // Clears all three results, because the settlement may already be set when the second rate row
    // turns out to be missing.
    const auto failure = [&]() {
        curSeisankin = Money();
        curHaraizumiSum = Money();
        curCvSuii.clear();
        return false;
    };
    const std::shared_ptr<Database> rate = options::keptDatabase(QStringLiteral("ShohinJyoho"), UnitLinked);
    if (!rate)
        return failure();
    const Recordset minimumRow = rate->openRecordset(SelectMinimum, {strShohinCode});
    if (minimumRow.eof())
        return failure();
    const Money minimum = options::moneyOrZero(minimumRow.field(0));

    int ritsutani = 0;
    try {
        ritsutani = toshisei::readRitsutani(*rate, strShohinCode, strKataCode, toshisei::rateDate(strKijyunbi));
    } catch (const CalcError &) {
        // Only a calculation error becomes False here; a database error is not caught and goes on
        // to the caller.
        return failure();
    }
    // Stored rates are whole-table figures per rate unit; dividing by this turns them into an
    // amount per yen of cover.
    const double unit = toshisei::rateUnit(ritsutani);

    // The price of one yen of paid-up cover at the end of the year before the
    // change, from the contract as issued.
    const Recordset issued =
        rate->openRecordset(SelectPaidUpRates, {strShohinCode, strKataCode, QString::number(intHokenkikanYear),
                                                QString::number(intHaraikomikikanYear), QString::number(intSexCode),
                                                intAge, kIssuedReturn});
    if (issued.eof())
        return failure();
    // Column suffixes count from 0 for the end of year 1, so the end of the year before the change
    // is suffix change year - 2. Change year 6 reads HaraizumiSRitsu4, the end of year 5, and 2 is
    // the lowest change year with a column.
    const double r =
        toshisei::storedRate(issued, Identifier::checked(QStringLiteral("HaraizumiSRitsu%1").arg(intHaraizumiYear - 2)))
        / unit;
    // Guards the division below. Unlike a missing row, a zero rate is thrown to the caller and not
    // answered with False.
    if (r == 0.0)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("paid-up rate 0 of %1").arg(strShohinCode));

    // The digit argument -1 rounds to tens of yen: a value of 1,000,000 at a rate of 0.3 buys
    // 3,333,333.3, which becomes 3,333,330.
    Money sum = options::roundMoney(curHenkojiCv.toDouble() / r, QStringLiteral("ROUND"), -1);
    // Compared after the rounding and before the cap, so it is the sum the value could buy that
    // has to reach the minimum.
    if (sum < minimum)
        return failure();
    // More cover than the contract had is not bought: the rest is paid out.
    if (sum > curHokenkingaku) {
        sum = curHokenkingaku;
        // The settlement is what remains after paying for the capped sum. A value of 3,600,000 at
        // 0.3 would buy 12,000,000; with 10,000,000 insured the cover costs 3,000,000 and 600,000
        // is paid out.
        curSeisankin = curHenkojiCv - rateMoney(r * sum.toDouble());
    }

    const Recordset paidUp = rate->openRecordset(
        SelectPaidUpRates, {strShohinCode, strKataCode, QString::number(intHokenkikanYear - intHaraizumiYear + 1),
                            QString::number(intHaraikomikikanYear - intHaraizumiYear + 1), QString::number(intSexCode),
                            intAge + intHaraizumiYear - 1, dblRiritsu});
    // This row is keyed by what is left of the contract. Entry at 40 with a term and payment term
    // of 20 years, changed in year 6, looks up 15 years, 15 years and age 45.
    if (paidUp.eof())
        return failure();
    const int n = intHokenkikanYear - intHaraizumiYear + 1;
    // One element more than the years, as element 0 is unused. The lower bound of 1 keeps the size
    // valid when the change year lies beyond the term and no years remain.
    YearValues values(qMax(n + 1, 1));
    for (int i = 1; i <= n; ++i) {
        // Year i after the change reads suffix i - 1, the same numbering as in the price look-up
        // above.
        const double stored =
            toshisei::storedRate(paidUp, Identifier::checked(QStringLiteral("HaraizumiSRitsu%1").arg(i - 1)));
        // Each year is computed from the sum directly and not from the year before, so rounding
        // differences do not add up.
        values[i] = rateMoney(sum.toDouble() * stored / unit);
    }
    curHaraizumiSum = sum;
    curCvSuii = values;
    return true;
}

// Follows the pattern of the paid-up trial but starts from the value at the end of the term, and
// likewise needs the stored projection. It writes a single row per return, without a marker or
// yearly values.
bool CLS_TOSHISEI::ZOVFunc_SetShushinHenko(const QString &strToolId) const
{
    std::shared_ptr<Database> work = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!work)
        return false;
    // The paid-up rows (below 30) stay; the new conversion rows only come
    // with a trial that succeeds for every return.
    options::RowReplacement replacement(*work);
    work->execute(DeleteConversion, {strToolId});
    replacement.beginRows();

    const std::optional<MainDesign> d = readMainDesign(*work, strToolId);
    if (!d)
        return false;
    // The projection row of the last year of the term holds the values that are converted.
    const Recordset last = work->openRecordset(SelectProjectionYear, {strToolId, d->hoki});
    if (last.eof())
        return false;
    for (int k = 1; k <= d->count && k <= 5; ++k) {
        const Money value =
            options::moneyOrZero(last.field(Identifier::checked(QStringLiteral("Haraimodoshikin") + twoDigits(k))));
        Money settlement;
        Money sum;
        // Settlement and sum are declared anew for each return, because the called method sets the
        // settlement only when it caps the sum.
        if (!ZOVFunc_GetShushinHenkoUL1(d->sex, d->age, d->shohinCode, d->kataCode, d->hoki, d->hara, d->sum, value,
                                        settlement, sum))
            return false;
        work->execute(InsertTrialRow, {strToolId, 30 + k, 0, options::money(sum), options::money(settlement)});
    }
    replacement.commit();
    return true;
}

// Prices the cover with one rate, since a single premium needs no look-up by term. Every failure
// is thrown as an exception inside the block, so logging and zeroing the results happen in one
// place. Database errors end there too, unlike in ZOVFunc_GetUnitlinkHaraizumiUL1.
bool CLS_TOSHISEI::ZOVFunc_GetShushinHenkoUL1(qint16 intSexCode, qint16 intAge, const QString & /*strShohinCode*/,
                                              const QString & /*strKataCode*/, qint16 intHokenkikanYear,
                                              qint16 /*intHaraikomikikanYear*/, Money curHokenkingaku,
                                              Money curHenkojiCv, Money &curSeisankin, Money &curHaraizumiSum) const
{
    try {
        const std::shared_ptr<Database> rate = options::keptDatabase(QStringLiteral("ShohinJyoho"), WholeLife);
        if (!rate)
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("rate database of WL6"));
        // The minimum is that of the whole-life product being bought, not that of the design's own
        // product.
        const Recordset minimumRow = rate->openRecordset(SelectMinimum, {WholeLife});
        if (minimumRow.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("minimum of WL6"));
        const Money minimum = options::moneyOrZero(minimumRow.field(0));
        // The method receives no calculation date, so the rate unit comes from the first row found
        // for the product, without a validity check.
        const Recordset unitRow = rate->openRecordset(SelectFirstRitsutani, {WholeLife});
        if (unitRow.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("rate unit of WL6"));
        const double unit = toshisei::rateUnit(options::intOrZero(unitRow.field(0)));
        // The single premium of one yen of whole life at the age the term ends.
        const Recordset rateRow = rate->openRecordset(
            SelectWholeLifeRate, {WholeLife, QString::number(intSexCode), qint32(intAge) + intHokenkikanYear - 1});
        // The age looked up is the entry age plus the term less 1: entry at 40 with a term of 20
        // years needs the rate row of age 59.
        if (rateRow.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("single premium of WL6"));
        const double r = toshisei::storedRate(rateRow, QStringLiteral("HaraizumiSRitsu0")) / unit;
        // A zero rate would make the division below meaningless, so it counts as a failure like a
        // missing row.
        if (r == 0.0)
            throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("single premium 0 of WL6"));

        // Rounded to tens of yen: 2,500,000 at a rate of 0.6 gives 4,166,666.7, stored as
        // 4,166,670.
        Money sum = options::roundMoney(curHenkojiCv.toDouble() / r, QStringLiteral("ROUND"), -1);
        if (sum < minimum)
            throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("whole-life sum below the minimum"));
        // The conversion cannot raise the cover above the sum insured. With 3,000,000 insured, the
        // same 2,500,000 at 0.6 pays 1,800,000 for the cover and returns 700,000 as settlement.
        if (sum > curHokenkingaku) {
            sum = curHokenkingaku;
            curSeisankin = curHenkojiCv - rateMoney(r * sum.toDouble());
        }
        curHaraizumiSum = sum;
        return true;
    } catch (const std::exception &error) {
        // Resets both results before answering, so the caller never sees amounts from a
        // calculation that broke off.
        curSeisankin = Money();
        curHaraizumiSum = Money();
        return failedOperation(lcBoundary, error, "CLS_TOSHISEI::ZOVFunc_GetShushinHenkoUL1 failed:");
    }
}

} // namespace plenora
