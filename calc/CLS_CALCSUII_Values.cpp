// The values of one product line that the projection is built from: cash
// values, reserve rates, reserves, the per-year factors of the sum insured and
// the advance payments still held. The accounting split is in
// CLS_CALCSUII_Sonkin.cpp.
#include "calc/CLS_CALCSUII.h"

#include "calc/CLS_CALCP.h"
#include "calc/CalcError.h"
#include "calc/RatesReadOnce.h"
#include "calc/CLS_CALCSUII_Kept.h"

#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/SystemResolver.h"
#include "shell/PaymentMethods.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

const QString Round = QStringLiteral("ROUND");

// The date from which cash values are interpolated by the elapsed months
// whatever the payment method (before it, inside the payment period, an
// annual or half-yearly premium keeps the value of the paid-up period).
const QDate MonthlyCashValueFrom(2010, 3, 2);

const QString SelectCashValueUnit =
    QStringLiteral("SELECT Ritsutani FROM CMSTM0031 WHERE ShouhinCode = ? AND WritsuyouKataCode = ? "
                   "AND FamilyTokusokuCode = '0' AND RyouritsuTokuyakuCode = ? "
                   "AND TekiyouKaishibi <= ? AND ? <= TekiyouShuuryoubi");
const QString CashValueKeys =
    QStringLiteral(" WHERE ShouhinCode = ? AND WritsuyouKataCode = ? AND FamilyTokusokuCode = '0' "
                   "AND RyouritsuTokuyakuCode = ? AND HokenKikan = ? AND HaraikomiKikan = ? "
                   "AND HihokenshaNenrei = ? AND IchijiBaraiFlag = ?");
const QString SelectLowCashValueFactors =
    QStringLiteral("SELECT * FROM T_TeiCvRitsu WHERE ShohinCode = ? AND KataCode = ? "
                   "AND AgeFrom <= ? AND AgeTo >= ?");
const QString SelectReserveRates =
    QStringLiteral("SELECT * FROM CMSTM0118 WHERE ShouhinCode = ? AND VritsuyouKataCode = ? "
                   "AND FamilyTokusokuCode = '0' AND RyouritsuTokuyakuCode = '0' AND HokenKikan = ? "
                   "AND HaraikomiKikan = ? AND HihokenshaNenrei = ? AND IchijiBaraiFlag = 0");

const QString SelectIncreasingFactors =
    QStringLiteral("SELECT * FROM CMSTM0023 WHERE ShouhinCode = ? AND KataCode = ?");
const QString SelectIncomeAnnuityFactors =
    QStringLiteral("SELECT KeikaKikan, KashuunenkinGenshiritsu FROM CMSTM0025 WHERE ShouhinCode = ? "
                   "AND KataCode = ? AND HokenKikan = ? AND HaraikomiKikan = ?");
const QString SelectCi1Annuity = QStringLiteral("SELECT * FROM CMSTM0225 WHERE ShouhinCode = 'CI1' AND KataCode = ?");
const QString SelectFixedFactor =
    QStringLiteral("SELECT SRitsu, CvTekiyo FROM T_SRitsu WHERE ShohinCode = ? AND KataCode = ?");

double rnd(double value, qint32 decimals) { return CLS_COMMON().ZOVFunc_Round(value, Round, decimals); }

// A policy year as the rate columns name it ("07"): made once for the years
// of a table, as each line's query and cells name up to a hundred of them.
QString twoDigits(qint64 n)
{
    static const std::array<QString, 100> made = [] {
        std::array<QString, 100> texts;
        for (qint64 k = 0; k < qint64(texts.size()); ++k)
            texts[size_t(k)] = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        return texts;
    }();
    if (n >= 0 && n < qint64(made.size()))
        return made[size_t(n)];
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A calculation date "yyyymmdd" (characters 1–4, 5–6 and 7–8).
QDate dateOfYmd(const QString &yyyymmdd)
{
    bool okYear = false, okMonth = false, okDay = false;
    const QDate date(yyyymmdd.mid(0, 4).toInt(&okYear), yyyymmdd.mid(4, 2).toInt(&okMonth),
                     yyyymmdd.mid(6, 2).toInt(&okDay));
    if (yyyymmdd.size() != 8 || !okYear || !okMonth || !okDay || !date.isValid())
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("calculation date %1").arg(yyyymmdd));
    return date;
}

// A rate cell; a cell without a value is no rate.
double rateOf(const QVariant &value, const QString &what)
{
    bool ok = false;
    const double rate = value.toDouble(&ok);
    if (!value.isValid() || !ok)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("%1 has no value").arg(what));
    return rate;
}

double cell(const Recordset &rs, const QString &column)
{
    return rateOf(rs.field(Identifier::checked(column)), column);
}

// A rate taken through a four-decimal money amount first.
double throughMoney(double rate) { return Money::fromDouble(rate).toDouble(); }

// The element `index` of a caller's table; an index outside it is a fault.
double &slot(RateTable &table, qint64 index)
{
    if (index < 0 || index >= qint64(table.size()))
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("policy year %1").arg(index));
    return table[size_t(index)];
}

Money &slot(CLS_CALCSUII::CashValues &values, qint64 index)
{
    if (index < 0 || index >= qint64(values.size()))
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("cash-value index %1").arg(index));
    return values[size_t(index)];
}

// The cash-value table of a band of insurance years (each bound inclusive).
QString cashValueTable(qint16 hokenkikan)
{
    struct Band
    {
        qint16 upTo;
        const char *table;
    };
    // clang-format off
    static const Band bands[] = {
        {5, "CMSTM0006"},  {10, "CMSTM0007"}, {15, "CMSTM0008"}, {20, "CMSTM0009"},
        {25, "CMSTM0010"}, {30, "CMSTM0011"}, {40, "CMSTM0012"}, {50, "CMSTM0013"},
        {60, "CMSTM0014"}, {70, "CMSTM0015"}, {80, "CMSTM0016"}, {90, "CMSTM0017"},
        {99, "CMSTM0018"},
    };
    // clang-format on
    for (const Band &band : bands)
        if (hokenkikan <= band.upTo)
            return QLatin1String(band.table);
    throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("no cash-value table for %1 years").arg(hokenkikan));
}

// The part of a policy year that n of its months make (n = 0 … 12), to nine
// decimals as the cash values' monthly steps take it: worked out once, as each
// line's values ask for it in every month of every year.
double monthsFraction(int n)
{
    static const std::array<double, 13> fractions = [] {
        std::array<double, 13> f{};
        for (int k = 0; k <= 12; ++k)
            f[size_t(k)] = rnd(k / 12.0, 9);
        return f;
    }();
    return fractions[size_t(n)];
}

// The first month a projection step fills: 12 by year, 1 by month.
int firstMonthOf(const QString &calcType)
{
    if (calcType == QStringLiteral("YEAR"))
        return 12;
    if (calcType == QStringLiteral("MONTH"))
        return 1;
    throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("projection step %1").arg(calcType));
}

// The present value of n yearly payments in advance at 0.3 % a year.
double annuityDue(double n)
{
    const double v = 1.0 / 1.003;
    return rnd((1.0 - std::pow(v, n)) / (1.0 - v), 4);
}

} // namespace

CLS_CALCSUII::CLS_CALCSUII(const HosyouScreenState &screen)
    : m_screen(screen)
    , m_kept(std::make_unique<Kept>())
{
}

CLS_CALCSUII::~CLS_CALCSUII() = default;

bool CLS_CALCSUII::ZOVFunc_GetCv(Database &MydbInsurance, Database &MydbOtherRate, const QString &strKijyunbi,
                                 const QString &strHaraikata, qint16 intAge, const QString &strSexCode,
                                 const QString &strShohinCode, const QString &strKataCode,
                                 const QString &strRyoritsuTokuyakuCode, qint16 intHokenkikan,
                                 qint16 &intHaraikomikikan, Money curHokenkin, CashValues &curOutputCv,
                                 const QString &strCalcType, qint32 lKeisanYear, const QString &strYuryotaiJyoho,
                                 qint32 lFilledYears) const
{
    try {
        const int single = strHaraikata == QStringLiteral("一時払") ? 1 : 0;
        const PaymentMethod *method = findPaymentMethod(strHaraikata);
        // The preferred-risk rates count only for a line marked as priced at them.
        const QString ryoritsu = strYuryotaiJyoho.trimmed().isEmpty() ? QStringLiteral("0") : strRyoritsuTokuyakuCode;
        const QDate date = dateOfYmd(strKijyunbi);
        const int firstMonth = firstMonthOf(strCalcType);

        Recordset unitRow =
            rateRows(MydbInsurance, SelectCashValueUnit, {strShohinCode, strKataCode, ryoritsu, date, date});
        if (unitRow.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("cash-value unit of %1").arg(strShohinCode));
        const double ritsutani = rateOf(unitRow.field(0), QStringLiteral("Ritsutani"));
        const double unit = std::pow(10.0, ritsutani);
        // Rates per 1,000 yen give a factor in yen to two decimals; finer
        // units keep four.
        const qint32 decimals = ritsutani == 3.0 ? 2 : 4;

        const QString prefix =
            strSexCode == QStringLiteral("1") ? QStringLiteral("M_Writsu") : QStringLiteral("F_Writsu");
        const QString table = cashValueTable(intHokenkikan);

        bool teizo = false, shuGassan = false, ageZero = false, sTekiyo = false;
        CLS_CALCP(m_screen).ZOVFunc_GetKeisanhouhou(MydbInsurance, strShohinCode, teizo, shuGassan, ageZero, sTekiyo);
        const qint32 age = ageZero ? 0 : intAge;
        // The cancer income cover is rated without a payment term.
        if (strShohinCode == QStringLiteral("CI1"))
            intHaraikomikikan = 0;

        // Only the rates of the sex and the years the line reads (the first at
        // least; a table has years 0 to 98): the engine prepares a query of the
        // table's two hundred-odd columns far more slowly, and the recordset
        // converts each of them.
        QString columns = prefix + twoDigits(0);
        columns.reserve(std::min<qint32>(lKeisanYear, 100) * (prefix.size() + 4));
        for (qint32 i = 1; i < std::min<qint32>(lKeisanYear, 100); ++i) {
            columns += u", ";
            columns += prefix;
            columns += twoDigits(i);
        }
        const QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ")
                            + Identifier::bracketed(table) + CashValueKeys;
        Recordset rates = rateRows(
            MydbInsurance, sql, {strShohinCode, strKataCode, ryoritsu, intHokenkikan, intHaraikomikikan, age, single});
        if (rates.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("cash values of %1").arg(strShohinCode));

        // W(i): the cash-value rate at the end of policy year i; W(0) the
        // value at the start of the first year.
        RateTable w{};
        for (qint32 i = 1; i <= lKeisanYear; ++i)
            slot(w, i) = cell(rates, prefix + twoDigits(i - 1)) / unit;
        // A single premium buys a value at once: the start of the first year
        // is the first year-end value of the age one below.
        if (single == 1) {
            Recordset younger =
                rateRows(MydbInsurance, sql,
                         {strShohinCode, strKataCode, ryoritsu, intHokenkikan, intHaraikomikikan, age - 1, single});
            if (!younger.eof())
                w[0] = cell(younger, prefix + QStringLiteral("00")) / unit;
        }

        // T(i): the low-cash-value factor of policy year i, by the real age.
        RateTable t{};
        Recordset low =
            rateRows(MydbOtherRate, SelectLowCashValueFactors, {strShohinCode, strKataCode, intAge, intAge});
        for (qint32 i = 1; i <= lKeisanYear; ++i)
            slot(t, i) = low.eof() ? 1.0 : cell(low, QStringLiteral("Teicvritsu") + twoDigits(i));

        // Years left unfilled still fault where their elements lie outside
        // the caller's array (the last of them is the farthest).
        if (lFilledYears < lKeisanYear)
            slot(curOutputCv, qint64(lKeisanYear) * 100 + 12);
        const bool monthlyByDate = date >= MonthlyCashValueFrom;
        for (qint32 i = 1; i <= std::min(lKeisanYear, lFilledYears); ++i) {
            const double factor = t[size_t(i)];
            // With a level value within the year the start is the year-end
            // value too. The year's factor applies to both ends.
            const double start = rnd((sTekiyo ? w[size_t(i)] : w[size_t(i - 1)]) * factor, decimals);
            const double end = rnd(w[size_t(i)] * factor, decimals);
            for (int j = firstMonth; j <= 12; ++j) {
                // Elapsed months of the year: inside the payment period an
                // annual or half-yearly premium paid before the switch date
                // counts the whole period it paid for.
                int n = j;
                if (i <= intHaraikomikikan && !monthlyByDate && method) {
                    if (method->cycle == PaymentCycle::Yearly)
                        n = 12;
                    else if (method->cycle == PaymentCycle::HalfYearly)
                        n = j <= 6 ? 6 : 12;
                }
                const double fraction = monthsFraction(n);
                const double value = rnd(start + (end - start) * fraction, decimals);
                slot(curOutputCv, qint64(i) * 100 + j) = Money::fromDouble(rnd(curHokenkin.toDouble() * value, 0));
            }
        }
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_GetCv failed:");
        // The range the call covers becomes 0; indices beyond the caller's
        // array are skipped.
        int firstMonth = 0;
        if (strCalcType == QStringLiteral("YEAR"))
            firstMonth = 12;
        else if (strCalcType == QStringLiteral("MONTH"))
            firstMonth = 1;
        if (firstMonth > 0) {
            for (qint64 i = 1; i <= lKeisanYear && i * 100 < qint64(curOutputCv.size()); ++i)
                for (int j = firstMonth; j <= 12; ++j)
                    if (i * 100 + j < qint64(curOutputCv.size()))
                        curOutputCv[size_t(i * 100 + j)] = Money();
        }
        return false;
    }
}

bool CLS_CALCSUII::ZOVFunc_GetVRate(Database &Mydb, qint16 intAge, const QString &strSexCode,
                                    const QString &strShohinCode, const QString &strKataCode, qint16 intHokenkikan,
                                    qint16 intHaraikomikikan, RateTable &dblVRate) const
{
    try {
        // WT2 keeps its reserve rates as millionths.
        const double scale = strShohinCode == QStringLiteral("WT2") ? 1000000.0 : 1.0;
        const QString prefix = (strSexCode == QStringLiteral("1") ? QStringLiteral("M_") : QStringLiteral("F_"))
                               + QStringLiteral("Vritsu");
        Recordset rs =
            rateRows(Mydb, SelectReserveRates, {strShohinCode, strKataCode, intHokenkikan, intHaraikomikikan, intAge});
        if (rs.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("reserve rates of %1").arg(strShohinCode));
        for (qint32 i = 1; i <= intHokenkikan; ++i)
            slot(dblVRate, i) = cell(rs, prefix + twoDigits(i - 1)) / scale;
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_GetVRate failed:");
        for (qint32 i = 1; i <= intHokenkikan && i < qint32(dblVRate.size()); ++i)
            dblVRate[size_t(i)] = 0.0;
        return false;
    }
}

double CLS_CALCSUII::ZOVFunc_GetSekijyun(qint32 intMonth, const QString & /*strShohinCode*/, Money curHokenkin,
                                         double dblVRate01, double dblVRate02) const
{
    try {
        const double a = rnd(dblVRate01, 4);
        const double b = rnd(dblVRate02, 4);
        // The reserve grows evenly through the months of the policy year.
        const double fraction = rnd(intMonth / 12.0, 9);
        const double factor = rnd(a + (b - a) * fraction, 4);
        const double reserve = rnd(curHokenkin.toDouble() * factor, 0);
        if (!std::isfinite(reserve))
            return 0.0;
        return reserve;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_GetSekijyun failed:");
        return 0.0;
    }
}

bool CLS_CALCSUII::ZOVFunc_GetSRitsu(const QString &strKijyunbi, const QString &strShohinCode,
                                     const QString &strKataCode, const QString &strSex, qint16 intAge, qint16 intHoki,
                                     qint16 intHara, RateTable &dblSRate, bool &bCvTekiyoFlag,
                                     const QString &strType) const
{
    std::shared_ptr<Database> common;
    // Without the common rate database nothing is known to be different
    // from what the caller holds.
    if (!SystemResolver().setKeptDatabase(common, QStringLiteral("Kyotsu"), QStringLiteral(" ")))
        return true;
    Database &db = *common;
    const bool shibo = strType == QStringLiteral("SHIBO");

    // Increasing sums: a factor for each of the first 64 policy years.
    Recordset increasing = rateRows(db, SelectIncreasingFactors, {strShohinCode, strKataCode});
    if (!increasing.eof()) {
        for (qint32 i = 1; i <= 64; ++i)
            slot(dblSRate, i) = cell(increasing, QStringLiteral("Teizouritsu%1").arg(i - 1));
        return true;
    }

    // Income annuity: the principal still to be paid out, by elapsed year.
    Recordset annuity = rateRows(db, SelectIncomeAnnuityFactors, {strShohinCode, strKataCode, intHoki, intHara});
    if (!annuity.eof()) {
        for (; !annuity.eof(); annuity.moveNext()) {
            bool ok = false;
            const qint64 year = annuity.field(0).toLongLong(&ok);
            if (!ok)
                throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("KeikaKikan"));
            slot(dblSRate, year) = rateOf(annuity.field(1), QStringLiteral("KashuunenkinGenshiritsu"));
        }
        return true;
    }

    // The cancer income cover pays an annuity whose principal depends on
    // the kata's payment and guarantee periods.
    if (strShohinCode == QStringLiteral("CI1")) {
        const QString column = QStringLiteral("NenkinGenshiritsu_")
                               + (strSex == QStringLiteral("1") ? QStringLiteral("M") : QStringLiteral("F"));
        const QString &kata = strKataCode;
        const auto isOneOf = [&kata](std::initializer_list<const char *> katas) {
            for (const char *k : katas)
                if (kata == QLatin1String(k))
                    return true;
            return false;
        };
        if (strType == QStringLiteral("NAIKI")) {
            QString condition;
            QVariantList params = {strKataCode};
            if (isOneOf({"A", "C", "E", "G"})) {
                condition = QStringLiteral(" AND HaraikomiKikan = 5 AND HosyouKikan = 5");
            } else if (isOneOf({"B", "F"})) {
                // Paid until the annuity starts, which is at the end of the cover.
                condition = QStringLiteral(" AND HaraikomiKikan = ? "
                                           "AND HaraikomiKikan + NenKinKaisiNenrei - 1 = ?");
                params << intHoki << qint32(intHoki) + intAge;
            } else if (isOneOf({"D", "H"})) {
                condition = QStringLiteral(" AND HaraikomiKikan = ? AND HosyouKikan = ?");
                params << intHoki << intHoki;
            }
            Recordset row = rateRows(db, SelectCi1Annuity + condition, params);
            if (!row.eof()) {
                slot(dblSRate, intHoki) = throughMoney(cell(row, column));
                return true;
            }
        } else if (shibo) {
            if (isOneOf({"A", "B", "E", "F"})) {
                // The death benefit follows the premium of a million yen of
                // cover, paid monthly.
                const QString date =
                    strKijyunbi.mid(0, 4) + u'/' + strKijyunbi.mid(4, 2) + u'/' + strKijyunbi.mid(6, 2);
                qint16 payment = 0;
                Money sum, premium;
                QString kogaku, yuryotai;
                const Money million = Money::fromInteger(1000000);
                if (!CLS_CALCP(m_screen).ZOVFunc_GetPremium(QStringLiteral("S"), date, QStringLiteral("普通月払"),
                                                            intAge, strSex, QStringLiteral("CI1"), strKataCode,
                                                            QStringLiteral("0"), intHoki, payment, million, Money(),
                                                            sum, premium, kogaku, yuryotai, Money()))
                    throw CalcError(CalcError::Code::MissingRow,
                                    QStringLiteral("CI1 premium of kata %1").arg(strKataCode));
                for (qint32 i = 1; i <= intHoki; ++i)
                    slot(dblSRate, i) = premium.toDouble() / 1000000.0;
            } else if (isOneOf({"C", "G"})) {
                Recordset row =
                    rateRows(db, SelectCi1Annuity + QStringLiteral(" AND HaraikomiKikan = 5 AND HosyouKikan = 5"),
                             {strKataCode});
                if (!row.eof()) {
                    const double rate = throughMoney(cell(row, column));
                    for (qint32 i = 1; i <= intHoki; ++i)
                        slot(dblSRate, i) = rate;
                }
            } else if (isOneOf({"D", "H"})) {
                // The principal shrinks with the payment years still left:
                // each year steps to the next shorter period, down to 5.
                Recordset rows = rateRows(
                    db, SelectCi1Annuity + QStringLiteral(" AND HaraikomiKikan <= ? ORDER BY HaraikomiKikan DESC"),
                    {strKataCode, intHoki});
                if (!rows.eof()) {
                    for (qint32 i = 1; i <= intHoki; ++i) {
                        slot(dblSRate, i) = throughMoney(cell(rows, column));
                        if (rateOf(rows.field(QStringLiteral("HaraikomiKikan")), QStringLiteral("HaraikomiKikan")) > 5)
                            rows.moveNext();
                    }
                }
            }
            return true;
        }
    }

    // A reserve-based death benefit: the reserve rates are the factors.
    if (strShohinCode == QStringLiteral("WT2") && shibo) {
        ZOVFunc_GetVRate(db, intAge, strSex, strShohinCode, strKataCode, intHoki, intHara, dblSRate);
        return true;
    }

    if (shibo) {
        Recordset fixed = rateRows(db, SelectFixedFactor, {strShohinCode, strKataCode});
        if (!fixed.eof()) {
            // WU1 and WO1 with a shorter payment term pay ten times the sum.
            const bool tenfold = (strShohinCode == QStringLiteral("WU1") || strShohinCode == QStringLiteral("WO1"))
                                 && intHoki != intHara;
            const double factor = tenfold ? 10.0 : rateOf(fixed.field(0), QStringLiteral("SRitsu"));
            for (qint32 i = 1; i <= 99; ++i)
                slot(dblSRate, i) = factor;
            if (!fixed.field(1).isValid())
                throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("CvTekiyo"));
            bCvTekiyoFlag = platform::db::asBool(fixed.field(1));
            return true;
        }
    }
    for (qint32 i = 1; i <= 99; ++i)
        slot(dblSRate, i) = 1.0;
    return true;
}

bool CLS_CALCSUII::ZOVFunc_GetTsukiZennoritsu(qint32 lYear, qint32 lMonth, qint32 intZennokaisu,
                                              double &dblZennoRate) const
{
    try {
        if (intZennokaisu > lYear) {
            const double v = 1.0 / 1.003;
            if (lMonth == 1) {
                // At the start of a policy year its own premium is due: what
                // is held is the rest.
                dblZennoRate = annuityDue(double(intZennokaisu) - lYear + 1) - 1.0;
            } else {
                // Later in the year the later years are held, discounted to
                // the end of this year.
                dblZennoRate = rnd(std::pow(v, (13.0 - lMonth) / 12.0), 4) * annuityDue(double(intZennokaisu) - lYear);
            }
        } else {
            dblZennoRate = 0.0;
        }
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_GetTsukiZennoritsu failed:");
        dblZennoRate = 0.0;
        return false;
    }
}

} // namespace plenora
