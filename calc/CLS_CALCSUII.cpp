#include "calc/CLS_CALCSUII.h"

#include "calc/CLS_OTHERRATE.h"
#include "calc/CalcError.h"
#include "calc/LineRowsLater.h"
#include "calc/RowsBeside.h"
#include "calc/RatesReadOnce.h"
#include "calc/ProjectionPremiums.h"
#include "calc/TrialRowsAhead.h"

#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/SystemResolver.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowWriter.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;
using platform::db::RowWriter;
using platform::db::Transaction;
using platform::text::Money;

namespace {

const QString SelectInsured =
    QStringLiteral("SELECT Id_Hihokensha, KeisanKijyunbi, Jikkozeiritsu, Haraikomihouhou, "
                   "HaraikomihouhouKeisu, Hihokensha_Age, Hihokensha_SeibetsuCode, Yuryotai, Zennokaisu, "
                   "Hokenryo_Shokai FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha");
const QString SelectChangedInsured =
    QStringLiteral("SELECT Haraikomihouhou, HaraikomihouhouKeisu FROM T_HihokenshaJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ?");
// The longest cover of the insured sets the horizon of all its lines; of equal
// terms the first line counts.
const QString SelectLongestLine =
    QStringLiteral("SELECT Hoken_Hokenkikan_Hyoji FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
                   "ORDER BY Hoken_Hokenkikan_Year DESC, Id_Shohin");
const QString SelectLines =
    QStringLiteral("SELECT Id_Shohin, Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Hyoji, "
                   "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, Hoken_Hokenryo, "
                   "Hoken_YuryotaiFlag FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
                   "ORDER BY Id_Shohin");
const QString SelectChangedLine =
    QStringLiteral("SELECT Hoken_Hokenryo FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
                   "AND Id_Shohin = ?");
const QString SelectRenewal = QStringLiteral("SELECT KoshinFlag FROM T_HyojiHokenshurui WHERE ShohinCode = ?");
const QString DeleteTotals = QStringLiteral("DELETE FROM T_SuiiJyoho WHERE Id_Tool = ?");

const QString Shinkeiyaku = QStringLiteral("SHINKEIYAKU");
const QString Haraikatahenko = QStringLiteral("HARAIKATAHENKO");
const QString YearRun = QStringLiteral("YEAR");
const QString MonthRun = QStringLiteral("MONTH");
const QString SinglePremiumLabel = QStringLiteral("一時払");
const QString WholeLifeType = QStringLiteral("99-AGE");

// Contracts calculated from this day on refund the unearned part of a payment.
const QDate UnearnedRefundFrom(2010, 3, 2);

// A work-table amount; an empty cell counts as 0.
Money amountOf(const QVariant &value)
{
    if (CLS_COMMON().ZOVFunc_ChgNull(value, QStringLiteral("BLANK")).trimmed().isEmpty())
        return Money();
    return platform::db::asMoney(value);
}

qint32 wholeNumber(const QVariant &value, const char *what)
{
    const QString text = CLS_COMMON().ZOVFunc_ChgNull(value, QStringLiteral("ZERO"));
    bool ok = false;
    const qint32 number = text.trimmed().toInt(&ok);
    if (!ok)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("%1 %2").arg(QLatin1String(what), text));
    return number;
}

qint16 shortNumber(const QVariant &value, const char *what)
{
    const qint32 number = wholeNumber(value, what);
    if (number < -32768 || number > 32767)
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(number));
    return qint16(number);
}

QString textOf(const QVariant &value) { return value.isValid() ? value.toString() : QString(); }

// A work-table calculation date "yyyymmdd" (characters 1–4, 5–6 and 7–8).
QDate dateOf(const QString &yyyymmdd)
{
    bool okYear = false, okMonth = false, okDay = false;
    const QDate date(yyyymmdd.mid(0, 4).toInt(&okYear), yyyymmdd.mid(4, 2).toInt(&okMonth),
                     yyyymmdd.mid(6, 2).toInt(&okDay));
    if (!okYear || !okMonth || !okDay || !date.isValid())
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("KeisanKijyunbi %1").arg(yyyymmdd));
    return date;
}

// Months between two payments: a yearly payer pays every 12 months, a
// half-yearly one every 6, anyone else every month.
qint32 monthsBetween(qint64 paymentsPerYear) { return paymentsPerYear == 1 ? 12 : paymentsPerYear == 2 ? 6 : 1; }

// An element of a rate table indexed by policy year or number of advance
// payments, 0 to 99.
double rateAt(const RateTable &rates, qint64 index, const char *what)
{
    if (index < 0 || index >= qint64(rates.size()))
        throw CalcError(CalcError::Code::OutOfRange,
                        QStringLiteral("%1 %2 outside the rate table").arg(QLatin1String(what)).arg(index));
    return rates[size_t(index)];
}

Money cashValueAt(const CLS_CALCSUII::CashValues &values, qint64 index)
{
    if (index < 0 || index >= qint64(values.size()))
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("cash value %1 outside the array").arg(index));
    return values[size_t(index)];
}

struct Insured
{
    QVariant id;
    QString kijyunbi;
    Money taxRate;
    QString label;
    qint64 paymentsPerYear = 0;
    qint16 age = 0;
    QString sexCode;
    QString yuryotai;
    qint32 zennokaisu = 0;
    Money firstPayment;
};

Insured readInsured(const Recordset &rs)
{
    const CLS_COMMON common;
    Insured in;
    in.id = rs.field(0);
    in.kijyunbi = common.ZOVFunc_ChgNull(rs.field(1), QStringLiteral("ZERO"));
    in.taxRate = amountOf(rs.field(2));
    in.label = textOf(rs.field(3));
    in.paymentsPerYear = wholeNumber(rs.field(4), "HaraikomihouhouKeisu");
    in.age = shortNumber(rs.field(5), "Hihokensha_Age");
    in.sexCode = textOf(rs.field(6));
    in.yuryotai = textOf(rs.field(7));
    in.zennokaisu = wholeNumber(rs.field(8), "Zennokaisu");
    in.firstPayment = amountOf(rs.field(9));
    return in;
}

// The lines of one insured in one month of the projection, added up as the
// totals need them: the amounts in the order of SummedColumns below, and the
// smallest advance-payment rate of the lines.
constexpr size_t SummedColumnCount = 15;
struct LineSum
{
    std::array<Money, SummedColumnCount> amounts{};
    double zennoritsu = 0.0;
};
// By insured, year and month, in that order.
using LineSums = std::map<std::tuple<qint64, qint64, qint64>, LineSum>;

// The sums of one insured's periods (years from 1, months 1 to 12), each
// found in `sums` once: every line of the insured adds to every period of
// its horizon.
class InsuredSums
{
public:
    InsuredSums(LineSums &sums, qint64 insured)
        : m_sums(sums)
        , m_insured(insured)
    {
    }

    void add(qint64 year, qint64 month, const std::array<Money, SummedColumnCount> &amounts, double zennoritsu)
    {
        const size_t period = size_t(year) * 12 + size_t(month);
        if (period >= m_periods.size())
            m_periods.resize(period + 1, nullptr);
        LineSum *&sum = m_periods[period];
        if (sum == nullptr) {
            const auto [it, first] = m_sums.try_emplace({m_insured, year, month});
            sum = &it->second;
            if (first) {
                sum->amounts = amounts;
                sum->zennoritsu = zennoritsu;
                return;
            }
        }
        for (size_t c = 0; c < SummedColumnCount; ++c)
            sum->amounts[c] += amounts[c];
        sum->zennoritsu = std::min(sum->zennoritsu, zennoritsu);
    }

private:
    LineSums &m_sums;
    const qint64 m_insured;
    // The sums by year × 12 + month, as found.
    std::vector<LineSum *> m_periods;
};

// One projection run over the work tables: the databases it keeps open, the
// values of the run, the rows it has produced so far and their sums per
// insured and month.
class ProjectionRun
{
public:
    ProjectionRun(const CLS_CALCSUII &suii, Database &work, Database &common, const QString &toolId,
                  const QString &calcType, bool henko, qint16 henkoNendo)
        : m_suii(suii)
        , m_work(work)
        , m_common(common)
        , m_toolId(toolId)
        , m_calcType(calcType)
        , m_monthly(calcType == MonthRun)
        , m_henko(henko)
        , m_henkoNendo(henkoNendo)
    {
    }

    // Projects every insured of the design into T_SuiiJyohoTemp; `curtax`
    // receives the tax rate of the first insured. False as the run fails;
    // faults of the work tables and the value functions throw.
    bool project(Money &curtax);
    // The sums of the rows made, per insured and month.
    const LineSums &sums() const { return m_sums; }
    LineSums &sums() { return m_sums; }
    // The line rows made, in the order made (for T_SuiiJyohoTemp).
    LineRows &lineRows() { return m_lineRows; }

private:
    bool projectInsured(const Insured &insured);
    bool projectLine(const Insured &insured, qint16 horizon, const QString &mainCode, const Recordset &line,
                     InsuredSums &sums);

    const CLS_CALCSUII &m_suii;
    const CLS_COMMON m_commonFunctions{};
    Database &m_work;
    Database &m_common;
    const QString m_toolId; // the design, read
    const QString m_calcType;
    const bool m_monthly;
    const bool m_henko;
    const qint16 m_henkoNendo;
    RateTable m_zennoRate{};
    // The last year of a prepaid period, as the accounting rules last set it.
    // It is kept from line to line and from insured to insured.
    qint16 m_maeYearEnd = 0;
    // The line rows of T_SuiiJyohoTemp, in the order made.
    LineRows m_lineRows;
    LineSums m_sums;
    // The cash values of the line being projected.
    CLS_CALCSUII::CashValues m_cashValues;
};

bool ProjectionRun::project(Money &curtax)
{
    Recordset insured = m_work.openRecordset(SelectInsured, {m_toolId});
    if (insured.eof())
        return false;

    // The contract date of the first insured decides the advance-payment
    // factors of the design, its tax rate that of the totals.
    {
        const Insured first = readInsured(insured);
        if (!CLS_OTHERRATE().ZOVFunc_GetZennoRate(dateOf(first.kijyunbi), m_zennoRate))
            return false;
        curtax = first.taxRate;
    }

    for (; !insured.eof(); insured.moveNext()) {
        if (!projectInsured(readInsured(insured)))
            return false;
    }
    return true;
}

bool ProjectionRun::projectInsured(const Insured &insured)
{
    // An advance payment needs its factor: without one the lump and the
    // remaining advance would be priced as if nothing had been paid ahead.
    const double zennoRate = rateAt(m_zennoRate, insured.zennokaisu, "Zennokaisu");
    if (insured.zennokaisu > 0 && zennoRate == 0.0)
        return false;

    Recordset longest = m_work.openRecordset(SelectLongestLine, {m_toolId, insured.id});
    if (longest.eof())
        return false;
    const qint16 horizon =
        m_commonFunctions.ZOVFunc_GetHokiHaraYr(insured.age, textOf(longest.field(0)), WholeLifeType);
    // The factors of a line are kept for policy years 0 to 99 only.
    if (horizon > 99)
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("horizon of %1 years").arg(horizon));

    Recordset lines = m_work.openRecordset(SelectLines, {m_toolId, insured.id});
    if (lines.eof())
        return false;
    const QString mainCode = textOf(lines.field(1));
    // Room for the rows of all the insured's lines at once: every line has a
    // row in every period of the horizon.
    size_t lineCount = 0;
    for (Recordset counted = lines; !counted.eof(); counted.moveNext())
        ++lineCount;
    const size_t needed = m_lineRows.size() + lineCount * size_t(std::max<qint16>(horizon, 0)) * (m_monthly ? 12 : 1);
    if (needed > m_lineRows.capacity())
        m_lineRows.reserve(std::max(needed, 2 * m_lineRows.capacity()));
    InsuredSums sums(m_sums, insured.id.toLongLong());
    for (; !lines.eof(); lines.moveNext()) {
        if (!projectLine(insured, horizon, mainCode, lines, sums))
            return false;
    }
    return true;
}

bool ProjectionRun::projectLine(const Insured &insured, qint16 horizon, const QString &mainCode, const Recordset &line,
                                InsuredSums &sums)
{
    const CLS_COMMON &common = m_commonFunctions;
    const QVariant idShohin = line.field(0);
    const QString code = textOf(line.field(1));
    const QString kata = textOf(line.field(2));
    const QString termText = textOf(line.field(3));
    const qint16 hokenkikan = shortNumber(line.field(4), "Hoken_Hokenkikan_Year");
    const qint16 haraikomikikan = shortNumber(line.field(5), "Hoken_Haraikomikikan_Year");
    const Money sumInsured = amountOf(line.field(6));
    const QString yuryotaiFlag = textOf(line.field(8));
    const bool mainContract = wholeNumber(idShohin, "Id_Shohin") == 1;
    const qint32 z = insured.zennokaisu;
    const double zennoRate = rateAt(m_zennoRate, z, "Zennokaisu");

    // The line starts with the insured's payment method; a change of payment
    // method replaces it from the year of the change on.
    QString label = insured.label;
    qint64 k = insured.paymentsPerYear;
    qint32 interval = monthsBetween(k);
    Money p = amountOf(line.field(7));
    Money pOld = p;
    const qint64 kOld = insured.paymentsPerYear;

    // The product's rate file stays open from line to line and run to run.
    std::shared_ptr<Database> product;
    if (!SystemResolver().setKeptDatabase(product, QStringLiteral("ShohinJyoho"), code))
        return false;
    Recordset renewal = rateRows(*product, SelectRenewal, {code});
    if (renewal.eof())
        return false;
    const qint32 koshin = wholeNumber(renewal.field(0), "KoshinFlag");

    const qint16 lineTerm = common.ZOVFunc_GetHokiHaraYr(insured.age, termText, WholeLifeType);
    const qint32 cvYears =
        wholeNumber(common.ZOVFunc_Max(QStringLiteral("%1,%2").arg(lineTerm).arg(koshin)), "years of cash values");
    // The array is the run's, its memory kept from line to line.
    CLS_CALCSUII::CashValues &cv = m_cashValues;
    // The cash values follow the payment method in force; a False result
    // leaves the line with the values the array then holds. Those before a
    // change of payment method are read up to the year before it only: the
    // change fills the array anew.
    const auto fillCashValues = [&](qint32 filledYears) {
        cv.assign(size_t(std::max(cvYears, 0)) * 100 + 13, Money());
        qint16 cvHaraikomikikan = haraikomikikan;
        m_suii.ZOVFunc_GetCv(*product, m_common, insured.kijyunbi, label, insured.age, insured.sexCode, code, kata,
                             insured.yuryotai, hokenkikan, cvHaraikomikikan, sumInsured, cv, m_calcType, lineTerm,
                             yuryotaiFlag, filledYears);
    };
    constexpr qint32 AllYears = std::numeric_limits<qint32>::max();
    fillCashValues(m_henko && m_henkoNendo >= 1 ? m_henkoNendo - 1 : AllYears);

    RateTable sRate{};
    bool cvTekiyo = false;
    if (!m_suii.ZOVFunc_GetSRitsu(insured.kijyunbi, code, kata, insured.sexCode, insured.age, hokenkikan,
                                  haraikomikikan, sRate, cvTekiyo, QStringLiteral("SHIBO")))
        return false;

    // The accounting rules of WQ2 and WV2 do not depend on the kata.
    const bool kataFree =
        (code == QStringLiteral("WQ2") && (kata == QStringLiteral("A") || kata == QStringLiteral("B")))
        || (code == QStringLiteral("WV2") && kata.size() == 1 && kata >= QStringLiteral("A")
            && kata <= QStringLiteral("H"));
    const QString sonkinKata = kataFree ? QStringLiteral("0") : kata;
    const bool refundsUnearned = dateOf(insured.kijyunbi) >= UnearnedRefundFrom;
    const bool single = insured.label == SinglePremiumLabel;

    Money hokenryoRuikei, sonkinRuikei, shisanRuikei, maebaraiRuikei, reserveRuikei;
    Money kijyunShisan;

    const qint32 firstMonth = m_monthly ? 1 : 12;
    for (qint32 i = 1; i <= horizon; ++i) {
        if (m_henko && i == m_henkoNendo) {
            const QString changedTool = m_toolId + QStringLiteral("H");
            Recordset changed = m_work.openRecordset(SelectChangedInsured, {changedTool, insured.id});
            if (changed.eof())
                return false;
            Recordset changedLine = m_work.openRecordset(SelectChangedLine, {changedTool, insured.id, idShohin});
            if (changedLine.eof())
                return false;
            pOld = p;
            label = textOf(changed.field(0));
            k = wholeNumber(changed.field(1), "HaraikomihouhouKeisu");
            interval = monthsBetween(k);
            p = amountOf(changedLine.field(0));
            fillCashValues(AllYears);
        }

        const bool renewing = koshin != 0 && insured.age + i <= koshin;
        const bool active = i <= lineTerm || renewing;

        // The sum insured of the year: the sum times the factor of the year,
        // raised to the cash value at the end of the year where the cash value
        // is a floor of the death benefit.
        Money base, yearSum;
        if (active) {
            base = Money::fromDouble(common.ZOVFunc_Round(sumInsured.toDouble() * rateAt(sRate, i, "policy year"),
                                                          QStringLiteral("ROUND"), 0));
            yearSum = base;
            if (cvTekiyo) {
                const Money yearEnd = cashValueAt(cv, qint64(i) * 100 + 12);
                yearSum = Money::fromString(
                    common.ZOVFunc_Max(QStringLiteral("%1,%2").arg(base.toString(), yearEnd.toString())));
            }
        }

        for (qint32 m = firstMonth; m <= 12; ++m) {
            if (!active) {
                // A line no longer in force carries its cumulative amounts on.
                sums.add(i, m,
                         {Money(), Money(), hokenryoRuikei, Money(), Money(), sonkinRuikei, Money(), shisanRuikei,
                          Money(), Money(), Money(), Money(), Money(), Money(), Money()},
                         0.0);
                LineRow &row = m_lineRows.emplace_back();
                row.idHihokensha = insured.id;
                row.idShohin = idShohin;
                row.year = i;
                row.month = m;
                row.hokenryoruikei = hokenryoRuikei;
                row.sonkingakuruikei = sonkinRuikei;
                row.shisankeijyogakuruikei = shisanRuikei;
                continue;
            }

            Money monthSum = yearSum;
            if (code == QStringLiteral("CI1")) {
                // The cancer income cover pays its annuity for the months
                // passed (A, B, E, F) or its fixed principal (C, D, G, H).
                if (kata == QStringLiteral("A") || kata == QStringLiteral("B") || kata == QStringLiteral("E")
                    || kata == QStringLiteral("F"))
                    monthSum = base * qint64((i - 1) * 12 + m);
                else if (kata == QStringLiteral("C") || kata == QStringLiteral("D") || kata == QStringLiteral("G")
                         || kata == QStringLiteral("H"))
                    monthSum = base;
            } else if (code == QStringLiteral("WT2")) {
                // The medical cover with cash value pays its reserve, which
                // grows month by month between the yearly reserve rates.
                monthSum = Money::fromDouble(m_suii.ZOVFunc_GetSekijyun(
                    m, code, sumInsured, rateAt(sRate, i - 1, "policy year"), rateAt(sRate, i, "policy year")));
            }

            ProjectionPremiumInput in;
            in.year = i;
            in.month = m;
            in.monthly = m_monthly;
            in.premium = p;
            in.paymentsPerYear = k;
            in.label = label;
            in.monthsBetweenPayments = interval;
            in.zennokaisu = z;
            in.zennoRate = zennoRate;
            in.haraikomikikan = haraikomikikan;
            in.hokenkikan = hokenkikan;
            in.renewing = renewing;
            in.singlePremium = single;
            in.mainContract = mainContract;
            in.firstPayment = insured.firstPayment;
            in.refundsUnearned = refundsUnearned;
            const ProjectionPremiums premiums = projectionPremiums(in);
            hokenryoRuikei += premiums.hokenryo;

            Money hozumi, maebarai, shiharai, fukuri, sonkin, shisan;
            if (insured.taxRate > Money()) {
                if (premiums.jyuto > Money()) {
                    if (!m_suii.ZOVFunc_GetSonkin(mainCode, *product, sonkinKata, insured.label, qint16(k), m_calcType,
                                                  qint16(i), premiums.nyukin, premiums.heijyun, premiums.jyuto,
                                                  insured.sexCode, insured.age, hokenkikan, haraikomikikan, sumInsured,
                                                  hozumi, maebarai, shiharai, fukuri, m_maeYearEnd, kijyunShisan, z,
                                                  zennoRate))
                        return false;
                }
                sonkin = shiharai + fukuri;
                reserveRuikei += hozumi;

                // In the last year of the cover, at its last payment, the
                // whole balance not yet expensed is settled.
                const bool lastPayment = !m_monthly || (k == 1 && m == 1) || (k == 2 && m == 7) || (k == 12 && m == 12);
                if (hokenkikan == i && lastPayment) {
                    if (haraikomikikan == hokenkikan && z == 0) {
                        sonkin += maebaraiRuikei + maebarai;
                    } else {
                        const Money total = Money::fromDouble(common.ZOVFunc_Round(p.toDouble() * zennoRate,
                                                                                   QStringLiteral("ROUND"), 0))
                                            + p * (k * (haraikomikikan - z));
                        sonkin = total - reserveRuikei - sonkinRuikei;
                    }
                }
                sonkinRuikei += sonkin;
                shisan = premiums.hokenryo - sonkin;
                shisanRuikei += shisan;
                maebaraiRuikei += maebarai;
            }

            double zennoritsu = 0.0;
            if (!m_suii.ZOVFunc_GetTsukiZennoritsu(i, m, z, zennoritsu))
                return false;

            const Money cashValue = cashValueAt(cv, qint64(i) * 100 + m);
            sums.add(i, m,
                     {monthSum, premiums.hokenryo, hokenryoRuikei, cashValue, sonkin, sonkinRuikei, shisan,
                      shisanRuikei, maebaraiRuikei, p, fukuri, shiharai, hozumi, maebarai, premiums.kabun},
                     zennoritsu);
            m_lineRows.push_back({insured.id,
                                  idShohin,
                                  i,
                                  m,
                                  monthSum,
                                  premiums.hokenryo,
                                  hokenryoRuikei,
                                  cashValue,
                                  sonkin,
                                  sonkinRuikei,
                                  shisan,
                                  shisanRuikei,
                                  maebaraiRuikei,
                                  zennoritsu,
                                  p,
                                  hozumi,
                                  maebarai,
                                  shiharai,
                                  fukuri,
                                  premiums.kabun});
        }

        // At the end of the prepaid period the rules release, in the later
        // years, what is left of the whole premium of the payment term.
        if (i == m_maeYearEnd) {
            const auto toMoney = [](double x) { return Money::fromDouble(x); };
            const double P = p.toDouble(), Pold = pOld.toDouble();
            const double K = double(k), Kold = double(kOld);
            const double hy = haraikomikikan, n = m_henkoNendo;
            const Money lump = Money::fromDouble(common.ZOVFunc_Round(P * zennoRate, QStringLiteral("ROUND"), 0));
            if (!m_henko && z == 0) {
                kijyunShisan = toMoney(K * P * hy) - sonkinRuikei;
            } else if (!m_henko) {
                kijyunShisan = lump + toMoney(K * P * (hy - z)) - sonkinRuikei;
            } else if (z == 0) {
                kijyunShisan = toMoney((n - 1) * Kold * Pold) + toMoney(K * P * (hy - n + 1)) - sonkinRuikei;
            } else {
                const Money lumpOld =
                    Money::fromDouble(common.ZOVFunc_Round(Pold * zennoRate, QStringLiteral("ROUND"), 0));
                kijyunShisan =
                    lumpOld + toMoney(Kold * Pold * (n - 1 - z)) + toMoney(K * P * (hy - n + 1)) - sonkinRuikei;
            }
        }
    }
    return true;
}

// --- totals ---

// The amounts that the totals add up over the lines of an insured, in the
// order of the columns of both projection tables.
// clang-format off
const QStringList SummedColumns = {
    QStringLiteral("Hokenkingaku"),           QStringLiteral("Hokenryo"),
    QStringLiteral("Hokenryoruikei"),         QStringLiteral("Haraimodoshikin"),
    QStringLiteral("Sonkingaku"),             QStringLiteral("Sonkingakuruikei"),
    QStringLiteral("Shisankeijyogaku"),       QStringLiteral("Shisankeijyogakuruikei"),
    QStringLiteral("Maebaraihokenryoruikei"), QStringLiteral("Zennokijyunhokenryo"),
    QStringLiteral("Fukurikoseihi"),          QStringLiteral("Shiharaihokenryo"),
    QStringLiteral("Hokentsumiatakin"),       QStringLiteral("Maebaraihokenryo"),
    QStringLiteral("Kabunhokenryo"),
};
// clang-format on
enum SummedColumn : size_t {
    ColHokenkingaku,
    ColHokenryo,
    ColHokenryoruikei,
    ColHaraimodoshikin,
    ColSonkingaku,
    ColSonkingakuruikei,
    ColShisankeijyogaku,
    ColShisankeijyogakuruikei,
    ColMaebaraihokenryoruikei,
    ColZennokijyunhokenryo,
    ColFukurikoseihi,
    ColShiharaihokenryo,
    ColHokentsumiatakin,
    ColMaebaraihokenryo,
    ColKabunhokenryo,
};
static_assert(ColKabunhokenryo + 1 == SummedColumnCount);

QString selectLineSums()
{
    QString sql = QStringLiteral("SELECT Id_Hihokensha, Year, Month");
    for (const QString &column : SummedColumns)
        sql += QStringLiteral(", SUM(%1)").arg(column);
    return sql
           + QStringLiteral(", MIN(Zennoritsu) FROM T_SuiiJyohoTemp WHERE Id_Tool = ? "
                            "GROUP BY Id_Hihokensha, Year, Month "
                            "ORDER BY Id_Hihokensha, Year, Month");
}

QString insertTotals()
{
    QString sql = QStringLiteral("INSERT INTO T_SuiiJyoho (Id_Tool, Id_Hihokensha, Year, Month");
    QString values = QStringLiteral("?, ?, ?, ?");
    for (const QString &column : SummedColumns) {
        sql += QStringLiteral(", ") + column;
        values += QStringLiteral(", ?");
    }
    return sql
           + QStringLiteral(", Zennoritsu, Mikeikahokenryo, Kaiyakujiuketorigaku, Henreiritsu, "
                            "Zeikeigenkokaruikei, Jisshitsufutangaku, Jisshitsuhenreiritsu) "
                            "VALUES (")
           + values + QStringLiteral(", ?, ?, ?, ?, ?, ?, ?)");
}

const QString SelectPersons = QStringLiteral("SELECT Id_Hihokensha, Ninzu FROM T_HihokenshaJyoho WHERE Id_Tool = ?");

struct TotalRow
{
    std::array<Money, SummedColumnCount> sums{};
    double zennoritsu = 0.0;
    Money mikeika, kaiyaku, zeikei, jisshitsu;
    double henrei = 0.0, jisshitsuHenrei = 0.0;
};

// A return rate cut (not rounded) to four decimals. A row without premiums
// paid, or without an effective burden, has no rate to show: 0.
double returnRate(Money received, Money paid)
{
    if (paid == Money())
        return 0.0;
    return std::trunc(received.toDouble() / paid.toDouble() * 10000.0) / 10000.0;
}

// Whole yen of an amount times a rate held as money, cut toward zero, exactly.
Money wholeYenOfProduct(Money amount, Money rate)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(amount.raw(), rate.raw(), &product))
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("tax saving out of range"));
    return Money::fromInteger(product / (Money::Scale * Money::Scale));
}

// One T_SuiiJyoho row, in the column order of insertTotals().
void writeTotalRow(RowWriter &totals, const QString &toolId, qint64 idHihokensha, qint64 year, qint64 month,
                   const TotalRow &row)
{
    std::apply(
        [&](const auto &...sums) {
            totals.write(toolId, idHihokensha, year, month, sums..., row.zennoritsu, row.mikeika, row.kaiyaku,
                         row.henrei, row.zeikei, row.jisshitsu, row.jisshitsuHenrei);
        },
        row.sums);
}

// The line sums of the T_SuiiJyohoTemp rows of `toolId`, read back from the
// work tables.
LineSums readLineSums(Database &work, const QString &toolId)
{
    LineSums lineSums;
    Recordset sums = work.openRecordset(selectLineSums(), {toolId});
    for (; !sums.eof(); sums.moveNext()) {
        LineSum &sum = lineSums[{sums.field(0).toLongLong(), sums.field(1).toLongLong(), sums.field(2).toLongLong()}];
        for (size_t c = 0; c < SummedColumnCount; ++c)
            sum.amounts[c] = amountOf(sums.field(int(c) + 3));
        sum.zennoritsu = sums.field(int(SummedColumnCount) + 3).toDouble();
    }
    return lineSums;
}

// Writes the T_SuiiJyoho rows of `toolId` from the sums of its lines: per
// insured and period, then per period for all insured. Throws on a fault.
void writeTotals(Database &work, const QString &toolId, Money curtax, const LineSums &lineSums)
{
    // The persons each insured row stands for; an insured without a row
    // of its own is left out of the totals for all insured.
    std::map<qint64, qint64> persons;
    Recordset ninzu = work.openRecordset(SelectPersons, {toolId});
    for (; !ninzu.eof(); ninzu.moveNext()) {
        qint64 &count = persons[ninzu.field(0).toLongLong()];
        if (ninzu.field(1).isValid())
            count += wholeNumber(ninzu.field(1), "Ninzu");
    }

    RowWriter rows(work, insertTotals());
    std::map<std::pair<qint64, qint64>, TotalRow> allInsured;
    for (const auto &[key, sum] : lineSums) {
        const auto [id, year, month] = key;
        TotalRow row;
        row.sums = sum.amounts;
        row.zennoritsu = sum.zennoritsu;

        // The advance premium not yet due is refunded on surrender, to the
        // yen (half up); the tax saving is cut to the yen.
        row.mikeika = Money::fromDouble(std::trunc(row.zennoritsu * row.sums[ColZennokijyunhokenryo].toDouble() + 0.5));
        row.kaiyaku = row.sums[ColHaraimodoshikin] + row.mikeika + row.sums[ColKabunhokenryo];
        row.zeikei = wholeYenOfProduct(row.sums[ColSonkingakuruikei], curtax);
        row.jisshitsu = row.sums[ColHokenryoruikei] - row.zeikei;
        row.henrei = returnRate(row.kaiyaku, row.sums[ColHokenryoruikei]);
        row.jisshitsuHenrei = returnRate(row.kaiyaku, row.jisshitsu);
        writeTotalRow(rows, toolId, id, year, month, row);

        const auto weight = persons.find(id);
        if (weight == persons.end())
            continue;
        const auto [it, first] = allInsured.try_emplace({year, month});
        TotalRow &total = it->second;
        for (size_t c = 0; c < SummedColumnCount; ++c)
            total.sums[c] += row.sums[c] * weight->second;
        total.mikeika += row.mikeika * weight->second;
        total.kaiyaku += row.kaiyaku * weight->second;
        total.zeikei += row.zeikei * weight->second;
        total.jisshitsu += row.jisshitsu * weight->second;
        total.zennoritsu = first ? row.zennoritsu : std::min(total.zennoritsu, row.zennoritsu);
    }

    // The rates of all insured come from their summed amounts.
    for (auto &[key, total] : allInsured) {
        total.henrei = returnRate(total.kaiyaku, total.sums[ColHokenryoruikei]);
        total.jisshitsuHenrei = returnRate(total.kaiyaku, total.jisshitsu);
        writeTotalRow(rows, toolId, 0, key.first, key.second, total);
    }
}

} // namespace

bool CLS_CALCSUII::ZOVFunc_SetSuii(const QString &strToolId, const QString &strCalcType, const QString &strType,
                                   qint16 intHenkoNendo) const
{
    if ((strCalcType != YearRun && strCalcType != MonthRun) || (strType != Shinkeiyaku && strType != Haraikatahenko))
        return false;
    const bool henko = strType == Haraikatahenko;
    const QString outToolId = henko ? strToolId + QStringLiteral("H") : strToolId;
    // A removal of the trial's earlier rows that the report selection began
    // ends, or is called off, before this run writes any (it would take the
    // new ones too), and so does the write of line rows kept by an earlier run.
    waitForTrialRowsAhead();
    finishLineRowsLater();

    // The work tables through the connection the run keeps for them (the reports read
    // the projection back through it); the projection writes in its own transaction.
    std::shared_ptr<Database> work;
    std::shared_ptr<Database> common;
    const SystemResolver system;
    if (!system.setKeptDatabase(work, QStringLiteral("WorkTable"), QString())
        || !system.setKeptDatabase(common, QStringLiteral("Kyotsu"), QString()))
        return false;

    // Takes the rows of the output tool id away on their own.
    const auto removeRows = [&] {
        LineRowsLater::drop(outToolId);
        Transaction cleanup(*work);
        deleteProjectionRows(*work, outToolId);
        cleanup.commit();
    };
    // A report run keeps the line rows for later (calc/LineRowsLater.h):
    // they and the deletion of the last run's are written after its workbook.
    const bool later = LineRowsLater::keeping();
    // The payment-change trial of a report run: its totals are written beside
    // the run's next sheets (calc/RowsBeside.h), through a connection opened
    // while the projection is computed (not under a caller's transaction,
    // whose write lock that connection would wait for).
    if (later && henko && !work->inTransaction()) {
        // The trial's last totals are deleted there while this thread computes.
        std::optional<RowsBeside> beside(std::in_place,
                                         [outToolId](Database &rows) { rows.execute(DeleteTotals, {outToolId}); });
        if (beside->begun()) {
            std::optional<ProjectionRun> projection;
            Money curtax;
            bool ok = false;
            try {
                projection.emplace(*this, *work, *common, strToolId, strCalcType, henko, intHenkoNendo);
                // The computation only reads the work tables: its statements
                // share one read of the file, let go before the rows are
                // handed to the write beside.
                const std::shared_ptr<void> reads = work->holdReads();
                ok = projection->project(curtax);
            } catch (const std::exception &error) {
                failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_SetSuii failed:");
                ok = false;
            }
            if (!ok) {
                // The deletion beside is rolled back before the rows go here.
                beside.reset();
                try {
                    removeRows();
                } catch (const std::exception &cleanupError) {
                    failedOperation(lcBoundary, cleanupError, "CLS_CALCSUII::ZOVFunc_SetSuii failed:");
                }
                return false;
            }
            beside->write(outToolId, [outToolId, curtax, sums = std::move(projection->sums())](Database &rows) {
                writeTotals(rows, outToolId, curtax, sums);
            });
            LineRowsLater::keep(outToolId, std::move(projection->lineRows()));
            return true;
        }
    }
    try {
        // The whole run is one transaction: the rows of the output tool id are
        // replaced as a set or not at all. A run that fails after the old rows
        // were removed is rolled back whole, and the old rows are then removed
        // on their own (below), so that neither a half-written projection nor
        // the projection of an earlier design stays behind. (A savepoint after
        // the deletion would do the same, but makes the engine copy every page
        // the run changes again into a statement journal, through the cipher.)
        {
            Transaction run(*work);
            if (later)
                work->execute(DeleteTotals, {outToolId});
            else
                deleteProjectionRows(*work, outToolId);
            std::optional<ProjectionRun> projection;
            bool ok = false;
            try {
                projection.emplace(*this, *work, *common, strToolId, strCalcType, henko, intHenkoNendo);
                Money curtax;
                // The totals come from the sums kept as the rows were made,
                // not from reading the rows back.
                ok = projection->project(curtax);
                if (ok && !later)
                    writeLineRows(*work, outToolId, projection->lineRows());
                if (ok)
                    writeTotals(*work, outToolId, curtax, projection->sums());
            } catch (const std::exception &error) {
                failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_SetSuii failed:");
                ok = false;
            }
            if (ok) {
                run.commit();
                if (later)
                    LineRowsLater::keep(outToolId, std::move(projection->lineRows()));
                return true;
            }
        }
        removeRows();
        return false;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_SetSuii failed:");
        // The transaction itself failed (the engine refused the deletion or
        // the commit): take the rows of the output tool id away on their own.
        try {
            removeRows();
        } catch (const std::exception &cleanupError) {
            failedOperation(lcBoundary, cleanupError, "CLS_CALCSUII::ZOVFunc_SetSuii failed:");
        }
        return false;
    }
}

} // namespace plenora

namespace plenora {

bool CLS_CALCSUII::ZOVFunc_SetSuii_Next(Database &MydbWorkTable, const QString &strToolId, Money curtax) const
{
    try {
        writeTotals(MydbWorkTable, strToolId, curtax, readLineSums(MydbWorkTable, strToolId));
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_CALCSUII::ZOVFunc_SetSuii_Next failed:");
    }
}

} // namespace plenora
